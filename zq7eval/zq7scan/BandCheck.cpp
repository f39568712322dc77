/*
 * Asks the module to set channels around the band edges and turns the pattern of accepted and
 * refused ones into a verdict. run() derives the channels from the model table, sends them one at
 * a time and records each result in one map. fits() compares that map with the model's range; only
 * when they disagree do evidence() and likelyBand() read the same map to word the message.
 */
#include "BandCheck.h"

#include "ModelChoice.h"
#include "ScanLink.h"

#include "module/CHPlan.h"
#include "module/CommandSet.h"

#include <map>
#include <set>

namespace {

using Range = std::pair<int, int>; // first and last channel

Range rangeOf(const TModel &model)
{
    return {model.MinCh, model.MaxCh};
}

// Every band of the model table by its channels, with the band names that have them.
std::map<Range, QStringList> bands()
{
    std::map<Range, QStringList> found;
    for (int i = 0; i < ModelCount; ++i) {
        QStringList &names = found[rangeOf(ModelTable()[i])];
        if (!names.contains(ModelChoice::band(i)))
            names << ModelChoice::band(i);
    }
    return found;
}

// A band of channels 7 to 46 gives 6, 7, 46 and 47; a band starting at 0 drops -1, and one ending
// at 255 drops 256. The set merges channels shared by several bands, so each is sent once, in
// ascending order.
std::set<int> probedChannels(const std::map<Range, QStringList> &known)
{
    constexpr int HighestChannel = 0xFF;
    std::set<int> channels;
    for (const auto &[range, names] : known) {
        for (const int c : {range.first - 1, range.first, range.second, range.second + 1}) {
            if (c >= 0 && c <= HighestChannel)
                channels.insert(c);
        }
    }
    return channels;
}

// Holds only if each probed channel inside the range was taken and each one outside it refused. An
// empty map fits any range.
bool fits(const Range &range, const std::map<int, bool> &taken)
{
    for (const auto &[channel, set] : taken) {
        if (set != (channel >= range.first && channel <= range.second))
            return false;
    }
    return true;
}

// Several bands can fit the same answers, so all their names are offered: A, B and C become "A, B
// or C". The early return for no names also keeps takeLast() from running on an empty list.
QString likelyBand(const std::map<Range, QStringList> &known, const std::map<int, bool> &taken)
{
    QStringList names;
    for (const auto &[range, bandNames] : known) {
        if (fits(range, taken))
            names << bandNames;
    }
    if (names.isEmpty())
        return QStringLiteral("its band is none of the model table's");
    const QString last = names.takeLast();
    return QStringLiteral("it is most likely a %1 module")
        .arg(names.isEmpty() ? last : names.join(QStringLiteral(", ")) + " or " + last);
}

// Reports the first contradiction in ascending channel order. run() calls it only after fits() has
// failed for the same range and map, so there is one to find.
QString evidence(const Range &range, const std::map<int, bool> &taken)
{
    for (const auto &[channel, set] : taken) {
        const bool inModel = channel >= range.first && channel <= range.second;
        if (inModel && !set)
            return QStringLiteral("the module refused channel %1 (%2), which the model uses")
                .arg(channel)
                .arg(CommandSet::setChannel(channel));
        if (!inModel && set)
            return QStringLiteral("the module took channel %1 (%2), which the model does not have")
                .arg(channel)
                .arg(CommandSet::setChannel(channel));
    }
    return {};
}

} // namespace

BandCheck::Outcome BandCheck::run(ScanLink &link, const TModel &model, int modelPosition)
{
    ModuleLink &moduleLink = link.link();
    const std::map<Range, QStringList> known = bands();
    std::map<int, bool> taken;
    QString refused;
    // The lambda writes to a local by reference, so the connection must be cut before run()
    // returns; a failed link therefore leaves the loop by break and still reaches the disconnect.
    const QMetaObject::Connection watch = QObject::connect(
        &moduleLink, &ModuleLink::lineRefused, [&](const QString &line) { refused = line; });
    Outcome outcome;
    for (const int channel : probedChannels(known)) {
        // Without this, one refusal would count against the channels probed after it.
        refused.clear();
        moduleLink.queueInWireOrder({CommandSet::setChannel(channel)});
        if (link.waitForQueue() != WaitEnd::Done) {
            outcome.linkFailed = true;
            break;
        }
        taken[channel] = refused.isEmpty();
    }
    QObject::disconnect(watch);
    if (outcome.linkFailed || fits(rangeOf(model), taken))
        return outcome;
    outcome.mismatch = QStringLiteral("--model %1 (%2, channels %3 to %4) does not fit the module: "
                                      "%5; %6")
                           .arg(modelPosition)
                           .arg(model.Name.simplified())
                           .arg(model.MinCh)
                           .arg(model.MaxCh)
                           .arg(evidence(rangeOf(model), taken), likelyBand(known, taken));
    return outcome;
}
