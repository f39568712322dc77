#pragma once

#include "boards/BoardFrame.h"
#include "boards/forms/BoardWindow.h"

#include <QTimer>

#include <array>

class LampButton;
class QLCDNumber;
class QSlider;
class SwitchButton;

// The output-board window: sets the outputs TB1 to TB8 of the board once with a latch time (or
// sends the stop frame), or sends them over and over every 55 ms while the toggle is on.
class TOut8BoardForm : public BoardWindow
{
    Q_OBJECT

public:
    static constexpr QSize ClientSize{834, 575};
    static constexpr int ContinuousIntervalMs = 55;
    static constexpr int LatchMaximumMs = 25500;

    TOut8BoardForm(ModuleLink &link, std::function<qint64()> mainId, const QString &userIdCheckCode,
                   QWidget *parent = nullptr);

    const TByteArray &SingleOutBits() const { return m_singleOutBits; }
    const QTimer &Timer1() const { return m_timer1; }

    // "送信" on "単発送信": the switches' bits latched for the "ラッチ時間(ms)" set.
    void sendClick();
    // "停止" on "単発送信": the switches' bits with no latch time.
    void stopClick();
    // "送信"/"停止" on "連続送信": starts or stops Timer1.
    void continuousChanged(bool on);
    // Every 55 ms while continuous sending is on: the switches' state frame.
    void Timer1Timer();
    // The link to the module has closed: continuous sending is switched off, so that no frame
    // is queued for a closed port.
    void linkClosed();

private:
    QWidget *buildSinglePage();
    QWidget *buildContinuousPage();
    QWidget *buildSwitchRow(TByteArray &bits);
    QWidget *buildLatchControls();
    void sendLatched(std::uint8_t latch);

    TByteArray m_singleOutBits{};
    TByteArray m_continuousOutBits{};
    QTimer m_timer1;
    QSlider *m_latchSlider = nullptr;
    QLCDNumber *m_latchDisplay = nullptr;
    SwitchButton *m_continuousButton = nullptr;
};
