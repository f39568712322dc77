/*
 * Takes two values in turn, driven from outside: a reply stores its value and marks a step
 * pending, and step() then moves the state on, so the second reply counts only after that step.
 */
#include "link/SettingsCapture.h"

#include "module/ResponseTables.h"

void SettingsCapture::arm()
{
    m_state = State::Armed;
    m_stepPending = false;
}

void SettingsCapture::channelReply(int value)
{
    if (m_state != State::Armed || m_stepPending)
        return;
    m_savedChannel = quint8(value);
    m_channelCaptured = true;
    m_stepPending = true;
}

void SettingsCapture::eiReply(int value)
{
    if (m_state != State::ChannelTaken || m_stepPending)
        return;
    m_savedEi = quint8(value);
    m_eiCaptured = true;
    m_stepPending = true;
}

void SettingsCapture::step()
{
    if (!m_stepPending)
        return;
    m_stepPending = false;
    m_state = m_state == State::Armed ? State::ChannelTaken : State::EiTaken;
}

void SettingsCapture::lineLost(int kind)
{
    // A pending step means the awaited answer is already stored, so this loss belongs to another
    // line.
    if (m_stepPending)
        return;
    const bool waitedFor = (m_state == State::Armed && kind == ResponseTables::KindCH) ||
                           (m_state == State::ChannelTaken && kind == ResponseTables::KindEI);
    if (waitedFor)
        m_state = State::Idle;
}
