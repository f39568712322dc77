#pragma once

#include <QColor>
#include <QPushButton>

// A push button that carries a lamp beside its caption (the line-signal and command-mode
// buttons). The lamp is set by the program, not by clicking. An indicator-only button (the
// line-signal lamps) shows its hint on hover but takes no click, key or focus.
class LampButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    explicit LampButton(const QString &caption, QWidget *parent = nullptr,
                        QColor onColour = QColor(255, 60, 40));

    bool active() const { return m_active; }
    void setActive(bool on);
    void setIndicatorOnly(bool indicatorOnly);

    QSize sizeHint() const override;

signals:
    void activeChanged(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QColor m_onColour;
    bool m_active = false;
    bool m_indicatorOnly = false;
};
