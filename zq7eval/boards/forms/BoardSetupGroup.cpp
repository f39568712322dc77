/*
 * Builds the console page's group for setting up a board and acts on its two buttons. One ID entry
 * supplies both the plain number that communicationId() returns and the two-byte ID that the
 * second button stores. Both buttons pass their commands to BoardCommands::send, and the first
 * also copies its line into the console through a callback.
 */
#include "boards/forms/BoardSetupGroup.h"

#include "boards/BoardCommands.h"
#include "boards/forms/BoardNames.h"
#include "boards/forms/CommunicationIdEntry.h"
#include "module/CommandSet.h"
#include "platform/ui/Ui.h"
#include "widgets/NumberField.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QPushButton *makeButton(const char *name, const QString &caption, const QString &hint)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    return button;
}

} // namespace

// The link is held by reference and must outlive the group. Both callbacks are called without a
// test for emptiness, so each must hold a function.
BoardSetupGroup::BoardSetupGroup(ModuleLink &link, std::function<QString()> userIdCheckCode,
                                 std::function<void(const QString &)> putInInputLine,
                                 QWidget *parent)
    : QGroupBox(tr("　ボード初期化　＆　通信ID設定　"), parent), m_link(link),
      m_userIdCheckCode(std::move(userIdCheckCode)), m_putInInputLine(std::move(putInInputLine))
{
    setObjectName(QStringLiteral("BoardSetupGroup"));
    setToolTip(tr("ZQ-7のシリアルナンバーを入力して下さい｡"));
    m_idEntry = new CommunicationIdEntry(this);

    auto *idRow = new QHBoxLayout;
    idRow->addWidget(new QLabel(tr("通信ID（ｼﾘｱﾙﾅﾝﾊﾞｰ下8桁）")));
    idRow->addWidget(m_idEntry->field(), 1);
    auto *hexRow = new QHBoxLayout;
    hexRow->addWidget(new QLabel(tr("Hex値")));
    hexRow->addWidget(m_idEntry->hexDisplay(), 1);

    auto *userId =
        makeButton(BoardNames::UserIdButton, tr("①ﾕｰｻﾞID設定"), tr("ユーザーIDをF000にします"));
    connect(userId, &QPushButton::clicked, this, &BoardSetupGroup::AbColBitBtn3Click);
    auto *storeId = makeButton(BoardNames::StoreIdButton, tr("②通信ID設定"),
                               tr("8接点ボードを通信ID設定モードにしてからボタンを押してください"));
    connect(storeId, &QPushButton::clicked, this, &BoardSetupGroup::AbColBitBtn16Click);

    auto *grid = new QGridLayout(this);
    // The rows have no parent while they are filled; adding them to the group's grid makes their
    // widgets children of the group.
    grid->addLayout(idRow, 0, 0);
    grid->addLayout(hexRow, 0, 1);
    grid->addWidget(userId, 1, 0);
    grid->addWidget(storeId, 1, 1);
    grid->addWidget(new QLabel(tr("8接点ボード→通信ID設定モード")), 2, 1, Qt::AlignHCenter);
}

qint64 BoardSetupGroup::communicationId() const
{
    return m_idEntry->value();
}

// Without its check code the module refuses the command: the user is told where to set it, and
// nothing is sent.
void BoardSetupGroup::AbColBitBtn3Click()
{
    // The check code is asked for at each click, not kept from construction, so a code set later
    // is found without rebuilding the group.
    if (m_userIdCheckCode().isEmpty()) {
        Ui::warn(tr("ﾕｰｻﾞIDﾁｪｯｸｺｰﾄﾞが設定されていません｡設定ﾌｧｲﾙの [Module] "
                    "UserIDCheckCode に4桁の16進数を入れて下さい｡"));
        return;
    }
    const QString command = CommandSet::setUserId(m_userIdCheckCode());
    m_putInInputLine(command);
    BoardCommands::send(m_link, {command});
}

void BoardSetupGroup::AbColBitBtn16Click()
{
    // The ID is read from the field at the click, so the board receives the low 16 bits of the
    // number shown then.
    BoardCommands::send(m_link, BoardCommands::storeIdInBoard(m_idEntry->id()));
}
