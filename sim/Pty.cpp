/*
 * Builds a pseudo-terminal pair and publishes its client end under a symlink chosen by the caller.
 * Opening goes in a fixed order: master, client name, a held client descriptor in raw mode, then
 * the link. Once the master exists, a failure at any step goes through close(), which can undo a
 * half-built pair because -1 and empty strings mark what is absent.
 */
#include "sim/Pty.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace zq7sim {

namespace {

// Reads errno when called, so it has to run before cleanup such as close() or unlink(), which may
// overwrite it.
QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what),
                                        QString::fromLocal8Bit(strerror(errno)));
}

void makeRaw(int fd)
{
    termios tio{};
    if (tcgetattr(fd, &tio) != 0)
        return;
    cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    tcsetattr(fd, TCSANOW, &tio);
}

} // namespace

Pty::~Pty()
{
    close();
}

bool Pty::open(const QString &linkPath, QString *error)
{
    close();
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master_ < 0) {
        *error = systemError("posix_openpt");
        return false;
    }
    char name[128] = {};
    if (grantpt(master_) != 0 || unlockpt(master_) != 0 ||
        ptsname_r(master_, name, sizeof name) != 0) {
        *error = systemError("pseudo-terminal setup");
        close();
        return false;
    }
    slavePath_ = QString::fromLocal8Bit(name);
    heldSlave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (heldSlave_ < 0) {
        *error = systemError("open pseudo-terminal");
        close();
        return false;
    }
    makeRaw(heldSlave_);
    if (!makeLink(linkPath, error)) {
        close();
        return false;
    }
    return true;
}

bool Pty::makeLink(const QString &linkPath, QString *error)
{
    const QByteArray link = QFile::encodeName(linkPath);
    struct stat st
    {
    };
    // lstat() looks at the link itself, so a dangling symlink still counts as one and may be
    // replaced.
    if (lstat(link.constData(), &st) == 0 && !S_ISLNK(st.st_mode)) {
        *error = QStringLiteral("%1 exists and is not a symbolic link").arg(linkPath);
        return false;
    }
    // Link under a temporary name and rename over the old one, so a client never sees a gap.
    const QByteArray temp = link + ".tmp" + QByteArray::number(getpid());
    // A leftover of the same name would make symlink() fail with EEXIST.
    unlink(temp.constData());
    if (symlink(QFile::encodeName(slavePath_).constData(), temp.constData()) != 0 ||
        rename(temp.constData(), link.constData()) != 0) {
        *error = systemError("symlink");
        unlink(temp.constData());
        return false;
    }
    // Set only after the rename succeeded, so close() does not touch a link that this object
    // failed to make.
    linkPath_ = linkPath;
    return true;
}

void Pty::close()
{
    if (!linkPath_.isEmpty()) {
        // Remove the link only while it still leads to this pair: another instance may own it now.
        if (QFileInfo(linkPath_).symLinkTarget() == slavePath_)
            unlink(QFile::encodeName(linkPath_).constData());
        linkPath_.clear();
    }
    if (heldSlave_ >= 0)
        ::close(heldSlave_);
    if (master_ >= 0)
        ::close(master_);
    heldSlave_ = master_ = -1;
    slavePath_.clear();
}

} // namespace zq7sim
