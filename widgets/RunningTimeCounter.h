#pragma once

#include <QLabel>
#include <QTimer>

#include <functional>

// Hours, minutes and seconds since start; a click sets it back to zero and it counts on.
class RunningTimeCounter : public QLabel
{
    Q_OBJECT

public:
    // Milliseconds from any fixed point that only moves forward.
    using Clock = std::function<qint64()>;

    explicit RunningTimeCounter(QWidget *parent = nullptr);

    // Counts by another clock from now on, starting again at zero.
    void setClock(Clock clock);
    void reset();
    qint64 elapsedSeconds() const { return (m_clock() - m_start) / 1000; }
    static QString format(qint64 seconds);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void showElapsed();

    Clock m_clock;
    qint64 m_start = 0;
    QTimer m_tick;
};
