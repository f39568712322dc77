/*
 * Shows one picture file at a time in a tool window and copies it to the clipboard. The folder
 * button and a click on the picture area both end in ToolButton1Click(), which asks for a path and
 * passes it through loadPicture() to the PictureArea. The area holds the picture for the whole
 * window: copying reads it from there, and closing the window empties it through closeEvent() and
 * FormClose().
 */
#include "ImageView1.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Ui.h"
#include "widgets/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

const QString OpenPatterns = QStringLiteral("*.emf *.wmf *.bmp *.jpg");

QToolButton *toolButton(QToolBar *bar, const char *name, const QString &hint,
                        QStyle::StandardPixmap icon)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setIcon(bar->style()->standardIcon(icon));
    bar->addWidget(button);
    return button;
}

} // namespace

PictureArea::PictureArea(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Image1"));
    setToolTip(tr("ｽｸﾘｰﾝをｸﾘｯｸするとﾌｫﾙﾀﾞを開き、ｲﾒｰｼﾞﾃﾞｰﾀを選択する事が出来ます｡"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PictureArea::setPicture(const ShownPicture &picture)
{
    m_picture = picture;
    update();
}

// A picture larger than the area in either direction is shrunk to fit, then centred: 1000 x 500 in
// an area of 800 x 600 becomes 800 x 400 with its top at 100. One of 200 x 100 keeps its size.
// Without a picture the rectangle is empty.
QRectF PictureArea::pictureRect() const
{
    if (m_picture.isNull())
        return {};
    QSizeF size = m_picture.size();
    if (size.width() > width() || size.height() > height())
        size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    QRectF placed(QPointF(0, 0), size);
    placed.moveCenter(QRectF(rect()).center());
    return placed;
}

void PictureArea::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_picture.draw(painter, pictureRect());
}

void PictureArea::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing the button outside the area cancels the click, as with a push button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

TImageViewForm1::TImageViewForm1(const QWidget *owner)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint), m_owner(owner)
{
    setObjectName(QStringLiteral("TImageViewForm1"));
    setWindowTitle(tr("Air monitor image viewer"));
    setMinimumSize(446, 262);

    auto *bar = new QToolBar(this);
    ToolButton3 = toolButton(bar, "ToolButton3", tr("閉じる"), QStyle::SP_DialogCloseButton);
    bar->addSeparator();
    ToolButton1 = toolButton(bar, "ToolButton1", tr("ﾃﾞｰﾀﾌｫﾙﾀﾞを開く"), QStyle::SP_DirOpenIcon);
    ToolButton2 =
        toolButton(bar, "ToolButton2", tr("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ    Ctrl+C"), QStyle::SP_FileIcon);
    Image1 = new PictureArea(this);

    PopupMenu1 = new QMenu(this);
    CopytoclipBoard1 = PopupMenu1->addAction(tr("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ"));
    CopytoclipBoard1->setObjectName(QStringLiteral("CopytoclipBoard1"));
    CopytoclipBoard1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    CopytoclipBoard1->setShortcutContext(Qt::WindowShortcut);
    // The window itself must hold the action too, or Ctrl+C would not work while the popup menu is
    // closed.
    addAction(CopytoclipBoard1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(Image1, 1);

    connect(ToolButton1, &QToolButton::clicked, this, [this] { ToolButton1Click(); });
    connect(Image1, &PictureArea::clicked, this, [this] { ToolButton1Click(); });
    connect(ToolButton3, &QToolButton::clicked, this, [this] { ToolButton3Click(); });
    connect(ToolButton2, &QToolButton::clicked, this, [this] { CopytoclipBoard1Click(); });
    connect(CopytoclipBoard1, &QAction::triggered, this, [this] { CopytoclipBoard1Click(); });
}

void TImageViewForm1::open()
{
    // Size first, as centring depends on it. A viewer already open goes back to this size, with
    // its picture kept.
    resize(892, 525);
    if (m_owner)
        centreOnOwner(*this, *m_owner);
    show();
    raise();
}

void TImageViewForm1::ToolButton1Click()
{
    const QString path =
        Dialogs::askOpenFile({QString(), QCoreApplication::applicationDirPath(), QString(),
                              tr("Imagefiles (*.emf, *.wmf, *.bmp, *.jpg)"), OpenPatterns});
    if (path.isEmpty())
        return;
    show();
    setWindowTitle(QFileInfo(path).fileName());
    Ui::guarded([&] { loadPicture(path); });
}

void TImageViewForm1::loadPicture(const QString &path)
{
    // load() throws before setPicture() is reached, so an unreadable file leaves the shown picture
    // in place.
    Image1->setPicture(ShownPicture::load(path));
}

void TImageViewForm1::ToolButton3Click()
{
    close();
}

void TImageViewForm1::CopytoclipBoard1Click()
{
    // An empty viewer leaves the clipboard's present content alone.
    if (Image1->picture().isNull())
        return;
    QApplication::clipboard()->setMimeData(Image1->picture().toMimeData());
}

void TImageViewForm1::FormClose()
{
    // An empty picture replaces the old one, so the next opening starts blank.
    Image1->setPicture(ShownPicture());
}

void TImageViewForm1::closeEvent(QCloseEvent *event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void TImageViewForm1::contextMenuEvent(QContextMenuEvent *event)
{
    PopupMenu1->popup(event->globalPos());
}
