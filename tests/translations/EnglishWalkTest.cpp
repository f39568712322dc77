#include "AccessKeys.h"
#include "ProgramTour.h"
#include "ScreenTexts.h"
#include "airmonitor/forms/AirMonitorPage.h"
#include "console/forms/ConsolePage.h"

#include <QMenu>
#include <QMenuBar>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Japanese that stays in the English program because it is data, not the program's own text.
struct DataText
{
    const char *control; // a part of the control's path; empty: wherever it shows
    const char *text;
};
const DataText dataTexts[] = {
    // Each language is named in its own words, so that a user who cannot read the other language
    // still finds the way back.
    {"Japanese1 (QAction)", "日本語"},
};

// The program's own English texts as they read before they went through the translation: none
// of them may be left on an English screen. `whole`: the text must be the whole of a shown text
// (spaces included), so that "Options" does not count as "Option".
struct UntranslatedEnglish
{
    const char *text;
    bool whole;
};
const UntranslatedEnglish untranslatedEnglish[] = {
    {"Baudrate", false},
    {"Edit enable", false},
    {"Save parameter", false},
    {"Saved to initial setting file.", false},
    {"COM port setup dialog", false},
    {"O K", true},
    {"Place of destination", false},
    {"Option", true},
    {" Version Box", true},
    {"  Image type", true},
    {"Ok", true},
    {"Just moment", false},
    {"Try connect now", false},
    {"Can not transmit", false},
    {"Value > ", false},
    {"Filename:", false},
    {"User Memo", false},
};

bool untranslated(const QString &shown)
{
    return std::any_of(std::begin(untranslatedEnglish), std::end(untranslatedEnglish),
                       [&](const UntranslatedEnglish &english) {
                           const QString text = QString::fromUtf8(english.text);
                           return english.whole ? shown == text : shown.contains(text);
                       });
}

class EnglishWalkTest : public TranslatedProgram
{
protected:
    EnglishWalkTest() { language = UiLanguage::English; }

    // What is left of a text once the data it quotes is taken out: the port's path and the table
    // above. The settings file's texts as delivered (the window caption, the application title,
    // the version box's lines) are the program's own words and stay in.
    QString withoutData(const ScreenText &shown) const
    {
        QString text = shown.text;
        text.remove(dir.path()); // the port's path, in the test's own folder
        for (const DataText &data : dataTexts) {
            if (shown.control.contains(QString::fromUtf8(data.control)))
                text.remove(QString::fromUtf8(data.text));
        }
        return text;
    }

    void record(const QList<ScreenText> &texts)
    {
        for (const ScreenText &text : texts) {
            if (!seen.contains(text))
                seen << text;
        }
    }

    void recordMessages()
    {
        const QString box = QStringLiteral("message box");
        for (const QString &text : ui.messages)
            record({{box, QStringLiteral("Ui::message"), QStringLiteral("message"), text}});
        for (const QString &text : ui.errors)
            record({{box, QStringLiteral("Ui::showError"), QStringLiteral("error"), text}});
        for (const QString &text : ui.questions)
            record({{box, QStringLiteral("Ui::question"), QStringLiteral("question"), text}});
        // Every box, the caution window and the task bar carry the application's name.
        record({{box, QStringLiteral("QApplication"), QStringLiteral("title"),
                 QApplication::applicationName()},
                {box, QStringLiteral("QApplication"), QStringLiteral("display name"),
                 QApplication::applicationDisplayName()}});
    }

    QList<ScreenText> seen;
};

// Every window, page, menu, pop-up menu, chart and the message boxes met on the way, as an
// English user sees them: no Japanese outside data (the caption once a model is chosen, the
// titles of the boxes and the version box included), and none of the program's own English
// texts as they read before they went through the translation.
TEST_F(EnglishWalkTest, NoJapaneseOutsideDataNorUntranslatedEnglish)
{
    tour([this](QWidget &window) { record(screenTexts(window)); });
    recordMessages();
    ASSERT_FALSE(ui.messages.isEmpty() || ui.questions.isEmpty() || ui.errors.isEmpty())
        << "the tour raised no message box of each kind to read";

    QStringList findings;
    for (const ScreenText &shown : seen) {
        if (containsJapanese(withoutData(shown)))
            findings << shown.place() + QStringLiteral(" [") + shown.kind + QStringLiteral("]: ") +
                            QString(shown.text).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    }
    EXPECT_TRUE(findings.isEmpty())
        << findings.size() << " of " << seen.size() << " texts are Japanese in English:\n"
        << findings.join(QLatin1Char('\n')).toStdString();

    QStringList english;
    for (const ScreenText &shown : seen) {
        if (untranslated(shown.text))
            english << shown.place() + QStringLiteral(" [") + shown.kind + QStringLiteral("]: ") +
                           shown.text;
    }
    EXPECT_TRUE(english.isEmpty())
        << english.size() << " texts did not go through the translation:\n"
        << english.join(QLatin1Char('\n')).toStdString();
}

// The main menu, the console's and the chart's pop-up menus and the image viewer's: every title
// and item has an access key of its own within its menu. The language choices name each language
// in its own words, so they have none.
TEST_F(EnglishWalkTest, EveryMenuItemHasItsOwnAccessKey)
{
    const QStringList keyless{QStringLiteral("Language1")};
    QStringList findings = accessKeyFindings(*main().menuBar(), keyless);
    const QList<const QMenu *> popups{main().consolePage().PopupMenu2(),
                                      main().airMonitorPage().PopupMenu1(),
                                      windows->ImageViewForm1->PopupMenu1};
    for (const QMenu *menu : popups)
        findings << accessKeyFindings(*menu, keyless);
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

// The English help as delivered: a page for each Japanese one, no Japanese on them, and every
// link of a page leads to a page that is there.
TEST(EnglishHelp, APageForEachJapaneseOneAndEveryLinkLeadsToAPage)
{
    const QDir japanese(QStringLiteral(ZQ7_SOURCE_TREE "/zq7eval/resources/delivered/Help"));
    const QDir english(japanese.filePath(QStringLiteral("en")));
    const QStringList pages = english.entryList(QDir::Files);
    ASSERT_TRUE(pages.contains(QStringLiteral("how-to-use.html"))) << "F1 opens this one";
    EXPECT_EQ(pages.size(), japanese.entryList(QDir::Files).size());
    static const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
    for (const QString &page : pages) {
        QFile file(english.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_FALSE(containsJapanese(text)) << page.toStdString();
        for (const QRegularExpressionMatch &m : link.globalMatch(text))
            EXPECT_TRUE(english.exists(m.captured(1)))
                << page.toStdString() << " links " << m.captured(1).toStdString();
    }
}

} // namespace
