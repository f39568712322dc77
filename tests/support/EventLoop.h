#pragma once

#include <QEventLoop>
#include <QTimer>

#include <functional>

// Runs the event loop (so that it blocks between events, as the program's does, which lets the
// idle pump run) until the condition holds or the time is up.
inline bool runUntil(const std::function<bool()> &condition, int timeoutMs = 5000)
{
    if (condition())
        return true;
    QEventLoop loop;
    QTimer check;
    check.setInterval(2);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    check.start();
    loop.exec();
    return condition();
}
