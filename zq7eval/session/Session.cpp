#include "session/Session.h"

Session::Session()
{
    m_link.setReplyTimeout(m_linkSettings.ReplyTimeout);
}

Session::~Session()
{
    m_port.close();
    m_link.tcp().close();
}

void Session::applyLinkSettings(const LinkSettings &settings)
{
    m_linkSettings = settings;
    m_link.setReplyTimeout(settings.ReplyTimeout);
}
