/*
 * Checks how settings files are parsed, changed and written back, down to the exact bytes. The
 * tests put raw bytes into a temporary file, go through IniFile and compare the values or the
 * rewritten file. There are two ways to write: changes made on an object reach the disk with
 * updateFile(), which rewrites the whole file in one canonical layout, while writeKey() changes
 * one key in the file and leaves the other lines alone. The last tests cover a shared reading,
 * during which new readers of a path get remembered content.
 */
#include "platform/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class IniFileTest : public ::testing::Test
{
protected:
    QString path(const QString &name = QStringLiteral("zq7eval.ini")) const
    {
        return dir.filePath(name);
    }
    // ASSERT needs a void function, and its failure leaves this helper, not the test that called
    // it.
    void writeBytes(const QByteArray &bytes) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that cannot be opened gives empty bytes, so a missing file shows up as a mismatch in
    // the comparison.
    QByteArray readBytes() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

TEST_F(IniFileTest, ReadsLayoutRulesAndRewritesInCanonicalForm)
{
    // Blanks around key and value are dropped, 0x10 reads as 16 and $1F as 31, while 12abc is no
    // number and gives the caller's default, 7.
    writeBytes("stray=before any section\r\n"
               "; a comment\r\n"
               "[Graph color]\r\n"
               "  c1Main  =  255  \r\n"
               "\r\n"
               "[application]\r\n"
               "CPUpower=0x10\r\n"
               "Other=$1F\r\n"
               "Bad=12abc\r\n"
               "Neg=-5\r\n");
    IniFile ini(path());
    EXPECT_EQ(ini.readInteger("GRAPH COLOR", "C1MAIN", 0), 255);
    EXPECT_EQ(ini.readInteger("Application", "cpupower", 1), 16);
    EXPECT_EQ(ini.readInteger("Application", "Other", 1), 31);
    EXPECT_EQ(ini.readInteger("Application", "Bad", 7), 7);
    EXPECT_EQ(ini.readInteger("Application", "Neg", 7), -5);
    EXPECT_EQ(ini.readInteger("Application", "Missing", 9), 9);
    EXPECT_EQ(ini.readString("Nowhere", "stray", "def"), "def");
    ini.updateFile();
    // The rewrite loses the stray line and the comment, but keeps the spelling of names and
    // numbers and ends each section with a blank line.
    EXPECT_EQ(readBytes(), QByteArray("[Graph color]\r\nc1Main=255\r\n\r\n"
                                      "[application]\r\nCPUpower=0x10\r\nOther=$1F\r\n"
                                      "Bad=12abc\r\nNeg=-5\r\n\r\n"));
}

TEST_F(IniFileTest, WritesReplaceInPlaceOrAppendToSectionOrFile)
{
    writeBytes("[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
    IniFile ini(path());
    ini.writeString("a", "X", "10");
    ini.writeString("A", "w", "4");
    ini.writeInteger("C", "v", 5);
    // "a"/"X" finds the existing x despite the case and keeps its spelling and place; w goes to
    // the end of [A], and the new [C] to the end of the file.
    EXPECT_EQ(ini.text(), "[A]\r\nx=10\r\ny=2\r\nw=4\r\n\r\n[B]\r\nz=3\r\n\r\n[C]\r\nv=5\r\n\r\n");
}

TEST_F(IniFileTest, MissingFileIsEmptyAndIsCreatedAsCp932WithoutMark)
{
    IniFile ini(path());
    EXPECT_TRUE(ini.sectionNames().isEmpty());
    ini.writeString("Application", "FormCaption", QStringLiteral("評価ﾌﾟﾛｸﾞﾗﾑ"));
    ini.updateFile();
    const QByteArray bytes = readBytes();
    // The two kanji take two bytes each and the seven half-width kana one each, which makes the 11
    // bytes here.
    EXPECT_EQ(bytes, QByteArray("[Application]\r\nFormCaption=") +
                         QByteArray("\x95\x5D\x89\xBF\xCC\xDF\xDB\xB8\xDE\xD7\xD1") +
                         QByteArray("\r\n\r\n"));
}

TEST_F(IniFileTest, RoundTripsEachEncodingWithJapaneseText)
{
    const QString caption = QStringLiteral("ZQ-7　8接点ボード　ｺﾝﾄﾛｰﾙ");
    // Already in canonical layout, so reading and rewriting must give back identical bytes.
    const QString text =
        QStringLiteral("[Application]\r\nFormCaption=") + caption + QStringLiteral("\r\n\r\n");
    for (auto enc : {TextEncoding::Encoding::Ansi, TextEncoding::Encoding::Utf8,
                     TextEncoding::Encoding::Utf16LE, TextEncoding::Encoding::Utf16BE}) {
        const QByteArray original = TextEncoding::encode(text, enc);
        writeBytes(original);
        IniFile ini(path());
        EXPECT_EQ(ini.encoding(), enc);
        EXPECT_EQ(ini.readString("application", "formcaption", {}), caption);
        ini.updateFile();
        EXPECT_EQ(readBytes(), original) << int(enc);
    }
}

TEST_F(IniFileTest, SectionOnlyFileGivesDefaults)
{
    writeBytes("[Information]\r\n");
    IniFile ini(path());
    EXPECT_TRUE(ini.sectionExists("information"));
    EXPECT_EQ(ini.readString("Information", "destination", "All"), "All");
}

TEST_F(IniFileTest, UnwritableFileThrows)
{
    // Constructing over a missing folder succeeds, as for a missing file; the failure comes with
    // updateFile().
    IniFile ini(dir.filePath("no/such/folder/x.ini"));
    ini.writeString("A", "b", "c");
    EXPECT_THROW(ini.updateFile(), IniFileError);
}

TEST_F(IniFileTest, SingleKeyWritesKeepEveryOtherLine)
{
    writeBytes("; kept\r\n[ComPort1]\r\nPort = COM3\r\nParity=None\r\n[Other]\r\nk=v\r\n");
    IniFile::writeKey(path(), "comport1", "BaudRate", "Custom");
    IniFile::writeKey(path(), "ComPort1", "port", "ttyUSB0");
    IniFile::writeKey(path(), "New", "a", "1");
    // The replaced line takes the caller's spelling "port" and loses its blanks, the section
    // header stays as it was, and BaudRate lands at the end of its own section, ahead of [Other].
    EXPECT_EQ(readBytes(), QByteArray("; kept\r\n[ComPort1]\r\nport=ttyUSB0\r\nParity=None\r\n"
                                      "BaudRate=Custom\r\n[Other]\r\nk=v\r\n\r\n[New]\r\na=1\r\n"));
    EXPECT_EQ(IniFile::readKey(path(), "COMPORT1", "BAUDRATE", "x"), "Custom");
}

// Readers within a shared reading see the file as it was read once and as written since, then
// the file itself again when the sharing ends.
TEST_F(IniFileTest, SharedReadingReadsTheFileOnceAndFollowsItsOwnWrites)
{
    // Builds a new IniFile on every call, so the value comes from a fresh reader and not from an
    // object loaded earlier.
    const auto valueOfK = [this] { return IniFile(path()).readString("A", "k", "none"); };
    writeBytes("[A]\r\nk=1\r\n");
    {
        IniFile::SharedReading shared(path());
        // Written past IniFile, so the shared reading does not notice it and readers still get 1.
        writeBytes("[A]\r\nk=2\r\n");
        EXPECT_EQ(valueOfK(), "1");
        EXPECT_EQ(IniFile::readKey(path(), "A", "k", "none"), "1");

        IniFile ini(path());
        ini.writeString("A", "k", "3");
        ini.updateFile();
        EXPECT_EQ(readBytes(), "[A]\r\nk=3\r\n\r\n");
        EXPECT_EQ(valueOfK(), "3");

        IniFile::writeKey(path(), "A", "k", "4");
        EXPECT_EQ(valueOfK(), "4");
    }
    writeBytes("[A]\r\nk=5\r\n");
    EXPECT_EQ(valueOfK(), "5");
}

// A file that cannot be read is not shared: every reader reports it.
TEST_F(IniFileTest, SharedReadingOfAnUnreadableFileLeavesEachReaderToFail)
{
    // A directory cannot be read as a file. Creating the sharing does not throw; the readers do.
    IniFile::SharedReading shared(dir.path());
    EXPECT_THROW(IniFile{dir.path()}, IniFileError);
    EXPECT_THROW(IniFile{dir.path()}, IniFileError);
}

} // namespace
