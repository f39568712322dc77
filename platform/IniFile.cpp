/*
 * Reads and writes settings files made of [section] headers and key=value lines. An IniFile parses
 * the whole file when constructed and answers reads from memory; its changes reach the disk only
 * through updateFile(), which writes the parsed items back and so drops comments. writeKey() edits
 * the raw lines instead and keeps the others. Both write in the encoding found while reading.
 * While a SharedReading is alive, an IniFile built for the same path takes over its parsed
 * sections instead of reading the disk.
 */
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Accepts "\n" and "\r\n". The empty piece after a final line break is dropped, so "a\r\nb\r\n"
// gives two lines and empty text gives none, but a real blank line at the end stays: "a\n\n" gives
// "a" and "".
QStringList splitLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// "[name]" -> name; anything else -> a null string.
QString sectionHeader(const QString &trimmedLine)
{
    if (trimmedLine.size() >= 2 && trimmedLine.startsWith(QLatin1Char('[')) &&
        trimmedLine.endsWith(QLatin1Char(']')))
        return trimmedLine.mid(1, trimmedLine.size() - 2).trimmed();
    return {};
}

// A semicolon marks a comment only at the start of a line; in "a=1 ; x" it belongs to the value.
bool isIgnored(const QString &trimmedLine)
{
    return trimmedLine.isEmpty() || trimmedLine.startsWith(QLatin1Char(';'));
}

// The defaults describe a file that does not exist: no lines, and Ansi as the encoding a new file
// is written in.
struct RawFile
{
    QStringList lines;
    TextEncoding::Encoding encoding = TextEncoding::Encoding::Ansi;
    bool exists = false;
};

// A device or a pipe is no settings file: reading one may never end (/dev/zero, /dev/full) and
// replacing one would put a file where the device was.
void requireRegularFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw IniFileError(
            QCoreApplication::translate("IniFile", "%1 は通常のファイルではありません。")
                .arg(path)
                .toStdString());
}

RawFile readRaw(const QString &path)
{
    RawFile raw;
    const std::optional<QByteArray> bytes = IniFile::fileBytes(path);
    if (!bytes)
        return raw;
    const TextEncoding::Decoded decoded = TextEncoding::decode(*bytes);
    raw.lines = splitLines(decoded.text);
    raw.encoding = decoded.encoding;
    raw.exists = true;
    return raw;
}

void writeRaw(const QString &path, const QString &text, TextEncoding::Encoding encoding)
{
    requireRegularFile(path);
    // Written through a temporary file so that a failed write never leaves half a settings file.
    QSaveFile file(path);
    // commit() is what puts the temporary file in the target's place, so its result counts as much
    // as that of write().
    if (!file.open(QIODevice::WriteOnly) || file.write(TextEncoding::encode(text, encoding)) < 0 ||
        !file.commit())
        throw IniFileError(QCoreApplication::translate("IniFile", "%1 に書き込めません。")
                               .arg(path)
                               .toStdString());
}

QString joinLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

// The innermost living SharedReading; the others follow through m_outer. It is a plain global
// without a lock, so it suits use from one thread.
IniFile::SharedReading *activeReading = nullptr;

} // namespace

// A missing file gives nullopt and an empty one gives an empty array. Something that exists but is
// no regular file, or cannot be opened, throws IniFileError.
std::optional<QByteArray> IniFile::fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    requireRegularFile(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IniFileError(QCoreApplication::translate("IniFile", "%1 を読み込めません。")
                               .arg(path)
                               .toStdString());
    return file.readAll();
}

IniFile::SharedReading::SharedReading(const QString &path) : m_outer(activeReading)
{
    // The file is read before this object joins the chain, so the IniFile constructor searches
    // only the outer readings. A failed read leaves m_file empty; a later IniFile for the path
    // then tries the disk itself and reports the error to its own caller.
    try {
        m_file.emplace(path);
    } catch (const IniFileError &) {
    }
    activeReading = this;
}

