#pragma once

#include <QElapsedTimer>
#include <QString>

#include <optional>

// The one-line progress display on standard error, rewritten in place; silent when standard
// error is not a terminal or when asked to be quiet, so scripts see only the data.
class ProgressLine
{
public:
    explicit ProgressLine(bool quiet);
    ~ProgressLine();

    bool shown() const { return m_shown; }
    // "what" is the state in words ("sweep 3 of 10, channel 17"); the elapsed time is added,
    // and the time left when it is known.
    void show(const QString &what, std::optional<qint64> leftMs = std::nullopt);
    // Clears the line, so a message after it starts at the left margin.
    void clear();

    static QString elapsedText(qint64 ms);

private:
    // A terminal redrawn for every channel of an unpaced module would slow the run down.
    static constexpr qint64 RedrawMs = 50;

    bool m_shown;
    bool m_dirty = false;
    QElapsedTimer m_elapsed;
    qint64 m_drawnAt = -RedrawMs;
};
