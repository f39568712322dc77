/*
 * Tests the translation checks and the access key checks. The glossary and Japanese checks run
 * twice: over the program's own translation file, where they must find nothing, and over small XML
 * samples with known faults, which shows that they do find something. Before findings are judged,
 * each test asserts that reading gave no error, since an empty list of texts would pass as clean.
 * The access key tests build their menus in memory and need no file.
 */
#include "TranslationFile.h"
#include "AccessKeys.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

// Gives an empty string when the file cannot be opened; the caller's check on the number of terms
// then fails.
QString glossaryText()
{
    QFile file(QStringLiteral(ZQ7_SOURCE_TREE "/translations/glossary"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Wraps whole <message> elements in the frame of a translation file, with "Panel" as the context
// of each.
QByteArray tsText(const char *messages)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                      "<TS version=\"2.1\" language=\"en\" sourcelanguage=\"ja\">\n"
                      "<context>\n    <name>Panel</name>\n") +
           messages + "</context>\n</TS>\n";
}

TEST(Glossary, EveryTranslationUsesTheGlossarysEnglish)
{
    const QList<GlossaryTerm> terms = readGlossary(glossaryText());
    // With no terms, or too few, the check below would pass without having compared much; the
    // minimum number of texts further down guards the other side.
    ASSERT_GT(terms.size(), 20);
    QString error;
    const QList<TranslatedText> texts = programTranslations(&error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_GT(texts.size(), 300);

    const QStringList findings = glossaryFindings(terms, texts);
    EXPECT_TRUE(findings.isEmpty())
        << findings.size() << " translations leave a term of translations/glossary out:\n"
        << findings.join(QLatin1Char('\n')).toStdString();
}

// The check behind the test above: a term is found inside longer texts, access keys and case do
// not count, and a translation per plural form is checked too.
TEST(Glossary, FindsATermTranslatedOtherwise)
{
    // The comment line and the indented note hold an arrow too, so a count of 2 shows that they
    // are left out for how they begin and not for want of an arrow.
    const QList<GlossaryTerm> terms =
        readGlossary(QString::fromUtf8("# comment → ignored\nﾋﾟｰｸ値表示 → Show peaks\n"
                                       "    why: a note → ignored\n\nｺﾝﾄﾛｰﾙ → Control & test\n"));
    ASSERT_EQ(terms.size(), 2);
    EXPECT_EQ(terms[1].japanese, QString::fromUtf8("ｺﾝﾄﾛｰﾙ"));
    EXPECT_EQ(terms[1].english, QStringLiteral("Control & test"));

    struct Case
    {
        const char *message;
        // Counted per translation form: neither "%n peak shown" nor "%n peaks shown" contains
        // "show peaks", so that message gives 2. "ﾋﾟｰｸ消去" shares only its beginning with the term
        // and gives 0.
        int findings;
    };
    const Case cases[] = {
        {"<source>ﾋﾟｰｸ値表示</source><translation>Peak hold</translation>", 1},
        {"<source>ﾋﾟｰｸ値表示を切り替えます</source><translation>Peak hold on or off</translation>",
         1},
        {"<source>ﾋﾟｰｸ値表示</source><translation>&amp;Show peaks</translation>", 0},
        {"<source>ﾋﾟｰｸ値表示を切り替えます</source><translation>Shows or hides peaks; show peaks "
         "to compare</translation>",
         0},
        {"<source>ｺﾝﾄﾛｰﾙ&amp;&amp;ﾃｽﾄ</source><translation>Control &amp;&amp; "
         "Test</translation>",
         0},
        {"<source>ｺﾝﾄﾛｰﾙ&amp;&amp;ﾃｽﾄ</source><translation>Control window</translation>", 1},
        {"<source>%n ﾋﾟｰｸ値表示</source><translation><numerusform>%n peak shown</numerusform>"
         "<numerusform>%n peaks shown</numerusform></translation>",
         2},
        {"<source>ﾋﾟｰｸ消去</source><translation>Clear peaks</translation>", 0},
    };
    for (const Case &c : cases) {
        QString error;
        // The joined std::string lives until the end of the statement, and tsText() has copied its
        // characters into a QByteArray by then.
        const QList<TranslatedText> texts = readTranslationFile(
            tsText((std::string("<message>") + c.message + "</message>\n").c_str()), &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_EQ(glossaryFindings(terms, texts).size(), c.findings) << c.message;
    }
}

TEST(TranslationFile, NoEnglishTranslationHoldsJapanese)
{
    QString error;
    const QList<TranslatedText> texts = programTranslations(&error);
    // After a failed read the list could be empty and the test would pass without having looked at
    // a translation.
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const QStringList findings = japaneseFindings(texts);
    EXPECT_TRUE(findings.isEmpty()) << "English translations that still hold Japanese:\n"
                                    << findings.join(QLatin1Char('\n')).toStdString();
}

// Japanese on the second line of a translation, in one plural form, in a translation still
// marked unfinished (which the program shows too) and as an ideographic space; a translation
// lupdate keeps only for a text the sources no longer hold is never shown.
TEST(TranslationFile, FindsJapaneseLeftInATranslation)
{
    QString error;
    const QList<TranslatedText> texts = readTranslationFile(
        tsText("<message><source>占有率\n[%]</source><translation>Occupancy\n[％]</translation>"
               "</message>\n"
               "<message><source>%n 回</source><translation><numerusform>%n sweep</numerusform>"
               "<numerusform>%n 回</numerusform></translation></message>\n"
               "<message><source>閾値</source><translation type=\"unfinished\">閾値"
               "</translation></message>\n"
               "<message><source>注意</source><translation>Caution&#x3000;!</translation>"
               "</message>\n"
               "<message><source>経過</source><translation>Elapsed</translation></message>\n"
               "<message><source>旧</source><translation type=\"vanished\">旧</translation>"
               "</message>\n"),
        &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // Six messages give six texts: the vanished one keeps its entry but carries no translation.
    ASSERT_EQ(texts.size(), 6);
    const QStringList findings = japaneseFindings(texts);
    // One finding each for "[％]", the second plural form, the unfinished text and the ideographic
    // space; "Elapsed" and the vanished translation add none.
    ASSERT_EQ(findings.size(), 4) << findings.join(QLatin1Char('\n')).toStdString();
    // The line break of the translation shows up in the finding as a backslash and an n, hence the
    // doubled backslash here.
    EXPECT_TRUE(findings[0].contains(QStringLiteral("Occupancy\\n[％]")));
    EXPECT_TRUE(findings[1].contains(QString::fromUtf8("%n 回")));
}

TEST(AccessKeys, ReadAsTheMenuShowsThem)
{
    // The key is expected in upper case, and 0 stands for no key: "&&" is a literal ampersand, so
    // "Save && &load" has L, and an "&" with nothing after it marks none.
    const std::pair<const char *, char> cases[] = {
        {"&File", 'F'},         {"E&xit", 'X'}, {"Control && test", 0},
        {"Save && &load", 'L'}, {"Options", 0}, {"Trailing &", 0},
    };
    for (const auto &[text, key] : cases)
        EXPECT_EQ(accessKey(QString::fromUtf8(text)), QChar(key)) << text;
}

// Two equal keys in one menu, in a sub-menu and among the menu bar's titles are found; the same
// key in two different menus is not a clash.
TEST(AccessKeys, FindTwoEqualKeysInOneMenu)
{
    QMenuBar bar;
    // The findings name the bar by its object name, whereas the menus appear under their titles
    // without the "&".
    bar.setObjectName(QStringLiteral("MainMenu1"));
    QMenu *file = bar.addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open"));
    file->addAction(QStringLiteral("E&xit"));
    QMenu *settings = bar.addMenu(QStringLiteral("&Settings"));
    settings->addAction(QStringLiteral("&Options…"));
    // O is used in both File and Settings at this point, which must not be reported.
    EXPECT_EQ(accessKeyFindings(bar), QStringList());

    // Written in lower case to show that "o" and "O" count as the same key.
    file->addAction(QStringLiteral("&open again"));
    QMenu *view = settings->addMenu(QStringLiteral("&View"));
    view->addAction(QStringLiteral("&2D"));
    view->addAction(QStringLiteral("&2.5D"));
    bar.addMenu(QStringLiteral("&Find"));
    // The lists are compared in order: the bar's own titles first, then File, then View inside
    // Settings.
    EXPECT_EQ(accessKeyFindings(bar),
              QStringList({"MainMenu1: \"File\" and \"Find\" share the access key F",
                           "File: \"Open\" and \"open again\" share the access key O",
                           "View: \"2D\" and \"2.5D\" share the access key 2"}));
}

TEST(AccessKeys, FindAnItemWithoutKeyUnlessItsMenuNeedsNone)
{
    QMenu settings(QStringLiteral("&Settings"));
    settings.addAction(QStringLiteral("&Options…"));
    settings.addSeparator();
    // A row of dashes has no key and must not be reported, just like the separator above it.
    settings.addAction(QStringLiteral("-------"));
    QMenu *languages = settings.addMenu(QStringLiteral("&Language"));
    // The exemption goes by this object name, not by the title "&Language".
    languages->setObjectName(QStringLiteral("Language1"));
    languages->addAction(QString::fromUtf8("日本語"));
    languages->addAction(QStringLiteral("English"));
    settings.addAction(QStringLiteral("Reconnect"));
    // With Language1 exempt, its two items are passed over and only "Reconnect" is left.
    EXPECT_EQ(accessKeyFindings(settings, {QStringLiteral("Language1")}),
              QStringList({"Settings: \"Reconnect\" has no access key"}));
    // Without the exemption there are three: "Reconnect", "日本語" and "English". The separator and
    // the dashes would raise the count if they were taken for items.
    EXPECT_EQ(accessKeyFindings(settings).size(), 3);
}

} // namespace
