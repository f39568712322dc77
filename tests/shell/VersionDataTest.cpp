#include "shell/GetVersion2.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString fixture(const char *name)
{
    return qEnvironmentVariable("ZQ7_SOURCE_DIR") + "/tests/fixtures/version/" + name;
}

QStringList fieldsOf(const TEXEVersionData &v)
{
    return {v.CompanyName,    v.FileDescription, v.FileVersion,      v.InternalName,
            v.LegalCopyright, v.LegalTrademarks, v.OriginalFileName, v.ProductName,
            v.ProductVersion, v.Comments,        v.PrivateBuild,     v.SpecialBuild};
}

const QStringList FixtureFields{"Varodyne , INC.",
                                "ZQ-7 評価プログラム",
                                "1.2.4.1",
                                "zq7eval",
                                "Copyright (C) Varodyne , INC.",
                                "ZQ-7",
                                "zq7eval.exe",
                                "ZQ-7 Evaluation",
                                "1.2",
                                "fixture",
                                "private",
                                "special"};

// The full fixture also holds an English table of decoys before the one its translation names.
TEST(ReadVersionData, FullBlockGivesEveryStringOfItsTranslation)
{
    EXPECT_EQ(fieldsOf(ReadVersionData(fixture("full.bin"))), FixtureFields);
}

TEST(ReadVersionData, MissingStringStaysEmptyAndTheOthersAreFilled)
{
    QStringList expected = FixtureFields;
    expected[10] = QString(); // PrivateBuild
    EXPECT_EQ(fieldsOf(ReadVersionData(fixture("no-private-build.bin"))), expected);
}

TEST(ReadVersionData, FileWithoutBlockOrWithoutFileFails)
{
    for (const QString &path : {fixture("no-block.bin"), fixture("no-such-file.bin")}) {
        try {
            ReadVersionData(path);
            ADD_FAILURE() << path.toStdString();
        } catch (const VersionDataError &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(path)) << e.what();
        }
    }
}

// A block cut short anywhere is never read beyond its end: it fails or gives what lies whole
// before the cut.
TEST(ReadVersionData, TruncatedBlockNeverReadsPastTheFile)
{
    QFile full(fixture("full.bin"));
    ASSERT_TRUE(full.open(QIODevice::ReadOnly));
    const QByteArray bytes = full.readAll();
    QTemporaryDir dir;
    const QString path = dir.filePath("cut.bin");
    int failures = 0;
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        QFile cut(path);
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
        cut.write(bytes.left(length));
        cut.close();
        try {
            ReadVersionData(path);
        } catch (const VersionDataError &) {
            ++failures;
        }
    }
    EXPECT_GT(failures, 0);
}

TEST(ReadVersionData, ProgramFileCarriesTheProjectVersion)
{
    const TEXEVersionData version = ReadVersionData(QStringLiteral(ZQ7_PROGRAM_PATH));
    EXPECT_EQ(version.FileVersion, ZQ7_FILE_VERSION);
    EXPECT_EQ(version.ProductVersion, ZQ7_FILE_VERSION);
    EXPECT_EQ(version.InternalName, "zq7eval");
    EXPECT_EQ(version.PrivateBuild, "");
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program as installed (stripped) still shows its version; a copy whose version section
// lost its name, or whose section headers were cut off, fails though the block's bytes are
// still in it: the block is found through the headers, not by reading the whole file.
TEST(ReadVersionData, ProgramFileIsReadThroughItsVersionSection)
{
    QTemporaryDir dir;
    const QString stripped = dir.filePath("stripped");
    ASSERT_EQ(QProcess::execute(ZQ7_STRIP, {"-o", stripped, ZQ7_PROGRAM_PATH}), 0);
    EXPECT_EQ(ReadVersionData(stripped).FileVersion, ZQ7_FILE_VERSION);

    const QByteArray program = contentOf(stripped);
    QByteArray renamed = program;
    renamed[renamed.lastIndexOf(".zq7_version") + 1] = 'Z';
    const std::pair<const char *, QByteArray> damaged[] = {
        {"renamed", renamed}, {"cut", program.left(program.size() / 2)}};
    for (const auto &[name, bytes] : damaged) {
        const QString path = dir.filePath(name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        EXPECT_THROW(ReadVersionData(path), VersionDataError) << name;
    }
}

} // namespace
