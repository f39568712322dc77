#pragma once

#include <QFile>
#include <QString>

#include <functional>
#include <optional>

#include <stdexcept>

// A file the run cannot write; the message names the file.
class OutputError : public std::runtime_error
{
public:
    explicit OutputError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// The measured rows as UTF-8 CSV with a header line, into a file or standard output ("-").
// Each row is flushed as it is written, so a reader following the file sees every sweep at once.
class CsvWriter
{
public:
    // `kind` is the first column of every row ("sweep" or "sample"); an empty path writes
    // nothing. Throws OutputError when the file cannot be created.
    CsvWriter(const QString &path, const QString &kind);

    // The rows of channels first to last taken at one time, flushed together; a channel without
    // a level (not measured) has an empty level field.
    void writeRows(qint64 utcMs, int firstChannel, int lastChannel,
                   const std::function<QString(int)> &frequency,
                   const std::function<std::optional<int>(int)> &level);

    // UTC, ISO 8601 with milliseconds.
    static QString timeText(qint64 utcMs);

private:
    void flush();

    QFile m_file;
    QString m_kind;
    QByteArray m_pending;
};
