/*
 * Forwards user-facing effects to the handler in `current`, which is the Qt one until setHandler()
 * installs another. fatal() and endApplication() share `endingFlag`: the first of them to run sets
 * it, and later calls return at once until setHandler() clears it.
 */
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QMessageBox>

namespace Ui {
namespace {

class DefaultHandler : public Handler
{
public:
    void beep() override { QApplication::beep(); }
    void message(const QString &text) override
    {
        QMessageBox::information(QApplication::activeWindow(), QApplication::applicationName(),
                                 text);
    }
    void error(const QString &text) override
    {
        QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), text);
    }
    bool question(const QString &text) override
    {
        return QMessageBox::question(QApplication::activeWindow(), QApplication::applicationName(),
                                     text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    }
    // exit() only tells the event loop to return, so the calling code runs on and must return by
    // itself.
    void endApplication(int exitCode) override { QCoreApplication::exit(exitCode); }
};

DefaultHandler defaultHandler;
Handler *current = &defaultHandler;
bool endingFlag = false;

} // namespace

void setHandler(Handler *handler)
{
    // Only the pointer is kept, so an installed handler must live until it is replaced.
    current = handler ? handler : &defaultHandler;
    endingFlag = false;
}

void beep()
{
    current->beep();
}

void message(const QString &text)
{
    current->message(text);
}

void warn(const QString &text)
{
    current->beep();
    current->message(text);
}

bool question(const QString &text)
{
    return current->question(text);
}

void showError(const QString &text)
{
    current->error(text);
}

void fatal(const QString &text)
{
    if (endingFlag)
        return;
    // Set before the message, because a message box runs its own event loop: an event handled
    // there may call fatal() again or ask ending().
    endingFlag = true;
    warn(text);
    current->endApplication(1);
}

void endApplication(int exitCode)
{
    if (endingFlag)
        return;
    endingFlag = true;
    current->endApplication(exitCode);
}

bool ending()
{
    return endingFlag;
}

void guarded(const std::function<void()> &body)
{
    // Exceptions not derived from std::exception pass through to the caller.
    try {
        body();
    } catch (const std::exception &e) {
        showError(QString::fromLocal8Bit(e.what()));
    }
}

} // namespace Ui
