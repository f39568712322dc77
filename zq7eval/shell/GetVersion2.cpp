#include "shell/GetVersion2.h"

#include "shell/ElfSection.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <optional>
#include <utility>

namespace {

// One node of the block: a 16-bit length, value length and type, a UTF-16 key, then the value
// and the child nodes, each starting on a 32-bit boundary counted from the block's start.
struct Node
{
    qsizetype start = 0;
    qsizetype end = 0;
    QString key;
    qsizetype valueStart = 0;
    qsizetype valueBytes = 0;
    qsizetype childrenStart = 0;
};

constexpr int HeaderBytes = 6;
constexpr quint16 TextValue = 1;

class BlockReader
{
public:
    BlockReader(const QByteArray &data, qsizetype blockStart) : m_data(data), m_base(blockStart) {}

    // The node at `offset` when it lies whole within `limit`.
    std::optional<Node> node(qsizetype offset, qsizetype limit) const
    {
        if (offset < 0 || offset + HeaderBytes > limit)
            return std::nullopt;
        const quint16 length = word(offset);
        const quint16 valueLength = word(offset + 2);
        const quint16 type = word(offset + 4);
        Node n;
        n.start = offset;
        n.end = offset + length;
        if (length < HeaderBytes || n.end > limit)
            return std::nullopt;
        qsizetype at = offset + HeaderBytes;
        for (; at + 1 < n.end && word(at) != 0; at += 2)
            n.key += QChar(word(at));
        if (at + 1 >= n.end)
            return std::nullopt;
        n.valueStart = aligned(at + 2);
        n.valueBytes = type == TextValue ? qsizetype(valueLength) * 2 : valueLength;
        n.childrenStart = aligned(n.valueStart + n.valueBytes);
        if (n.valueStart + n.valueBytes > n.end)
            n.valueBytes = qMax<qsizetype>(0, n.end - n.valueStart);
        return n;
    }

    // The child of `parent` whose key is `key` (compared without regard to case).
    std::optional<Node> child(const Node &parent, const QString &key) const
    {
        qsizetype offset = parent.childrenStart;
        while (auto n = node(offset, parent.end)) {
            if (n->key.compare(key, Qt::CaseInsensitive) == 0)
                return n;
            offset = aligned(n->end);
        }
        return std::nullopt;
    }

    QString text(const Node &n) const
    {
        QString value;
        for (qsizetype at = n.valueStart; at + 1 < n.valueStart + n.valueBytes && word(at) != 0;
             at += 2)
            value += QChar(word(at));
        return value;
    }

    quint16 word(qsizetype offset) const
    {
        return qFromLittleEndian<quint16>(m_data.constData() + offset);
    }

private:
    qsizetype aligned(qsizetype offset) const { return m_base + ((offset - m_base + 3) & ~3); }