// Restores the previous head, so readings must end in the reverse order of their creation, as
// local objects do.
IniFile::SharedReading::~SharedReading()
{
    activeReading = m_outer;
}

// The innermost match wins, and readings without a file are passed over. Paths are compared as
// plain text: "a.ini" and "./a.ini" do not match.
IniFile::SharedReading *IniFile::sharedReading(const QString &path)
{
    for (SharedReading *reading = activeReading; reading; reading = reading->m_outer) {
        if (reading->m_file && reading->m_file->m_path == path)
            return reading;
    }
    return nullptr;
}

IniFile::IniFile(QString path) : m_path(std::move(path))
{
    if (const SharedReading *shared = sharedReading(m_path)) {
        m_encoding = shared->m_file->m_encoding;
        m_sections = shared->m_file->m_sections;
        return;
    }
    const RawFile raw = readRaw(m_path);
    m_encoding = raw.encoding;
    parse(joinLines(raw.lines));
}

// Parses bytes the caller already holds and does not read the disk; the path only says where
// updateFile() would write.
IniFile::IniFile(QString path, const QByteArray &content) : m_path(std::move(path))
{
    const TextEncoding::Decoded decoded = TextEncoding::decode(content);
    m_encoding = decoded.encoding;
    parse(decoded.text);
}

// Repeated sections are merged into the first one, and of repeated keys the first wins. Lines
// before any header, without "=" or with nothing before it are skipped. The first "=" divides the
// line, so "a = b=c" gives key "a" and value "b=c".
void IniFile::parse(const QString &text)
{
    Section *current = nullptr;
    for (const QString &line : splitLines(text)) {
        const QString trimmed = line.trimmed();
        if (isIgnored(trimmed))
            continue;
        const QString header = sectionHeader(trimmed);
        if (!header.isNull()) {
            current = findSection(header);
            if (!current) {
                m_sections.append(Section{header, {}});
                // Taken after append(), which may move the sections in memory.
                current = &m_sections.last();
            }
            continue;
        }
        const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
        if (!current || eq <= 0)
            continue;
        const QString key = trimmed.left(eq).trimmed();
        if (!key.isEmpty() && !findItem(*current, key))
            current->items.append(Item{key, trimmed.mid(eq + 1).trimmed()});
    }
}

const IniFile::Section *IniFile::findSection(const QString &name) const
{
    for (const Section &s : m_sections) {
        if (sameName(s.name, name))
            return &s;
    }
    return nullptr;
}

IniFile::Section *IniFile::findSection(const QString &name)
{
    return const_cast<Section *>(std::as_const(*this).findSection(name));
}

const IniFile::Item *IniFile::findItem(const Section &section, const QString &key)
{
    for (const Item &item : section.items) {
        if (sameName(item.key, key))
            return &item;
    }
    return nullptr;
}

bool IniFile::sectionExists(const QString &section) const
{
    return findSection(section);
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    const Section *s = findSection(section);
    return s && findItem(*s, key);
}

QStringList IniFile::sectionNames() const
{
    QStringList names;
    for (const Section &s : m_sections)
        names << s.name;
    return names;
}

// An unknown section gives an empty list, just as one without keys does; sectionExists() tells
// them apart.
QStringList IniFile::keys(const QString &section) const
{
    QStringList names;
    if (const Section *s = findSection(section)) {
        for (const Item &item : s->items)
            names << item.key;
    }
    return names;
}

// The default stands in only for a missing key: a line "Title=" yields an empty string, not def.
QString IniFile::readString(const QString &section, const QString &key, const QString &def) const
{
    const Section *s = findSection(section);
    const Item *item = s ? findItem(*s, key) : nullptr;
    return item ? item->value : def;
}

