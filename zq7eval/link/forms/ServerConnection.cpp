/*
 * Gets the TCP link connected before a port opens, and ends the program when the link reports an
 * error. open() passes the dialog's confirmed texts to connectToServer() and returns its result;
 * the error path is driven by the link's signal.
 */
#include "link/forms/ServerConnection.h"

#include "link/ModuleLink.h"
#include "link/forms/Caution2.h"
#include "link/forms/IPSetting1.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Ui.h"

ServerConnection::ServerConnection(ModuleLink &link, TIPSettingForm1 &dialog, TCaution2Form &notice,
                                   QObject *parent)
    : QObject(parent), m_link(link), m_dialog(dialog), m_notice(notice)
{
    connect(&m_link.tcp(), &TcpLink::networkError, this, &ServerConnection::TcpClient1Error);
}

bool ServerConnection::open()
{
    TcpLink &tcp = m_link.tcp();
    if (tcp.isConnected())
        return true;
    if (!Dialogs::runModal(m_dialog))
        return false;
    return tcp.connectToServer(m_dialog.remoteAddress(), m_dialog.remotePort());
}

void ServerConnection::closeNotice()
{
    m_notice.hide();
}

// The program ends without the close-time commands to the module.
void ServerConnection::TcpClient1Error()
{
    m_notice.showNotice(NetworkError(), Ending());
    Ui::beep();
    // Keeps the notice on screen for 250 ms before the program ends with exit code 1.
    m_link.WaitTime(EndingWaitMs);
    Ui::endApplication(1);
}
