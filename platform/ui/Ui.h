#pragma once

#include <QString>

#include <exception>
#include <functional>

// The one seam for user-facing effects that block or end the program. The program uses the
// default (message boxes, the system beep, leaving the event loop); tests install a Handler that
// records what the user would have seen.
namespace Ui {

class Handler
{
public:
    virtual ~Handler() = default;
    virtual void beep() = 0;
    virtual void message(const QString &text) = 0;  // plain notice box with an OK button
    virtual void error(const QString &text) = 0;    // the standard error box
    virtual bool question(const QString &text) = 0; // Yes / No box; true for Yes
    virtual void endApplication(int exitCode) = 0;  // "the application ends"
};

// Installs a handler (nullptr restores the default). The caller keeps ownership.
void setHandler(Handler *handler);

void beep();
void message(const QString &text);
// Warning: the exclamation beep, then a message box with the fixed text.
void warn(const QString &text);
// A question the user answers with Yes or No (No is the default button); true for Yes.
bool question(const QString &text);
// The standard error box with the error's own message; the program goes on.
void showError(const QString &text);
// A fatal error: beep, message, then the application ends. Callers return right after it.
void fatal(const QString &text);
// Ends the application at once, without a message (the close-time steps do not run).
void endApplication(int exitCode = 0);
// True once the application has been told to end; later events must not start new work.
bool ending();

// Runs one event handler's body and turns an escaping exception into the standard error box.
void guarded(const std::function<void()> &body);

} // namespace Ui
