/*
 * Reads a file's size and then its modification time through the calls that report errors by code
 * instead of throwing; either one failing yields nothing.
 */
#include "GraphFileStamp.h"

#include <QFile>

#include <system_error>

std::optional<GraphFileStamp> GraphFileStamp::of(const QString &path)
{
    const std::filesystem::path file(QFile::encodeName(path).toStdString());
    std::error_code error;
    GraphFileStamp stamp;
    stamp.size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    stamp.modified = std::filesystem::last_write_time(file, error);
    if (error)
        return std::nullopt;
    return stamp;
}
