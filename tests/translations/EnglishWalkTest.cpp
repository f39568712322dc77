#include "AccessKeys.h"
#include "ProgramTour.h"
#include "ScreenTexts.h"
#include "airmonitor/forms/AirMonitorPage.h"
#include "console/forms/ConsolePage.h"

#include <QMenu>
#include <QMenuBar>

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

    // What is left of a text once the data it quotes is taken out: the port's path, the settings
    // file's texts (window caption, application title, the version box's lines) and the table
    // above.
    QString withoutData(const ScreenText &shown, const QStringList &settings) const
    {
        QString text = shown.text;
        text.remove(dir.path()); // the port's path, in the test's own folder
        for (const QString &setting : settings)
            text.remove(setting);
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
    }

    QList<ScreenText> seen;
};

// Every window, page, menu, pop-up menu, chart and the message boxes met on the way, as an
// English user sees them: no Japanese outside data, and none of the program's own English texts
// as they read before they went through the translation.
TEST_F(EnglishWalkTest, NoJapaneseOutsideDataNorUntranslatedEnglish)
{
    tour([this](QWidget &window) { record(screenTexts(window)); });
    recordMessages();
    ASSERT_FALSE(ui.messages.isEmpty() || ui.questions.isEmpty() || ui.errors.isEmpty())
        << "the tour raised no message box of each kind to read";

    const QStringList settings = settingsTexts();
    ASSERT_FALSE(settings.isEmpty());
    QStringList findings;
    for (const ScreenText &shown : seen) {
        if (containsJapanese(withoutData(shown, settings)))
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

} // namespace
