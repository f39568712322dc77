#pragma once

#include "link/IdleDriver.h"
#include "link/LineErrors.h"
#include "link/ModuleLink.h"
#include "link/SerialPort.h"

#include <QObject>

#include <functional>

class CHPlan;
class Lamp;
class LampButton;
class QAction;
class QComboBox;
class QPushButton;
class QTabWidget;
class ServerConnection;

// The main window's controls the link drives; the main window fills it in.
struct PortView
{
    QWidget *window = nullptr; // where controls of later pages are found by objectName
    CHPlan *plan = nullptr;
    QComboBox *ComboBox5 = nullptr;
    Lamp *AbLED1 = nullptr;
    QPushButton *VrDemoButton3 = nullptr;
    QPushButton *VrDemoButton2 = nullptr;
    LampButton *VrPowerButton5 = nullptr;
    LampButton *VrPowerButton6 = nullptr;
    LampButton *VrPowerButton7 = nullptr;
    LampButton *VrPowerButton1 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet4 = nullptr;
    QAction *SetCom = nullptr;
    std::function<void(int panel, const QString &text)> setStatusText;
    // Shows the start-up caution window again.
    std::function<void()> showCaution;
    // Shows the COM port setup dialog modally; true when it ends with OK.
    std::function<bool()> showPortSetup;
};

// The serial port, the module link and its idle driver, and the handlers of the port group and
// the command-mode button: opening and closing the port, the "ｾｯﾄ" path, the line lamps, line
// errors, the mode answers and the main window's closing.
class PortController : public QObject
{
    Q_OBJECT

public:
    static inline const QString OpenFailed =
        QStringLiteral("COMﾎﾟｰﾄを開く事が出来ません。ﾊﾟﾗﾒｰﾀをﾁｪｯｸして下さい。");
    static inline const QString DsrOff =
        QStringLiteral("ﾎﾟｰﾄを開く事が出来ません。ﾊｰﾄﾞｳｪｱをﾁｪｯｸして下さい｡");
    static inline const QString LineDropped =
        QStringLiteral("ｴﾗｰが発生したのでﾌﾟﾛｸﾞﾗﾑを終了します。接続を確認して下さい。");
    static constexpr int OpenSettleMs = 200;

    explicit PortController(QObject *parent = nullptr);

    SerialPort &ComPort1() { return m_port; }
    ModuleLink &link() { return m_link; }

    // The port's keys from the settings file (section ComPort1).
    void loadPortSettings(const QString &settingsPath);
    // Wires the main window's controls; the port button gets its caption.
    void attach(const PortView &view);
    void setCautionWindow(std::function<void()> show) { m_view.showCaution = std::move(show); }
    // The LAN kits' address dialog and connection, asked before such a kit's port opens.
    void setServerConnection(ServerConnection *connection) { m_server = connection; }

    void VrDemoButton3Click();
    void VrDemoButton2Click();
    void VrPowerButton1Click();
    void ComPort1CTSChange(bool on);
    void ComPort1DSRChange(bool on);
    void ComPort1Error(LineErrors errors);
    void EnableControlGroup(int group, bool enabled);
    // Main window closing by its close box: the module gets its own settings back.
    void FormClose();
    void FormDestroy();

signals:
    // The port button has opened or closed the link (the console refreshes its input line).
    void linkOpenChanged(bool open);

private:
    void openPort();
    void closePort();
    bool connectServer();
    bool tryOpen();
    void onLinkModeChanged(LinkMode mode);
    void showAirMonitorTab(bool show);
    void setStatus(int panel, const QString &text);
    QString portButtonCaption() const;
    void showPortButtonCaption();

    SerialPort m_port;
    ModuleLink m_link{m_port};
    IdleDriver m_driver{m_link};
    PortView m_view;
    ServerConnection *m_server = nullptr;
};
