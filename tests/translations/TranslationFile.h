#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One text of a Qt translation file: its context, its source and every translation it carries
// (one, or one per plural form).
struct TranslatedText
{
    QString context;
    QString source;
    QStringList translations;
};

// The texts of a translation file's XML; `error` tells why the XML could not be read.
QList<TranslatedText> readTranslationFile(const QByteArray &xml, QString *error);

// The texts of translations/zq7eval_en.ts in the source tree.
QList<TranslatedText> programTranslations(QString *error);

// A term of translations/glossary: the English every translation of the Japanese term uses.
struct GlossaryTerm
{
    QString japanese;
    QString english;
};

// The terms of a glossary text: "Japanese → English" lines; comment lines (#), blank lines and
// indented notes are left out.
QList<GlossaryTerm> readGlossary(const QString &text);

// One finding per translation that leaves out the English of a glossary term its source holds;
// case and access keys ("&File", "Control && test") do not count.
QStringList glossaryFindings(const QList<GlossaryTerm> &terms, const QList<TranslatedText> &texts);

// One finding per translation that still holds Japanese script.
QStringList japaneseFindings(const QList<TranslatedText> &texts);
