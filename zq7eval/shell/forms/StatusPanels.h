#pragma once

#include <QWidget>

#include <array>

class QLabel;

// The status bar's panels, from the left (objectNames "StatusBar1Panel0" to "StatusBar1Panel4").
enum class StatusPanel
{
    Port,         // "Port: ... / Rate: ... bps" while the port is open
    Response,     // "Response > " and the last response's code
    Value,        // "Value > " and the last response's value
    SampleNumber, // the time-domain sample readout
    Maker         // the fixed maker's line
};

// The status bar (StatusBar1): five panels at fixed widths from the left; the last one takes
// what is left of the window, and what does not fit a narrow window is cut off at its edge.
class StatusPanels : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::array<int, 5> Widths{220, 110, 180, 100, 50};

    explicit StatusPanels(QWidget *parent = nullptr);

    QString text(StatusPanel panel) const;
    // `whole`: the full form of a shortened text, shown as the panel's hint.
    void setText(StatusPanel panel, const QString &text, const QString &whole = {});
    static QString objectName(StatusPanel panel);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showWholeText(StatusPanel panel);
    QLabel *label(StatusPanel panel) const { return m_panels[std::size_t(panel)]; }

    std::array<QLabel *, 5> m_panels{};
    std::array<QString, 5> m_wholeTexts{};
};
