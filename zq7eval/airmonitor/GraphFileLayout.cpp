#include "GraphFileLayout.h"

#include "platform/IniFile.h"
#include "platform/TextEncoding.h"

#include <QStringList>

namespace GraphFileLayout {
namespace {

const QString UserText = QStringLiteral("User Text");

// "[name]" -> name; anything else -> a null string.
QString sectionName(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith(QLatin1Char('[')) &&
        trimmed.endsWith(QLatin1Char(']')))
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    return {};
}

QString withoutTrailingSpaces(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

QString withoutLeadingSpaces(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    return text.mid(start);
}

// An item line with no spaces around its "="; every other line as it stands.
QString itemInLayout(const QString &line, bool userText)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0 || line.startsWith(QLatin1Char(';')))
        return line;
    const QString value = line.mid(eq + 1);
    return withoutTrailingSpaces(line.left(eq)) + QLatin1Char('=') +
           (userText ? value : withoutLeadingSpaces(value));
}

// The lines that carry content, each in the format's layout.
QStringList contentLines(const QString &text)
{
    QStringList lines;
    bool userText = false;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const QString section = sectionName(line);
        if (!section.isNull()) {
            userText = section.compare(UserText, Qt::CaseInsensitive) == 0;
            lines << line;
            continue;
        }
        lines << itemInLayout(line, userText);
    }
    return lines;
}

} // namespace

bool onlyLayoutDiffers(const QByteArray &bytes, const IniFile &rewritten)
{
    const TextEncoding::Decoded decoded = TextEncoding::decode(bytes);
    // Bytes that do not come back from their own text (a memo in another encoding) would change.
    if (TextEncoding::encode(decoded.text, decoded.encoding) != bytes)
        return false;
    return contentLines(decoded.text) == contentLines(rewritten.text());
}

} // namespace GraphFileLayout
