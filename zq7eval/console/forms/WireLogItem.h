#pragma once

#include <QObject>

class QAction;
class SerialPort;
class WireLog;

// The console menu's check item "通信ﾛｸﾞ記録": checked, it asks for a file and logs the wire
// into it; unchecked, it closes the file. It unchecks itself when the log ends on its own (the
// port closed, or the file could not be written, which also shows the error box).
class WireLogItem : public QObject
{
    Q_OBJECT

public:
    WireLogItem(SerialPort &port, QObject *parent);

    QAction *WireLog1() const { return m_action; }
    WireLog &log() const { return *m_log; }

    // "通信ﾛｸﾞ記録" checked: asks for a file and logs the wire into it; unchecked: stops.
    void WireLog1Toggled(bool checked);

private:
    void logEnded(const QString &error);
    void setChecked(bool checked);

    WireLog *m_log;
    QAction *m_action;
};
