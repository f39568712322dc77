/*
 * Reads the link's settings, replacing an unusable reply timeout with the default, and writes back
 * the reconnect choice alone.
 */
#include "link/LinkSettings.h"

#include "platform/IniFile.h"

namespace {

const QString section = QStringLiteral("Link");

} // namespace

LinkSettings LinkSettings::read(const IniFile &ini)
{
    LinkSettings s;
    const int timeout = ini.readInteger(section, QStringLiteral("ReplyTimeout"), s.ReplyTimeout);
    // With a minimum of 100, a value of 50 keeps the default and is remembered as "50", while 0
    // passes.
    if (timeout == 0 || timeout >= ReplyWatch::MinimumTimeoutMs)
        s.ReplyTimeout = timeout;
    else
        s.refusedReplyTimeout = QString::number(timeout);
    s.Reconnect = ini.readInteger(section, QStringLiteral("Reconnect"), 0) != 0;
    return s;
}

void LinkSettings::storeReconnect(const QString &settingsPath, bool on)
{
    IniFile::writeKey(settingsPath, section, QStringLiteral("Reconnect"),
                      on ? QStringLiteral("1") : QStringLiteral("0"));
}