    const QByteArray &m_data;
    qsizetype m_base;
};

QByteArray utf16Key(const char *key)
{
    QByteArray bytes;
    for (const char *c = key; *c; ++c)
        bytes.append(*c).append('\0');
    return bytes.append(2, '\0');
}

// A node's length is 16 bits, so no block is longer than this.
constexpr qint64 MaxBlockBytes = 0xFFFF;
// The section the build puts the program's block in (cmake/VersionBlock.cmake).
const QByteArray VersionSection = QByteArrayLiteral(".zq7_version");
// A file that is not a program file of this system is searched a window at a time; each window
// reaches a whole block beyond its step, so a block that starts within the step lies whole in it.
constexpr qint64 ScanStep = 1 << 20;
constexpr qint64 ScanWindow = ScanStep + MaxBlockBytes;

// The offset of the first well-formed block that starts before `searchEnd`.
std::optional<qsizetype> findBlock(const QByteArray &data, qsizetype searchEnd)
{
    const QByteArray key = utf16Key("VS_VERSION_INFO");
    for (qsizetype at = data.indexOf(key); at >= 0 && at - HeaderBytes < searchEnd;
         at = data.indexOf(key, at + 1)) {
        const qsizetype start = at - HeaderBytes;
        if (auto root = BlockReader(data, start).node(start, data.size());
            root && root->key == QLatin1String("VS_VERSION_INFO"))
            return start;
    }
    return std::nullopt;
}

// The bytes that hold a block and where in them it starts.
struct FoundBlock
{
    QByteArray data;
    qsizetype start = 0;
};

std::optional<FoundBlock> scanFile(QFile &file)
{
    for (qint64 offset = 0; file.seek(offset); offset += ScanStep) {
        QByteArray window = file.read(ScanWindow);
        const bool last = window.size() < ScanWindow;
        if (const auto start = findBlock(window, last ? window.size() : ScanStep))
            return FoundBlock{std::move(window), *start};
        if (last)
            break;
    }
    return std::nullopt;
}

// A program file holds its block in a section of its own, found through its headers, so that a
// few kilobytes are read however large the file is; any other file is scanned.
std::optional<FoundBlock> locateBlock(QFile &file)
{
    ElfSection section = ElfSection::read(file, VersionSection, MaxBlockBytes);
    if (section.lookup == ElfSection::Lookup::NotElf)
        return scanFile(file);
    if (const auto start = findBlock(section.data, section.data.size()))
        return FoundBlock{std::move(section.data), *start};
    return std::nullopt;
}

QString translationKey(const BlockReader &reader, const Node &root)
{
    const auto varInfo = reader.child(root, QStringLiteral("VarFileInfo"));
    const auto translation =
        varInfo ? reader.child(*varInfo, QStringLiteral("Translation")) : std::nullopt;
    if (!translation || translation->valueBytes < 4)
        return {};
    return QStringLiteral("%1%2")
        .arg(reader.word(translation->valueStart), 4, 16, QLatin1Char('0'))
        .arg(reader.word(translation->valueStart + 2), 4, 16, QLatin1Char('0'));
}

using Field = QString TEXEVersionData::*;
const std::pair<const char *, Field> Fields[] = {
    {"CompanyName", &TEXEVersionData::CompanyName},
    {"FileDescription", &TEXEVersionData::FileDescription},
    {"FileVersion", &TEXEVersionData::FileVersion},
    {"InternalName", &TEXEVersionData::InternalName},
    {"LegalCopyright", &TEXEVersionData::LegalCopyright},
    {"LegalTrademarks", &TEXEVersionData::LegalTrademarks},
    {"OriginalFileName", &TEXEVersionData::OriginalFileName},
    {"ProductName", &TEXEVersionData::ProductName},
    {"ProductVersion", &TEXEVersionData::ProductVersion},
    {"Comments", &TEXEVersionData::Comments},
    {"PrivateBuild", &TEXEVersionData::PrivateBuild},
    {"SpecialBuild", &TEXEVersionData::SpecialBuild},
};

[[noreturn]] void fail(const QString &fileName, const QString &text)
{
    throw VersionDataError(QStringLiteral("%1: %2").arg(fileName, text).toStdString());
}

} // namespace

TEXEVersionData ReadVersionData(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        fail(fileName, file.errorString());
    const auto block = locateBlock(file);
    if (!block)
        fail(fileName, QCoreApplication::translate(
                           "ReadVersionData",
                           "指定されたリソースの種類がイメージ ファイルに見つかりません。"));
    const BlockReader reader(block->data, block->start);
    const Node root = *reader.node(block->start, block->data.size());
    const QString translation = translationKey(reader, root);
    if (translation.isEmpty())
        fail(fileName,
             QCoreApplication::translate(
                 "ReadVersionData", "指定されたリソース名がイメージ ファイルに見つかりません。"));

    TEXEVersionData version;
    const auto stringInfo = reader.child(root, QStringLiteral("StringFileInfo"));
    const auto table = stringInfo ? reader.child(*stringInfo, translation) : std::nullopt;
    if (!table)
        return version;
    for (const auto &[name, field] : Fields) {
        if (const auto string = reader.child(*table, QLatin1String(name)))
            version.*field = reader.text(*string);
    }
    return version;
}
