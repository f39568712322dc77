#pragma once

#include "linktest/LinkTest.h"

#include <QWidget>

#include <functional>

class ChartView;
class CommunicationIdEntry;
class LinkTestChart;
class NumberField;
class QCheckBox;
class QLabel;
class QPushButton;

// The link-test window: polls the input board at an interval and shows how many polls come
// back and how long they take, as figures and as a chart, and saves the run as CSV. Created
// once and only hidden when closed; closing it stops a run. Every time it is shown it takes the
// main window's communication ID again, as the board windows do.
class LinkTestWindow : public QWidget
{
    Q_OBJECT

public:
    LinkTestWindow(ModuleLink &link, std::function<qint64()> mainId, QWidget *parent = nullptr);

    LinkTest &test() { return m_test; }
    ChartView &chart() const { return *m_chart; }

    void StartButtonClick();
    void StopButtonClick();
    void CsvButtonClick();

signals:
    // The chart's pictures, which the program's picture handlers make.
    void imageSaveWanted();
    void printWanted();
    void copyWanted();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildSettings();
    QWidget *buildButtons();
    LinkTestSettings settingsFromFields() const;
    void showRunning(bool running);
    void showFigures();
    void onFinished(LinkTest::End end);

    LinkTest m_test;
    std::function<qint64()> m_mainId;
    CommunicationIdEntry *m_idEntry = nullptr;
    NumberField *m_interval = nullptr;
    NumberField *m_answerWindow = nullptr;
    NumberField *m_count = nullptr;
    QCheckBox *m_untilStopped = nullptr;
    QCheckBox *m_measureLevel = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_stop = nullptr;
    QLabel *m_state = nullptr;
    QLabel *m_figures = nullptr;
    ChartView *m_chart = nullptr;
    LinkTestChart *m_chartContent = nullptr;
};
