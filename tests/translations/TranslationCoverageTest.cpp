#include "ScreenTexts.h"
#include "StringLiterals.h"
#include "TranslationFile.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString sourceTree = QStringLiteral(ZQ7_SOURCE_TREE "/");

// Japanese literals that are data, not texts of the user interface. `file` is a path in the
// source tree; `literal` a piece of the literal, or empty for every literal of the file.
struct DataLiteral
{
    const char *file;
    const char *literal;
};
const DataLiteral dataLiterals[] = {
    // Each language is named in its own words, so that a user who cannot read the other language
    // still finds the way back.
    {"zq7eval/shell/forms/MainMenu.cpp", "日本語"},
    // A font family asked of the system for the console screen, never shown.
    {"zq7eval/console/forms/ConsoleScreen.cpp", "ＭＳ Ｐゴシック"},
};

bool isData(const QString &file, const QString &literal)
{
    for (const DataLiteral &data : dataLiterals) {
        if (file == QLatin1String(data.file) && literal.contains(QString::fromUtf8(data.literal)))
            return true;
    }
    return false;
}

// The source texts of the English translation.
QStringList translationSources(QString *error)
{
    QStringList sources;
    for (const TranslatedText &text : programTranslations(error))
        sources << text.source;
    return sources;
}

QStringList programSources()
{
    QStringList files;
    for (const char *folder : {"zq7eval", "widgets", "platform"}) {
        QDirIterator it(sourceTree + QLatin1String(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next().mid(sourceTree.size());
    }
    files.sort();
    return files;
}

TEST(TranslationCoverage, EveryJapaneseLiteralOfTheProgramHasATranslationSource)
{
    QString error;
    const QStringList sources = translationSources(&error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_FALSE(sources.isEmpty());
    const QStringList files = programSources();
    ASSERT_GT(files.size(), 50);

    QStringList missing;
    int japanese = 0;
    for (const QString &path : files) {
        QFile file(sourceTree + path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        for (const StringLiteral &literal : stringLiterals(QString::fromUtf8(file.readAll()))) {
            if (!containsJapanese(literal.text) || isData(path, literal.text))
                continue;
            ++japanese;
            const bool translated =
                std::any_of(sources.begin(), sources.end(),
                            [&](const QString &source) { return source.contains(literal.text); });
            if (!translated)
                missing << QStringLiteral("%1:%2: \"%3\"")
                               .arg(path)
                               .arg(literal.line)
                               .arg(literal.text);
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " of " << japanese
                                   << " Japanese literals are in no <source> of "
                                      "translations/zq7eval_en.ts (wrap them in tr() or "
                                      "QT_TRANSLATE_NOOP, or list them as data):\n"
                                   << missing.join(QLatin1Char('\n')).toStdString();
}

// The reader of the check above: comments are left out, escapes resolved, raw strings taken as
// they stand, adjacent literals kept apart.
TEST(TranslationCoverage, LiteralsAreReadAsTheCompilerReadsThem)
{
    const QString source =
        QString::fromUtf8("// \"ｺﾒﾝﾄ\"\n"
                          "/* \"注釈\"\n \"です\" */ x = tr(\"ﾎﾟｰﾄ\\u3000\\\"開\\\"\");\n"
                          "y = QStringLiteral(\"一\" \"二\"); c = '\"'; n = 1'000;\n"
                          "z = R\"(生\\n)\"; w = u8\"済\"; // \"後\"\n");
    const QList<StringLiteral> literals = stringLiterals(source);
    QStringList texts;
    for (const StringLiteral &literal : literals)
        texts << QString::number(literal.line) + QLatin1Char(':') + literal.text;
    EXPECT_EQ(texts, QStringList({QString::fromUtf8("3:ﾎﾟｰﾄ\u3000\"開\""),
                                  QString::fromUtf8("4:一"), QString::fromUtf8("4:二"),
                                  QString::fromUtf8("5:生\\n"), QString::fromUtf8("5:済")}));
}

} // namespace
