#pragma once

#include <QHash>
#include <QObject>

class ModuleLink;
class TIn8BoardForm;

// The input-board window takes contact reports whether or not it has been shown, so the reports
// that arrive before it is built are kept here, the last one of each board ID, and handed to it
// when it is built: it then shows what it would have shown had it been there from the start.
class EarlyBoardReports : public QObject
{
public:
    explicit EarlyBoardReports(ModuleLink &link);

    // From now on the window takes the reports itself.
    void handOver(TIn8BoardForm &window);

private:
    QMetaObject::Connection m_connection;
    QHash<quint16, quint8> m_lastBits;
};
