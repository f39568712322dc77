/*
 * Turns the --model text into a position in the model table and prints that table as text or as
 * CSV. The loop index, the number shown to the user and the position that resolve returns are the
 * same value, so a position read from a listing can be typed back as it is.
 */
#include "ModelChoice.h"

#include "ScanOptions.h"

#include "module/CHPlan.h"

namespace {

QString collapsed(const QString &name)
{
    // simplified also trims the ends, so "  zq7-usb   434MHZ" and "ZQ7-USB 434MHz" both become
    // "zq7-usb 434mhz".
    return name.simplified().toLower();
}

} // namespace

namespace ModelChoice {

int resolve(const QString &text)
{
    bool isNumber = false;
    // A whole number is taken as a position and never tried as a name; one outside the table is
    // refused here.
    const int position = text.toInt(&isNumber);
    if (isNumber) {
        if (position < 0 || position >= ModelCount)
            throw UsageError(QStringLiteral("--model: position %1 is not in the model table "
                                            "(0 to %2; see \"zq7scan models\")")
                                 .arg(text)
                                 .arg(ModelCount - 1));
        return position;
    }
    for (int i = 0; i < ModelCount; ++i) {
        if (collapsed(ModelTable()[i].Name) == collapsed(text))
            return i;
    }
    throw UsageError(QStringLiteral("--model: unknown model \"%1\" (a position 0 to %2 or a name "
                                    "such as \"ZQ7-USB 434MHz\"; see \"zq7scan models\")")
                         .arg(text)
                         .arg(ModelCount - 1));
}

QString band(int position)
{
    // The last word of the name is the band: "ZQ7-USB 434MHz" gives "434MHz".
    return ModelTable()[position].Name.section(QLatin1Char(' '), -1);
}

QString listing()
{
    QString text;
    for (int i = 0; i < ModelCount; ++i) {
        const TModel &model = ModelTable()[i];
        text += QStringLiteral("%1  %2  %3  %4-%5\n")
                    .arg(i, 2)
                    .arg(model.Name)
                    .arg(band(i), -7)
                    .arg(model.MinCh)
                    .arg(model.MaxCh);
    }
    return text;
}

QString csvListing()
{
    QString text = QStringLiteral(
        "position,name,band,first_channel,last_channel,first_mhz,last_mhz,step_mhz,lan\n");
    CHPlan plan;
    // GetFreqText is asked by table position, which holds only while the plan lists all models.
    plan.SetModelList(QStringLiteral("All"));
    for (int i = 0; i < ModelCount; ++i) {
        const TModel &model = ModelTable()[i];
        const double first = plan.GetFreqText(i, model.MinCh).toDouble();
        // The step is the difference of the first two channels' frequencies: 430.0000 and 430.0125
        // would give 0.0125.
        const double second = plan.GetFreqText(i, model.MinCh + 1).toDouble();
        const bool lanKit = CHPlan::linkKindOf(model.Name) == LinkKindTcp;
        text += QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9\n")
                    .arg(i)
                    .arg(model.Name.simplified(), band(i))
                    .arg(model.MinCh)
                    .arg(model.MaxCh)
                    .arg(plan.GetFreqText(i, model.MinCh), plan.GetFreqText(i, model.MaxCh))
                    .arg(second - first, 0, 'f', 4)
                    .arg(lanKit ? 1 : 0);
    }
    return text;
}

} // namespace ModelChoice
