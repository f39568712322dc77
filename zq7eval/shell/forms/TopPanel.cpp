/*
 * Builds the panel with the model, port and command-mode controls and keeps the command-mode
 * button in step with the link. The constructor stacks three rows in a left-hand column and leaves
 * the space beside it to addRightHandWidget(). Signals from the port group and the link set
 * whether the button is enabled and lit; a click goes the other way, to the link and then back to
 * the port group.
 */
#include "shell/forms/TopPanel.h"

#include "link/ModuleLink.h"
#include "platform/ui/Ui.h"
#include "shell/forms/PortGroup.h"
#include "widgets/LampButton.h"
#include "widgets/Named.h"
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

QFrame *groupFrame(const char *name)
{
    auto *frame = named(new QFrame, name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

} // namespace

TopPanel::TopPanel(ModuleLink &link, CHPlan &plan, PageControl &pages, QWidget *parent)
    : QWidget(parent), m_link(link)
{
    setObjectName(QStringLiteral("Panel1"));
    setFixedHeight(panelHeight);

    auto *left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(3);
    left->addWidget(buildModelRow());
    // buildModelRow() must have run by now: it creates ComboBox5, which is dereferenced here. In
    // the same way buildCommandModeGroup() must create VrPowerButton1 before the connections below
    // use it.
    Panel4 = new PortGroup(link, plan, *ComboBox5, pages);
    left->addWidget(Panel4);
    left->addWidget(buildCommandModeGroup());

    m_columns = new QHBoxLayout(this);
    m_columns->setContentsMargins(4, 3, 4, 3);
    m_columns->addLayout(left, 0);

    connect(Panel4, &PortGroup::controlGroupEnabled, this, &TopPanel::EnableControlGroup);
    connect(Panel4, &PortGroup::linkOpenChanged, this, &TopPanel::onLinkOpenChanged);
    connect(&m_link, &ModuleLink::linkModeChanged, this, &TopPanel::onLinkModeChanged);
    // Qt does not support exceptions leaving a slot, so the handler runs inside Ui::guarded.
    connect(VrPowerButton1, &QPushButton::clicked, this,
            [this] { Ui::guarded([this] { VrPowerButton1Click(); }); });
}

void TopPanel::addRightHandWidget(QWidget *widget)
{
    // With stretch 1 against the left column's 0, the added widget takes the spare width when the
    // window grows.
    m_columns->addWidget(widget, 1);
}

QWidget *TopPanel::buildModelRow()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    AbOpHourCounter1 = named(new RunningTimeCounter, "AbOpHourCounter1");
    AbOpHourCounter1->setFixedWidth(92);
    AbOpHourCounter1->setToolTip(tr("ｶｳﾝﾀｰ：　ｸﾘｯｸすると時間がﾘｾｯﾄされます。"));

    ComboBox5 = named(new QComboBox, "ComboBox5");
    // A list, not a text field: free text can never stand where a model position is expected.
    ComboBox5->setMinimumWidth(190);
    // Model names right-align their band within 17 characters; that lines up only in a
    // fixed-pitch font.
    ComboBox5->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ComboBox5->setToolTip(tr("使用しているﾓﾃﾞﾙを選んだ後にCOMﾎﾟｰﾄを開いて下さい｡"));
    // Stays disabled until the start-up caution is acknowledged; ProgramWindows makes that
    // connection.
    ComboBox5->setEnabled(false);

    AbColBitBtn11 = named(new SwitchButton(tr("再読込"), tr("再読込")), "AbColBitBtn11");
    AbColBitBtn11->setToolTip(tr("ｴｱｰﾓﾆﾀ使用時に、最初に選んでいたﾓﾃﾞﾙに戻します｡"));
    AbColBitBtn11->setEnabled(false);

    layout->addWidget(AbOpHourCounter1);
    layout->addWidget(ComboBox5, 1);
    layout->addWidget(AbColBitBtn11);
    return row;
}

QFrame *TopPanel::buildCommandModeGroup()
{
    auto *row = new QFrame;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    Panel7 = groupFrame("Panel7");
    auto *modeLayout = new QHBoxLayout(Panel7);
    modeLayout->setContentsMargins(4, 2, 4, 2);
    VrPowerButton1 = named(new LampButton(tr("ｺﾏﾝﾄﾞ ﾓｰﾄﾞ")), "VrPowerButton1");
    VrPowerButton1->setMinimumWidth(130);
    VrPowerButton1->setToolTip(tr("ｺﾏﾝﾄﾞﾓｰﾄﾞにします。"));
    VrPowerButton1->setEnabled(false);
    modeLayout->addWidget(VrPowerButton1);

    VrDemoButton1 = named(new QPushButton(tr("Hex変換")), "VrDemoButton1");
    VrDemoButton1->setToolTip(tr("16進-10進変換を行なう事ができます。"));

    layout->addWidget(Panel7);
    layout->addStretch(1);
    layout->addWidget(VrDemoButton1);
    return row;
}

void TopPanel::VrPowerButton1Click()
{
    // The link goes first: if this call throws, the port buttons and menu are not enabled.
    m_link.returnToCommandMode();
    Panel4->EnableControlGroup(ControlGroup::PortButtonsAndMenu, true);
}

void TopPanel::EnableControlGroup(ControlGroup group, bool enabled)
{
    // Of the groups the port group announces, only LinkControls concerns a control handled here;
    // the others are passed over.
    if (group == ControlGroup::LinkControls)
        VrPowerButton1->setEnabled(enabled);
}

// The command-mode button is usable exactly while the link is open, and the link opens in CD.
void TopPanel::onLinkOpenChanged(bool open)
{
    VrPowerButton1->setEnabled(open);
    // Lit at once, without waiting for a linkModeChanged signal; later mode changes go through
    // onLinkModeChanged().
    if (open)
        VrPowerButton1->setActive(true);
}

void TopPanel::onLinkModeChanged(LinkMode mode)
{
    VrPowerButton1->setActive(mode == LinkMode::CD);
}
