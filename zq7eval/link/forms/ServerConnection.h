#pragma once

#include <QObject>
#include <QString>

class ModuleLink;
class TCaution2Form;
class TIPSettingForm1;

// The windows around the LAN kits' TCP link: before a LAN kit's port opens, the address dialog
// and the connection; on a network error, the notice window and the end of the program.
class ServerConnection : public QObject
{
    Q_OBJECT

public:
    static QString NetworkError() { return tr(" ﾈｯﾄﾜｰｸｴﾗｰが発生しました!! "); }
    static QString Ending() { return tr(" ｱﾌﾟﾘｹｰｼｮﾝを終了します｡ "); }
    static constexpr int EndingWaitMs = 250;

    ServerConnection(ModuleLink &link, TIPSettingForm1 &dialog, TCaution2Form &notice,
                     QObject *parent = nullptr);

    // The port button's first opening step for a LAN kit: unless the server is connected, asks
    // for its address and connects. False when nothing is to be opened (cancelled or failed).
    bool open();
    // The port button closes the notice window before it opens the port.
    void closeNotice();

private:
    // The connection to the LAN kit failed: the network-error notice, a beep, and the end.
    void TcpClient1Error();

    ModuleLink &m_link;
    TIPSettingForm1 &m_dialog;
    TCaution2Form &m_notice;
};
