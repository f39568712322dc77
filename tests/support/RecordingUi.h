#pragma once

#include "platform/ui/Ui.h"

#include <QStringList>

// Records what the user would have seen instead of blocking on message boxes or ending the run.
class RecordingUi : public Ui::Handler
{
public:
    RecordingUi() { Ui::setHandler(this); }
    ~RecordingUi() override { Ui::setHandler(nullptr); }

    void beep() override { ++beeps; }
    void message(const QString &text) override { messages << text; }
    void error(const QString &text) override { errors << text; }
    bool question(const QString &text) override
    {
        questions << text;
        return answerYes;
    }
    void endApplication(int exitCode) override
    {
        ended = true;
        this->exitCode = exitCode;
    }

    int beeps = 0;
    QStringList messages;
    QStringList errors;
    QStringList questions;
    bool answerYes = false; // the answer to every question
    bool ended = false;
    int exitCode = 0;
};
