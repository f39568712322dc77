#pragma once

#include <QGroupBox>

#include <functional>

class CommunicationIdEntry;
class ModuleLink;

// The group "　ボード初期化　＆　通信ID設定　" on the console page: the program's one
// communication ID (both board windows take it each time they are shown), "①ﾕｰｻﾞID設定" and
// "②通信ID設定".
class BoardSetupGroup : public QGroupBox
{
    Q_OBJECT

public:
    // `userIdCheckCode` reads the check code from the settings; `putInInputLine` replaces the
    // text of the console's input line.
    BoardSetupGroup(ModuleLink &link, std::function<QString()> userIdCheckCode,
                    std::function<void(const QString &)> putInInputLine, QWidget *parent = nullptr);

    qint64 communicationId() const;

    // "①ﾕｰｻﾞID設定": sets the module's user ID to F000 and shows the line in the input line.
    void AbColBitBtn3Click();
    // "②通信ID設定": stores the communication ID in a board in its ID-setting mode.
    void AbColBitBtn16Click();

private:
    ModuleLink &m_link;
    std::function<QString()> m_userIdCheckCode;
    std::function<void(const QString &)> m_putInInputLine;
    CommunicationIdEntry *m_idEntry = nullptr;
};
