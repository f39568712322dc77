#pragma once

#include "airmonitor/OptionSettings.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QPainter;
class QPushButton;
class QTabWidget;

// The options dialog (TOptionBoxForm): the colours of the console screen and of both Air monitor
// charts, and the clipboard image type. The colours are the main window's variables; every pick
// and reset applies them at once through setColor, "設定の保存" stores them in the settings file.
class TOptionBoxForm : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 483;
    static constexpr int ClientHeight = 562;

    // Runs the creation step with the settings file at `settingsPath`, where "設定の保存"
    // stores too.
    TOptionBoxForm(ConsoleColours &consoleColours, GraphColours &graphColours,
                   std::function<void()> setColor, QString settingsPath, QWidget *parent = nullptr);

    // 0 EMF, 1 WMF, 2 BMP: the type the clipboard copy of a chart uses.
    int clipBoardImageType() const;

    // A colour button of the console screen ("背景の色", ...), of the frequency chart or of the
    // time chart: asks for the colour and applies it at once.
    void AbLED11Click(QPushButton *button);
    void AbLED1Click(QPushButton *button);
    void AbLED6Click(QPushButton *button);
    // "初期値" of the frequency chart's group (3) or the time chart's (4): its default colours.
    void SpeedButton3Click();
    void SpeedButton4Click();
    // "設定の保存": stores the colours and the clipboard image type in the settings file.
    void SpeedButton1Click();
    // "OK": closes without storing.
    void SpeedButton2Click();
    void FormKeyDown(int key);
    static void PageControl1DrawTab(QPainter &painter, int index, const QRect &rect,
                                    const QString &caption, bool selected);

protected:
    // The image type read from the settings file, which is written back; every lamp shows its
    // colour.
    void FormCreate();
    void keyPressEvent(QKeyEvent *event) override;

private:
    // One colour button: the variable it sets.
    struct ColourButton
    {
        QPushButton *button;
        int *colour;
    };

    QWidget *buildConsoleTab();
    QWidget *buildAirMonitorTab();
    QWidget *buildColourGroup(const QString &title, QList<ColourButton> &buttons,
                              void (TOptionBoxForm::*handler)(QPushButton *));
    QPushButton *addColourButton(QList<ColourButton> &buttons, const char *name,
                                 const QString &caption, int *colour);
    void pickColour(const QList<ColourButton> &group, QPushButton *button);
    void showColours();

    ConsoleColours &m_console;
    GraphColours &m_graph;
    std::function<void()> m_setColor;
    QString m_settingsPath;
    QTabWidget *m_pageControl1 = nullptr;
    QButtonGroup *m_radioGroup2 = nullptr;
    QList<ColourButton> m_consoleButtons;
    QList<ColourButton> m_freqButtons;
    QList<ColourButton> m_timeButtons;
};
