/*
 * Reads Qt translation XML and glossary text into plain lists and compares them.
 * programTranslations() loads the program's file and passes it to readTranslationFile(); the texts
 * then go to glossaryFindings() or japaneseFindings(), which return printable lines, an empty list
 * meaning that nothing was found. A text without translations yields no finding. The functions
 * share no state, and `error` is written only on failure, so a caller must pass in an empty string
 * to tell success by it.
 */
#include "TranslationFile.h"

#include "ScreenTexts.h"
#include "TextFit.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

QString finding(const TranslatedText &text, const QString &translation)
{
    // The three-argument arg() fills its places in one pass, so a "%1" within a source or
    // translation stays as it is. Line breaks become a visible \n to keep each finding on one
    // line.
    return QStringLiteral("%1: \"%2\" → \"%3\"")
        .arg(text.context, text.source, translation)
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

// A translation lupdate keeps for a text the sources no longer hold; the program never shows it.
bool retired(const QXmlStreamReader &reader)
{
    // A finished translation has no type attribute and gives an empty view here; "unfinished" does
    // not count as retired either.
    const QStringView type = reader.attributes().value(QStringLiteral("type"));
    return type == u"vanished" || type == u"obsolete";
}

// The text of the <translation> the reader stands at, or its plural forms; nothing when empty.
QStringList translationForms(QXmlStreamReader &reader)
{
    QStringList forms;
    // Also gathers the white space between <numerusform> elements, which is why it is used only
    // when no plural form was found.
    QString text;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && reader.name() == u"numerusform")
            forms << reader.readElementText();
        else if (token == QXmlStreamReader::Characters)
            text += reader.text();
        else if (token == QXmlStreamReader::EndElement && reader.name() == u"translation")
            break;
    }
    if (forms.isEmpty() && !text.isEmpty())
        forms << text;
    return forms;
}

} // namespace

QList<TranslatedText> readTranslationFile(const QByteArray &xml, QString *error)
{
    QList<TranslatedText> texts;
    QString context;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = reader.name();
        if (name == u"name") {
            context = reader.readElementText();
        } else if (name == u"message") {
            // Opens an entry that the <source> and <translation> after it fill in through last().
            // A retired translation is skipped, but its entry stays, with an empty list.
            texts << TranslatedText{context, {}, {}};
        } else if (name == u"source" && !texts.isEmpty()) {
            texts.last().source = reader.readElementText();
        } else if (name == u"translation" && !retired(reader) && !texts.isEmpty()) {
            texts.last().translations << translationForms(reader);
        }
    }
    // The texts read before the error are still returned, so the list alone does not show that
    // reading failed.
    if (reader.hasError())
        *error = reader.errorString();
    return texts;
}

QList<TranslatedText> programTranslations(QString *error)
{
    QFile file(QStringLiteral(ZQ7_SOURCE_TREE "/translations/zq7eval_en.ts"));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    return readTranslationFile(file.readAll(), error);
}

QList<GlossaryTerm> readGlossary(const QString &text)
{
    QList<GlossaryTerm> terms;
    const QString arrow = QStringLiteral(" → ");
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // The check for an empty line must come first, since line[0] needs a character.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line[0].isSpace())
            continue;
        // Splits at the first arrow: in "ﾋﾟｰｸ値表示 → Show peaks" it is at 7 and 3 characters long,
        // so the English starts at 10.
        const qsizetype at = line.indexOf(arrow);
        if (at > 0)
            terms << GlossaryTerm{line.left(at).trimmed(), line.mid(at + arrow.size()).trimmed()};
    }
    return terms;
}

QStringList glossaryFindings(const QList<GlossaryTerm> &terms, const QList<TranslatedText> &texts)
{
    QStringList findings;
    for (const TranslatedText &text : texts) {
        for (const GlossaryTerm &term : terms) {
            if (!text.source.contains(term.japanese))
                continue;
            for (const QString &translation : text.translations) {
                // "&Show peaks" is compared as "Show peaks" and "Control && Test" as "Control &
                // Test". A translation that misses two terms gives two findings.
                if (!withoutMnemonics(translation).contains(term.english, Qt::CaseInsensitive))
                    findings << finding(text, translation) + QStringLiteral(" (glossary: %1 → %2)")
                                                                 .arg(term.japanese, term.english);
            }
        }
    }
    return findings;
}

QStringList japaneseFindings(const QList<TranslatedText> &texts)
{
    QStringList findings;
    for (const TranslatedText &text : texts) {
        for (const QString &translation : text.translations) {
            if (containsJapanese(translation))
                findings << finding(text, translation);
        }
    }
    return findings;
}
