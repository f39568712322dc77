#pragma once

#include "EventLoop.h"
#include "sim/Simulator.h"

#include <QDebug>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

// The simulator with `options` on a pseudo-terminal whose link lies in `dir`; null, with the
// reason in the log, when it cannot start.
inline std::unique_ptr<zq7sim::Simulator> startSimulator(const QTemporaryDir &dir,
                                                         zq7sim::Options options = {})
{
    if (!dir.isValid()) {
        qWarning() << "no temporary folder for the simulator's link";
        return nullptr;
    }
    options.linkPath = dir.filePath(QStringLiteral("ttyZQ7"));
    auto sim = std::make_unique<zq7sim::Simulator>(options);
    QString error;
    if (!sim->start(&error)) {
        qWarning() << "simulator:" << error;
        return nullptr;
    }
    return sim;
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

// The bytes the simulator's serial server took over TCP, in the order they arrived.
inline QByteArray serverInput(const std::vector<zq7sim::LogEntry> &log)
{
    QByteArray bytes;
    for (const auto &entry : log) {
        if (entry.direction == zq7sim::Direction::ServerIn)
            bytes += entry.bytes;
    }
    return bytes;
}

// When the module last received `line` (with its CR LF), as the simulator logged it.
inline std::optional<zq7sim::Clock::time_point> lastArrivalOf(const zq7sim::Simulator &sim,
                                                              const QByteArray &line)
{
    QByteArray seen;
    std::optional<zq7sim::Clock::time_point> arrival;
    for (const auto &entry : sim.log()) {
        if (entry.direction != zq7sim::Direction::ModuleIn)
            continue;
        seen += entry.bytes;
        if (seen.endsWith(line))
            arrival = entry.time;
    }
    return arrival;
}
