#pragma once

#include <QWidget>

#include <array>

class QLabel;

// The status bar (StatusBar1): five panels at fixed widths from the left; the last one takes
// what is left of the window, and what does not fit a narrow window is cut off at its edge.
class StatusPanels : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::array<int, 5> Widths{220, 110, 180, 100, 50};

    explicit StatusPanels(QWidget *parent = nullptr);

    QString text(int panel) const;
    // `whole`: the full form of a shortened text, shown as the panel's hint.
    void setText(int panel, const QString &text, const QString &whole = {});
    QString hint(int panel) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showWholeText(std::size_t panel);

    std::array<QLabel *, 5> m_panels{};
    std::array<QString, 5> m_wholeTexts{};
};
