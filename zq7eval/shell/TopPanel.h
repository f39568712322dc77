#pragma once

#include <QWidget>

class QComboBox;
class QFrame;
class QHBoxLayout;
class QPushButton;
class Lamp;
class LampButton;
class RunningTimeCounter;
class SwitchButton;

// The main window's fixed top panel (Panel1): running-time counter, model selector, reload
// button, the port group (Panel4), the command-mode group (Panel7) and the conversion button.
// It only holds the controls; the main window and the link wire their handlers.
class TopPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TopPanel(QWidget *parent = nullptr);

    // Places a widget at the right-hand end of the panel (the Air monitor's graph fields).
    void addRightHandWidget(QWidget *widget);

    RunningTimeCounter *AbOpHourCounter1;
    QComboBox *ComboBox5;
    SwitchButton *AbColBitBtn11;
    QFrame *Panel4;
    Lamp *AbLED1;
    QPushButton *VrDemoButton3;
    QPushButton *VrDemoButton2;
    LampButton *VrPowerButton5;
    LampButton *VrPowerButton6;
    LampButton *VrPowerButton7;
    QFrame *Panel7;
    LampButton *VrPowerButton1;
    QPushButton *VrDemoButton1;

private:
    QWidget *buildModelRow();
    QFrame *buildPortGroup();
    QFrame *buildCommandModeGroup();

    QHBoxLayout *m_columns;
};
