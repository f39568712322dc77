/*
 * Shows the time since a start point read from a replaceable clock. A timer only refreshes the
 * label; the elapsed time is computed from the clock each time, so late or missed ticks add no
 * error.
 */
#include "widgets/RunningTimeCounter.h"

#include <QMouseEvent>

#include <chrono>

namespace {

qint64 steadyMilliseconds()
{
    using namespace std::chrono;
    // The steady clock is not moved by changes to the system time.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

RunningTimeCounter::RunningTimeCounter(QWidget *parent)
    : QLabel(parent), m_clock(steadyMilliseconds)
{
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    QFont digits(QStringLiteral("Monospace"));
    digits.setStyleHint(QFont::TypeWriter);
    digits.setPointSize(11);
    digits.setBold(true);
    setFont(digits);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(16, 24, 16));
    p.setColor(QPalette::WindowText, QColor(80, 255, 120));
    setPalette(p);
    // Four refreshes a second keep the shown second close to the real one.
    m_tick.setInterval(250);
    m_tick.setTimerType(Qt::PreciseTimer);
    connect(&m_tick, &QTimer::timeout, this, &RunningTimeCounter::showElapsed);
    reset();
}

void RunningTimeCounter::setClock(Clock clock)
{
    m_clock = std::move(clock);
    // The old start point came from the other clock and means nothing to the new one.
    reset();
}

void RunningTimeCounter::reset()
{
    m_start = m_clock();
    m_tick.start();
    showElapsed();
}

QString RunningTimeCounter::format(qint64 seconds)
{
    // 3725 seconds give 1:02:05; hours are neither padded nor wrapped at 24.
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void RunningTimeCounter::mousePressEvent(QMouseEvent *event)
{
    // The press only emits clicked(); the count starts again when reset() is called.
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}

void RunningTimeCounter::showElapsed()
{
    setText(format(elapsedSeconds()));
}
