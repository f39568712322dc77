/*
 * Shows the start-up notice and keeps the main window locked while it is visible. Showing it runs
 * FormShow(), which disables the main window; "O K" accepts the dialog, which hides it, and
 * hideEvent() unlocks the main window and emits acknowledged(). Locking and unlocking thus hang on
 * the show and hide events, not on the button.
 */
#include "shell/forms/Caution1.h"

#include "platform/ui/Ui.h"
#include "shell/forms/Caution1Names.h"
#include "widgets/WindowPlacement.h"

#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

QLabel *centredLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

TCaution1Form::TCaution1Form(QWidget *mainWindow, const QString &destination)
    : QDialog(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Dialog),
      m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("Caution1Form"));
    // The dialog does not block the event loop or its caller; the main window is held back by
    // being disabled instead.
    setModal(false);
    setFixedSize(451, 220);
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    auto *title = centredLabel(tr("注意　！！"), this);
    title->setObjectName(QLatin1String(Caution1Names::Title));
    // A widget's font is read as a constant, so a copy is changed and set back.
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    title->setFont(big);
    title->setStyleSheet(QStringLiteral("color: red;"));
    layout->addWidget(title);
    layout->addWidget(
        centredLabel(tr("開始する時は必ずｹｰﾌﾞﾙを接続し、機器の電源を入れて下さい。"), this));
    layout->addWidget(centredLabel(tr("また、最初にﾓﾃﾞﾙを選んでからCOMﾎﾟｰﾄを開いて下さい｡"), this));
    layout->addWidget(
        centredLabel(tr("終了する時は、必ずCOMﾎﾟｰﾄを閉じてから電源を切って下さい。"), this));

    m_destination = centredLabel(QString(), this);
    m_destination->setObjectName(QLatin1String(Caution1Names::Destination));
    QFont underlined = m_destination->font();
    underlined.setUnderline(true);
    m_destination->setFont(underlined);
    layout->addWidget(m_destination);

    m_ok = new QPushButton(tr("O K"), this);
    m_ok->setObjectName(QLatin1String(Caution1Names::OkButton));
    // As the default button it also answers the Enter key.
    m_ok->setDefault(true);
    m_ok->setFixedWidth(100);
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);
    connect(m_ok, &QPushButton::clicked, this, &TCaution1Form::BitBtn1Click);

    // The type selector keeps the border and background on the dialog itself, so the labels and
    // the button inside do not get a border of their own.
    setStyleSheet(
        QStringLiteral("TCaution1Form { border: 2px solid #806000; background: #fff8e0; }"));
    // Comes last because it writes into m_destination, which must exist by then.
    FormCreate(destination);
}

void TCaution1Form::FormCreate(const QString &destination)
{
    Ui::beep();
    m_destination->setText(tr(" Place of destination : ") + destination);
}

void TCaution1Form::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TCaution1Form::FormShow()
{
    m_mainWindow->setEnabled(false);
    centreOnOwner(*this, *m_mainWindow);
    setEnabled(true);
    activateWindow();
    m_ok->setFocus();
}

// accept() hides the dialog, and the hide event does the rest, so nothing has to be unlocked here.
void TCaution1Form::BitBtn1Click()
{
    accept();
}

// QDialog sends both Esc and a close request here. As the dialog stays visible, QDialog ignores
// the close event.
void TCaution1Form::reject() {}

void TCaution1Form::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // The main window is shown and enabled before the signal goes out, so receivers find it ready
    // for use.
    m_mainWindow->show();
    m_mainWindow->setEnabled(true);
    emit acknowledged();
}
