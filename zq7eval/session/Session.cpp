/*
 * Runs the owner's wiring while only the port and link exist, hands the link its reply timeout at
 * construction and on each settings change, and closes the port before the TCP link.
 */
#include "session/Session.h"

Session::Line::Line(const LinkWiring &wireFirst)
{
    if (wireFirst)
        wireFirst(port, link);
}

Session::Session(const LinkWiring &wireFirst) : m_line(wireFirst)
{
    m_line.link.setReplyTimeout(m_linkSettings.ReplyTimeout);
}

Session::~Session()
{
    m_line.port.close();
    m_line.link.tcp().close();
}

void Session::applyLinkSettings(const LinkSettings &settings)
{
    m_linkSettings = settings;
    m_line.link.setReplyTimeout(settings.ReplyTimeout);
}
