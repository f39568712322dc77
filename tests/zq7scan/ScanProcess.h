#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

// zq7scan run as a user runs it: a process of its own, standard output and error kept apart.
struct ScanResult
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline QString scanProgram()
{
    return QStringLiteral(ZQ7SCAN_PATH);
}

inline ScanResult
runScan(const QStringList &arguments, int timeoutMs = 30000,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(scanProgram(), arguments);
    ScanResult result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "zq7scan did not end: " << arguments.join(' ').toStdString();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}
