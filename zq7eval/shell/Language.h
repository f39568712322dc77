#pragma once

#include <QString>
#include <QTranslator>

class IniFile;

// The language of the program's texts, `[Application] Language`: "ja" (the default; the texts
// stand as written in the sources) or "en". The key is written only when the user chooses.
enum class UiLanguage
{
    Japanese,
    English
};

struct LanguageSetting
{
    static UiLanguage read(const IniFile &ini);
    // The settings file's choice; a file that cannot be read gives the default, and the
    // settings readers of start-up report it.
    static UiLanguage readFile(const QString &settingsPath);
    // Leaves every other line of the file as it is.
    static void store(const QString &settingsPath, UiLanguage language);
    // A text of the program in `language`, whatever language the program shows now: the source
    // text in Japanese, its translation in English (the source when the translation has none).
    static QString textIn(UiLanguage language, const char *context, const char *source);
};

// Installs the translators of one language for as long as it lives: the program's English
// translation for English, and Qt's own texts (file, colour, font and print dialogs, standard
// buttons) in the same language.
class InstalledLanguage
{
public:
    explicit InstalledLanguage(UiLanguage language);
    ~InstalledLanguage();
    InstalledLanguage(const InstalledLanguage &) = delete;
    InstalledLanguage &operator=(const InstalledLanguage &) = delete;

private:
    void install(QTranslator &translator, const QString &fileName, const QString &folder);

    QTranslator m_program;
    QTranslator m_qt;
};
