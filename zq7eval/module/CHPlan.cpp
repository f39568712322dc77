/*
 * Builds the fixed table of 48 models by crossing 12 kinds with 4 bands, and lets a selector
 * choose from a subset of it. Two kinds of index are in play: a position counts within the current
 * destination's list, and an entry counts within the whole table. SetModelList must run first,
 * since positions are checked against the list it fills. The tables are built on first use and
 * then shared by all CHPlan objects.
 */
#include "module/CHPlan.h"

namespace {

// Frequencies are computed in whole units of the last decimal so that no text depends on
// floating-point rounding.
FreqTable makeTable(int entries, int firstReal, const QString &filler, qint64 base, int step,
                    int decimals)
{
    FreqTable table;
    table.reserve(entries);
    qint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // The index is the channel number itself, so channels below firstReal need filler entries to
    // keep the rest in place.
    for (int ch = 0; ch < entries; ++ch) {
        if (ch < firstReal) {
            table.push_back(filler);
            continue;
        }
        // For base 12160375, step 250 and 4 decimals, channel 2 gives 12160375 units, split into
        // 1216 and 375. Padding to 4 digits makes "1216.0375"; without it the text would read
        // "1216.375".
        const qint64 units = base + qint64(step) * (ch - firstReal);
        table.push_back(QStringLiteral("%1.%2")
                            .arg(units / scale)
                            .arg(units % scale, decimals, 10, QLatin1Char('0')));
    }
    return table;
}

struct Band
{
    const char *text;
    std::int32_t minCh;
    std::int32_t maxCh;
    std::int32_t rate;
    FreqTable table;
};

// Each table has maxCh + 1 entries and its first real one at minCh, so changing a channel limit
// means changing the makeTable arguments too. The 429MHz row runs from "429.2500" at channel 7 to
// "429.7375" at channel 46.
const std::array<Band, 4> &bands()
{
    static const std::array<Band, 4> list{{
        {"429MHz", 7, 46, 4800, makeTable(47, 7, QStringLiteral("000"), 4292500, 125, 4)},
        {"434MHz", 0, 63, 9600, makeTable(64, 0, QString(), 433200, 25, 3)},
        {"1216MHz", 2, 20, 9600, makeTable(21, 2, QStringLiteral("0000.0000"), 12160375, 250, 4)},
        {"1252MHz", 2, 20, 9600, makeTable(21, 2, QStringLiteral("0000.0000"), 12520375, 250, 4)},
    }};
    return list;
}

struct Kind
{
    const char *prefix;
    ModelType unitKind;
};

// The order of kinds and bands fixes the entry numbers that the destination lists use. Inserting a
// row moves every later entry, and ModelCount must stay 12 x 4.
constexpr std::array<Kind, 12> kinds{{
    {"ZQ7-TPQ", ModelType::TxRx},
    {"ZQ7-USB", ModelType::TxRx},
    {"ZQ7-LAN", ModelType::TxRx},
    {"ZQ7-RS2", ModelType::TxRx},
    {"ZQ7-N", ModelType::Rx},
    {"ZQ7R-USB", ModelType::Rx},
    {"ZQ7R-LAN", ModelType::Rx},
    {"ZQ7R-RS2", ModelType::Rx},
    {"ZQ7-WSN", ModelType::TxRx},
    {"ZQ7-FMY", ModelType::TxRx},
    {"ZQ7-CBW", ModelType::TxRx},
    {"ZQ7-JXT", ModelType::TxRx},
}};

std::array<TModel, ModelCount> buildModelTable()
{
    constexpr int nameWidth = 17;
    std::array<TModel, ModelCount> table;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        for (std::size_t b = 0; b < bands().size(); ++b) {
            const Band &band = bands()[b];
            const QString prefix = QLatin1String(kinds[k].prefix);
            const QString bandText = QLatin1String(band.text);
            // Entry 33 is kind 8 with band 1, the ZQ7-WSN at 434MHz.
            TModel &m = table[4 * k + b];
            m.Name = prefix + bandText.rightJustified(nameWidth - prefix.size(), QLatin1Char(' '));
            m.MinCh = band.minCh;
            m.MaxCh = band.maxCh;
            m.UnitKind = kinds[k].unitKind;
            m.flgSGcommand = false;
            // The pointer stays valid because the band list is a static that lives until the
            // program ends.
            m.Hint = &band.table;
            m.GWidth = 100;
            m.Rate = band.rate;
        }
    }
    return table;
}

struct Destination
{
    const char *text;
    QList<std::int32_t> entries;
};

// The numbers are entries of ModelTable, in the order the selector shows them. Europe and USA hold
// the same four models in a different order.
const std::array<Destination, 4> &destinations()
{
    static const std::array<Destination, 4> list{{
        {"All",
         [] {
             QList<std::int32_t> all;
             for (int i = 0; i < ModelCount; ++i)
                 all << i;
             return all;
         }()},
        {"Japan", {12, 4, 8, 14, 6, 10, 15, 7, 11}},
        {"Europe", {13, 5, 9, 33}},
        {"USA", {33, 5, 9, 13}},
    }};
    return list;
}

} // namespace

const std::array<TModel, ModelCount> &ModelTable()
{
    static const std::array<TModel, ModelCount> table = buildModelTable();
    return table;
}

QStringList CHPlan::SetModelList(const QString &destination)
{
    m_modelList.clear();
    // Old positions mean nothing in the new list, so none is selected until LoadModel or
    // selectPosition; CurrentModel keeps its values meanwhile.
    m_selected = -1;
    QStringList names;
    for (const Destination &d : destinations()) {
        if (destination != QLatin1String(d.text))
            continue;
        m_modelList = d.entries;
        for (std::int32_t entry : m_modelList)
            names << ModelTable()[entry].Name;
    }
    return names;
}

bool CHPlan::LoadModel(int position)
{
    if (!isPosition(position))
        return false;
    const std::int32_t entry = m_modelList[position];
    const TModel &m = ModelTable()[entry];
    // The values are matched by order alone, so they must follow the field order of
    // CurrentModelValues. With "Japan", position 0 loads entry 12.
    CurrentModel = CurrentModelValues{entry,      m.Name,         m.MinCh,  m.MaxCh,
                                      m.UnitKind, m.flgSGcommand, m.GWidth, m.Rate};
    m_selected = position;
    return true;
}

bool CHPlan::selectPosition(int position)
{
    if (!isPosition(position))
        return false;
    m_selected = position;
    return true;
}

QString CHPlan::GetFreqText(int position, int channel) const
{
    if (!isPosition(position))
        return {};
    // Channels below the model's MinCh still return the filler: on 429MHz, channel 3 gives "000"
    // and channel 47 an empty text.
    const FreqTable &table = *ModelTable()[m_modelList[position]].Hint;
    if (channel < 0 || channel >= static_cast<int>(table.size()))
        return {};
    return table[channel];
}

QString CHPlan::linkKindOf(const QString &modelName)
{
    return modelName.contains(QLatin1String("LAN"), Qt::CaseSensitive) ? LinkKindTcp
                                                                       : LinkKindNormal;
}
