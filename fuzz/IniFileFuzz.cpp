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

void checkSameItems(const IniFile &first, const IniFile &second)
{
    const QStringList sections = first.sectionNames();
    FUZZ_CHECK(second.sectionNames() == sections);
    for (const QString &section : sections) {
        const QStringList keys = first.keys(section);
        FUZZ_CHECK(second.keys(section) == keys);
        for (const QString &key : keys)
            FUZZ_CHECK(second.readString(section, key, {}) == first.readString(section, key, {}));
    }
}

// Bytes that are not in the code page were read as U+FFFD, which the code page writes as "?":
// the only change a write-back may make, and only to a file in the code page.
bool readLossless(const IniFile &file)
{
    return file.encoding() != TextEncoding::Encoding::Ansi ||
           !file.text().contains(QChar::ReplacementCharacter);
}

IniFile writtenBackAndRead(const IniFile &file)
{
    file.updateFile();
    return IniFile(file.path());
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
    static const QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                       ? QStringLiteral("/dev/shm/zq7ini-XXXXXX")
                                       : QDir::tempPath() + QStringLiteral("/zq7ini-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("zq7eval.ini"));
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(reinterpret_cast<const char *>(bytes), qint64(size));
    file.close();

    const IniFile first(path);
    const IniFile second = writtenBackAndRead(first);
    FUZZ_CHECK(second.encoding() == first.encoding());
    if (readLossless(first))
        checkSameItems(first, second);
    // From then on every start's write-back leaves the file exactly as it is.
    const IniFile third = writtenBackAndRead(second);
    checkSameItems(second, third);
    FUZZ_CHECK(third.text() == second.text());
    return 0;
}
