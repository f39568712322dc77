#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The console screen's rules that do not need the widget: how long the screen may grow, how its
// length is counted, and where a batch of output leaves it.
namespace ScreenRules {

// Any change that makes the screen longer than this clears it.
constexpr int MaxLength = 30000;
// The code display works only on a screen of at most this many lines.
constexpr int MaxCodeDisplayLines = 30;

// The length the counter shows for a screen text whose line breaks are '\n': a line break
// counts as two characters (CR and LF).
int displayLength(QStringView screenText);

// What applying pieces of output one after another at the caret does, each piece being one
// change that is checked against MaxLength. Only the pieces from `firstKept` on stay on the
// screen; when `cleared`, the screen was emptied before them.
struct BatchOutcome
{
    bool cleared = false;
    qsizetype firstKept = 0;
};
// `length` is the screen's display length, `selectedLength` that of the selection the first
// piece replaces, `pieceLengths` the display length of each piece.
BatchOutcome applyBatch(int length, int selectedLength, const QList<int> &pieceLengths);

} // namespace ScreenRules

// Turns CR LF, a lone CR and a lone LF into one line break ('\n') each. A CR that ended the
// previous piece is remembered, so a CR LF split between two pieces stays one break.
class LineBreakFilter
{
public:
    QString filter(QStringView text);
    void reset() { m_afterCr = false; }

private:
    bool m_afterCr = false;
};
