#pragma once

#include "link/ControlGroup.h"

#include <QWidget>

class CHPlan;
class LampButton;
class ModuleLink;
class PageControl;
class PortGroup;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QPushButton;
class RunningTimeCounter;
class SwitchButton;
enum class LinkMode;

// The main window's fixed top panel (Panel1): running-time counter, model selector, reload
// button, the port group (Panel4), the command-mode group (Panel7) and the conversion button.
// It holds the command-mode button's handler; the port group holds its own.
class TopPanel : public QWidget
{
    Q_OBJECT

public:
    TopPanel(ModuleLink &link, CHPlan &plan, PageControl &pages, QWidget *parent = nullptr);

    // Places a widget at the right-hand end of the panel (the Air monitor's graph fields).
    void addRightHandWidget(QWidget *widget);

    // "ｺﾏﾝﾄﾞ ﾓｰﾄﾞ": the module goes back to command mode and the port buttons become usable.
    void VrPowerButton1Click();

    // The running time since start or the last click.
    RunningTimeCounter *AbOpHourCounter1;
    // The model selector.
    QComboBox *ComboBox5;
    // "再読込": back to the model chosen first.
    SwitchButton *AbColBitBtn11;
    PortGroup *Panel4;
    QFrame *Panel7;
    // "ｺﾏﾝﾄﾞ ﾓｰﾄﾞ": lit while the link is in command mode.
    LampButton *VrPowerButton1;
    // "Hex変換": opens the hex-decimal converter.
    QPushButton *VrDemoButton1;

private:
    QWidget *buildModelRow();
    QFrame *buildCommandModeGroup();
    void EnableControlGroup(ControlGroup group, bool enabled);
    void onLinkOpenChanged(bool open);
    void onLinkModeChanged(LinkMode mode);

    ModuleLink &m_link;
    QHBoxLayout *m_columns;
};
