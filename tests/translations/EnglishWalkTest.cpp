#include "ProgramTour.h"
#include "ScreenTexts.h"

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
// English user sees them.
TEST_F(EnglishWalkTest, NoJapaneseOutsideData)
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
}

} // namespace
