/*
 * Builds command texts and sends nothing itself. The set functions append hex2 digits to the
 * matching query, while the field functions pass the caller's text through unchanged after a
 * space. The sequences at the end are put together from the single commands, so a change to one of
 * those reaches them too.
 */
#include "module/CommandSet.h"

namespace CommandSet {

QString hex2(int value)
{
    // Masking first keeps the result at two digits: 10 gives "0A", 300 gives "2C" and -1 gives
    // "FF".
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

QString modeCommandSpaced()
{
    return QStringLiteral("@MD CD");
}
QString modeCommand()
{
    return QStringLiteral("@MDCD");
}

QString channelQuery()
{
    return QStringLiteral("@CH");
}
QString setChannel(int channel)
{
    return channelQuery() + hex2(channel);
}
// Unlike setChannel, does no conversion: the text must already be in the form the module expects.
QString channelField(const QString &fieldText)
{
    return QStringLiteral("@CH ") + fieldText;
}

QString eiQuery()
{
    return QStringLiteral("@EI");
}
QString eiAll()
{
    return QStringLiteral("@EIFF");
}
QString setEi(int ei)
{
    return eiQuery() + hex2(ei);
}
QString eiField(const QString &fieldText)
{
    return QStringLiteral("@EI ") + fieldText;
}

QString diQuery()
{
    return QStringLiteral("@DI");
}
QString diZero()
{
    return QStringLiteral("@DI00");
}
QString diField(const QString &fieldText)
{
    return QStringLiteral("@DI ") + fieldText;
}

QString giQuery()
{
    return QStringLiteral("@GI");
}
QString giZero()
{
    return QStringLiteral("@GI 00");
}

QString uiQuery()
{
    return QStringLiteral("@UI");
}
QString setUserId(const QString &checkCode)
{
    return QStringLiteral("@UIF000,") + checkCode;
}
QString setUserIdSpaced(const QString &checkCode)
{
    return QStringLiteral("@UI F000,") + checkCode;
}

QString levelRequest()
{
    return QStringLiteral("@RA");
}
QString allChannels()
{
    return QStringLiteral("@CA");
}
QString timeModeSetup()
{
    return QStringLiteral("@RMCD");
}
QString sg00()
{
    return QStringLiteral("@SG00");
}
QString sg10()
{
    return QStringLiteral("@SG10");
}

QString dataFrame(const QByteArray &bytes)
{
    // The bytes "AB" give "@DT02AB"; the two-digit count covers at most 255 bytes.
    return QStringLiteral("@DT") + hex2(int(bytes.size())) + QString::fromLatin1(bytes);
}

QStringList openingSequence(bool sgCommand)
{
    QStringList lines;
    if (sgCommand)
        lines << sg00() << sg10();
    // Without the SG lines the sequence is "@MDCD", "@CH", "@EI".
    lines << modeCommand() << channelQuery() << eiQuery();
    return lines;
}

QStringList identityQueries()
{
    return {uiQuery(), giQuery(), eiQuery(), diQuery(), channelQuery()};
}

QStringList airMonitorEntry()
{
    return {channelQuery(), eiQuery(), eiAll()};
}

} // namespace CommandSet
