#pragma once

#include "pictures/ShownPicture.h"

#include <QWidget>

class QAction;
class QMenu;
class QToolButton;

// The picture area of the image viewer: the picture centred, scaled down in proportion when it
// is larger than the area, never scaled up. A click asks for a file.
class PictureArea : public QWidget
{
    Q_OBJECT

public:
    explicit PictureArea(QWidget *parent);

    void setPicture(const ShownPicture &picture);
    const ShownPicture &picture() const { return m_picture; }
    QRectF pictureRect() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ShownPicture m_picture;
};

// The image viewer: shows a saved EMF, WMF, BMP or JPEG picture again. It keeps its picture
// between openings until it is closed.
class TImageViewForm1 : public QWidget
{
    Q_OBJECT

public:
    // The viewer opens centred on `owner`; it is not the owner's child, so that the owner's
    // look-ups of its controls by name do not find the viewer's.
    explicit TImageViewForm1(const QWidget *owner);

    // The main window's "ｲﾒｰｼﾞﾋﾞｭｰｱ": the opening size, then shown beside the program.
    void open();

    // "ﾃﾞｰﾀﾌｫﾙﾀﾞを開く": asks for a picture file and shows it.
    void ToolButton1Click();
    // "閉じる": closes the viewer.
    void ToolButton3Click();
    // "ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ" (Ctrl+C): copies the shown picture.
    void CopytoclipBoard1Click();

    QToolButton *ToolButton1; // "ﾃﾞｰﾀﾌｫﾙﾀﾞを開く"
    QToolButton *ToolButton2; // "ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ    Ctrl+C"
    QToolButton *ToolButton3; // "閉じる"
    PictureArea *Image1;
    QMenu *PopupMenu1;
    QAction *CopytoclipBoard1;

protected:
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void FormClose();
    void loadPicture(const QString &path);

    const QWidget *m_owner;
};
