/*
 * Reads settings texts through IniFile and LinkSettings::read and compares the timeout used and
 * the refused value reported for each.
 */
#include "link/LinkSettings.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

namespace {

// [Link] ReplyTimeout as written in the settings file: 0 waits for ever, below 100 ms is refused.
TEST(LinkSettingsTest, ReplyTimeoutBelowOneHundredIsRefusedForTheDefault)
{
    struct Case
    {
        const char *written;
        int used;
        // Holds the refused text as written, and stays empty for a value that is taken.
        QString refused;
    };
    const Case cases[] = {{"0", 0, {}},       {"100", 100, {}},   {"2500", 2500, {}},
                          {"99", 2000, "99"}, {"50", 2000, "50"}, {"1", 2000, "1"},
                          {"-1", 2000, "-1"}};
    for (const Case &c : cases) {
        const IniFile ini("zq7eval.ini", QByteArray("[Link]\r\nReplyTimeout=") + c.written);
        const LinkSettings settings = LinkSettings::read(ini);
        EXPECT_EQ(settings.ReplyTimeout, c.used) << c.written;
        EXPECT_EQ(settings.refusedReplyTimeout, c.refused) << c.written;
    }
    // With the key missing the result is 2000 too, the same value that replaces a refused one.
    EXPECT_EQ(LinkSettings::read(IniFile("zq7eval.ini", "")).ReplyTimeout, 2000);
}

} // namespace
