/*
 * Shows the contacts an input board reports on two pages of eight lamps, and sends the poll
 * command. A report arrives through the link's boardReport signal at InputB8DataIn1(), which
 * compares the ID, unpacks the contact byte into m_inputBits and has showBits() copy it to both
 * pages. pollClick() sends and returns without waiting, so polled and unasked reports take the
 * same path.
 */
#include "boards/forms/In8BoardForm.h"

#include "boards/BoardCommands.h"
#include "boards/forms/BoardNames.h"
#include "boards/forms/CommunicationIdEntry.h"
#include "link/ModuleLink.h"
#include "widgets/Lamp.h"
#include "widgets/NumberField.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Built at each window's creation, so the texts are in the language installed by then.
BoardWindow::Texts inputWindowTexts()
{
    // The values must follow the member order of Texts: caption, heading, ID group caption, hints.
    // The calls name the class because a free function has no tr() of its own.
    return {TIn8BoardForm::tr("ZQ-7  8接点ボード　評価プログラム"),
            TIn8BoardForm::tr("対　入力ボード通信"),
            TIn8BoardForm::tr("　通信ID指定　"),
            {TIn8BoardForm::tr("ボードのEIと同じにしてください。"),
             TIn8BoardForm::tr("ボードのDIと同じにしてください。"),
             TIn8BoardForm::tr("ボードのEIと同じにしてください。"),
             TIn8BoardForm::tr("ボードと同じチャンネルにしてください。")}};
}

const QColor LitIndicator(255, 40, 40);
constexpr int IndicatorSize = 32;

} // namespace

TIn8BoardForm::TIn8BoardForm(ModuleLink &link, std::function<qint64()> mainId,
                             const QString &userIdCheckCode, QWidget *parent)
    : BoardWindow(link, std::move(mainId), userIdCheckCode, inputWindowTexts(), parent)
{
    setObjectName(QStringLiteral("In8BoardForm"));
    idEntry().field()->setStyleSheet(QStringLiteral("background-color: yellow;"));
    QTabWidget *pages = addPages();
    // The second argument is the page's first slot in m_indicators, 0 here and 8 for the next
    // page; the two ranges must not overlap and together must fill all sixteen.
    pages->addTab(buildPage(BoardNames::PollingPage, 0, true), tr("ポーリング通信"));
    pages->addTab(buildPage(BoardNames::ContinuousPage, 8, false), tr("連続受信"));
    placeOnScreen(ClientSize);
    // Connected after both pages are built, because showBits() uses all sixteen lamp pointers
    // without a null test.
    connect(&link, &ModuleLink::boardReport, this, &TIn8BoardForm::InputB8DataIn1);
}

QWidget *TIn8BoardForm::buildPage(const char *name, int firstIndicator, bool withPoll)
{
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(name));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    if (withPoll) {
        auto *poll = new QPushButton(tr("ボーリング通信"));
        poll->setObjectName(QStringLiteral("PollButton"));
        connect(poll, &QPushButton::clicked, this, &TIn8BoardForm::pollClick);
        auto *linkTest = new QPushButton(tr("ﾘﾝｸﾃｽﾄ"));
        linkTest->setObjectName(QLatin1String(BoardNames::LinkTestButton));
        connect(linkTest, &QPushButton::clicked, this, &TIn8BoardForm::linkTestWanted);
        buttons->addWidget(linkTest);
        buttons->addWidget(poll);
    }
    auto *clear = new QPushButton(tr("クリア"));
    clear->setObjectName(QStringLiteral("ClearButton"));
    connect(clear, &QPushButton::clicked, this, &TIn8BoardForm::clearClick);
    buttons->addWidget(clear);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(buildIndicatorGroup(firstIndicator), 1);
    layout->addLayout(buttons);
    return page;
}

QGroupBox *TIn8BoardForm::buildIndicatorGroup(int firstIndicator)
{
    auto *group = new QGroupBox(tr("受信データ"));
    auto *grid = new QGridLayout(group);
    for (int i = 0; i < 8; ++i) {
        auto *lamp = new Lamp(nullptr, LitIndicator);
        // Both pages use the names RB1 to RB8, so a lookup by name has to start from the page,
        // whose own name is unique.
        lamp->setObjectName(QStringLiteral("RB%1").arg(i + 1));
        lamp->setFixedSize(IndicatorSize, IndicatorSize);
        // On the continuous page i = 2 fills slot 10, which is that page's RB3.
        m_indicators[firstIndicator + i] = lamp;
        grid->addWidget(lamp, 0, i, Qt::AlignHCenter);
        grid->addWidget(new QLabel(QStringLiteral("RB%1").arg(i + 1)), 1, i, Qt::AlignHCenter);
    }
    return group;
}

void TIn8BoardForm::InputB8DataIn1(quint8 param1, quint8 param2, quint8 param3)
{
    // The comparison uses the ID in the field at this moment, high byte first. With 12345678
    // entered, a report passes when it starts with 0x61, 0x4E; others leave the bits and lamps as
    // they were.
    if (!idEntry().id().matches(param1, param2))
        return;
    // A contact byte of 0x05 sets elements 0 and 2, which lights RB1 and RB3.
    m_inputBits = ByteToByteArray(param3);
    showBits();
}

void TIn8BoardForm::showBits()
{
    for (int i = 0; i < 8; ++i) {
        m_indicators[i]->setStatus(m_inputBits[i] == 1);
        m_indicators[8 + i]->setStatus(m_inputBits[i] == 1);
    }
}

void TIn8BoardForm::pollClick()
{
    BoardCommands::send(link(), {BoardFrame::poll(idEntry().id())});
}

void TIn8BoardForm::clearClick()
{
    // Turns the lamps off but leaves m_inputBits alone, so InputBits() still returns the last
    // accepted report. The next accepted report sets the lamps again.
    for (Lamp *indicator : m_indicators)
        indicator->setStatus(false);
}
