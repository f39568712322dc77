// The command table is the one list of zq7scan's commands: --help must show each of them and
// every option each accepts, since the manual page is made from it.
#include "zq7scan/CommandTable.h"
#include "zq7scan/HelpText.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandTableTest, HelpShowsEveryCommandAndEveryOptionItTakes)
{
    const QString help = helpText();
    for (const ScanCommand &command : scanCommands()) {
        EXPECT_TRUE(help.contains(QStringLiteral("\n  ") + command.name + QLatin1Char(' ')))
            << command.name.toStdString();
        for (const QString &option : command.options)
            EXPECT_TRUE(command.optionsHelp.contains(option + QLatin1Char(' ')))
                << command.name.toStdString() << " " << option.toStdString();
        EXPECT_TRUE(help.contains(command.optionsHelp));
        EXPECT_TRUE(scanCommandNames().contains(command.name));
    }
}

} // namespace
