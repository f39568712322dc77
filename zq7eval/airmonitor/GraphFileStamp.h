#pragma once

#include <QString>

#include <cstdint>
#include <filesystem>
#include <optional>

// What shows that a file was changed by someone else: its size and its modification time, to
// the system's finest step.
struct GraphFileStamp
{
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified;

    // Nothing when the file cannot be looked at (gone, or not there yet).
    static std::optional<GraphFileStamp> of(const QString &path);

    bool operator==(const GraphFileStamp &) const = default;
};
