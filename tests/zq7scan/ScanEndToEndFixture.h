#pragma once

// zq7scan against the simulator on a real pseudo-terminal: the module it talks to (channel 0A,
// EI 05), the lines it must send, and what a test reads back from the wire and the files.
#include "Sanitizer.h"
#include "ScanProcess.h"
#include "SimulatorSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>

inline constexpr int Model434MHz = 5; // ZQ7-USB 434MHz, channels 0 to 63
inline constexpr int LanModel434MHz = 9;
inline constexpr int ModuleChannel = 0x0A;
inline constexpr int ModuleEi = 0x05;
// The Air monitor's entry, then the channels at the edges of every band (and one beyond each)
// that tell whether the module is of the model's band.
inline const QStringList Entry = {"@MDCD", "@CH", "@EI", "@CH", "@EI", "@EIFF"};
inline const QStringList BandProbes = {"@CH00", "@CH01", "@CH02", "@CH06", "@CH07", "@CH14",
                                       "@CH15", "@CH2E", "@CH2F", "@CH3F", "@CH40"};
inline const QStringList Restore = {"@CH0A", "@EI05"};

inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines the module took, in order.
inline QStringList commands(const zq7sim::Simulator &sim)
{
    QStringList taken;
    for (const QString &line : conversation(sim.log())) {
        if (line.startsWith("> "))
            taken << line.mid(2);
    }
    return taken;
}

class ScanEndToEndTest : public testing::Test
{
protected:
    void SetUp() override { startModule(); }

    void startModule(zq7sim::Options options = {})
    {
        sim = startSimulator(dir, options);
        ASSERT_TRUE(sim);
        zq7sim::ModuleState state;
        state.channel = ModuleChannel;
        state.ei = ModuleEi;
        sim->setModuleState(state);
    }

    QStringList link() const
    {
        return {"--port", sim->linkPath(), "--model", QString::number(Model434MHz)};
    }

    // Starts a long sweep in the background and waits until it has written whole sweeps.
    void startLongSweep(QProcess &process, const QString &csv)
    {
        process.start(scanProgram(), link() + QStringList{"sweep", "--start", "0", "--end", "3",
                                                          "--count", "100000", "--csv", csv});
        ASSERT_TRUE(process.waitForStarted());
        ASSERT_TRUE(sim->waitUntil([&] { return sim->commandCount() > 40; }));
    }

    QTemporaryDir dir;
    std::unique_ptr<zq7sim::Simulator> sim;
};

inline const QRegularExpression
    RowPattern(R"(^\d+,\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z,\d+,\d+\.\d+,-?\d+$)");

// Every line after the header is a whole row, and the file ends with a complete line.
inline void expectWholeRows(const QByteArray &csv, const QByteArray &kind)
{
    ASSERT_TRUE(csv.endsWith('\n'));
    const QList<QByteArray> lines = csv.trimmed().split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], kind + ",time,channel,frequency_mhz,level_dbm");
    for (qsizetype i = 1; i < lines.size(); ++i)
        EXPECT_TRUE(RowPattern.match(QString::fromUtf8(lines[i])).hasMatch()) << lines[i].data();
}
