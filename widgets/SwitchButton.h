#pragma once

#include <QPushButton>

// A two-state button with its own caption for each state (Start / Stop buttons and the like).
// statusChanged fires on every change, whether the user clicked or the program switched it.
class SwitchButton : public QPushButton
{
    Q_OBJECT

public:
    SwitchButton(const QString &captionOff, const QString &captionOn, QWidget *parent = nullptr);

    bool status() const { return isChecked(); }
    void setStatus(bool on) { setChecked(on); }

signals:
    void statusChanged(bool on);

private:
    void showCaption(bool on);

    QString m_captionOff;
    QString m_captionOn;
};
