#include "install/FolderCopy.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace FolderCopy {
namespace {

fs::path toPath(const QString &path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

QString fromPath(const fs::path &path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

QString failure(const fs::path &path, const std::error_code &error)
{
    return QDir::toNativeSeparators(fromPath(path)) + QStringLiteral(": ") +
           QString::fromLocal8Bit(error.message());
}

std::error_code notAFolder(const fs::file_status &status)
{
    return std::make_error_code(fs::exists(status) ? std::errc::not_a_directory
                                                   : std::errc::no_such_file_or_directory);
}

bool ownerMayWrite(const fs::file_status &status)
{
    return (status.permissions() & fs::perms::owner_write) != fs::perms::none;
}

// Adds owner write to the file itself: were it swapped for a link meanwhile, the change fails
// instead of reaching the link's target.
QString addOwnerWrite(const fs::path &file)
{
    std::error_code error;
    fs::permissions(file, fs::perms::owner_write,
                    fs::perm_options::add | fs::perm_options::nofollow, error);
    return error ? failure(file, error) : QString();
}

// Checked just before anything is written in `folder`: its real path must be the path itself,
// or a link somewhere on the way would send the write elsewhere. Parts that do not exist yet
// have nothing to resolve.
QString realPathProblem(const fs::path &folder)
{
    std::error_code error;
    const fs::path real = fs::weakly_canonical(folder, error);
    if (error)
        return failure(folder, error);
    if (real != folder)
        return QDir::toNativeSeparators(fromPath(folder)) +
               QStringLiteral(": leads to %1 through a symbolic link")
                   .arg(QDir::toNativeSeparators(fromPath(real)));
    return QString();
}

// What an earlier install left where a file or a link goes is replaced; a link is removed, never
// written through.
QString removeLink(const fs::path &to)
{
    std::error_code missing; // a path that does not exist yet is no link
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(to, missing)))
        fs::remove(to, error);
    return error ? failure(to, error) : QString();
}

// A folder of the copy, made where an earlier install may have left a link: the link goes and a
// real folder takes its place.
QString makeRealFolder(const fs::path &folder)
{
    if (const QString removed = removeLink(folder); !removed.isEmpty())
        return removed;
    std::error_code error;
    fs::create_directory(folder, error);
    return error ? failure(folder, error) : realPathProblem(folder);
}

// A file installed earlier may have been write-protected; the new copy replaces it all the same.
QString copyFileOverwriting(const fs::path &from, const fs::path &to)
{
    if (const QString problem = realPathProblem(to.parent_path()); !problem.isEmpty())
        return problem;
    if (const QString removed = removeLink(to); !removed.isEmpty())
        return removed;
    std::error_code error;
    const fs::file_status existing = fs::symlink_status(to, error);
    if (fs::is_regular_file(existing) && !ownerMayWrite(existing)) {
        if (const QString unprotected = addOwnerWrite(to); !unprotected.isEmpty())
            return unprotected;
    }
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    return error ? failure(to, error) : QString();
}

// A link is copied as the link itself: following it could leave the package, or loop for ever.
QString copyLink(const fs::path &from, const fs::path &to)
{
    if (const QString problem = realPathProblem(to.parent_path()); !problem.isEmpty())
        return problem;
    std::error_code missing; // a path that does not exist yet is nothing to replace
    std::error_code error;
    const fs::file_status existing = fs::symlink_status(to, missing);
    if (fs::is_regular_file(existing) || fs::is_symlink(existing))
        fs::remove(to, error);
    if (!error)
        fs::copy_symlink(from, to, error);
    return error ? failure(to, error) : QString();
}

QString copyEntry(const fs::directory_entry &entry, const fs::path &to)
{
    std::error_code error;
    if (entry.is_symlink(error))
        return copyLink(entry.path(), to);
    if (entry.is_directory(error))
        return makeRealFolder(to);
    if (error)
        return failure(entry.path(), error);
    return copyFileOverwriting(entry.path(), to);
}

} // namespace

QString createFolder(const QString &root, const QString &folder)
{
    const fs::path base = toPath(root);
    fs::path level = base;
    for (const fs::path &name : toPath(folder).lexically_relative(base)) {
        level /= name;
        if (const QString made = makeRealFolder(level); !made.isEmpty())
            return made;
    }
    return QString();
}

QString copyInto(const QString &source, const QString &destination)
{
    const fs::path from = toPath(source);
    const fs::path to = toPath(destination) / from.filename();
    std::error_code error;
    const fs::file_status status = fs::status(from, error);
    if (!fs::is_directory(status))
        return failure(from, error ? error : notAFolder(status));
    if (const QString problem = realPathProblem(to.parent_path()); !problem.isEmpty())
        return problem;
    if (const QString made = makeRealFolder(to); !made.isEmpty())
        return made;

    fs::recursive_directory_iterator it(from, fs::directory_options::none, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (const QString failed = copyEntry(*it, to / it->path().lexically_relative(from));
            !failed.isEmpty())
            return failed;
    }
    return error ? failure(from, error) : QString();
}

QString clearWriteProtection(const QString &file)
{
    const fs::path path = toPath(file);
    if (const QString problem = realPathProblem(path.parent_path()); !problem.isEmpty())
        return problem;
    std::error_code missing; // a missing file is nothing to do
    const fs::file_status status = fs::symlink_status(path, missing);
    // A link has no protection of its own: what it points at is not the installer's to change.
    if (!fs::is_regular_file(status) || ownerMayWrite(status))
        return QString();
    return addOwnerWrite(path);
}

} // namespace FolderCopy
