/*
 * Turns a failed open of a serial device into a cause and a remedy the user can read.
 * openProblemOf sorts a permission error by asking the system for the device's rights;
 * openProblemText words the result and, for a missing right, looks up the device's group so that
 * the usermod hint can name it. Nothing is kept between the calls, so each one looks at the device
 * as it is then.
 */
#include "link/OpenProblem.h"

#include <QCoreApplication>
#include <QFile>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t GroupReadWrite = S_IRGRP | S_IWGRP;

QString groupOf(const struct stat &device)
{
    const struct group *owner = getgrgid(device.st_gid);
    // A group id without an entry in the group database is given as its number.
    return owner ? QString::fromLocal8Bit(owner->gr_name) : QString::number(device.st_gid);
}

QString permissionText(const QString &devicePath)
{
    // The one arg call fills both places of %2; $USER stays as it is for the shell.
    if (const QString group = deviceGroup(devicePath); !group.isEmpty())
        return QCoreApplication::translate("OpenProblem",
                                           "原因: %1 を開く権限がありません。ﾕｰｻﾞｰを \"%2\" "
                                           "ｸﾞﾙｰﾌﾟに加え(sudo usermod -aG %2 $USER)、"
                                           "ﾛｸﾞｲﾝし直して下さい。")
            .arg(devicePath, group);
    return QCoreApplication::translate(
               "OpenProblem",
               "原因: %1 を開く権限がありません。ﾃﾞﾊﾞｲｽの読み書きの権限を確認して下さい。")
        .arg(devicePath);
}

} // namespace

QString deviceGroup(const QString &devicePath)
{
    const QByteArray path = QFile::encodeName(devicePath);
    struct stat device = {};
    // Both group bits must be set: mode 0660 passes, 0640 gives the empty result, as does a failed
    // stat.
    if (stat(path.constData(), &device) == 0 && (device.st_mode & GroupReadWrite) == GroupReadWrite)
        return groupOf(device);
    return {};
}

OpenProblem openProblemOf(QSerialPort::SerialPortError error, const QString &devicePath)
{
    if (error != QSerialPort::PermissionError)
        return OpenProblem::None;
    const QByteArray path = QFile::encodeName(devicePath);
    return access(path.constData(), R_OK | W_OK) == 0 ? OpenProblem::Busy
                                                      : OpenProblem::NoPermission;
}

QString openProblemText(OpenProblem problem, const QString &devicePath)
{
    switch (problem) {
    case OpenProblem::NoPermission:
        return permissionText(devicePath);
    case OpenProblem::Busy:
        return QCoreApplication::translate(
                   "OpenProblem",
                   "原因: %1 "
                   "は他のﾌﾟﾛｸﾞﾗﾑが使用中です。そのﾌﾟﾛｸﾞﾗﾑを終了してから開き直して下さい。")
            .arg(devicePath);
    case OpenProblem::None:
        break;
    }
    return {};
}
