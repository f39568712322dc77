#pragma once

#include <QDialog>
#include <QStringList>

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
    static inline const QString Caption = QStringLiteral("COM port setup dialog");
    static inline const QString Saved = QStringLiteral("Saved to initial setting file.");
    using PortLister = std::function<QStringList()>;

    // `ComPort1` is the port's settings; `settingsPath` the settings file "Save parameter"
    // writes; `listPorts` gives the names of the system's serial ports.
    TComSetDlg(PortSettings &ComPort1, QString settingsPath, PortLister listPorts = systemPorts,
               QWidget *parent = nullptr);

    static QStringList systemPorts();

    void CheckBox1Click(bool checked);
    void OKBtnClick();
    void CancelBtnClick();
    void Button1Click();

    // Esc and the close box leave as "Cancel" does.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QComboBox *addSelector(int index, const QString &label);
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
