#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TCaution2Form;

// The address dialog of the LAN kits (TIPSettingForm1): the serial server's IP address and its
// fixed port, asked each time a LAN kit's port is opened while the server is not connected.
class TIPSettingForm1 : public QDialog
{
    Q_OBJECT

public:
    static constexpr int NoticeWaitMs = 250;

    // Writes the address and the port to the settings file; throws when it cannot.
    using Store = std::function<void(const QString &address, const QString &port)>;
    // Waits while the program handles its window messages.
    using Wait = std::function<void(int ms)>;

    TIPSettingForm1(TCaution2Form &notice, Wait wait, QWidget *parent = nullptr);

    // The creation step: the fields take the values of the settings file.
    void FormCreate(const QString &remoteAddress, const QString &portNumber, Store store);

    // The texts taken by "OK" or "設定値保存", which the connection uses.
    const QString &remoteAddress() const { return m_remoteAddress; }
    const QString &remotePort() const { return m_remotePort; }

    // "OK": takes the address and port, shows " Just moment " / " Try connect now " briefly
    // and closes.
    void SpeedButton1Click();
    // "設定値保存": takes the address and port, writes them to the settings file and closes.
    void SpeedButton3Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *addButton(const char *name, const QString &caption);
    void takeTexts();

    TCaution2Form &m_notice;
    Wait m_wait;
    Store m_store;
    QLineEdit *m_address = nullptr;
    QSpinBox *m_port = nullptr;
    QString m_remoteAddress;
    QString m_remotePort;
};
