#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Every module command line the program builds. A command is "@", a two-letter code and an
// optional parameter; numbers are two upper-case hexadecimal digits. The transmit path adds
// CR LF.
namespace CommandSet {

// Two upper-case hexadecimal digits of the low 8 bits of `value`.
QString hex2(int value);

QString modeCommandSpaced(); // "@MD CD", the command-mode button
QString modeCommand();       // "@MDCD", the opening sequence

QString channelQuery();
QString setChannel(int channel);
QString channelField(const QString &fieldText);

QString eiQuery();
QString eiAll(); // "@EIFF"
QString setEi(int ei);
QString eiField(const QString &fieldText);

QString diQuery();
QString diZero();
QString diField(const QString &fieldText);

QString giQuery();
QString giZero(); // "@GI 00"

QString uiQuery();
// Sets user ID F000; the module takes it only with the check code (a setting).
QString setUserId(const QString &checkCode);
QString setUserIdSpaced(const QString &checkCode);

QString levelRequest();  // "@RA"
QString allChannels();   // "@CA"
QString timeModeSetup(); // "@RMCD"
// "@SG00" and "@SG10": the two SG lines that models with flgSGcommand take first when the link
// opens. Their answers change nothing in the program.
QString sg00();
QString sg10();

// "@DT", the byte count as two digits, then each byte as one character.
QString dataFrame(const QByteArray &bytes);

// The lines sent when the link opens, in wire order.
QStringList openingSequence(bool sgCommand);

// The console's read-back of the module's IDs and channel: user, group, equipment, destination
// ID, then the channel.
QStringList identityQueries();

// Entering the Air monitor: the module's own channel and EI are read first, so that they can be
// put back on leaving, then every EI is listened to while it measures.
QStringList airMonitorEntry();

} // namespace CommandSet
