/*
 * Reads and stores the language choice in the settings file and installs the translators that go
 * with it. The source texts are Japanese, so Japanese needs no program translation, while English
 * loads one from the program's resources. LanguageSetting handles the file and single texts,
 * InstalledLanguage what Qt looks up for the whole program.
 */
#include "shell/Language.h"

#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

const QString section = QStringLiteral("Application");
const QString key = QStringLiteral("Language");
const QString english = QStringLiteral("en");
const QString programTranslation = QStringLiteral("zq7eval_en");
const QString programTranslationFolder = QStringLiteral(":/translations");

} // namespace

UiLanguage LanguageSetting::read(const IniFile &ini)
{
    // A missing key gives an empty code, and a code other than "en", such as "fr", means Japanese;
    // " EN " still counts as English.
    const QString code = ini.readString(section, key, QString()).trimmed();
    return code.compare(english, Qt::CaseInsensitive) == 0 ? UiLanguage::English
                                                           : UiLanguage::Japanese;
}

UiLanguage LanguageSetting::readFile(const QString &settingsPath)
{
    try {
        return read(IniFile(settingsPath));
    } catch (const IniFileError &) {
        return UiLanguage::Japanese;
    }
}

void LanguageSetting::store(const QString &settingsPath, UiLanguage language)
{
    IniFile::writeKey(settingsPath, section, key,
                      language == UiLanguage::English ? english : QStringLiteral("ja"));
}

QString LanguageSetting::textIn(UiLanguage language, const char *context, const char *source)
{
    // This translator is never installed, so the language the program is showing does not change.
    QTranslator translator;
    if (language == UiLanguage::English &&
        translator.load(programTranslation, programTranslationFolder)) {
        const QString translated = translator.translate(context, source);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(source);
}

InstalledLanguage::InstalledLanguage(UiLanguage language)
{
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (language == UiLanguage::English) {
        install(m_program, programTranslation, programTranslationFolder);
        install(m_qt, QStringLiteral("qtbase_en"), qtFolder);
    } else {
        install(m_qt, QStringLiteral("qtbase_ja"), qtFolder);
    }
}

InstalledLanguage::~InstalledLanguage()
{
    // Both are taken out while they still exist; removing one that was not installed, such as
    // m_program under Japanese, has no effect.
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_program);
}

// A translation that cannot be loaded leaves the texts as written; the program goes on.
void InstalledLanguage::install(QTranslator &translator, const QString &fileName,
                                const QString &folder)
{
    if (translator.load(fileName, folder))
        QCoreApplication::installTranslator(&translator);
}
