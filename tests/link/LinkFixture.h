#pragma once

#include "LinkTestSupport.h"
#include "link/ModuleLink.h"
#include "link/SerialPort.h"
#include "sim/Simulator.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The link's core on a real pseudo-terminal with the simulator as the module. Everything the
// link reports is recorded as short lines in `events`.
class LinkFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        sim = startSimulator(dir);
        ASSERT_TRUE(sim);
        port.settings().port = sim->linkPath();
        port.open();
        record();
    }

    void record()
    {
        QObject::connect(&link, &ModuleLink::screenOutput, [this](ScreenSource s, QString t) {
            screen << QString::number(int(s)) + ":" + t;
        });
        QObject::connect(&link, &ModuleLink::responseShown, [this](QString t) { panel1 = t; });
        QObject::connect(&link, &ModuleLink::valueShown, [this](QString t) { panel2 = t; });
        QObject::connect(&link, &ModuleLink::levelReply,
                         [this](int v) { events << QString("level %1").arg(v); });
        QObject::connect(&link, &ModuleLink::rsReply,
                         [this](int v) { events << QString("rs %1").arg(v); });
        QObject::connect(&link, &ModuleLink::scanData,
                         [this](QByteArray p) { events << "scan " + p.toHex().toUpper(); });
        QObject::connect(&link, &ModuleLink::boardReport, [this](quint8 h, quint8 l, quint8 b) {
            const char report[] = {char(h), char(l), char(b)};
            events << "board " + QByteArray(report, 3).toHex().toUpper();
        });
        QObject::connect(&link, &ModuleLink::beepRequested, [this] { events << "beep"; });
        QObject::connect(&link, &ModuleLink::fatalError,
                         [this](QString m) { events << "fatal " + m; });
        QObject::connect(&link, &ModuleLink::linkModeChanged,
                         [this](LinkMode m) { events << QString("mode %1").arg(int(m)); });
    }

    // Has the simulator send `bytes` and waits until the ring holds them all.
    void deliver(const QByteArray &bytes)
    {
        const int expected = link.ring().Count() + int(bytes.size());
        sim->inject(bytes);
        ASSERT_TRUE(runUntil([&] { return link.ring().Count() >= expected; }));
    }

    bool moduleReceived(const QByteArray &bytes)
    {
        return runUntil([&] { return sim->received().contains(bytes); });
    }

    bool moduleSent(const QByteArray &bytes)
    {
        return runUntil([&] { return sim->sent().contains(bytes); });
    }

    // Idle passes until the ring is empty, as the program runs them while bytes wait.
    void pumpRing()
    {
        while (link.ring().Count() > 0)
            link.IdlePump();
    }

    // One line sent, so that the link waits for an answer (TxReady false).
    void sendUnanswered(const QString &line)
    {
        sim->dropCommands(1);
        link.markTxReady();
        link.CommandOut(1, line);
        link.IdlePump();
        ASSERT_TRUE(sim->waitForReceived((line + "\r\n").toLatin1()));
        ASSERT_FALSE(link.TxReady());
    }

    QTemporaryDir dir;
    std::unique_ptr<zq7sim::Simulator> sim;
    SerialPort port;
    ModuleLink link{port};
    QStringList events;
    QStringList screen;
    QString panel1;
    QString panel2;
};
