/*
 * Pins down the model table and the CHPlan lookups built on it. The table tests index ModelTable()
 * by entry number, 0 to 47, while the plan tests first call SetModelList for a destination and
 * then address models by their position in that list. LoadModel turns such a position into
 * CurrentModel, and ChannelFreqText afterwards works without being given a position. The link kind
 * needs no plan, since it comes from the model name alone.
 */
#include "module/CHPlan.h"

#include <gtest/gtest.h>

namespace {

TEST(CHPlanTest, EveryModelNameIsSeventeenCharactersWithTheBandRightAligned)
{
    const char *prefixes[] = {"ZQ7-TPQ",  "ZQ7-USB",  "ZQ7-LAN", "ZQ7-RS2", "ZQ7-N",   "ZQ7R-USB",
                              "ZQ7R-LAN", "ZQ7R-RS2", "ZQ7-WSN", "ZQ7-FMY", "ZQ7-CBW", "ZQ7-JXT"};
    const char *bandTexts[] = {"429MHz", "434MHz", "1216MHz", "1252MHz"};
    for (int entry = 0; entry < ModelCount; ++entry) {
        // Entries run in blocks of four, one prefix to a block and one band to each place in it.
        // Entry 22 gives 22 / 4 = 5, ZQ7R-USB, and 22 % 4 = 2, 1216MHz; their 8 and 7 characters
        // leave 17 - 15 = 2 spaces between.
        const QString prefix = prefixes[entry / 4];
        const QString band = bandTexts[entry % 4];
        const QString expected =
            prefix + QString(17 - prefix.size() - band.size(), QLatin1Char(' ')) + band;
        EXPECT_EQ(ModelTable()[entry].Name, expected) << entry;
        EXPECT_EQ(ModelTable()[entry].Name.size(), 17);
        EXPECT_FALSE(ModelTable()[entry].flgSGcommand);
        EXPECT_EQ(ModelTable()[entry].GWidth, 100);
        // Blocks 4 to 7, ZQ7-N and the three ZQ7R prefixes, are the receivers.
        const bool receiveOnly = entry >= 16 && entry < 32;
        EXPECT_EQ(ModelTable()[entry].UnitKind, receiveOnly ? ModelType::Rx : ModelType::TxRx);
    }
    EXPECT_EQ(ModelTable()[0].Name, "ZQ7-TPQ    429MHz");
    EXPECT_EQ(ModelTable()[22].Name, "ZQ7R-USB  1216MHz");
}

TEST(CHPlanTest, BandsGiveChannelRangesAndRates)
{
    struct Case
    {
        // One entry stands for each band; 47 % 4 = 3 makes the last one 1252MHz.
        int entry, minCh, maxCh, rate;
    } cases[] = {{0, 7, 46, 4800}, {1, 0, 63, 9600}, {2, 2, 20, 9600}, {47, 2, 20, 9600}};
    for (const Case &c : cases) {
        EXPECT_EQ(ModelTable()[c.entry].MinCh, c.minCh);
        EXPECT_EQ(ModelTable()[c.entry].MaxCh, c.maxCh);
        EXPECT_EQ(ModelTable()[c.entry].Rate, c.rate);
    }
}

TEST(CHPlanTest, DestinationsListTheirModelsInSelectorOrder)
{
    CHPlan plan;
    EXPECT_EQ(plan.SetModelList("Japan"),
              QStringList({"ZQ7-RS2    429MHz", "ZQ7-USB    429MHz", "ZQ7-LAN    429MHz",
                           "ZQ7-RS2   1216MHz", "ZQ7-USB   1216MHz", "ZQ7-LAN   1216MHz",
                           "ZQ7-RS2   1252MHz", "ZQ7-USB   1252MHz", "ZQ7-LAN   1252MHz"}));
    EXPECT_EQ(plan.SetModelList("USA"), QStringList({"ZQ7-WSN    434MHz", "ZQ7-USB    434MHz",
                                                     "ZQ7-LAN    434MHz", "ZQ7-RS2    434MHz"}));
    // These are table entries: 33 is 8 * 4 + 1, ZQ7-WSN at 434MHz. Europe has the same four in
    // another order, so position 0 means 33 for USA but 13 for Europe.
    EXPECT_EQ(plan.ModelList(), QList<std::int32_t>({33, 5, 9, 13}));
    plan.SetModelList("Europe");
    EXPECT_EQ(plan.ModelList(), QList<std::int32_t>({13, 5, 9, 33}));
    EXPECT_EQ(plan.SetModelList("All").size(), 48);
    EXPECT_EQ(plan.ModelList().last(), 47);
    // The destination is matched with its case, and an unknown one empties the list left by the
    // call before.
    EXPECT_TRUE(plan.SetModelList("japan").isEmpty());
    EXPECT_TRUE(plan.ModelList().isEmpty());
}

TEST(CHPlanTest, LoadModelTakesTheSelectorPositionNotTheEntryNumber)
{
    CHPlan plan;
    plan.SetModelList("Japan");
    ASSERT_TRUE(plan.LoadModel(0));
    EXPECT_EQ(plan.CurrentModel.Entry, 12);
    EXPECT_EQ(plan.CurrentModel.MinCh, 7);
    EXPECT_EQ(plan.CurrentModel.MaxCh, 46);
    EXPECT_EQ(plan.CurrentModel.Rate, 4800);

    // Japan fills positions 0 to 8, so 9 is the first past the end. A refused call must leave the
    // loaded model and the selected position as they were.
    EXPECT_FALSE(plan.LoadModel(9));
    EXPECT_FALSE(plan.LoadModel(-1));
    EXPECT_EQ(plan.CurrentModel.Entry, 12);
    EXPECT_EQ(plan.selectedPosition(), 0);
}

TEST(CHPlanTest, FrequencyTexts)
{
    // Below the lowest channel the text is zeros, in a pattern that differs by band. Above the
    // highest channel, for channel -1 and for a position outside the list it is empty. At 429MHz a
    // channel is 0.0125 MHz wide: channel 46 is 39 steps above channel 7, 429.2500 + 0.4875 =
    // 429.7375.
    CHPlan plan;
    plan.SetModelList("All");
    struct Case
    {
        int position, channel;
        const char *text;
    } cases[] = {
        {0, 7, "429.2500"},  {0, 46, "429.7375"},  {0, 3, "000"},       {0, 47, ""},
        {0, 50, ""},         {0, -1, ""},          {1, 0, "433.200"},   {1, 63, "434.775"},
        {2, 2, "1216.0375"}, {2, 20, "1216.4875"}, {2, 1, "0000.0000"}, {3, 20, "1252.4875"},
        {3, 21, ""},         {48, 5, ""},          {-1, 5, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(plan.GetFreqText(c.position, c.channel), c.text)
            << c.position << " " << c.channel;

    plan.LoadModel(3);
    EXPECT_EQ(plan.ChannelFreqText(2), "1252.0375");
}

// The LAN kits talk through the serial server; the check is on the name as the table spells it.
TEST(CHPlanTest, LanModelsUseTcp)
{
    const struct
    {
        QString name;
        const QString &kind;
    } cases[] = {
        {"ZQ7-LAN    434MHz", LinkKindTcp},
        {"ZQ7R-LAN  1216MHz", LinkKindTcp},
        {"ZQ7-USB    434MHz", LinkKindNormal},
        {"ZQ7-lan    434MHz", LinkKindNormal},
        {"", LinkKindNormal},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CHPlan::linkKindOf(c.name), c.kind) << c.name.toStdString();
}

} // namespace
