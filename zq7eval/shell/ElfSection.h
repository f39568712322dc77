#pragma once

#include <QByteArray>

class QIODevice;

// One named section of an ELF file, found through the file's headers: only the file header, the
// section header table, the section names and the section itself are read, each within a bound,
// so a large program file costs a few kilobytes.
struct ElfSection
{
    enum class Lookup
    {
        NotElf,  // the file does not start with a usable ELF header
        Missing, // an ELF file without such a section, or with damaged headers
        Found,
    };

    // Reads the section `name` of `file` (open for reading, seekable) when it holds at most
    // `maxBytes` bytes.
    static ElfSection read(QIODevice &file, const QByteArray &name, qint64 maxBytes);

    Lookup lookup = Lookup::NotElf;
    QByteArray data;
};
