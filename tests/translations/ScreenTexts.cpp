/*
 * Walks a window's widget tree and gathers the texts found there as ScreenText entries, and offers
 * the helpers that name a window or control and recognise Japanese script. screenTexts() runs one
 * short-lived Collector: it takes the window itself first, then the descendants that ownWidget()
 * accepts. A widget's general texts are read before those of its particular class, and all go
 * through add(), which drops blanks and repeats. The widgets are read as they stand, so a text set
 * later is missed until the window is collected again.
 */
#include "ScreenTexts.h"

#include "airmonitor/forms/ChartView.h"
#include "console/forms/ConsoleScreen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTextEdit>

namespace {

class Collector
{
public:
    explicit Collector(const QWidget &window) : m_window(window), m_name(windowName(window)) {}

    QList<ScreenText> collect()
    {
        addWidget(m_window);
        // findChildren() searches the whole tree below the window but leaves out the window
        // itself, hence the separate call before the loop. It also returns hidden widgets and
        // those of child windows; the latter are dropped by ownWidget().
        for (const QWidget *widget : m_window.findChildren<QWidget *>()) {
            if (ownWidget(m_window, *widget))
                addWidget(*widget);
        }
        return m_texts;
    }

private:
    // The blank test works on a trimmed copy, while the text is kept with its outer spaces, so "
    // OK " is recorded as " OK ".
    void add(const QString &control, const char *kind, const QString &text)
    {
        if (text.trimmed().isEmpty())
            return;
        const ScreenText found{m_name, control, QString::fromLatin1(kind), text};
        // Equality covers all four fields. Two unnamed labels under the same parent with the same
        // text share one path and so give one entry, while the same text as caption and as tooltip
        // gives two.
        if (!m_texts.contains(found))
            m_texts << found;
    }

    void addWidget(const QWidget &widget)
    {
        const QString control = controlPath(m_window, widget);
        // A menu is a window to Qt as well; its title is recorded as "menu title" in addOwnTexts()
        // instead.
        if (widget.isWindow() && !qobject_cast<const QMenu *>(&widget))
            add(control, "window title", widget.windowTitle());
        add(control, "tooltip", widget.toolTip());
        add(control, "status tip", widget.statusTip());
        add(control, "what's this", widget.whatsThis());
        addOwnTexts(widget, control);
    }

    // The tests are separate ifs, not an else chain, because one widget can match several: a
    // QSpinBox gives its special value as a QAbstractSpinBox and then its prefix and suffix.
    void addOwnTexts(const QWidget &widget, const QString &control)
    {
        if (const auto *button = qobject_cast<const QAbstractButton *>(&widget))
            add(control, "caption", button->text());
        if (const auto *label = qobject_cast<const QLabel *>(&widget))
            add(control, "label", label->text());
        if (const auto *group = qobject_cast<const QGroupBox *>(&widget))
            add(control, "group title", group->title());
        if (const auto *edit = qobject_cast<const QLineEdit *>(&widget))
            add(control, "placeholder", edit->placeholderText());
        if (const auto *edit = qobject_cast<const QPlainTextEdit *>(&widget))
            add(control, "placeholder", edit->placeholderText());
        if (const auto *edit = qobject_cast<const QTextEdit *>(&widget))
            add(control, "placeholder", edit->placeholderText());
        if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(&widget))
            add(control, "special value", spin->specialValueText());
        if (const auto *spin = qobject_cast<const QSpinBox *>(&widget)) {
            add(control, "prefix", spin->prefix());
            add(control, "suffix", spin->suffix());
        }
        if (const auto *combo = qobject_cast<const QComboBox *>(&widget))
            addComboItems(*combo, control);
        if (const auto *tabs = qobject_cast<const QTabBar *>(&widget))
            addTabs(*tabs, control);
        if (const auto *view = qobject_cast<const QAbstractItemView *>(&widget))
            addHeaders(*view, control);
        if (const auto *bar = qobject_cast<const QStatusBar *>(&widget))
            add(control, "status message", bar->currentMessage());
        if (const auto *menu = qobject_cast<const QMenu *>(&widget)) {
            add(control, "menu title", menu->title());
            addActions(widget.actions(), control);
        }
        // These are the other two places where Qt itself shows a widget's actions to the user.
        // Actions attached to a widget in another way are not listed.
        if (qobject_cast<const QMenuBar *>(&widget) ||
            widget.contextMenuPolicy() == Qt::ActionsContextMenu)
            addActions(widget.actions(), control);
        if (const auto *chart = qobject_cast<const ChartView *>(&widget))
            addChart(chart->model(), control);
        // The module speaks ASCII: Japanese on the console is a notice of the program's own.
        if (const auto *console = qobject_cast<const ConsoleScreen *>(&widget)) {
            for (const QString &line : console->shownText().split(QLatin1Char('\n')))
                add(control, "console line", line);
        }
    }

