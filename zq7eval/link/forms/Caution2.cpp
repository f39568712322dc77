/*
 * Builds a frameless, always-on-top notice of fixed size whose two centred labels are filled by
 * showNotice(), which also centres the window on the primary screen.
 */
#include "link/forms/Caution2.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QLabel *centredLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

TCaution2Form::TCaution2Form(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Caution2Form"));
    setFixedSize(300, 90);
    // Lets a custom QWidget subclass draw the style sheet's border and background without its own
    // paintEvent.
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    m_first = centredLabel("Label1", this);
    m_second = centredLabel("Label2", this);
    QFont bold = m_first->font();
    bold.setBold(true);
    m_first->setFont(bold);
    layout->addWidget(m_first);
    layout->addWidget(m_second);
    // The selector is the class name, not the object name, so the labels get no border.
    setStyleSheet(
        QStringLiteral("TCaution2Form { border: 2px solid #806000; background: #fff8e0; }"));
}

void TCaution2Form::showNotice(const QString &first, const QString &second)
{
    m_first->setText(first);
    m_second->setText(second);
    // On a 1920x1080 area at the origin this gives (959, 539) - (149, 44) = (810, 495).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
}

QString TCaution2Form::firstLine() const
{
    return m_first->text();
}

QString TCaution2Form::secondLine() const
{
    return m_second->text();
}
