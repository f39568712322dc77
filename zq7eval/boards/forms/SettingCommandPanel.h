#pragma once

#include <QWidget>

class ModuleLink;
class NumberField;
class QGridLayout;
class QLineEdit;
class QPushButton;

// The setting-command panel of both board windows: five value fields with the buttons ① to ⑤
// that prepare the module setting for the command line `Edit1`, and "コマンド送信" that sends the
// line exactly as it stands.
class SettingCommandPanel : public QWidget
{
    Q_OBJECT

public:
    // The hints of the fields ② to ⑤, which differ between the two windows.
    struct FieldHints
    {
        QString groupId;
        QString equipmentId;
        QString destinationId;
        QString channel;
    };

    SettingCommandPanel(ModuleLink &link, const QString &userIdCheckCode, const FieldHints &hints,
                        QWidget *parent = nullptr);

    QLineEdit *Edit1() const { return m_edit1; }
    QPushButton *commandSendButton() const { return m_sendButton; }

    void userIdClick();
    void groupIdClick();
    void equipmentIdClick();
    void destinationIdClick();
    void channelClick();
    void commandSendClick();

private:
    NumberField *addStep(int column, const char *fieldName, int digits, int value,
                         const QString &hint, const char *buttonName, const QString &caption,
                         void (SettingCommandPanel::*handler)());

    ModuleLink &m_link;
    QString m_userIdCheckCode;
    NumberField *m_equipmentId = nullptr;
    NumberField *m_destinationId = nullptr;
    NumberField *m_channel = nullptr;
    QLineEdit *m_edit1 = nullptr;
    QPushButton *m_sendButton = nullptr;
    QGridLayout *m_steps = nullptr;
};
