/*
 * Converts file bytes to QString and back. decode() picks the encoding from the leading mark,
 * strips the mark and reports the encoding; encode() takes that value, writes the same mark again
 * and puts the text after it, so a file can go out in the form it came in. Text without a mark
 * passes through iconv between CP932 and UTF-16LE, in one shared loop that replaces what it cannot
 * convert instead of failing.
 */
#include "platform/TextEncoding.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace TextEncoding {
namespace {

const QByteArray utf8Mark("\xEF\xBB\xBF", 3);
const QByteArray utf16LEMark("\xFF\xFE", 2);
const QByteArray utf16BEMark("\xFE\xFF", 2);

struct IconvCloser
{
    void operator()(iconv_t cd) const { iconv_close(cd); }
};
using IconvHandle = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvCloser>;

IconvHandle openIconv(const char *to, const char *from)
{
    // iconv_open() reports failure as -1, not as null. Mapping it to null lets callers test the
    // handle and keeps iconv_close() away from the invalid value.
    iconv_t cd = iconv_open(to, from);
    return IconvHandle(cd == reinterpret_cast<iconv_t>(-1) ? nullptr : cd);
}

// Runs iconv over the whole input; an input unit it cannot convert is replaced by `replacement`
// (already in the output encoding) and skipped by `skip` bytes.
QByteArray convert(iconv_t cd, const QByteArray &input, const QByteArray &replacement, size_t skip)
{
    QByteArray out;
    out.reserve(input.size() * 2 + 16);
    char buffer[4096];
    char *in = const_cast<char *>(input.constData());
    size_t inLeft = static_cast<size_t>(input.size());
    // A pass yields at most one buffer of output. E2BIG only means that the buffer is full: iconv
    // has moved `in` and `inLeft` on, and the next pass continues there.
    while (inLeft > 0) {
        char *outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<qsizetype>(outPtr - buffer));
        if (rc != static_cast<size_t>(-1) || errno == E2BIG)
            continue;
        // EILSEQ or EINVAL: an invalid or incomplete unit at `in`.
        out.append(replacement);
        // Limited to what is left, because `inLeft` is unsigned and would wrap below zero.
        const size_t step = std::min(skip, inLeft);
        in += step;
        inLeft -= step;
        // Puts the converter back into its initial state before the unit after the skipped one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

} // namespace

QString fromCp932(const QByteArray &bytes)
{
    const IconvHandle cd = openIconv("UTF-16LE", "CP932");
    // Without a converter each byte becomes the Latin-1 character of the same value, so plain
    // ASCII still reads correctly.
    if (!cd)
        return QString::fromLatin1(bytes);
    const QByteArray replacement("\xFD\xFF", 2); // U+FFFD in UTF-16LE
    const QByteArray utf16 = convert(cd.get(), bytes, replacement, 1);
    return QString(reinterpret_cast<const QChar *>(utf16.constData()), utf16.size() / 2);
}

QByteArray toCp932(const QString &text)
{
    const IconvHandle cd = openIconv("CP932", "UTF-16LE");
    if (!cd)
        return text.toLatin1();
    const QByteArray utf16(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    // Two bytes are one UTF-16 unit, so the input stays aligned after a replacement.
    return convert(cd.get(), utf16, QByteArray("?"), 2);
}

Decoded decode(const QByteArray &bytes)
{
    if (bytes.startsWith(utf8Mark))
        return {QString::fromUtf8(bytes.mid(3)), Encoding::Utf8};
    if (bytes.startsWith(utf16LEMark)) {
        const QByteArray body = bytes.mid(2);
        return {QString(reinterpret_cast<const QChar *>(body.constData()), body.size() / 2),
                Encoding::Utf16LE};
    }
    if (bytes.startsWith(utf16BEMark)) {
        QByteArray body = bytes.mid(2);
        // A lone last byte has no partner and stays in place; the division by 2 below then drops
        // it.
        for (qsizetype i = 0; i + 1 < body.size(); i += 2)
            std::swap(body[i], body[i + 1]);
        return {QString(reinterpret_cast<const QChar *>(body.constData()), body.size() / 2),
                Encoding::Utf16BE};
    }
    return {fromCp932(bytes), Encoding::Ansi};
}

QByteArray encode(const QString &text, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return utf8Mark + text.toUtf8();
    case Encoding::Utf16LE:
        return utf16LEMark +
               QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    case Encoding::Utf16BE: {
        QByteArray body(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        for (qsizetype i = 0; i + 1 < body.size(); i += 2)
            std::swap(body[i], body[i + 1]);
        return utf16BEMark + body;
    }
    case Encoding::Ansi:
        break;
    }
    return toCp932(text);
}

} // namespace TextEncoding
