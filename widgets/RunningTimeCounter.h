#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

// Hours, minutes and seconds since start; a click sets it back to zero and it counts on.
class RunningTimeCounter : public QLabel
{
    Q_OBJECT

public:
    explicit RunningTimeCounter(QWidget *parent = nullptr);

    void reset();
    qint64 elapsedSeconds() const { return m_clock.elapsed() / 1000; }
    static QString format(qint64 seconds);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void showElapsed();

    QElapsedTimer m_clock;
    QTimer m_tick;
};
