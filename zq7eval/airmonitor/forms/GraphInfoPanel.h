#pragma once

#include <QWidget>

#include <functional>

class AirMonitorPage;
class QLineEdit;
class QToolButton;

// The Air monitor memo, date and file-name boxes with their buttons, shown in the main window's
// top panel while the Air monitor page is shown. "書込み" writes them into the shown chart.
class GraphInfoPanel : public QWidget
{
    Q_OBJECT

public:
    // modelName gives the model selector's text at the moment the memo is written.
    GraphInfoPanel(AirMonitorPage &page, std::function<QString()> modelName,
                   QWidget *parent = nullptr);

    // Start-up: the current date and time in the system's short formats.
    void setDateNow();

    QLineEdit *Edit3() const { return m_edit3; }
    QLineEdit *Edit4() const { return m_edit4; }
    QLineEdit *Edit5() const { return m_edit5; }

    // A double click empties the field: "ﾕｰｻﾞｰﾒﾓ" (Edit3), "日付・時間" (Edit4), "ﾌｧｲﾙ名" (Edit5).
    void Edit3DblClick();
    // A click on "日付・時間" fills it with the date and time now.
    void Edit4Click();
    void Edit4DblClick();
    void Edit5DblClick();
    // "書込み": writes model, file name, date and memo into the shown chart's title.
    void SpeedButton6Click();
    // "ﾕｰｻﾞｰﾒﾓ消去": empties the memo and puts the cursor there.
    void SpeedButton18Click();
    // "日付・時間取得": fills in the date and time now.
    void SpeedButton19Click();
    // "ﾌｧｲﾙ名消去": empties the file name and puts the cursor there.
    void SpeedButton20Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *addBox(const char *name, const QString &caption, const QString &hint, int row);
    QToolButton *addButton(const char *name, const QString &caption, const QString &hint, int row,
                           int column, void (GraphInfoPanel::*handler)());

    AirMonitorPage &m_page;
    std::function<QString()> m_modelName;
    QLineEdit *m_edit3 = nullptr;
    QLineEdit *m_edit4 = nullptr;
    QLineEdit *m_edit5 = nullptr;
};
