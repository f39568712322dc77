#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QObject>
#include <QTimer>

#include <functional>

class SerialPort;

// A text file of everything that crosses the serial port: each line written and each batch of
// bytes received, with its time to the millisecond and a mark for its direction. Bytes outside
// printable ASCII (and "<", so the text reads back unambiguously) are written as <hh>. The file
// is flushed at least once a second and closed when the port closes or the log is destroyed.
class WireLog : public QObject
{
    Q_OBJECT

public:
    static constexpr int FlushIntervalMs = 500;
    using Clock = std::function<QDateTime()>;

    explicit WireLog(SerialPort &port, QObject *parent = nullptr);
    ~WireLog() override;

    bool recording() const { return m_file.isOpen(); }
    QString path() const { return m_file.fileName(); }
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // Starts a new file at path (an old one is replaced). Throws std::runtime_error with the
    // message for the error box when it cannot be created.
    void start(const QString &path);
    void stop();

    // One entry: "yyyy-MM-dd HH:mm:ss.zzz TX text" for sent bytes, "RX" for received ones.
    static QByteArray entry(const QDateTime &time, bool sent, const QByteArray &bytes);

signals:
    // The log ended without being asked: the port closed, or the file could not be written
    // (then with the message for the error box).
    void ended(const QString &error);

private:
    void record(bool sent, const QByteArray &bytes);
    void flush();
    void end(const QString &error);

    QFile m_file;
    QTimer m_flushTimer;
    Clock m_clock;
};
