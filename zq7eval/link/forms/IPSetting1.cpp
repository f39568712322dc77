/*
 * Builds a fixed-size modal dialog for an address and a port, and keeps the texts the user
 * confirmed. FormCreate fills the fields and takes the store callback; both confirming buttons
 * copy the field texts into members before accept(), and the caller reads them once the dialog has
 * closed. Cancelling goes straight to reject(), so the members keep what an earlier confirmation
 * left, or stay empty.
 */
#include "link/forms/IPSetting1.h"

#include "link/forms/Caution2.h"
#include "link/forms/IPSettingNames.h"
#include "platform/ui/Ui.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

namespace {

constexpr int DefaultPort = 30704;
constexpr int HighestPort = 65535;

} // namespace

TIPSettingForm1::TIPSettingForm1(TCaution2Form &notice, Wait wait, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      m_notice(notice), m_wait(std::move(wait))
{
    setObjectName(QLatin1String(IPSettingNames::Window));
    setWindowTitle(tr(" TCP/IP ｱﾄﾞﾚｽ設定 "));
    setModal(true);

    m_address = new QLineEdit(this);
    m_address->setObjectName(QLatin1String(IPSettingNames::AddressField));
    m_address->setToolTip(tr("IPｱﾄﾞﾚｽを入力します。使用ｱﾄﾞﾚｽはﾈｯﾄﾜｰｸ管理者に相談してください｡"));
    auto *example = new QLabel(tr("( 例 : 192.168.0.100 )"), this);
    example->setObjectName(QLatin1String(IPSettingNames::AddressExample));

    m_port = new QSpinBox(this);
    m_port->setObjectName(QLatin1String(IPSettingNames::PortField));
    // The range comes before the value: a QSpinBox starts with 0 to 99 and would clamp 30704 to
    // 99.
    m_port->setRange(0, HighestPort);
    // Read-only stops typing, yet setValue() still works, so FormCreate can show the port from the
    // settings.
    m_port->setReadOnly(true);
    m_port->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_port->setValue(DefaultPort);

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(tr("ﾘﾓｰﾄIPｱﾄﾞﾚｽ"), this), 0, 0);
    fields->addWidget(m_address, 1, 0);
    fields->addWidget(example, 1, 1);
    fields->addWidget(new QLabel(tr("ﾎﾟｰﾄﾅﾝﾊﾞｰ （固定）"), this), 2, 0);
    fields->addWidget(m_port, 3, 0);

    auto *buttons = new QHBoxLayout;
    QPushButton *save = addButton(IPSettingNames::SaveButton, tr("設定値保存"));
    save->setToolTip(tr("設定値を保存します。次回立上げ時に採用されます。"));
    QPushButton *ok = addButton(IPSettingNames::OkButton, QStringLiteral("OK"));
    QPushButton *cancel = addButton(IPSettingNames::CancelButton, tr("ｷｬﾝｾﾙ"));
    ok->setDefault(true);
    buttons->addWidget(save);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    connect(save, &QPushButton::clicked, this,
            [this] { Ui::guarded([this] { SpeedButton3Click(); }); });
    connect(ok, &QPushButton::clicked, this,
            [this] { Ui::guarded([this] { SpeedButton1Click(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());
}

QPushButton *TIPSettingForm1::addButton(const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    return button;
}

// A port text that is not a port number leaves the field at the server's usual port.
void TIPSettingForm1::FormCreate(const QString &remoteAddress, const QString &portNumber,
                                 Store store)
{
    m_store = std::move(store);
    m_address->setText(remoteAddress);
    bool isNumber = false;
    const int port = portNumber.trimmed().toInt(&isNumber);
    // Surrounding spaces are dropped and 0 is accepted: " 502 " gives 502, while "70000", "abc"
    // and an empty text give 30704.
    m_port->setValue(isNumber && port >= 0 && port <= HighestPort ? port : DefaultPort);
}

// Takes the address as typed, with no check of its form, so the settings file and the connection
// get the same string.
void TIPSettingForm1::takeTexts()
{
    m_remoteAddress = m_address->text();
    m_remotePort = m_port->text();
}

void TIPSettingForm1::SpeedButton1Click()
{
    takeTexts();
    // The notice goes up before the wait, which handles the messages that paint it. Nothing here
    // hides it, so it outlasts the dialog.
    m_notice.showNotice(tr(" Just moment "), tr(" Try connect now "));
    if (m_wait)
        m_wait(NoticeWaitMs);
    accept();
}

void TIPSettingForm1::SpeedButton3Click()
{
    takeTexts();
    // A store that throws skips accept(), so the dialog stays open, though the new texts are
    // already taken.
    if (m_store)
        m_store(m_remoteAddress, m_remotePort);
    accept();
}

void TIPSettingForm1::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Subtracting the dialog's own centre turns the screen centre into a top-left corner: a
    // 1920x1040 area at the origin and a 300x200 dialog give (959,519) - (149,99) = (810,420).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_address->setFocus();
}
