/*
 * Ties a checkable menu action to a wire log. Toggling the action starts or stops the log, and
 * when the log reports its end, logEnded clears the check mark. This object is the parent of both,
 * so they are deleted with it.
 */
#include "console/forms/WireLogItem.h"

#include "link/WireLog.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Ui.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QSignalBlocker>

WireLogItem::WireLogItem(SerialPort &port, QObject *parent)
    : QObject(parent), m_log(new WireLog(port, this)),
      m_action(new QAction(tr("通信ﾛｸﾞ記録"), this))
{
    m_action->setObjectName(QStringLiteral("WireLog1"));
    m_action->setCheckable(true);
    connect(m_action, &QAction::toggled, this, &WireLogItem::WireLog1Toggled);
    connect(m_log, &WireLog::ended, this, &WireLogItem::logEnded);
}

void WireLogItem::WireLog1Toggled(bool checked)
{
    if (!checked) {
        m_log->stop();
        return;
    }
    const QString path = Dialogs::askSaveFile(
        {tr("Wire log save as"), QCoreApplication::applicationDirPath(),
         QStringLiteral("WireLog_") +
             QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")) +
             QStringLiteral(".txt"),
         tr("Wire log files (*.txt)")});
    bool started = false;
    if (!path.isEmpty()) {
        Ui::guarded([&] {
            m_log->start(path);
            started = true;
        });
    }
    // Still false after a cancelled dialog or a start that threw, so the check mark goes back off.
    if (!started)
        setChecked(false);
}

void WireLogItem::logEnded(const QString &error)
{
    setChecked(false);
    if (!error.isEmpty())
        Ui::showError(error);
}

void WireLogItem::setChecked(bool checked)
{
    // Without the blocker, clearing the mark would emit toggled and run WireLog1Toggled again,
    // stopping the log a second time.
    const QSignalBlocker blocker(m_action);
    m_action->setChecked(checked);
}
