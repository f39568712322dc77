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
    const TByteArray &ContinuousOutBits() const { return m_continuousOutBits; }
    const QTimer &Timer1() const { return m_timer1; }

    void sendClick();
    void stopClick();
    void continuousChanged(bool on);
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
