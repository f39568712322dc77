/*
 * Extracts the string literals of C++ source text in a single pass, with the line each starts on.
 * Scanner::scan() looks at the character at i and hands comments, quoted text and raw strings to a
 * method that moves i past them, so that quotes in comments and comment marks in strings are not
 * mistaken for the real thing. The methods share i and line: whichever one steps over a newline
 * has to count it, or later literals are reported on the wrong line. A Scanner is good for one
 * scan, since neither is reset.
 */
#include "StringLiterals.h"

namespace {

bool isIdentifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

class Scanner
{
public:
    explicit Scanner(const QString &source) : s(source) {}

    QList<StringLiteral> scan()
    {
        while (i < s.size()) {
            const QChar c = s[i];
            if (c == QLatin1Char('\n')) {
                ++line;
                ++i;
            } else if (startsWith("//")) {
                skipLineComment();
            } else if (startsWith("/*")) {
                skipBlockComment();
            } else if (c == QLatin1Char('"')) {
                // Braced initialisers are evaluated from left to right, so the line is read before
                // quoted() can advance it over a continued line.
                literals << StringLiteral{line, quoted(QLatin1Char('"'))};
            } else if (c == QLatin1Char('\'') && !digitSeparator()) {
                // The character literal is read and thrown away; otherwise the quote in '"' would
                // open a string.
                quoted(QLatin1Char('\''));
            } else if (c == QLatin1Char('R') && i + 1 < s.size() && s[i + 1] == QLatin1Char('"') &&
                       !(i > 0 && isIdentifierChar(s[i - 1]) && !prefixBefore())) {
                // An R that ends a longer identifier does not get here, but one after an encoding
                // prefix such as u8 does. The step moves i from the R to the quote, where raw()
                // expects it.
                ++i;
                const int start = line;
                literals << StringLiteral{start, raw()};
            } else {
                ++i;
            }
        }
        return literals;
    }

private:
    bool startsWith(const char *text) const
    {
        return QStringView(s).mid(i).startsWith(QLatin1String(text));
    }

    // 1'000'000: a digit separator, not a character literal.
    bool digitSeparator() const
    {
        // In 1'000 the word before the quote is "1", no prefix, so the quote is a separator. In
        // L'a' the neighbours are letters too, but L is a prefix, so a character literal begins.
        return i > 0 && s[i - 1].isLetterOrNumber() && i + 1 < s.size() &&
               s[i + 1].isLetterOrNumber() && !prefixBefore();
    }

    // u8"", u"", U"", L"" and their raw forms: the letters before the quote are a prefix.
    bool prefixBefore() const
    {
        qsizetype start = i;
        while (start > 0 && isIdentifierChar(s[start - 1]))
            --start;
        const QStringView word = QStringView(s).mid(start, i - start);
        for (const char *prefix : {"u8", "u", "U", "L", "u8R", "uR", "UR", "LR", "R"}) {
            if (word == QLatin1String(prefix))
                return true;
        }
        return false;
    }

    void skipLineComment()
    {
        // The loop stops on the newline without consuming it, leaving scan() to count it.
        while (i < s.size() && s[i] != QLatin1Char('\n')) {
            // A backslash at the end of the line continues the comment.
            if (s[i] == QLatin1Char('\\') && i + 1 < s.size() && s[i + 1] == QLatin1Char('\n')) {
                ++line;
                ++i;
            }
            ++i;
        }
    }

    void skipBlockComment()
    {
        i += 2;
        while (i < s.size() && !startsWith("*/")) {
            if (s[i] == QLatin1Char('\n'))
                ++line;
            ++i;
        }
        i += 2;
    }

    // Starts on the opening quote and leaves i after the closing one. Backslashes go to escape(),
    // which consumes the character after them, so \" does not end the literal.
    QString quoted(QChar quote)
    {
        QString text;
        ++i;
        while (i < s.size() && s[i] != quote && s[i] != QLatin1Char('\n')) {
            if (s[i] == QLatin1Char('\\') && i + 1 < s.size())
                text += escape();
            else
                text += s[i++];
        }
        ++i;
        return text;
    }

    uint hexDigits(int most)
    {
        uint value = 0;
        // The first character that is no hex digit ends the number and is not consumed: "41G"
        // gives 4 * 16 + 1 = 65 and leaves i on the G.
        for (int n = 0; n < most && i < s.size(); ++n, ++i) {
            bool ok = false;
            const uint digit = QString(s[i]).toUInt(&ok, 16);
            if (!ok)
                break;
            value = value * 16 + digit;
        }
        return value;
    }

    QString escape()
    {
        ++i; // the backslash
        const QChar c = s[i++];
        switch (c.unicode()) {
        case 'n':
            return QStringLiteral("\n");
        case 't':
            return QStringLiteral("\t");
        case 'r':
            return QStringLiteral("\r");
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7': {
            // At most three octal digits belong to the escape: \101 gives 1, then 8, then 65,
            // which is 'A'.
            uint value = c.digitValue();
            for (int n = 0;
                 n < 2 && i < s.size() && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('7'); ++n)
                value = value * 8 + s[i++].digitValue();
            return QString(QChar(value));
        }
        case 'x':
            return QString(QChar(hexDigits(8)));
        case 'u':
            // fromUcs4() makes a surrogate pair of a code point above 0xFFFF, which a single QChar
            // cannot hold.
            return QString::fromUcs4(std::array<char32_t, 1>{hexDigits(4)}.data(), 1);
        case 'U':
            return QString::fromUcs4(std::array<char32_t, 1>{hexDigits(8)}.data(), 1);
        // A backslash before the line end joins the lines: nothing is added to the text, but the
        // line counts.
        case '\n':
            ++line;
            return QString();
        case 'a':
            return QStringLiteral("\a");
        case 'b':
            return QStringLiteral("\b");
        case 'f':
            return QStringLiteral("\f");
        case 'v':
            return QStringLiteral("\v");
        default:
            return QString(c); // \" \' \\ \?
        }
    }

    // R"delimiter( ... )delimiter"
    QString raw()
    {
        ++i; // the quote
        const qsizetype open = s.indexOf(QLatin1Char('('), i);
        // The closing mark includes the delimiter, so in R"x(a)b)x" the search is for )x" and the
        // text is a)b, inner parenthesis included.
        const QString closing = QLatin1Char(')') + s.mid(i, open - i) + QLatin1Char('"');
        const qsizetype close = s.indexOf(closing, open);
        const QString text = s.mid(open + 1, (close < 0 ? s.size() : close) - open - 1);
        line += int(text.count(QLatin1Char('\n')));
        // Without a closing mark the text runs to the end of the source, and i is set there so
        // that scan() ends.
        i = close < 0 ? s.size() : close + closing.size();
        return text;
    }

    const QString &s;
    qsizetype i = 0;
    int line = 1;
    QList<StringLiteral> literals;
};

} // namespace

QList<StringLiteral> stringLiterals(const QString &source)
{
    return Scanner(source).scan();
}
