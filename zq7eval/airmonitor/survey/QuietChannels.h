#pragma once

#include "airmonitor/survey/ChannelStatistics.h"

#include <QList>

// The channels of a survey from the quietest to the busiest: lowest occupancy first, then the
// lowest 90th percentile, then the lowest mean, then the lower channel number, so that equal
// channels always come out in the same order. Channels without a sweep are left out.
QList<ChannelSummary> rankQuietest(const QList<ChannelSummary> &channels);
