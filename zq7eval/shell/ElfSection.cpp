/*
 * Finds one named section of an ELF file by following its headers: identification bytes, file
 * header, section header table, name table, then the section itself. The read method drives these
 * steps; readAt fetches each piece within a size limit, and Fields decodes numbers at the places a
 * Layout gives for 32-bit or 64-bit files. Until the identification bytes pass, the result is
 * NotElf; after that a failed step leaves Missing and empty data.
 */
#include "shell/ElfSection.h"

#include <QIODevice>

#include <limits>
#include <optional>

namespace {

// No section table or name table of a sound program file comes near these sizes.
constexpr qint64 MaxTableBytes = 64 * 1024;
constexpr quint32 NoBits = 8; // SHT_NOBITS: a section that takes no room in the file

// Where the fields of the two ELF classes lie.
struct Layout
{
    int headerBytes;
    int tableOffsetAt; // e_shoff
    int entryBytesAt;  // e_shentsize
    int entryBytes;    // the least section header size
    int offsetAt;      // sh_offset within a section header
    int sizeAt;        // sh_size
    int wordBytes;     // the size of an address or offset
};

constexpr Layout Elf32{52, 0x20, 0x2E, 40, 16, 20, 4};
constexpr Layout Elf64{64, 0x28, 0x3A, 64, 24, 32, 8};

class Fields
{
public:
    Fields(const QByteArray &bytes, bool bigEndian) : m_bytes(bytes), m_bigEndian(bigEndian) {}

    // The byte of highest weight goes in first: bytes 34 12 with size 2 give 0x1234 in a
    // little-endian file and 0x3412 in a big-endian one. Bounds are not checked here, so the
    // caller must hold enough bytes.
    quint64 unsignedAt(qsizetype at, int size) const
    {
        quint64 value = 0;
        for (int i = 0; i < size; ++i) {
            const auto byte = quint8(m_bytes[at + (m_bigEndian ? i : size - 1 - i)]);
            value = (value << 8) | byte;
        }
        return value;
    }

private:
    // Held by reference, so the array must outlive the Fields object made from it.
    const QByteArray &m_bytes;
    bool m_bigEndian;
};

std::optional<QByteArray> readAt(QIODevice &file, quint64 offset, quint64 size, qint64 limit)
{
    // The size is checked before reading, so a damaged header cannot ask for a huge buffer, and
    // the offset before it is narrowed to the signed type that seek takes.
    if (size > quint64(limit) || offset > quint64(std::numeric_limits<qint64>::max()) ||
        !file.seek(qint64(offset)))
        return std::nullopt;
    QByteArray bytes = file.read(qint64(size));
    if (bytes.size() != qsizetype(size))
        return std::nullopt;
    return bytes;
}

// The name at `at` of the section name table, when it ends within the table.
QByteArray nameAt(const QByteArray &names, quint64 at)
{
    if (at >= quint64(names.size()))
        return {};
    const qsizetype end = names.indexOf('\0', qsizetype(at));
    return end < 0 ? QByteArray() : names.mid(qsizetype(at), end - qsizetype(at));
}

} // namespace

ElfSection ElfSection::read(QIODevice &file, const QByteArray &name, qint64 maxBytes)
{
    ElfSection section;
    const std::optional<QByteArray> ident = readAt(file, 0, 16, 16);
    // The literal is split because E is a hex digit and would otherwise be taken into the \x7F
    // escape.
    if (!ident ||
        !ident->startsWith("\x7F"
                           "ELF") ||
        (*ident)[4] < 1 || (*ident)[4] > 2 || (*ident)[5] < 1 || (*ident)[5] > 2 ||
        (*ident)[6] != 1)
        return section;
    section.lookup = Lookup::Missing;
    const Layout &layout = (*ident)[4] == 2 ? Elf64 : Elf32;
    const bool bigEndian = (*ident)[5] == 2;

    const std::optional<QByteArray> header =
        readAt(file, 0, layout.headerBytes, layout.headerBytes);
    if (!header)
        return section;
    const Fields h(*header, bigEndian);
    const quint64 tableOffset = h.unsignedAt(layout.tableOffsetAt, layout.wordBytes);
    const quint64 entryBytes = h.unsignedAt(layout.entryBytesAt, 2);
    const quint64 entries = h.unsignedAt(layout.entryBytesAt + 2, 2);
    const quint64 namesIndex = h.unsignedAt(layout.entryBytesAt + 4, 2);
    // Entries may be longer than the layout needs but not shorter, which keeps the field reads
    // below inside the table. The index test also rejects a table with no entries.
    if (entryBytes < quint64(layout.entryBytes) || namesIndex >= entries)
        return section;
    const std::optional<QByteArray> table =
        readAt(file, tableOffset, entries * entryBytes, MaxTableBytes);
    if (!table)
        return section;

    const Fields t(*table, bigEndian);
    const auto offsetOf = [&](quint64 i) {
        return t.unsignedAt(qsizetype(i * entryBytes) + layout.offsetAt, layout.wordBytes);
    };
    const auto sizeOf = [&](quint64 i) {
        return t.unsignedAt(qsizetype(i * entryBytes) + layout.sizeAt, layout.wordBytes);
    };
    const std::optional<QByteArray> names =
        readAt(file, offsetOf(namesIndex), sizeOf(namesIndex), MaxTableBytes);
    if (!names)
        return section;
    for (quint64 i = 0; i < entries; ++i) {
        const qsizetype entry = qsizetype(i * entryBytes);
        if (nameAt(*names, t.unsignedAt(entry, 4)) != name || t.unsignedAt(entry + 4, 4) == NoBits)
            continue;
        // The first match decides: if it is too large or cut short, the lookup stays Missing and
        // later sections are not tried.
        if (const auto data = readAt(file, offsetOf(i), sizeOf(i), maxBytes)) {
            section.lookup = Lookup::Found;
            section.data = *data;
        }
        break;
    }
    return section;
}
