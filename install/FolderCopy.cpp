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

// A file installed earlier may have been write-protected; the new copy replaces it all the same.
QString copyFileOverwriting(const fs::path &from, const fs::path &to)
{
    if (const QString removed = removeLink(to); !removed.isEmpty())
        return removed;
    std::error_code error;
    const fs::file_status existing = fs::symlink_status(to, error);
    if (fs::is_regular_file(existing) && !ownerMayWrite(existing)) {
        fs::permissions(to, fs::perms::owner_write, fs::perm_options::add, error);
        if (error)
            return failure(to, error);
    }
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    return error ? failure(to, error) : QString();
}

// A link is copied as the link itself: following it could leave the package, or loop for ever.
QString copyLink(const fs::path &from, const fs::path &to)
{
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
    if (entry.is_directory(error)) {
        fs::create_directories(to, error);
        return error ? failure(to, error) : QString();
    }
    if (error)
        return failure(entry.path(), error);
    return copyFileOverwriting(entry.path(), to);
}

} // namespace

QString createFolder(const QString &folder)
{
    std::error_code error;
    fs::create_directories(toPath(folder), error);
    return error ? failure(toPath(folder), error) : QString();
}

QString copyInto(const QString &source, const QString &destination)
{
    const fs::path from = toPath(source);
    const fs::path to = toPath(destination) / from.filename();
    std::error_code error;
    const fs::file_status status = fs::status(from, error);
    if (!fs::is_directory(status))
        return failure(from, error ? error : notAFolder(status));
    if (const QString created = createFolder(fromPath(to)); !created.isEmpty())
        return created;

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
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status) || ownerMayWrite(status))
        return QString();
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, error);
    return error ? failure(path, error) : QString();
}

} // namespace FolderCopy
