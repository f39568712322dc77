/*
 * Writes one output through a plain file descriptor and remembers the first failure. The
 * constructor chooses between standard output, appending, a temporary file beside the target, and
 * a direct open for devices and pipes. The first successful write renames the temporary file to
 * the target's name; the descriptor stays valid across the rename, so later writes go on into the
 * same file.
 */
#include "OutputFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

QString causeOf(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

OutputFile::OutputFile(const QString &path, Mode mode) : m_path(path)
{
    if (path.isEmpty())
        return;
    if (isStandardOutput()) {
        m_fd = STDOUT_FILENO;
        return;
    }
    const QFileInfo info(path);
    if (mode == Mode::Append) {
        openDirect(O_WRONLY | O_APPEND | O_CREAT);
        struct stat status = {};
        // A size that cannot be read counts as empty.
        m_startsEmpty = fstat(m_fd, &status) != 0 || status.st_size == 0;
    } else if (!info.exists() || info.isFile()) {
        openReplacing();
    } else {
        // A device or a pipe is written as it is; there is no file to replace.
        openDirect(O_WRONLY);
    }
}

OutputFile::OutputFile(StandardError)
    : m_path(QStringLiteral("standard error")), m_fd(STDERR_FILENO)
{
}

OutputFile::~OutputFile()
{
    if (m_fd >= 0 && !isStandardStream())
        ::close(m_fd);
    // The name is still set only if the rename never happened, so a finished output is not removed
    // here.
    if (!m_temporary.isEmpty())
        QFile::remove(m_temporary);
}

void OutputFile::openReplacing()
{
    // The pattern is the target's own path plus a suffix, which keeps both in one folder: rename
    // cannot move a file to another file system. mkostemp puts the chosen name into this buffer.
    QByteArray pattern = QFile::encodeName(m_path) + ".XXXXXX";
    m_fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0)
        throw OutputError(QStringLiteral("cannot write %1: %2").arg(m_path, causeOf(errno)));
    m_temporary = QFile::decodeName(pattern);
    // Readable as an ordinary new file would be, not only by its owner as mkostemp makes it.
    const mode_t mask = umask(0);
    // The mask can be read only by setting it, so it is put back at once. With a mask of 022 the
    // file gets 0644.
    umask(mask);
    fchmod(m_fd, 0666 & ~mask);
}

void OutputFile::openDirect(int flags)
{
    m_fd = ::open(QFile::encodeName(m_path).constData(), flags | O_CLOEXEC, 0666);
    if (m_fd < 0)
        throw OutputError(QStringLiteral("cannot write %1: %2").arg(m_path, causeOf(errno)));
}

QString OutputFile::shownName() const
{
    return isStandardOutput() ? QStringLiteral("standard output") : m_path;
}

bool OutputFile::write(const QByteArray &bytes)
{
    // An output with an empty path accepts everything and drops it; after a failure every further
    // write returns false without trying.
    if (m_fd < 0 || !m_failure.isEmpty())
        return m_failure.isEmpty();
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_fd, data, size_t(left));
        // A signal interrupted the call before any byte was written, so the same bytes are tried
        // again.
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return fail(errno);
        data += written;
        left -= written;
    }
    m_startsEmpty = m_startsEmpty && bytes.isEmpty();
    return m_temporary.isEmpty() || takeName();
}

// The data is in the temporary file: it becomes the output, and the earlier file goes.
bool OutputFile::takeName()
{
    if (std::rename(QFile::encodeName(m_temporary).constData(),
                    QFile::encodeName(m_path).constData()) != 0)
        return fail(errno);
    // Clearing the name keeps later writes from renaming again and the destructor from removing a
    // file.
    m_temporary.clear();
    return true;
}

bool OutputFile::fail(int error)
{
    m_readerGone = error == EPIPE;
    m_failure = QStringLiteral("cannot write %1: %2").arg(shownName(), causeOf(error));
    return false;
}
