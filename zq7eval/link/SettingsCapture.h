#pragma once

#include <QtGlobal>

// Captures the module's own channel and equipment ID from its answers so they can be given
// back later. Armed, the first channel answer is taken, then the first EI answer; the idle pump
// moves to the next state after each taken answer, and later answers wait for the next arming.
// ModuleLink hands it only the answers to the queries "@CH" and "@EI" themselves.
class SettingsCapture
{
public:
    enum class State
    {
        Idle,
        Armed,
        ChannelTaken,
        EiTaken
    };

    void arm();

    void channelReply(int value);
    void eiReply(int value);
    // The line answered with this response kind was given up or refused: a capture waiting for
    // that answer stops, so a later line's answer is never taken for it. Values taken stay.
    void lineLost(int kind);
    // The capture step of the idle pump.
    void step();

    quint8 SavedChannel() const { return m_savedChannel; }
    quint8 SavedEI() const { return m_savedEi; }
    // Whether a value has been taken from the module at all; only those are given back.
    bool channelCaptured() const { return m_channelCaptured; }
    bool eiCaptured() const { return m_eiCaptured; }

private:
    State m_state = State::Idle;
    bool m_stepPending = false;
    quint8 m_savedChannel = 0;
    quint8 m_savedEi = 0;
    bool m_channelCaptured = false;
    bool m_eiCaptured = false;
};
