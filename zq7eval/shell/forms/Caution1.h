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

    // Esc and close requests are refused: only "O K" leaves this window.
    void reject() override;

signals:
    // The window is gone ("O K", or hidden by any other road): the main window may now be used.
    void acknowledged();

protected:
    void showEvent(QShowEvent *event) override;
    // However the window disappears, the main window is never left disabled behind it.
    void hideEvent(QHideEvent *event) override;

private:
    void FormCreate(const QString &destination);
    void FormShow();
    // "O K": closes the caution; the main window is usable again.
    void BitBtn1Click();

    QWidget *m_mainWindow;
    QLabel *m_destination = nullptr;
    QPushButton *m_ok = nullptr;
};
