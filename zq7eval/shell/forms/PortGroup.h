#pragma once

#include "airmonitor/ModuleSettingsLines.h"
#include "link/ControlGroup.h"
#include "link/DeviceWatch.h"
#include "link/LineErrors.h"
#include "link/LinkOpening.h"

#include <QFrame>

#include <functional>

class CHPlan;
class Lamp;
class LampButton;
class ModuleLink;
class PageControl;
class QComboBox;
class QPushButton;
enum class LinkMode;

// The port group (Panel4): the port lamp, the port button, the port-settings button and the line
// lamps, with their handlers: opening and closing the link, the settings path, the line signals
// and line errors. What the rest of the window does about it arrives through its signals.
class ServerConnection;

class PortGroup : public QFrame
{
    Q_OBJECT

public:
    static QString OpenFailed()
    {
        return tr("COMﾎﾟｰﾄを開く事が出来ません。ﾊﾟﾗﾒｰﾀをﾁｪｯｸして下さい。");
    }
    static QString DsrOff() { return tr("ﾎﾟｰﾄを開く事が出来ません。ﾊｰﾄﾞｳｪｱをﾁｪｯｸして下さい｡"); }
    static QString LineDropped()
    {
        return tr("ｴﾗｰが発生したのでﾌﾟﾛｸﾞﾗﾑを終了します。接続を確認して下さい。");
    }
    static QString LineDroppedNotice()
    {
        return tr("COMﾎﾟｰﾄの接続が切れました。ﾎﾟｰﾄを閉じ、ﾃﾞﾊﾞｲｽが戻るのを待ちます。");
    }
    static QString ReconnectedNotice() { return tr("ﾃﾞﾊﾞｲｽが戻ったのでCOMﾎﾟｰﾄを開き直しました。"); }
    // The port button's caption for the port `name` ("COM1 ﾎﾟｰﾄ").
    static QString portCaption(const QString &name) { return tr("%1 ﾎﾟｰﾄ").arg(name); }
    static constexpr int SettingsCustomRate = 9600;

    PortGroup(ModuleLink &link, CHPlan &plan, QComboBox &modelSelector, PageControl &pages,
              QWidget *parent = nullptr);

    // The LAN kits' address dialog and connection, asked before such a kit's port opens.
    void setServerConnection(ServerConnection *connection) { m_server = connection; }
    // Whether a dropped serial line keeps the session (settings key Reconnect). Switched off
    // while the device is looked for, the port stays closed.
    void setReconnect(bool on);
    // No more looking for a dropped line's device (the window closes, the user takes over).
    void stopWatching();

    // The port's keys from the settings file (section ComPort1); the port button names the port.
    void loadPortSettings(const QString &settingsPath);

    // "COM1 ﾎﾟｰﾄ" (named after the port): opens or closes the port; without a model, the
    // caution first.
    void VrDemoButton3Click();
    // "ｾｯﾄ": closes the link and asks for the COM port setup dialog.
    void VrDemoButton2Click();
    // The COM port setup dialog asked for by portSetupWanted has ended.
    void portSetupEnded(bool accepted);
    // The port lamp changed: the port button's cursor says open or closed.
    void AbLED1StatusChanged(bool on);
    // The port's CTS line: the "CTS" lamp follows it.
    void ComPort1CTSChange(bool on);
    // The port's DSR line: the "DSR" lamp follows it; its loss drops the link.
    void ComPort1DSRChange(bool on);
    // Line errors: a beep and one notice a fault on the screen.
    void ComPort1Error(LineErrors errors);
    // The link's transmit step failed: a dropped line when the session is kept, else the end.
    void linkFailed(const QString &message);
    void EnableControlGroup(ControlGroup group, bool enabled);

    // "COMﾎﾟｰﾄの状態": lit while the port is open.
    Lamp *AbLED1;
    // "COM1 ﾎﾟｰﾄ" and "ｾｯﾄ", see their handlers.
    QPushButton *VrDemoButton3;
    QPushButton *VrDemoButton2;
    // The "DSR", "CTS" and "DTR" signal lamps.
    LampButton *VrPowerButton5;
    LampButton *VrPowerButton6;
    LampButton *VrPowerButton7;

signals:
    // Every page switches its own part of a group.
    void controlGroupEnabled(ControlGroup group, bool enabled);
    // The link has been opened or closed, by the port button or for the port settings.
    void linkOpenChanged(bool open);
    // The port button was pressed with a model chosen: the frequency-domain Start button goes off.
    void portButtonPressed();
    // The port button was pressed before a model was chosen.
    void cautionWanted();
    // Status bar panel 0: the open port by its short name and its rate, or nothing; `whole`
    // names the port as configured.
    void portStatusChanged(const QString &text, const QString &whole);
    // The port is closed for its settings: the COM port setup dialog is to be shown, and its end
    // reported to portSetupEnded.
    void portSetupWanted();
    // The serial line dropped and the session is kept: running measurements are to stop.
    void lineDropped();

private:
    void buildControls();
    bool busy() const;
    void openPort();
    LinkOpening::ServerStep serverStep();
    bool showOpenResult(const OpenResult &result);
    void closePort();
    void closeLink();
    void linkUp();
    void showLinkLamps();
    void showLinkOpen();
    bool keepsSession() const;
    void dropLink();
    void deviceBack();
    void onLinkModeChanged(LinkMode mode);
    void showPortName();

    ModuleLink &m_link;
    CHPlan &m_plan;
    QComboBox &m_modelSelector;
    PageControl &m_pages;
    ServerConnection *m_server = nullptr;
    LinkOpening m_opening;
    DeviceWatch m_deviceWatch;
    LineDrop m_drop;
    bool m_reconnect = false;
    bool m_busy = false; // opening or closing the link
};
