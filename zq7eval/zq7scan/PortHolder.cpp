#include "PortHolder.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The folders where serial programs keep their "LCK.." files, the usual one first.
const char *const LockFolders[] = {"/var/lock", "/run/lock", "/var/spool/locks", "/var/spool/uucp"};

QString lockName(const QString &devicePath)
{
    return QStringLiteral("LCK..") + QString(devicePath).replace(QLatin1Char('/'), '_');
}

// The process a lock file names: its first line, the process number (padded in the old format).
qint64 lockingProcess(const QString &lockPath)
{
    QFile lock(lockPath);
    if (!lock.open(QIODevice::ReadOnly))
        return 0;
    return lock.readLine().trimmed().toLongLong();
}

QString processName(qint64 process)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(process));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(comm.readAll().trimmed());
}

} // namespace

QString portHolder(const QString &devicePath)
{
    // A device is locked by its own name, and by the last part of its name by older programs.
    const QStringList names{lockName(devicePath), lockName(QFileInfo(devicePath).fileName())};
    for (const char *folder : LockFolders) {
        for (const QString &name : names) {
            const qint64 process = lockingProcess(QString::fromLatin1(folder) + '/' + name);
            const QString program = process > 0 ? processName(process) : QString();
            if (!program.isEmpty())
                return QStringLiteral("%1 (process %2)").arg(program).arg(process);
        }
    }
    return {};
}
