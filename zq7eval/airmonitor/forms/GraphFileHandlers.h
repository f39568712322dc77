#pragma once

#include "airmonitor/GraphFile.h"

#include <QObject>

#include <optional>

class AirMonitorPage;
class GraphInfoPanel;
class MeasurementHandlers;
class ModuleLink;
class QComboBox;
class SwitchButton;

// The graph pop-up menu's "ｸﾞﾗﾌﾃﾞｰﾀ保存" and "ｸﾞﾗﾌﾃﾞｰﾀ読込": the file dialogs, and each step of a
// load shown on the Air monitor's widgets and the main window's model selector and reload button.
class GraphFileHandlers : public QObject, public GraphLoadSteps
{
    Q_OBJECT

public:
    // The main window's controls a load changes, and the program's folder the dialogs start in.
    struct MainWindowParts
    {
        QComboBox *ComboBox5;        // the model selector
        SwitchButton *AbColBitBtn11; // "再読込"
        QString ExeDir;
    };

    GraphFileHandlers(MeasurementData &data, CHPlan &plan, ModuleLink &link, AirMonitorPage &page,
                      GraphInfoPanel &info, MeasurementHandlers &handlers, MainWindowParts parts,
                      QObject *parent = nullptr);

    // "ｸﾞﾗﾌﾃﾞｰﾀ保存" (Ctrl+S): the shown sub-page's data as a graph file (.AMF or .AMT).
    void Savegraphdata2Click();
    // "ｸﾞﾗﾌﾃﾞｰﾀ読込" (Ctrl+L): loads a graph file onto its sub-page.
    void Loadgraphdata2Click();

    void fileChosen(const QString &baseName) override;
    void userTextsRead(const QString &memo, const QString &date) override;
    void modelPositionRead(int position) override;
    void measurementsStopped() override;
    void freqPageEntered() override;
    void channelRangeRead(int minCh, int maxCh) override;
    void channelTextsRead(const QString &startCh, const QString &endCh) override;
    void freqTitlesDue() override;
    void timePageEntered() override;
    void sampleRangeRead(int minTm, int maxTm) override;
    void measuringChannelRead(const QString &channelText) override;
    void timeTitlesDue(int channel) override;
    void levelRead(int channel, int level) override;
    void peakRead(int channel, int level) override;
    void sampleRead(int index, int level) override;
    GraphFileTexts shownTexts() const override;

private:
    // The kind of graph the shown sub-page saves and offers; nothing on the console page.
    std::optional<GraphFile::Kind> shownKind() const;
    QString loadedTitleLine0() const;

    GraphFile m_file;
    CHPlan &m_plan;
    ModuleLink &m_link;
    AirMonitorPage &m_page;
    GraphInfoPanel &m_info;
    MeasurementHandlers &m_handlers;
    MainWindowParts m_parts;
};
