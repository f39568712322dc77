/*
 * Counts the screen's length and normalises line breaks without touching a widget; only
 * LineBreakFilter keeps state between calls.
 */
#include "console/ScreenRules.h"

namespace ScreenRules {

int displayLength(QStringView screenText)
{
    return int(screenText.size() + screenText.count(QLatin1Char('\n')));
}

BatchOutcome applyBatch(int length, int selectedLength, const QList<int> &pieceLengths)
{
    BatchOutcome outcome;
    qint64 current = length - selectedLength;
    for (qsizetype i = 0; i < pieceLengths.size(); ++i) {
        current += pieceLengths[i];
        // From 29990, pieces of 20 and 5 give 30010, which clears, then 5: firstKept is 1. Exactly
        // 30000 stays.
        if (current > MaxLength) {
            outcome.cleared = true;
            outcome.firstKept = i + 1;
            current = 0;
        }
    }
    return outcome;
}

} // namespace ScreenRules

QString LineBreakFilter::filter(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') && m_afterCr) {
            // Only one LF belongs to the CR: CR LF LF gives two breaks.
            m_afterCr = false;
            continue;
        }
        m_afterCr = c == QLatin1Char('\r');
        result += (m_afterCr || c == QLatin1Char('\n')) ? QLatin1Char('\n') : c;
    }
    return result;
}
