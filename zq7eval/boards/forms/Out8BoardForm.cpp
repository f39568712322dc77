/*
 * Sends output states to a board, either once with a latch time or repeatedly from a timer. Each
 * page has its own row of switches and its own bit array, so setting one page does not alter the
 * other. On the single page both buttons end in sendLatched() and differ in the latch byte alone.
 * On the continuous page the toggle starts and stops m_timer1, and each tick sends a state frame.
 * The ID is read from the entry for every frame, so a changed ID counts from the next one.
 */
#include "boards/forms/Out8BoardForm.h"

#include "boards/BoardCommands.h"
#include "boards/forms/BoardNames.h"
#include "boards/forms/CommunicationIdEntry.h"
#include "widgets/LampButton.h"
#include "widgets/SwitchButton.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Built at each window's creation, so the texts are in the language installed by then.
BoardWindow::Texts outputWindowTexts()
{
    // The values follow the member order of Texts, with the four field hints as the nested last
    // member.
    return {TOut8BoardForm::tr("ZQ-7  8接点ボード  評価プログラム"),
            TOut8BoardForm::tr("対　出力ボード通信"),
            TOut8BoardForm::tr("　通信ID設定　"),
            {TOut8BoardForm::tr("ボードと同じチャンネルにしてください。"),
             TOut8BoardForm::tr("ボードのDIと同じにしてください。"),
             TOut8BoardForm::tr("ボードのEIと同じにしてください。"),
             TOut8BoardForm::tr("ボードと同じチャンネルにしてください。")}};
}

constexpr int LatchStartMs = 1000;
// Serves as both the slider's tick spacing and its page step, so a page step moves by one tick
// mark.
constexpr int LatchTickMs = 1000;
constexpr int LatchStepMs = 100;
constexpr QSize LatchDisplaySize(132, 44);

const QString SendStyle =
    QStringLiteral("QPushButton { background-color: #00A040; color: white; font-weight: bold;"
                   " border: 1px solid #404040; padding: 6px 18px; }");
const QString StopStyle =
    QStringLiteral("QPushButton { background-color: #E02020; color: white; font-weight: bold;"
                   " border: 1px solid #404040; padding: 6px 18px; }");
// Off it reads "送信" on green, on it reads "停止" in red on yellow.
const QString ToggleStyle =
    SendStyle + QStringLiteral(" QPushButton:checked { background-color: yellow; color: red; }");

QPushButton *momentaryButton(const char *name, const QString &caption, const QString &style)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    button->setStyleSheet(style);
    return button;
}

} // namespace

TOut8BoardForm::TOut8BoardForm(ModuleLink &link, std::function<qint64()> mainId,
                               const QString &userIdCheckCode, QWidget *parent)
    : BoardWindow(link, std::move(mainId), userIdCheckCode, outputWindowTexts(), parent)
{
    setObjectName(QStringLiteral("Out8BoardForm"));
    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setInterval(ContinuousIntervalMs);
    // Qt's default coarse timer may be off by about 5 percent, nearly 3 ms at this interval; the
    // precise type aims at millisecond accuracy.
    m_timer1.setTimerType(Qt::PreciseTimer);
    connect(&m_timer1, &QTimer::timeout, this, &TOut8BoardForm::Timer1Timer);

    QTabWidget *pages = addPages();
    pages->addTab(buildSinglePage(), tr("単発送信"));
    pages->addTab(buildContinuousPage(), tr("連続送信"));
    // The user cannot resize this window. Since the size is fixed to the same value that
    // placeOnScreen() asks for, what remains for that call is the centring.
    setFixedSize(ClientSize);
    placeOnScreen(ClientSize);
}

// The handlers below keep a reference to the array for as long as the switches exist, so it must
// be a member of the form; a local array would be left dangling.
QWidget *TOut8BoardForm::buildSwitchRow(TByteArray &bits)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    for (int i = 0; i < 8; ++i) {
        auto *ledSwitch = new LampButton(QStringLiteral("TB%1").arg(i + 1));
        ledSwitch->setObjectName(QStringLiteral("TB%1").arg(i + 1));
        ledSwitch->setCheckable(true);
        ledSwitch->setCursor(Qt::PointingHandCursor);
        // A toggle changes the switch's look and its stored bit but sends nothing. With TB1 and
        // TB4 on, elements 0 and 3 are 1, and the next frame carries the byte 0x09.
        connect(ledSwitch, &LampButton::toggled, this, [ledSwitch, &bits, i](bool on) {
            ledSwitch->setActive(on);
            bits[i] = on ? 1 : 0;
        });
        layout->addWidget(ledSwitch);
    }
    return row;
}

