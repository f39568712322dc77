#pragma once

#include "platform/TextEncoding.h"

#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

class IniFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The sectioned key-and-value text file, held in memory: read whole at construction, changed in
// memory, written whole by updateFile(). Section and key names match without regard to case;
// the order of sections and keys is kept.
class IniFile
{
public:
    class SharedReading;

    // A missing file gives an empty set; a file that exists but cannot be read throws.
    explicit IniFile(QString path);
    // The file's content given instead of read: `path` only names it (and is where updateFile()
    // writes).
    IniFile(QString path, const QByteArray &content);

    const QString &path() const { return m_path; }
    TextEncoding::Encoding encoding() const { return m_encoding; }

    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    QStringList sectionNames() const;
    QStringList keys(const QString &section) const;

    QString readString(const QString &section, const QString &key, const QString &def) const;
    // Decimal, or hexadecimal after "0x", "0X" or "$"; anything else gives `def`.
    int readInteger(const QString &section, const QString &key, int def) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);

    // The whole text as updateFile() writes it: "[name]", key=value lines, one empty line after
    // each section, CR LF line ends.
    QString text() const;
    // Writes the file in the encoding it was read with (a new file: CP932, no mark). Throws
    // IniFileError when the file cannot be written.
    void updateFile() const;

    static bool parseInteger(const QString &text, int &value);

    // A file's bytes; nothing for a missing file. Throws IniFileError for a file that cannot be
    // read and for anything that is not a regular file (a device, a pipe, a folder).
    static std::optional<QByteArray> fileBytes(const QString &path);

    // Single keys straight in the file, leaving every other line as it is (the serial port's
    // own keys are kept this way).
    static QString readKey(const QString &path, const QString &section, const QString &key,
                           const QString &def);
    static void writeKey(const QString &path, const QString &section, const QString &key,
                         const QString &value);

private:
    struct Item
    {
        QString key;
        QString value;
    };
    struct Section
    {
        QString name;
        QList<Item> items;
    };

    void parse(const QString &text);
    static SharedReading *sharedReading(const QString &path);
    const Section *findSection(const QString &name) const;
    Section *findSection(const QString &name);
    static const Item *findItem(const Section &section, const QString &key);

    QString m_path;
    TextEncoding::Encoding m_encoding = TextEncoding::Encoding::Ansi;
    QList<Section> m_sections;
};

// While one exists, every IniFile of its path starts from the one reading of the file made here
// instead of reading the file again; what updateFile() writes becomes that reading, and
// writeKey() ends the sharing. The program's start-up holds one, so that the settings readers of
// all its windows read the file once. A file that cannot be read is not shared: each reader reads
// it and fails itself.
class IniFile::SharedReading
{
public:
    explicit SharedReading(const QString &path);
    ~SharedReading();
    SharedReading(const SharedReading &) = delete;
    SharedReading &operator=(const SharedReading &) = delete;

private:
    friend class IniFile;

    std::optional<IniFile> m_file;
    SharedReading *m_outer;
};
