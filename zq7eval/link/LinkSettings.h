#pragma once

#include "link/ReplyWatch.h"

#include <QString>

class IniFile;

// The link's own keys, section [Link]: how long a line waits for its answer, and whether the
// session outlives a dropped serial line.
struct LinkSettings
{
    // Milliseconds; 0 waits for ever. A value from 1 to 99 (or below 0) is refused: the default
    // is used and the value as written is kept in refusedReplyTimeout for the program to say so.
    int ReplyTimeout = ReplyWatch::DefaultTimeoutMs;
    QString refusedReplyTimeout;
    // 1: a dropped line closes the port and the device is looked for again; 0: the program ends.
    bool Reconnect = false;

    static LinkSettings read(const IniFile &ini);
    // Stores the Reconnect choice, leaving every other line of the file as it is.
    static void storeReconnect(const QString &settingsPath, bool on);
};
