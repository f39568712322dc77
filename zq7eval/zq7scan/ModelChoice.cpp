#include "ModelChoice.h"

#include "ScanOptions.h"

#include "module/CHPlan.h"

namespace {

QString collapsed(const QString &name)
{
    return name.simplified().toLower();
}

} // namespace

namespace ModelChoice {

int resolve(const QString &text)
{
    bool isNumber = false;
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

} // namespace ModelChoice
