#pragma once

#include "SimulatorSupport.h"
#include "sim/RawClient.h"
#include "sim/Simulator.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

inline zq7sim::Options optionsFor(const QString &linkPath)
{
    zq7sim::Options options;
    options.linkPath = linkPath;
    return options;
}

// A running simulator on a link in a fresh temporary folder, and a raw client on that link.
class SimFixture : public ::testing::Test
{
protected:
    void startSim(zq7sim::Options options = {})
    {
        sim = startSimulator(dir, options);
        ASSERT_TRUE(sim);
        client = std::make_unique<zq7sim::RawClient>(sim->linkPath());
        ASSERT_TRUE(client->isOpen());
    }

    QTemporaryDir dir;
    std::unique_ptr<zq7sim::Simulator> sim;
    std::unique_ptr<zq7sim::RawClient> client;
};