QWidget *TOut8BoardForm::buildLatchControls()
{
    m_latchSlider = new QSlider(Qt::Horizontal);
    m_latchSlider->setObjectName(QStringLiteral("LatchSlider"));
    m_latchSlider->setRange(0, LatchMaximumMs);
    m_latchSlider->setSingleStep(LatchStepMs);
    m_latchSlider->setPageStep(LatchTickMs);
    m_latchSlider->setTickInterval(LatchTickMs);
    m_latchSlider->setTickPosition(QSlider::TicksBelow);
    m_latchSlider->setValue(LatchStartMs);
    // Five digits are needed for the longest latch time, 25500.
    m_latchDisplay = new QLCDNumber(5);
    m_latchDisplay->setObjectName(QStringLiteral("LatchDisplay"));
    m_latchDisplay->setSegmentStyle(QLCDNumber::Flat);
    m_latchDisplay->setFixedSize(LatchDisplaySize);
    // The slider got its starting value before the connection below was made, so the display has
    // to be given the same value by hand.
    m_latchDisplay->display(LatchStartMs);
    // display() has several overloads; the int one must be named to match the slider's signal.
    connect(m_latchSlider, &QSlider::valueChanged, m_latchDisplay,
            qOverload<int>(&QLCDNumber::display));

    auto *send = momentaryButton("SendButton", tr("送信"), SendStyle);
    connect(send, &QPushButton::clicked, this, &TOut8BoardForm::sendClick);
    // This button belongs to the single page: it sends a frame with latch 0 and does not touch the
    // timer for continuous sending.
    auto *stop = momentaryButton("StopButton", tr("停止"), StopStyle);
    connect(stop, &QPushButton::clicked, this, &TOut8BoardForm::stopClick);

    auto *controls = new QWidget;
    auto *grid = new QGridLayout(controls);
    grid->addWidget(new QLabel(tr("ラッチ時間(ms)")), 0, 0, Qt::AlignRight);
    grid->addWidget(m_latchDisplay, 0, 1);
    grid->addWidget(m_latchSlider, 1, 0, 1, 2);
    grid->addWidget(send, 0, 2, 2, 1);
    grid->addWidget(stop, 0, 3, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnMinimumWidth(2, 110);
    grid->setColumnMinimumWidth(3, 110);
    return controls;
}

QWidget *TOut8BoardForm::buildSinglePage()
{
    auto *group = new QGroupBox(tr("送信データ"));
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(buildSwitchRow(m_singleOutBits));
    layout->addWidget(buildLatchControls());
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(BoardNames::SinglePage));
    (new QVBoxLayout(page))->addWidget(group);
    return page;
}

QWidget *TOut8BoardForm::buildContinuousPage()
{
    m_continuousButton = new SwitchButton(tr("送信"), tr("停止"));
    m_continuousButton->setObjectName(QStringLiteral("ContinuousButton"));
    m_continuousButton->setStyleSheet(ToggleStyle);
    // This connection is what ties the timer to the toggle; without it, neither a click nor
    // linkClosed() would reach m_timer1.
    connect(m_continuousButton, &SwitchButton::statusChanged, this,
            &TOut8BoardForm::continuousChanged);

    auto *group = new QGroupBox(tr("送信データ"));
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(buildSwitchRow(m_continuousOutBits));
    layout->addWidget(m_continuousButton, 0, Qt::AlignRight);
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(BoardNames::ContinuousPage));
    (new QVBoxLayout(page))->addWidget(group);
    return page;
}

void TOut8BoardForm::sendLatched(std::uint8_t latch)
{
    // The bits are read when the button is pressed, so the frame holds the single page's switches
    // as they stand then.
    BoardCommands::send(link(), {BoardFrame::latched(idEntry().id(), latch, m_singleOutBits)});
}

void TOut8BoardForm::sendClick()
{
    // A slider value of 1050 gives 10, that is 1000 ms. A value below 100 gives 0, the same latch
    // byte that stopClick() sends.
    sendLatched(BoardFrame::latchByte(m_latchSlider->value()));
}

void TOut8BoardForm::stopClick()
{
    // The switches' bits still go along; the stop frame has the same kind and layout as a send
    // frame.
    sendLatched(0);
}

void TOut8BoardForm::continuousChanged(bool on)
{
    if (on)
        m_timer1.start();
    else
        m_timer1.stop();
}

void TOut8BoardForm::Timer1Timer()
{
    // The bits are packed afresh at every tick, so a switch moved while sending shows up in the
    // next frame without restarting the timer.
    BoardCommands::send(link(), {BoardFrame::state(idEntry().id(), m_continuousOutBits)});
}

void TOut8BoardForm::linkClosed()
{
    // Resets the toggle instead of the timer, so that the button does not go on showing "停止".
    // Stopping the timer is left to statusChanged and continuousChanged().
    m_continuousButton->setStatus(false);
}
