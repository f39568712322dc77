#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
struct PortSettings;

// The COM port setup dialog: six drop-down lists bound to the serial port's settings. A choice
// stays pending until "OK" or "Save parameter" applies it; "Cancel" shows the port's settings
// again. Created once and shown modally by "ｾｯﾄ" and the menu item "COMﾎﾟｰﾄ".
class TComSetDlg : public QDialog
{
    Q_OBJECT

public:
    // A serial port the system knows: its name, its device path, and what it says of itself
    // (empty when it says nothing).
    struct SystemPort
    {
        QString name;
        QString location;
        QString description;
        QString serialNumber;
    };
    using PortLister = std::function<QList<SystemPort>()>;

    // `ComPort1` is the port's settings; `settingsPath` the settings file "Save parameter"
    // writes; `listPorts` gives the system's serial ports.
    TComSetDlg(PortSettings &ComPort1, QString settingsPath, PortLister listPorts = systemPorts,
               QWidget *parent = nullptr);

    static QList<SystemPort> systemPorts();

    // "Edit enable": the data bits, parity, stop bits and flow control selectors become usable.
    void CheckBox1Click(bool checked);
    // "OK": applies the choices to the port and closes.
    void OKBtnClick();
    // "Cancel": drops the choices and closes.
    void CancelBtnClick();
    // "Save parameter": applies the choices and writes them to the settings file.
    void Button1Click();

    // Esc and the close box leave as "Cancel" does.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Lists the system's ports and the port in use, unless it is one of them under another
    // name, and shows the port in use.
    void fillPorts();
    // Shows the port's current settings again, dropping pending choices.
    void updateSelectors();
    // Writes the pending choices into the port's settings, all at once.
    void applySelectors();

    PortSettings &m_port;
    QString m_settingsPath;
    PortLister m_listPorts;
    std::array<QComboBox *, 6> m_selectors{};
    QCheckBox *m_editEnable = nullptr;
};
