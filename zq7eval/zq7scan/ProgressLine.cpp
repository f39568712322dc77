/*
 * Draws a status line on standard error and rewrites it in place, at most once per RedrawMs. Only
 * a drawn line sets the dirty mark, so clearing sends nothing to a terminal that shows no line.
 */
#include "ProgressLine.h"

#include <cstdio>
#include <unistd.h>

ProgressLine::ProgressLine(bool quiet) : m_shown(!quiet && isatty(STDERR_FILENO))
{
    m_elapsed.start();
}

ProgressLine::~ProgressLine()
{
    clear();
}

QString ProgressLine::elapsedText(qint64 ms)
{
    const qint64 seconds = ms / 1000;
    // 3725000 ms is 3725 s and gives "01:02:05"; from 100 hours on the first field grows wider.
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void ProgressLine::show(const QString &what, std::optional<qint64> leftMs)
{
    // m_drawnAt starts at -50, so the first call is drawn even at 0 ms. Calls that come too early
    // are dropped, not kept for later.
    if (!m_shown || m_elapsed.elapsed() - m_drawnAt < RedrawMs)
        return;
    m_drawnAt = m_elapsed.elapsed();
    QString text = what + QStringLiteral(", elapsed ") + elapsedText(m_elapsed.elapsed());
    if (leftMs)
        text += QStringLiteral(", left ") + elapsedText(*leftMs);
    const QByteArray line = text.toUtf8();
    std::fprintf(stderr, "\r\033[K%s", line.constData());
    std::fflush(stderr);
    m_dirty = true;
}

void ProgressLine::clear()
{
    if (!m_dirty)
        return;
    std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
    m_dirty = false;
}
