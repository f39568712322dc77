#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

// An indicator lamp: a round LED that is lit or dark.
class Lamp : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool status READ status WRITE setStatus NOTIFY statusChanged)

public:
    explicit Lamp(QWidget *parent = nullptr, QColor onColour = QColor(0, 230, 0));

    bool status() const { return m_status; }
    void setStatus(bool on);

    QSize sizeHint() const override { return {16, 16}; }

signals:
    void statusChanged(bool on);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_onColour;
    bool m_status = false;
};

// Paints a lamp into `rect`; shared by the lamp and the buttons that carry one.
void paintLamp(QPainter &painter, const QRectF &rect, const QColor &onColour, bool on);
