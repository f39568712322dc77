#include "TextFit.h"
#include "ProgramTour.h"

#include <gtest/gtest.h>

namespace {

// Texts that do not fit their controls at the controls' given sizes and stay so: measured with
// the test machine's fonts (text width against contents width, in pixels). An entry that fits
// again fails the test, so that the table stays true.
struct KnownOverflow
{
    UiLanguage language;
    const char *window;
    const char *control;
    const char *text;
    int needed;
    int available;
};
const KnownOverflow knownOverflows[] = {
    // The status bar's panels keep their widths (220, 110, 180, 100 px); on the console page the
    // window is 510 px wide, so the fifth panel lies beyond its right edge.
    {UiLanguage::Japanese, "TMainForm", "StatusBar1/StatusBar1Panel4 (QLabel)",
     "Varodyne , INC.   ", 104, 0},
    {UiLanguage::English, "TMainForm", "StatusBar1/StatusBar1Panel4 (QLabel)", "Varodyne , INC.   ",
     104, 0},
};

QString describe(const TextFit &fit)
{
    return fit.window + QStringLiteral(" > ") + fit.control + QStringLiteral(": \"") +
           QString(fit.text).replace(QLatin1Char('\n'), QStringLiteral("\\n")) +
           QStringLiteral("\" needs %1 px, has %2 px%3")
               .arg(fit.needed)
               .arg(fit.available)
               .arg(fit.wrapped ? QStringLiteral(" of height") : QString());
}

class TextFitTest : public TranslatedProgram, public testing::WithParamInterface<UiLanguage>
{
protected:
    TextFitTest() { language = GetParam(); }

    QList<TextFit> knownInThisLanguage() const
    {
        QList<TextFit> known;
        for (const KnownOverflow &entry : knownOverflows) {
            if (entry.language == language)
                known << TextFit{QString::fromUtf8(entry.window), QString::fromUtf8(entry.control),
                                 QString::fromUtf8(entry.text), entry.needed, entry.available};
        }
        return known;
    }

    // Each text once, at the least room it was given. The port's path lies in the test's own
    // folder, whose name is as long as it happens to be.
    void record(const QList<TextFit> &fits)
    {
        for (const TextFit &fit : fits) {
            if (fit.text.contains(dir.path()))
                continue;
            const auto same = std::find_if(measured.begin(), measured.end(),
                                           [&](const TextFit &m) { return m.sameText(fit); });
            if (same == measured.end())
                measured << fit;
            else if (fit.available - fit.needed < same->available - same->needed)
                *same = fit;
        }
    }

    QList<TextFit> measured;
};

TEST_P(TextFitTest, EveryCaptionFitsItsControl)
{
    tour([this](QWidget &window) { record(measureTexts(window)); });
    ASSERT_FALSE(measured.isEmpty());

    const QList<TextFit> known = knownInThisLanguage();
    QStringList overflows;
    QStringList fitAgain;
    for (const TextFit &fit : measured) {
        const bool recorded = std::any_of(known.begin(), known.end(),
                                          [&](const TextFit &k) { return k.sameText(fit); });
        if (!fit.fits() && !recorded)
            overflows << describe(fit);
        if (fit.fits() && recorded)
            fitAgain << describe(fit);
    }
    for (const TextFit &entry : known) {
        const bool shown = std::any_of(measured.begin(), measured.end(),
                                       [&](const TextFit &m) { return m.sameText(entry); });
        if (!shown)
            fitAgain << describe(entry) + QStringLiteral(" (no longer shown)");
    }
    EXPECT_TRUE(overflows.isEmpty())
        << overflows.size() << " of " << measured.size() << " texts are cut off:\n"
        << overflows.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fitAgain.isEmpty()) << "recorded as cut off, but fit now; take them out of "
                                       "knownOverflows:\n"
                                    << fitAgain.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest,
                         testing::Values(UiLanguage::Japanese, UiLanguage::English),
                         [](const testing::TestParamInfo<UiLanguage> &info) {
                             return info.param == UiLanguage::Japanese ? "Japanese" : "English";
                         });

} // namespace
