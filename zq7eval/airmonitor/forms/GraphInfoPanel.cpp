/*
 * Builds a grid of three text boxes with their buttons and handles the clicks on them. Buttons are
 * wired through member function pointers, while clicks in the boxes come through one event filter,
 * because QLineEdit has no clicked signal. The texts live only in the boxes until
 * SpeedButton6Click hands them to the page.
 */
#include "GraphInfoPanel.h"
#include "airmonitor/forms/AirMonitorNames.h"

#include "AirMonitorPage.h"

#include "airmonitor/GraphDateText.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

GraphInfoPanel::GraphInfoPanel(AirMonitorPage &page, std::function<QString()> modelName,
                               QWidget *parent)
    : QWidget(parent), m_page(page), m_modelName(std::move(modelName))
{
    setObjectName(QStringLiteral("GraphInfoPanel"));
    // Passing this installs the grid as the panel's layout. It has to exist before the first
    // addBox or addButton, which fetch it with layout() and cast it.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    const QString fileNameHint = tr("ﾃﾞｰﾀ保存のためのﾌｧｲﾙ名を入力して下さい｡");
    const QString dateHint = tr("ｸﾘｯｸすると日付と時間が表示されます｡");
    m_edit3 =
        addBox(AirMonitorNames::UserMemo, tr("ﾕｰｻﾞｰﾒﾓ"), tr("ﾀﾞﾌﾞﾙｸﾘｯｸでﾃﾞｰﾀを消去します｡"), 0);
    m_edit4 = addBox(AirMonitorNames::DateTime, tr("日付・時間"), dateHint, 1);
    m_edit5 = addBox(AirMonitorNames::FileName, tr("ﾌｧｲﾙ名"), fileNameHint, 2);
    addButton(AirMonitorNames::UserMemoClear, tr("ﾕｰｻﾞｰﾒﾓ消去"), tr("ﾕｰｻﾞｰﾒﾓを消去します｡"), 0, 2,
              &GraphInfoPanel::SpeedButton18Click);
    addButton(AirMonitorNames::DateTimeTake, tr("日付・時間取得"), dateHint, 1, 2,
              &GraphInfoPanel::SpeedButton19Click);
    addButton(AirMonitorNames::FileNameClear, tr("ﾌｧｲﾙ名消去"), fileNameHint, 2, 2,
              &GraphInfoPanel::SpeedButton20Click);
    QToolButton *write = addButton(AirMonitorNames::ApplyToGraph, tr("書込み"),
                                   tr("設定したﾒﾓをｸﾞﾗﾌ内に書き込みます。"), 0, 3,
                                   &GraphInfoPanel::SpeedButton6Click);
    // addButton has already placed the button in one cell; adding it again moves it, now spanning
    // rows 0 to 2 of column 3.
    grid->addWidget(write, 0, 3, 3, 1);
    write->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

QLineEdit *GraphInfoPanel::addBox(const char *name, const QString &caption, const QString &hint,
                                  int row)
{
    auto *grid = static_cast<QGridLayout *>(layout());
    auto *box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(hint);
    box->setMinimumWidth(260);
    box->installEventFilter(this);
    grid->addWidget(new QLabel(caption, this), row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

QToolButton *GraphInfoPanel::addButton(const char *name, const QString &caption,
                                       const QString &hint, int row, int column,
                                       void (GraphInfoPanel::*handler)())
{
    auto *grid = static_cast<QGridLayout *>(layout());
    auto *button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setToolTip(hint);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    connect(button, &QToolButton::clicked, this, handler);
    grid->addWidget(button, row, column);
    return button;
}

bool GraphInfoPanel::eventFilter(QObject *watched, QEvent *event)
{
    // On m_edit4 a double click arrives as a press and then a double click: the press fills in the
    // date and this branch empties the box again. Returning true keeps QLineEdit from selecting a
    // word.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == m_edit3)
            Edit3DblClick();
        else if (watched == m_edit4)
            Edit4DblClick();
        else if (watched == m_edit5)
            Edit5DblClick();
        return true;
    }
    // The press is not consumed, so the box still takes the focus and places its cursor.
    if (event->type() == QEvent::MouseButtonPress && watched == m_edit4)
        Edit4Click();
    return QWidget::eventFilter(watched, event);
}

void GraphInfoPanel::setDateNow()
{
    // Start-up uses the short format and Edit4Click the long one, so the box's text has no single
    // format to parse.
    m_edit4->setText(graphDateText(QLocale::ShortFormat));
}

void GraphInfoPanel::Edit3DblClick()
{
    m_edit3->clear();
}

void GraphInfoPanel::Edit4Click()
{
    m_edit4->setText(graphDateText(QLocale::LongFormat));
}

void GraphInfoPanel::Edit4DblClick()
{
    m_edit4->clear();
}

void GraphInfoPanel::Edit5DblClick()
{
    m_edit5->clear();
}

void GraphInfoPanel::SpeedButton6Click()
{
    // Calling an empty std::function throws, so a missing modelName gives an empty text. The
    // arguments are all strings, and a swapped order would still compile: file name, date, memo.
    m_page.writeMemo(m_modelName ? m_modelName() : QString(), m_edit5->text(), m_edit4->text(),
                     m_edit3->text());
}

void GraphInfoPanel::SpeedButton18Click()
{
    m_edit3->clear();
    m_edit3->setFocus();
}

void GraphInfoPanel::SpeedButton19Click()
{
    // Shares the click's path, so button and box give the same long format.
    Edit4Click();
}

void GraphInfoPanel::SpeedButton20Click()
{
    m_edit5->clear();
    m_edit5->setFocus();
}
