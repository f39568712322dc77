/*
 * Prepares module setting commands in one editable line and sends that line on request. Five steps
 * stand side by side, each a hexadecimal field over a button, and a button merely replaces the
 * line's text with its own command. commandSendClick() then sends whatever the line holds,
 * including text changed by hand. Settings therefore go out one at a time: pressing two step
 * buttons before sending leaves only the second command.
 */
#include "boards/forms/SettingCommandPanel.h"

#include "boards/BoardCommands.h"
#include "boards/forms/BoardNames.h"
#include "module/CommandSet.h"
#include "widgets/NumberField.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int FixedUserId = 0xF000;

} // namespace

SettingCommandPanel::SettingCommandPanel(ModuleLink &link, const QString &userIdCheckCode,
                                         const FieldHints &hints, QWidget *parent)
    : QWidget(parent), m_link(link), m_userIdCheckCode(userIdCheckCode)
{
    // Must be set before the first addStep(), which places its widgets in this grid.
    m_steps = new QGridLayout(this);
    m_steps->setContentsMargins(0, 0, 0, 0);
    NumberField *userId =
        addStep(0, "UserIdField", 4, FixedUserId, tr("ユーザIDは固定値F000番です。"),
                "UserIdButton", tr("①ユーザID"), &SettingCommandPanel::userIdClick);
    // Read-only because userIdClick() never reads this field: its command is built from the check
    // code, and an edited number would have no effect.
    userId->setReadOnly(true);
    NumberField *groupId = addStep(1, "GroupIdField", 2, 0x00, hints.groupId, "GroupIdButton",
                                   tr("②グループID"), &SettingCommandPanel::groupIdClick);
    // Read-only for the same reason: groupIdClick() always writes the command for group 0, which
    // the fixed 00 matches.
    groupId->setReadOnly(true);
    // This field and the next two are kept as members because their click handlers read them; the
    // first two fields are not needed after construction.
    m_equipmentId = addStep(2, "EquipmentIdField", 2, 0x01, hints.equipmentId, "EquipmentIdButton",
                            tr("③機器ID"), &SettingCommandPanel::equipmentIdClick);
    m_destinationId =
        addStep(3, "DestinationIdField", 2, 0x01, hints.destinationId, "DestinationIdButton",
                tr("④目的局ID"), &SettingCommandPanel::destinationIdClick);
    m_channel = addStep(4, "ChannelField", 2, 0x07, hints.channel, "ChannelButton",
                        tr("⑤チャンネル"), &SettingCommandPanel::channelClick);

    // The line starts with the command of step ①, so that step can be sent without pressing its
    // button first.
    m_edit1 = new QLineEdit(CommandSet::setUserIdSpaced(m_userIdCheckCode));
    m_edit1->setObjectName(QLatin1String(BoardNames::CommandLine));
    m_sendButton = new QPushButton(tr("コマンド送信"));
    m_sendButton->setObjectName(QStringLiteral("CommandSendButton"));
    connect(m_sendButton, &QPushButton::clicked, this, &SettingCommandPanel::commandSendClick);
    m_steps->addWidget(new QLabel(tr("設定コマンド")), 2, 0);
    // addStep() fills rows 0 and 1 of the five columns. The line spans columns 1 to 3 here,
    // leaving 0 for its label and 4 for the send button.
    m_steps->addWidget(m_edit1, 2, 1, 1, 3);
    m_steps->addWidget(m_sendButton, 2, 4);
    m_steps->addWidget(
        new QLabel(tr("※①~⑤に設定値入れ、ボタンを押してからコマンド送信して下さい。")), 3, 0, 1, 5);
}

NumberField *SettingCommandPanel::addStep(int column, const char *fieldName, int digits, int value,
                                          const QString &hint, const char *buttonName,
                                          const QString &caption,
                                          void (SettingCommandPanel::*handler)())
{
    // Each hexadecimal digit takes four bits, so 2 digits allow up to 255 and 4 digits up to
    // 65535. The shift is done in int, which holds for at most 7 digits.
    auto *field = new NumberField(16, 0, (1 << (4 * digits)) - 1);
    field->setMaxDigits(digits);
    field->setMinDigits(digits);
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    field->setObjectName(QLatin1String(fieldName));
    field->setValue(value);
    field->setToolTip(hint);
    field->setAlignment(Qt::AlignCenter);
    auto *button = new QPushButton(caption);
    button->setObjectName(QLatin1String(buttonName));
    // The handler comes in as a member pointer, so one function can build all five steps; it must
    // take no arguments.
    connect(button, &QPushButton::clicked, this, handler);
    m_steps->addWidget(field, 0, column);
    m_steps->addWidget(button, 1, column);
    return field;
}

void SettingCommandPanel::userIdClick()
{
    m_edit1->setText(CommandSet::setUserIdSpaced(m_userIdCheckCode));
}

void SettingCommandPanel::groupIdClick()
{
    m_edit1->setText(CommandSet::giZero());
}

void SettingCommandPanel::equipmentIdClick()
{
    // Takes the field's text as displayed, not its number, so the command carries the hexadecimal
    // digits the user sees. The destination and channel steps do the same.
    m_edit1->setText(CommandSet::eiField(m_equipmentId->shownText()));
}

void SettingCommandPanel::destinationIdClick()
{
    m_edit1->setText(CommandSet::diField(m_destinationId->shownText()));
}

void SettingCommandPanel::channelClick()
{
    m_edit1->setText(CommandSet::channelField(m_channel->shownText()));
}

void SettingCommandPanel::commandSendClick()
{
    // The text goes out as it stands, with no check here of its form or of whether it is empty.
    BoardCommands::send(m_link, {m_edit1->text()});
}
