/*
 * Sends a fixed list of commands through a SerialPort to a simulator of its own and takes the
 * replies from the simulator's record, not from the port. Whole copies of that sample are joined,
 * so the result may exceed the minimum.
 */
#include "ReplyStream.h"

#include "link/SerialPort.h"
#include "sim/Simulator.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <stdexcept>

QByteArray recordedReplyStream(qsizetype minimumBytes)
{
    QTemporaryDir dir;
    zq7sim::Options options;
    options.linkPath = dir.filePath("ttyZQ7");
    zq7sim::Simulator sim(options);
    if (!sim.start())
        throw std::runtime_error("the simulator did not start");
    SerialPort port;
    port.settings().port = sim.linkPath();
    port.open();
    const QStringList commands = {"@MDCD", "@CH",   "@EI",   "@RA", "@RA", "@RA",
                                  "@CH0A", "@EIFF", "@UI",   "@GI", "@DI", "@CA",
                                  "@RA",   "@RA",   "@CH1B", "@RA", "@PB", "@CT"};
    for (const QString &command : commands) {
        // Read before the write, so a command counted at once still ends the wait.
        const int before = sim.commandCount();
        port.write(command + "\r\n");
        sim.waitUntil([&] { return sim.commandCount() > before; });
        QCoreApplication::processEvents();
    }
    sim.waitUntil([&] { return sim.sent().endsWith("\r\n"); });
    const QByteArray sample = sim.sent();
    // An empty sample would never lengthen the stream, and the loop below would not end.
    if (sample.isEmpty())
        throw std::runtime_error("the simulator sent nothing");
    QByteArray stream;
    while (stream.size() < minimumBytes)
        stream += sample;
    return stream;
}
