// Drives a real program from inside, as a user at the screen would, for tests that run an
// installed executable: loaded through QT_QPA_GENERIC_PLUGINS=zq7driver, it follows the steps in
// ZQ7_DRIVE ("click:<objectName>" presses a button once it is enabled, "quit" reports the
// application's display name and ends the program),
// answers every message box with its default button, records the folders the program asks the
// desktop to open, and prints what it saw on standard output, one line each:
//   window:<title>   box:<title>:<text>   open:<path>   app:<display name>
#include <QApplication>
#include <QDesktopServices>
#include <QGenericPlugin>
#include <QMessageBox>
#include <QPushButton>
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
        if (QMessageBox *box = visibleMessageBox()) {
            report(QStringLiteral("box:%1:%2").arg(box->windowTitle(), box->text()));
            box->done(QMessageBox::Ok);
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

    static QMessageBox *visibleMessageBox()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible())
                return box;
        }
        return nullptr;
    }

    static QPushButton *enabledButton(const QString &name)
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *button = window->findChild<QPushButton *>(name);
            if (button && button->isVisible() && button->isEnabled())
                return button;
        }
        return nullptr;
    }

    // The click runs after this poll has returned: a click may open a message box, and the poll
    // timer does not fire again inside its own slot.
    void takeStep()
    {
        const QString step = m_steps.first();
        if (step == QLatin1String("quit")) {
            m_steps.removeFirst();
            report(QStringLiteral("app:") + QGuiApplication::applicationDisplayName());
            QCoreApplication::exit(0);
        } else if (QPushButton *button = enabledButton(step.section(QLatin1Char(':'), 1))) {
            m_steps.removeFirst();
            QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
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
