#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The start-up caution window: shown over the disabled main window until the user confirms.
class TCaution1Form : public QDialog
{
    Q_OBJECT

public:
    // `mainWindow` is disabled while this window is shown and enabled again by "O K". The
    // window has no parent so that disabling the main window leaves it usable.
    TCaution1Form(QWidget *mainWindow, const QString &destination);

    QLabel *destinationLabel() const { return m_destination; }

signals:
    // "O K" was pressed: the main window may now be used.
    void acknowledged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate(const QString &destination);
    void FormShow();
    void BitBtn1Click();

    QWidget *m_mainWindow;
    QLabel *m_destination = nullptr;
    QPushButton *m_ok = nullptr;
};
