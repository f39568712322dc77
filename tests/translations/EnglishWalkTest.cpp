#include "ProgramTour.h"
#include "ScreenTexts.h"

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
// English user sees them: the caption once a model is chosen, the titles of the boxes and the
// version box included.
TEST_F(EnglishWalkTest, NoJapaneseOutsideData)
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
