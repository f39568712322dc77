#pragma once

#include "sim/Simulator.h"

#include <QByteArray>
#include <QEventLoop>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Runs the event loop (so that it blocks between events, as the program's does) until the
// condition holds or the time is up.
inline bool runUntil(const std::function<bool()> &condition, int timeoutMs = 5000)
{
    QEventLoop loop;
    QTimer check;
    check.setInterval(2);
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (condition())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    check.start();
    if (!condition())
        loop.exec();
    return condition();
}

// The simulator on a pseudo-terminal whose link lies in `dir`, with the serial server on
// `tcpPort` when one is given (0: any free port); null when it cannot start.
inline std::unique_ptr<zq7sim::Simulator> startSimulator(const QTemporaryDir &dir,
                                                         std::optional<int> tcpPort = {})
{
    zq7sim::Options options;
    options.linkPath = dir.filePath("ttyZQ7");
    options.tcpPort = tcpPort;
    auto sim = std::make_unique<zq7sim::Simulator>(options);
    return dir.isValid() && sim->start() ? std::move(sim) : nullptr;
}

// Lines the module took ("> ") and sent ("< "), in the order they crossed the wire.
inline QStringList conversation(const std::vector<zq7sim::LogEntry> &log)
{
    QStringList lines;
    QByteArray pending[2];
    for (const auto &entry : log) {
        const int side = entry.direction == zq7sim::Direction::ModuleIn ? 0 : 1;
        pending[side] += entry.bytes;
        qsizetype end;
        while ((end = pending[side].indexOf("\r\n")) >= 0) {
            lines << QString(side ? "< " : "> ") + QString::fromLatin1(pending[side].left(end));
            pending[side].remove(0, end + 2);
        }
    }
    return lines;
}

// Every byte the serial server took on its TCP connection, in order.
inline QByteArray serverInput(const std::vector<zq7sim::LogEntry> &log)
{
    QByteArray bytes;
    for (const auto &entry : log) {
        if (entry.direction == zq7sim::Direction::ServerIn)
            bytes += entry.bytes;
    }
    return bytes;
}
