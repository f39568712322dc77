#pragma once

#include <QObject>

class QSocketNotifier;

// SIGINT and SIGTERM turned into a Qt signal through a self-pipe, so that nothing but a write()
// runs in the handler. The first one asks the run to end (the restore still runs); a second
// SIGINT ends the process at once.
class SignalWatch : public QObject
{
    Q_OBJECT

public:
    explicit SignalWatch(QObject *parent = nullptr);
    ~SignalWatch() override;

    bool interrupted() const { return m_interrupted; }

signals:
    void interruptRequested();

private:
    void onReadable();

    QSocketNotifier *m_notifier = nullptr;
    bool m_interrupted = false;
};
