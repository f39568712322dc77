// Any bytes as a settings file: what the program reads, writes back and reads again must be the
// same items, so that its write-back at every start never changes or loses a setting.

#include "FuzzCheck.h"

#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

// Characters the code page cannot hold are written as "?", and bytes that are not in the code
// page were read as U+FFFD: that one replacement is the only change a write-back may make.
QString asWritten(QString text, TextEncoding::Encoding encoding)
{
    if (encoding == TextEncoding::Encoding::Ansi)
        text = TextEncoding::fromCp932(TextEncoding::toCp932(text));
    return text;
}

void checkSameItems(const IniFile &first, const IniFile &second)
{
    const QStringList sections = first.sectionNames();
    FUZZ_CHECK(second.sectionNames().size() == sections.size());
    for (const QString &section : sections) {
        const QString written = asWritten(section, first.encoding());
        FUZZ_CHECK(second.sectionExists(written));
        const QStringList keys = first.keys(section);
        FUZZ_CHECK(second.keys(written).size() == keys.size());
        for (const QString &key : keys) {
            const QString value = first.readString(section, key, {});
            FUZZ_CHECK(second.readString(written, asWritten(key, first.encoding()), {}) ==
                       asWritten(value, first.encoding()));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    // In memory where the system has it: each run writes the file twice.
    static const QTemporaryDir dir(QDir("/dev/shm").exists()
                                       ? QStringLiteral("/dev/shm/zq7ini-XXXXXX")
                                       : QDir::tempPath() + QStringLiteral("/zq7ini-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("zq7eval.ini"));
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(reinterpret_cast<const char *>(bytes), qint64(size));
    file.close();

    const IniFile first(path);
    first.updateFile();
    const IniFile second(path);
    FUZZ_CHECK(second.encoding() == first.encoding() || first.sectionNames().isEmpty());
    checkSameItems(first, second);
    // A second write-back changes nothing at all.
    FUZZ_CHECK(second.text() == asWritten(first.text(), first.encoding()));
    return 0;
}
