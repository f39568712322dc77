#pragma once

#include <QTabWidget>

class AirMonitorPage;
class ConsolePage;

// The main window's pages (PageControl1) in their fixed order; the one place that knows which
// index is which page.
class PageControl : public QTabWidget
{
    Q_OBJECT

public:
    static constexpr int ConsoleIndex = 0;
    static constexpr int AirMonitorIndex = 1;

    PageControl(ConsolePage *console, AirMonitorPage *airMonitor, QWidget *parent = nullptr);

    bool airMonitorShown() const { return isVisible() && currentIndex() == AirMonitorIndex; }
    // The link has opened: the pages appear with the console in front.
    void showConsole();
    void setAirMonitorReachable(bool reachable);
};
