/*
 * Provides the frame that the input and output board windows are built in. The constructor stacks
 * the heading row over the command panel, and a derived constructor then calls addPages() to put
 * its tabs between them and placeOnScreen() to size and centre the result. On showing, the ID
 * entry is loaded through the callback given at construction.
 */
#include "boards/forms/BoardWindow.h"

#include "boards/forms/CommunicationIdEntry.h"
#include "widgets/NumberField.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QLabel *headingLabel(const QString &text, int pointSize)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

BoardWindow::BoardWindow(ModuleLink &link, std::function<qint64()> mainId,
                         const QString &userIdCheckCode, const Texts &texts, QWidget *parent)
    : QWidget(parent, Qt::Window), m_link(link), m_mainId(std::move(mainId))
{
    setWindowTitle(texts.caption);
    // The entry must exist before buildHeadingRow() runs, because that method places its field and
    // display.
    m_idEntry = new CommunicationIdEntry(this);
    m_commandPanel = new SettingCommandPanel(link, userIdCheckCode, texts.hints);

    auto *closeButton = new QPushButton(tr("閉じる"));
    closeButton->setObjectName(QStringLiteral("CloseButton"));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto *bottomRow = new QHBoxLayout;
    bottomRow->addWidget(m_commandPanel, 1);
    bottomRow->addWidget(closeButton, 0, Qt::AlignBottom);

    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(buildHeadingRow(texts));
    m_layout->addLayout(bottomRow);
}

QWidget *BoardWindow::buildHeadingRow(const Texts &texts)
{
    auto *headings = new QVBoxLayout;
    headings->addWidget(headingLabel(tr("ZQ-7  8接点ボード"), 16));
    headings->addWidget(headingLabel(texts.heading, 13));

    auto *idGroup = new QGroupBox(texts.idGroupCaption);
    idGroup->setObjectName(QStringLiteral("IdGroup"));
    idGroup->setToolTip(tr("ZQ-7のシリアルナンバーを入力して下さい｡"));
    auto *grid = new QGridLayout(idGroup);
    grid->addWidget(m_idEntry->field(), 0, 0);
    grid->addWidget(m_idEntry->hexDisplay(), 0, 1);
    grid->addWidget(new QLabel(tr("（シリアルナンバー下８桁）")), 1, 0, Qt::AlignHCenter);
    grid->addWidget(new QLabel(tr("Hex値")), 1, 1, Qt::AlignHCenter);

    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addLayout(headings);
    rowLayout->addStretch(1);
    rowLayout->addWidget(idGroup);
    return row;
}

QTabWidget *BoardWindow::addPages()
{
    auto *pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("BoardPages"));
    pages->setTabPosition(QTabWidget::East);
    // Index 1 lies between the heading row at 0 and the bottom row, so this relies on the
    // constructor having added both. The stretch of 1 gives the pages the spare height.
    m_layout->insertWidget(1, pages, 1);
    return pages;
}

void BoardWindow::placeOnScreen(QSize clientSize)
{
    resize(clientSize);
    // rect() already has the new size here. On a free area of 1920 by 1040 at the origin, an 832
    // by 573 window moves to (959 - 415, 519 - 286), which is (544, 233).
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void BoardWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Loading then would overwrite an ID typed into this window.
    if (event->spontaneous())
        return;
    m_idEntry->load(m_mainId());
    m_commandPanel->commandSendButton()->setFocus();
}
