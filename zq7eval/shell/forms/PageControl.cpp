/*
 * Holds the console and Air monitor pages as two tabs, hidden from construction until showConsole
 * brings them up.
 */
#include "shell/forms/PageControl.h"

#include "airmonitor/forms/AirMonitorPage.h"
#include "console/forms/ConsolePage.h"

PageControl::PageControl(ConsolePage *console, AirMonitorPage *airMonitor, QWidget *parent)
    : QTabWidget(parent)
{
    setObjectName(QStringLiteral("PageControl1"));
    insertTab(ConsoleIndex, console, tr("ｺﾝﾄﾛｰﾙ&&ﾃｽﾄ  "));
    insertTab(AirMonitorIndex, airMonitor, tr(" ｴｱｰﾓﾆﾀ  "));
    hide();
}

void PageControl::showConsole()
{
    show();
    setCurrentIndex(ConsoleIndex);
}

void PageControl::setAirMonitorReachable(bool reachable)
{
    // The tab is hidden, not removed, so AirMonitorIndex stays valid.
    setTabVisible(AirMonitorIndex, reachable);
}
