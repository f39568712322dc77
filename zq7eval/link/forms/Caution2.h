#pragma once

#include <QWidget>

class QLabel;

// The notice window of the LAN kits' connection: a small window without caption in the middle of
// the screen, with two lines the program sets before showing it (while connecting, and before
// the program ends on a network error).
class TCaution2Form : public QWidget
{
    Q_OBJECT

public:
    explicit TCaution2Form(QWidget *parent = nullptr);

    // Sets both lines and shows the window (not modal).
    void showNotice(const QString &first, const QString &second);
    QString firstLine() const;
    QString secondLine() const;

private:
    QLabel *m_first = nullptr;
    QLabel *m_second = nullptr;
};
