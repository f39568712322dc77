/*
 * Builds the controls of the top panel and lays them out in two columns: three stacked rows on the
 * left, and whatever addRightHandWidget() receives on the right. The three build methods create
 * the controls, publish them through the public pointers and return the row to be placed. Controls
 * that depend on an earlier step of the user start disabled; no handler is connected here, so
 * enabling them is left to the code that uses the panel.
 */
#include "shell/TopPanel.h"

#include "widgets/Lamp.h"
#include "widgets/LampButton.h"
#include "widgets/RunningTimeCounter.h"
#include "widgets/SwitchButton.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int panelHeight = 102;

// Returns the same pointer with its own type, so a control can be created, named and stored in one
// expression. The object names matter beyond this panel: the main window finds some controls by
// name to give them their cursors.
template <typename W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QFrame *groupFrame(const char *name)
{
    auto *frame = named(new QFrame, name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

// The line-signal lamps show state and their hint only; a click on them does nothing.
LampButton *signalLamp(const char *name, const QString &caption)
{
    auto *lamp = named(new LampButton(caption), name);
    lamp->setIndicatorOnly(true);
    lamp->setToolTip(caption + QStringLiteral("信号線の状態"));
    lamp->setMinimumWidth(58);
    return lamp;
}

} // namespace

TopPanel::TopPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel1"));
    setFixedHeight(panelHeight);

    // The rows are created without a parent. Adding this layout to the panel's own layout makes
    // them children of the panel, which then deletes them.
    auto *left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(3);
    left->addWidget(buildModelRow());
    left->addWidget(buildPortGroup());
    left->addWidget(buildCommandModeGroup());

    m_columns = new QHBoxLayout(this);
    m_columns->setContentsMargins(4, 3, 4, 3);
    // The left column has stretch 0 and the right-hand widget stretch 1, so the added widget takes
    // the spare width and the left column keeps to the size its controls ask for.
    m_columns->addLayout(left, 0);
}

void TopPanel::addRightHandWidget(QWidget *widget)
{
    m_columns->addWidget(widget, 1);
}

QWidget *TopPanel::buildModelRow()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    AbOpHourCounter1 = named(new RunningTimeCounter, "AbOpHourCounter1");
    AbOpHourCounter1->setFixedWidth(92);
    AbOpHourCounter1->setToolTip(QStringLiteral("ｶｳﾝﾀｰ：　ｸﾘｯｸすると時間がﾘｾｯﾄされます。"));

    ComboBox5 = named(new QComboBox, "ComboBox5");
    // A list, not a text field: free text can never stand where a model position is expected.
    ComboBox5->setMinimumWidth(190);
    // Model names right-align their band within 17 characters; that lines up only in a
    // fixed-pitch font.
    ComboBox5->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ComboBox5->setToolTip(QStringLiteral("使用しているﾓﾃﾞﾙを選んだ後にCOMﾎﾟｰﾄを開いて下さい｡"));
    // Stays disabled until the start-up caution has been acknowledged.
    ComboBox5->setEnabled(false);

    AbColBitBtn11 = named(new SwitchButton(QStringLiteral("再読込"), QStringLiteral("再読込")),
                          "AbColBitBtn11");
    AbColBitBtn11->setToolTip(QStringLiteral("ｴｱｰﾓﾆﾀ使用時に、最初に選んでいたﾓﾃﾞﾙに戻します｡"));
    // Has nothing to return to at the start. The reload handler disables it again after each use.
    AbColBitBtn11->setEnabled(false);

    layout->addWidget(AbOpHourCounter1);
    // The selector alone stretches, so the counter and the reload button keep their widths at
    // either end.
    layout->addWidget(ComboBox5, 1);
    layout->addWidget(AbColBitBtn11);
    return row;
}

QFrame *TopPanel::buildPortGroup()
{
    Panel4 = groupFrame("Panel4");
    auto *layout = new QHBoxLayout(Panel4);
    layout->setContentsMargins(4, 2, 4, 2);

    AbLED1 = named(new Lamp(nullptr, QColor(40, 220, 60)), "AbLED1");
    AbLED1->setToolTip(QStringLiteral("COMﾎﾟｰﾄの状態"));
    VrDemoButton3 = named(new QPushButton(QStringLiteral("COM1 ﾎﾟｰﾄ")), "VrDemoButton3");
    VrDemoButton3->setMinimumWidth(120);
    // This button and VrDemoButton2 are enabled once a model has been loaded. Because they are
    // disabled individually, enabling Panel4 as a whole does not bring them to life before that.
    VrDemoButton3->setEnabled(false);
    VrDemoButton2 = named(new QPushButton(QStringLiteral("ｾｯﾄ")), "VrDemoButton2");
    VrDemoButton2->setEnabled(false);
    VrPowerButton5 = signalLamp("VrPowerButton5", QStringLiteral("DSR"));
    VrPowerButton6 = signalLamp("VrPowerButton6", QStringLiteral("CTS"));
    VrPowerButton7 = signalLamp("VrPowerButton7", QStringLiteral("DTR"));

    layout->addWidget(AbLED1);
    layout->addWidget(VrDemoButton3, 1);
    layout->addWidget(VrDemoButton2);
    layout->addSpacing(6);
    layout->addWidget(VrPowerButton5);
    layout->addWidget(VrPowerButton6);
    layout->addWidget(VrPowerButton7);
    // Returning the group frame itself lets the main window enable or disable the port controls
    // with one call on Panel4.
    return Panel4;
}

QFrame *TopPanel::buildCommandModeGroup()
{
    // The outer row, not Panel7, is what gets returned. The conversion button sits beside Panel7
    // rather than inside it, so disabling Panel7 on a page change leaves that button usable.
    auto *row = new QFrame;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    Panel7 = groupFrame("Panel7");
    auto *modeLayout = new QHBoxLayout(Panel7);
    modeLayout->setContentsMargins(4, 2, 4, 2);
    VrPowerButton1 = named(new LampButton(QStringLiteral("ｺﾏﾝﾄﾞ ﾓｰﾄﾞ")), "VrPowerButton1");
    VrPowerButton1->setMinimumWidth(130);
    VrPowerButton1->setToolTip(QStringLiteral("ｺﾏﾝﾄﾞﾓｰﾄﾞにします。"));
    VrPowerButton1->setEnabled(false);
    modeLayout->addWidget(VrPowerButton1);

    VrDemoButton1 = named(new QPushButton(QStringLiteral("Hex変換")), "VrDemoButton1");

    layout->addWidget(Panel7);
    layout->addStretch(1);
    layout->addWidget(VrDemoButton1);
    return row;
}
