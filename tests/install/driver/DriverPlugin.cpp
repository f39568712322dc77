// Drives a real program from inside, as a user at the screen would, for tests that run an
// installed executable: loaded through QT_QPA_GENERIC_PLUGINS=zq7driver, it follows the steps in
// ZQ7_DRIVE ("click:<objectName>" presses a button once it is enabled, "trigger:<objectName>"
// chooses a menu item once it is enabled, "quit" reports the application's display name and
// ends the program),
// answers every message box with its default button, reads every file dialog and cancels it,
// records the folders the program asks the desktop to open, and prints what it saw on standard
// output, one line each:
//   window:<title>   box:<title>:<text>   open:<path>   app:<display name>
//   filedialog:<title>, then label:<text> and button:<text> for each of its visible labels and
//   buttons
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGenericPlugin>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace {

void report(const QString &line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

class Driver : public QObject
{
    Q_OBJECT

public:
    Driver()
    {
        m_steps = qEnvironmentVariable("ZQ7_DRIVE").split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
        connect(&m_timer, &QTimer::timeout, this, &Driver::poll);
        m_timer.start(50);
    }
    ~Driver() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

public slots:
    void open(const QUrl &url) { report(QStringLiteral("open:") + url.toLocalFile()); }

private:
    void poll()
    {
        if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
            return;
        reportWindows();
        if (auto *box = visibleWindow<QMessageBox>()) {
            report(QStringLiteral("box:%1:%2").arg(box->windowTitle(), box->text()));
            box->done(QMessageBox::Ok);
            return;
        }
        if (QFileDialog *dialog = visibleWindow<QFileDialog>()) {
            reportFileDialog(*dialog);
            dialog->reject();
            return;
        }
        if (!m_steps.isEmpty())
            takeStep();
    }

    void reportWindows()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && !qobject_cast<QMessageBox *>(window) &&
                !m_seen.contains(window)) {
                m_seen << window;
                report(QStringLiteral("window:") + window->windowTitle());
            }
        }
    }

    template <typename Window> static Window *visibleWindow()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<Window *>(window); found && found->isVisible())
                return found;
        }
        return nullptr;
    }

    // The texts a user reads in the dialog, Qt's own included: the caption, the field labels
    // and the buttons that carry a text (the tool buttons show only icons).
    static void reportFileDialog(const QFileDialog &dialog)
    {
        report(QStringLiteral("filedialog:") + dialog.windowTitle());
        for (const QLabel *label : dialog.findChildren<QLabel *>()) {
            if (label->isVisible() && !label->text().isEmpty())
                report(QStringLiteral("label:") + label->text());
        }
        for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
            if (button->isVisible() && !button->text().isEmpty())
                report(QStringLiteral("button:") + button->text());
        }
    }

    static QAbstractButton *enabledButton(const QString &name)
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *button = window->findChild<QAbstractButton *>(name);
            if (button && button->isVisible() && button->isEnabled())
                return button;
        }
        return nullptr;
    }

    static QAction *enabledAction(const QString &name)
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *action = window->findChild<QAction *>(name);
            if (action && action->isEnabled())
                return action;
        }
        return nullptr;
    }

    // The click runs after this poll has returned: a click may open a message box, and the poll
    // timer does not fire again inside its own slot.
    void takeStep()
    {
        const QString step = m_steps.first();
        const QString kind = step.section(QLatin1Char(':'), 0, 0);
        const QString name = step.section(QLatin1Char(':'), 1);
        if (step == QLatin1String("quit")) {
            m_steps.removeFirst();
            report(QStringLiteral("app:") + QGuiApplication::applicationDisplayName());
            QCoreApplication::exit(0);
        } else if (kind == QLatin1String("trigger")) {
            if (QAction *action = enabledAction(name)) {
                m_steps.removeFirst();
                QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
            }
        } else if (QAbstractButton *button = enabledButton(name)) {
            m_steps.removeFirst();
            QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
        }
    }

    QStringList m_steps;
    QList<QWidget *> m_seen;
    QTimer m_timer;
};

class DriverPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "driver.json")

public:
    QObject *create(const QString &, const QString &) override { return new Driver; }
};

} // namespace

#include "DriverPlugin.moc"
