#pragma once

#include "OutputFile.h"

#include <QString>

#include <functional>
#include <optional>

// The measured rows as UTF-8 CSV with a header line, into a file or standard output ("-"):
//   sweep|sample,time,channel,frequency_mhz,level_dbm
// or, as JSON lines, one object a row with the same names and no header:
//   {"sweep":1,"time":"...","channel":0,"frequency_mhz":433.200,"level_dbm":-95}
// The first column numbers the sweep or sample from 1; the time is when the channel's level
// reply was read. Each call's rows are written together as they come, so a reader following
// the file sees every sweep at once; the header goes out with the first rows, and not at all
// when appending to a file that already holds rows.
class CsvWriter
{
public:
    // What the module gave for one channel: its level (none when the channel was not measured)
    // and when it was read, UTC ms since the epoch.
    struct Reading
    {
        std::optional<int> level;
        qint64 utcMs = 0;
    };

    enum class Format
    {
        Csv,
        JsonLines
    };

    // `kind` names the first column ("sweep" or "sample"); an empty path writes nothing. Throws
    // OutputError when the file cannot be created.
    CsvWriter(const QString &path, const QString &kind,
              OutputFile::Mode mode = OutputFile::Mode::Replace, Format format = Format::Csv);

    // The rows of sweep or sample `number`, channels first to last; false when the write failed
    // (output() says why). A channel without a level has an empty level field.
    bool writeRows(qint64 number, int firstChannel, int lastChannel,
                   const std::function<QString(int)> &frequency,
                   const std::function<Reading(int)> &reading);

    const OutputFile &output() const { return m_output; }

    // UTC, ISO 8601 with milliseconds.
    static QString timeText(qint64 utcMs);

private:
    QByteArray row(qint64 number, int channel, const QString &frequency,
                   const Reading &reading) const;

    OutputFile m_output;
    QString m_kind;
    Format m_format;
    QByteArray m_header;
};