    // The items of a list the user types into are the user's own (the console's history).
    void addComboItems(const QComboBox &combo, const QString &control)
    {
        if (combo.isEditable()) {
            add(control, "placeholder", combo.placeholderText());
            return;
        }
        for (int i = 0; i < combo.count(); ++i)
            add(control, "list item", combo.itemText(i));
    }

    void addTabs(const QTabBar &tabs, const QString &control)
    {
        for (int i = 0; i < tabs.count(); ++i) {
            add(control, "tab", tabs.tabText(i));
            add(control, "tab tooltip", tabs.tabToolTip(i));
        }
    }

    // The counts are those of the model's top level. A header without text comes back as an empty
    // string, which add() drops.
    void addHeaders(const QAbstractItemView &view, const QString &control)
    {
        const QAbstractItemModel *model = view.model();
        if (!model)
            return;
        for (int c = 0; c < model->columnCount(); ++c)
            add(control, "column header", model->headerData(c, Qt::Horizontal).toString());
        for (int r = 0; r < model->rowCount(); ++r)
            add(control, "row header", model->headerData(r, Qt::Vertical).toString());
    }

    // A submenu's entries are not followed from here: the submenu is a QMenu of its own and is
    // visited by collect() when it lies in the window's tree.
    void addActions(const QList<QAction *> &actions, const QString &control)
    {
        for (const QAction *action : actions) {
            if (action->isSeparator())
                continue;
            // The action is appended to the path of the widget that shows it, for example
            // "PopupMenu1 (QMenu) / Copy1 (QAction)". Without an objectName its text stands in, so
            // unnamed entries stay distinguishable.
            const QString item =
                control + QStringLiteral(" / ") +
                (action->objectName().isEmpty() ? action->text() : action->objectName()) +
                QStringLiteral(" (QAction)");
            add(item, "menu item", action->text());
            // An action without a tooltip of its own answers with its text less the mnemonic:
            // "&Save" gives "Save", equal to the right-hand side, and is not recorded a second
            // time.
            if (action->toolTip() != QString(action->text()).remove(QLatin1Char('&')))
                add(item, "menu item tooltip", action->toolTip());
            add(item, "menu item status tip", action->statusTip());
        }
    }

    void addChart(const ChartModel &model, const QString &control)
    {
        for (const QString &line : model.titleLines())
            add(control, "chart title", line);
        add(control, "left axis caption", model.leftAxis().title);
        add(control, "bottom axis caption", model.bottomAxis().title);
    }

    const QWidget &m_window;
    QString m_name;
    QList<ScreenText> m_texts;
};

} // namespace

QList<ScreenText> screenTexts(const QWidget &window)
{
    return Collector(window).collect();
}

QString controlPath(const QWidget &window, const QWidget &widget)
{
    QStringList names;
    // The climb stops below the window, so the window's own name is not in the path. An unnamed
    // label in TabSheet4 becomes "TabSheet4 (QLabel)".
    for (const QWidget *w = &widget; w && w != &window; w = w->parentWidget()) {
        if (!w->objectName().isEmpty())
            names.prepend(w->objectName());
    }
    if (&widget == &window)
        names << QStringLiteral("(window)");
    return names.join(QLatin1Char('/')) + QStringLiteral(" (") +
           QString::fromLatin1(widget.metaObject()->className()) + QLatin1Char(')');
}

QString windowName(const QWidget &window)
{
    return QString::fromLatin1(window.metaObject()->className());
}

bool ownWidget(const QWidget &window, const QWidget &widget)
{
    // window() gives the nearest ancestor that is a window, or the widget itself if it is one. A
    // button in a child dialog yields the dialog and is refused; a widget inside a menu yields the
    // menu and is accepted.
    const QWidget *own = widget.window();
    return own == &window || qobject_cast<const QMenu *>(own);
}

bool isJapanese(QChar c)
{
    // The test looks at one UTF-16 unit. U+3042 falls in the first range and U+FF71 in the last,
    // while 'A' (0x41) is in none; a full-width U+FF21 counts too.
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x31F0 && u <= 0x31FF) ||
           (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF) ||
           (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

bool containsJapanese(const QString &text)
{
    // One matching character is enough, so mixed text counts; an empty text gives false.
    return std::any_of(text.begin(), text.end(), isJapanese);
}