// Accepts decimal, "0x1F" and "$1F" (both 31). On failure value keeps what it held.
bool IniFile::parseInteger(const QString &text, int &value)
{
    const QString t = text.trimmed();
    bool ok = false;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) || t.startsWith(QLatin1Char('$'))) {
        const QString digits = t.mid(t.startsWith(QLatin1Char('$')) ? 1 : 2);
        // Eight hex digits fill 32 bits. Reading them as unsigned lets "$FFFFFFFF" through as -1,
        // which a signed conversion would refuse as too large.
        if (digits.isEmpty() || digits.size() > 8)
            return false;
        const uint hex = digits.toUInt(&ok, 16);
        if (ok)
            value = static_cast<int>(hex);
        return ok;
    }
    const int dec = t.toInt(&ok, 10);
    if (ok)
        value = dec;
    return ok;
}

int IniFile::readInteger(const QString &section, const QString &key, int def) const
{
    int value = def;
    // A missing key arrives as a null string, which parseInteger() refuses, so it ends in def just
    // as unreadable text does.
    return parseInteger(readString(section, key, QString()), value) ? value : def;
}

// Changes memory only; updateFile() has to follow. An existing key keeps its spelling and
// position, a new key or section goes to the end.
void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    Section *s = findSection(section);
    if (!s) {
        m_sections.append(Section{section, {}});
        s = &m_sections.last();
    }
    for (Item &item : s->items) {
        if (sameName(item.key, key)) {
            item.value = value;
            return;
        }
    }
    s->items.append(Item{key, value});
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

QString IniFile::text() const
{
    QStringList lines;
    for (const Section &s : m_sections) {
        lines << QLatin1Char('[') + s.name + QLatin1Char(']');
        for (const Item &item : s.items)
            lines << item.key + QLatin1Char('=') + item.value;
        lines << QString();
    }
    return joinLines(lines);
}

void IniFile::updateFile() const
{
    // The file is written first: if that throws, the shared reading still matches the old content
    // on disk.
    writeRaw(m_path, text(), m_encoding);
    if (SharedReading *shared = sharedReading(m_path))
        shared->m_file = *this;
}

// Parses the whole file on each call unless a SharedReading for this path is alive, which is worth
// holding around several reads.
QString IniFile::readKey(const QString &path, const QString &section, const QString &key,
                         const QString &def)
{
    return IniFile(path).readString(section, key, def);
}

void IniFile::writeKey(const QString &path, const QString &section, const QString &key,
                       const QString &value)
{
    // Changed line by line beside the shared reading, which is therefore dropped.
    if (SharedReading *shared = sharedReading(path))
        shared->m_file.reset();
    RawFile raw = readRaw(path);
    QStringList &lines = raw.lines;
    const QString newLine = key + QLatin1Char('=') + value;

    qsizetype sectionStart = -1;
    qsizetype insertAt = -1; // after the last item of the section
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines[i].trimmed();
        const QString header = sectionHeader(trimmed);
        if (!header.isNull()) {
            // The search ends with the first section of that name, even if another follows. A line
            // added here still takes effect, because parse() lets the first occurrence of a key
            // win.
            if (sectionStart >= 0)
                break;
            if (sameName(header, section))
                sectionStart = insertAt = i + 1;
            continue;
        }
        // Blank lines and comments do not move insertAt. With "[A]", "x=1", "", "[B]" it stays at
        // 2, so a new key lands directly below "x=1" and the blank line still separates the
        // sections.
        if (sectionStart < 0 || isIgnored(trimmed))
            continue;
        const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
        if (eq > 0 && sameName(trimmed.left(eq).trimmed(), key)) {
            lines[i] = newLine;
            writeRaw(path, joinLines(lines), raw.encoding);
            return;
        }
        insertAt = i + 1;
    }
    if (sectionStart >= 0) {
        lines.insert(insertAt, newLine);
    } else {
        // A new section is set off by one blank line, unless the file is empty or already ends
        // with one.
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        lines << QLatin1Char('[') + section + QLatin1Char(']') << newLine;
    }
    writeRaw(path, joinLines(lines), raw.encoding);
}
