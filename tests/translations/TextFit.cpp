/*
 * Compares the pixels the texts of a shown window need with the pixels their controls leave for
 * them. Measurer::measure() picks the visible widgets, measureWidget() chooses a method by class,
 * and that method works out the needed size from the font and the text's rectangle from the style
 * or from the control's own painting. add() then cuts the rectangle down to what inView() finds
 * unclipped and stores a TextFit; captions on vertical tabs are stored directly. The window must
 * be shown and laid out first, because the results rest on current geometry, fonts and style.
 */
#include "TextFit.h"

#include "ScreenTexts.h"
#include "widgets/LampButton.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>

namespace {

// Blanks at the far end of a text that starts at one side are never seen, clipped or not; a
// centred text loses both ends alike.
QString seenPart(const QString &line, Qt::Alignment alignment)
{
    qsizetype first = 0;
    qsizetype end = line.size();
    // A centred alignment has neither flag set, so the line comes back whole. With AlignLeft "Port
    // " becomes "Port", and a line of blanks becomes empty and needs no room.
    if (alignment & Qt::AlignLeft) {
        while (end > 0 && line[end - 1].isSpace())
            --end;
    } else if (alignment & Qt::AlignRight) {
        while (first < end && line[first].isSpace())
            ++first;
    }
    return line.mid(first, end - first);
}

// The text is split first because horizontalAdvance() measures a single run: "Start\nall" needs
// the width of its wider line, not the sum of both. With mnemonics set, the '&' marks are taken
// out before measuring, as they are not drawn. The default alignment counts blanks at both ends.
int widestLine(const QFont &font, const QString &text, bool mnemonics,
               Qt::Alignment alignment = Qt::AlignCenter)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString shown = seenPart(mnemonics ? withoutMnemonics(line) : line, alignment);
        widest = std::max(widest, metrics.horizontalAdvance(shown));
    }
    return widest;
}

// The part of `local` (in the widget's coordinates) that the widget and its ancestors leave in
// view. A scroll area's viewport ends the search: the user scrolls its contents into view.
QRect inView(const QWidget &widget, const QRect &local)
{
    QRect shown = local.intersected(widget.rect());
    QPoint offset;
    // The loop ends at the window, after clipping against the window's own rectangle, so what
    // reaches past its edge is lost as well.
    for (const QWidget *w = &widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        const auto *area = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget());
        // The viewport is compared before its rectangle is applied. Clipping to it would report
        // contents as cut off that the user can scroll to.
        if (area && area->viewport() == parent)
            break;
        // offset is the widget's position within the parent reached so far, so shifting the
        // parent's rectangle by -offset puts it in the widget's coordinates. A 100 px wide widget
        // at x = 60 in a 120 px wide parent sees the parent from -60 to 59 and keeps 60 px.
        offset += w->pos();
        shown = shown.intersected(parent->rect().translated(-offset));
    }
    return shown;
}

class Measurer
{
public:
    explicit Measurer(const QWidget &window)
        : m_window(window), m_class(QString::fromLatin1(window.metaObject()->className()))
    {
    }

    QList<TextFit> measure()
    {
        for (const QWidget *widget : m_window.findChildren<QWidget *>()) {
            // isVisible() is true only if the ancestors are shown too, so pages behind the current
            // tab are left out, and a window not yet shown gives an empty list. ownWidget() lets
            // menus through, hence the extra test for them.
            if (widget->isVisible() && ownWidget(m_window, *widget) && !insideMenu(*widget))
                measureWidget(*widget);
        }
        return m_fits;
    }

private:
    // The climb starts at the widget itself, so a menu counts as inside a menu, as do the widgets
    // embedded in one.
    static bool insideMenu(const QWidget &widget)
    {
        for (const QWidget *w = &widget; w; w = w->parentWidget()) {
            if (qobject_cast<const QMenu *>(w))
                return true;
        }
        return false;
    }

    // room is in the widget's own coordinates. For wrapped text the height is compared, otherwise
    // the width, and needed must be given in the same direction. A control wholly beyond the
    // window's edge has 0 available.
    void add(const QWidget &widget, const QString &control, const QString &text, int needed,
             const QRect &room, bool wrapped = false)
    {
        const QRect shown = inView(widget, room);
        const int available = wrapped ? shown.height() : shown.width();
        m_fits << TextFit{m_class, control, text, needed, std::max(available, 0), wrapped};
    }

    // The first match wins, so a widget is measured in one way. LampButton has to come before the
    // stock button classes, or a match there would measure it by the style's contents rectangle
    // instead of by its own painting.
    void measureWidget(const QWidget &widget)
    {
        if (const auto *lamp = qobject_cast<const LampButton *>(&widget))
            measureLampButton(*lamp);
        else if (const auto *push = qobject_cast<const QPushButton *>(&widget))
            measurePushButton(*push);
        else if (const auto *box = qobject_cast<const QCheckBox *>(&widget))
            measureIndicatorButton(*box, QStyle::SE_CheckBoxContents);
        else if (const auto *radio = qobject_cast<const QRadioButton *>(&widget))
            measureIndicatorButton(*radio, QStyle::SE_RadioButtonContents);
        else if (const auto *tool = qobject_cast<const QToolButton *>(&widget))
            measureToolButton(*tool);
        else if (const auto *label = qobject_cast<const QLabel *>(&widget))
            measureLabel(*label);
        else if (const auto *tabs = qobject_cast<const QTabBar *>(&widget))
            measureTabs(*tabs);
        else if (const auto *group = qobject_cast<const QGroupBox *>(&widget))
            measureGroupTitle(*group);
    }

    // The lamp button paints its caption itself, centred right of the lamp (LampButton.cpp:
    // 6 px margin, 10 px lamp, 2 px gap, 2 px at the right).
    void measureLampButton(const LampButton &button)
    {
        if (button.text().isEmpty())
            return;
        // The left inset is 6 + 10 + 2 = 18 px; a button 100 px wide leaves 100 - 18 - 2 = 80 px
        // for the caption.
        add(button, controlPath(m_window, button), button.text(),
            widestLine(button.font(), button.text(), true), button.rect().adjusted(18, 0, -2, 0));
    }

    // initFrom() takes over the widget's rectangle, state and font metrics; text and icon are not
    // part of it and are set by hand. Flags particular to push buttons are added by
    // measurePushButton().
    static QStyleOptionButton buttonOption(const QAbstractButton &button)
    {
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        option.icon = button.icon();
        option.iconSize = button.iconSize();
        return option;
    }

    // The style draws an icon at the left of the contents and the text 4 px after it.
    static QRect afterIcon(QRect room, const QStyleOptionButton &option)
    {
        // A 16 px icon takes 16 + 4 = 20 px off the left. The size is used only when there is an
        // icon, since iconSize is set without one too.
        if (!option.icon.isNull())
            room.setLeft(room.left() + option.iconSize.width() + 4);
        return room;
    }

    void measurePushButton(const QPushButton &button)
    {
        if (button.text().isEmpty())
            return;
        // The features have to match the real button before the style is asked, because the
        // contents rectangle may depend on them: a default button, for instance, can lose room to
        // its frame.
        QStyleOptionButton option = buttonOption(button);
        if (button.isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (button.menu())
            option.features |= QStyleOptionButton::HasMenu;
        if (button.autoDefault() || button.isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        QRect room = afterIcon(
            button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button),
            option);
        // The menu arrow is drawn at the right, so its width comes off that side of the contents
        // rectangle.
        if (button.menu())
            room.setRight(room.right() - button.style()->pixelMetric(QStyle::PM_MenuButtonIndicator,
                                                                     &option, &button));
        add(button, controlPath(m_window, button), button.text(),
            widestLine(button.font(), button.text(), true), room);
    }

    // Serves check boxes and radio buttons, which differ here in the style element that gives the
    // room beside the indicator. The text starts at the left, so blanks at its end do not count.
    void measureIndicatorButton(const QAbstractButton &button, QStyle::SubElement contents)
    {
        if (button.text().isEmpty())
            return;
        const QStyleOptionButton option = buttonOption(button);
        const QRect room =
            afterIcon(button.style()->subElementRect(contents, &option, &button), option);
        add(button, controlPath(m_window, button), button.text(),
            widestLine(button.font(), button.text(), true, Qt::AlignLeft), room);
    }

    void measureToolButton(const QToolButton &button)
    {
        Qt::ToolButtonStyle look = button.toolButtonStyle();
        QStyleOptionToolButton option;
        option.initFrom(&button);
        // ToolButtonFollowStyle is no look of its own; the style's hint replaces it before the
        // look is used to decide whether and where text appears.
        if (look == Qt::ToolButtonFollowStyle)
            look = Qt::ToolButtonStyle(
                button.style()->styleHint(QStyle::SH_ToolButtonStyle, &option, &button));
        // An icon-only button that has no icon shows its text after all, so it is still measured.
        const bool textShown = look != Qt::ToolButtonIconOnly || button.icon().isNull();
        if (button.text().isEmpty() || !textShown)
            return;
        option.text = button.text();
        option.icon = button.icon();
        option.iconSize = button.iconSize();
        option.toolButtonStyle = look;
        option.subControls = QStyle::SC_ToolButton;
        // With a separate menu part in the option, the style can leave that part out of the
        // rectangle it returns for SC_ToolButton.
        if (button.popupMode() == QToolButton::MenuButtonPopup)
            option.subControls |= QStyle::SC_ToolButtonMenu;
        QRect room = button.style()->subControlRect(QStyle::CC_ToolButton, &option,
                                                    QStyle::SC_ToolButton, &button);
        const int frame =
            button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
        room.adjust(frame, frame, -frame, -frame);
        // Only text beside the icon loses width to it; text under the icon has the whole width
        // inside the frame.
        if (look == Qt::ToolButtonTextBesideIcon && !button.icon().isNull())
            room.setLeft(room.left() + option.iconSize.width() + 4);
        add(button, controlPath(m_window, button), button.text(),
            widestLine(button.font(), button.text(), true), room);
    }

    void measureLabel(const QLabel &label)
    {
        // A label holding a pixmap shows the picture, not a text.
        if (label.text().isEmpty() || !label.pixmap().isNull())
            return;
        // The same choice QLabel makes: AutoText is treated as rich when it looks like markup. The
        // tags must not be measured, so "<b>On</b>" is measured as "On", while the entry keeps the
        // label's original text.
        const bool rich = label.textFormat() == Qt::RichText ||
                          (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
        QString text = label.text();
        if (rich) {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
        QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(),
                                                   -label.margin());
        int indent = label.indent();
        // A negative indent means QLabel works it out itself: with a frame it is half the width of
        // an 'x' less the margin, so an 'x' of 6 px and no margin give 3 px. Without a frame there
        // is none.
        if (indent < 0 && label.frameWidth() > 0)
            indent =
                QFontMetrics(label.font()).horizontalAdvance(QLatin1Char('x')) / 2 - label.margin();
        // The indent applies at the edge the text is aligned to; horizontally centred text keeps
        // the full width.
        if (indent > 0) {
            if (label.alignment() & Qt::AlignLeft)
                room.setLeft(room.left() + indent);
            else if (label.alignment() & Qt::AlignRight)
                room.setRight(room.right() - indent);
        }
        const QString control = controlPath(m_window, label);
        if (label.wordWrap()) {
            // The lines the words wrap into, down to the last line's baseline: below it only
            // the font's descent and leading, which no glyph of ours reaches, may be cut.
            const QFontMetrics metrics(label.font());
            // The width is the label's own and the height practically unbounded, so the result
            // shows how tall the text wants to be, not how tall the label is.
            const QRect wrapped = metrics.boundingRect(
                QRect(0, 0, room.width(), 100000), int(label.alignment()) | Qt::TextWordWrap, text);
            // The leading is added back because the last line carries none. A height of 47 with
            // leading 1 and line spacing 16 gives 48 / 16 = 3 lines; with an ascent of 12 the need
            // is 2 * 16 + 12 = 44 px. The inner max() prevents a division by zero.
            const int lines = std::max(1, (wrapped.height() + metrics.leading()) /
                                              std::max(1, metrics.lineSpacing()));
            add(label, control, label.text(),
                (lines - 1) * metrics.lineSpacing() + metrics.ascent(), room, true);
            return;
        }
        // A label shows '&' as it stands unless it has a buddy to carry the shortcut.
        add(label, control, label.text(),
            widestLine(label.font(), text, label.buddy(),
                       QStyle::visualAlignment(label.layoutDirection(), label.alignment())),
            room);
    }

    // Gives one entry per visible tab with a caption. The tabs of a bar share its control path and
    // are told apart by their text.
    void measureTabs(const QTabBar &tabs)
    {
        const QString control = controlPath(m_window, tabs);
        for (int i = 0; i < tabs.count(); ++i) {
            if (tabs.tabText(i).isEmpty() || !tabs.isTabVisible(i))
                continue;
            const int needed = widestLine(tabs.font(), tabs.tabText(i), true);
            if (verticalTabs(tabs)) {
                // Bypasses add(), which would take the width of the rectangle in view: here the
                // room runs along the tab's height and verticalTabRoom() has already clipped it.
                // wrapped stays false because the needed figure is still a line's width.
                m_fits << TextFit{m_class, control, tabs.tabText(i), needed,
                                  verticalTabRoom(tabs, i)};
                continue;
            }
            add(tabs, control, tabs.tabText(i), needed, tabTextRect(tabs, i));
        }
    }

    static bool verticalTabs(const QTabBar &tabs)
    {
        switch (tabs.shape()) {
        case QTabBar::RoundedWest:
        case QTabBar::RoundedEast:
        case QTabBar::TriangularWest:
        case QTabBar::TriangularEast:
            return true;
        default:
            return false;
        }
    }

    // A tab on the side runs its caption down the tab: the style gives the text's room turned
    // to lie flat, the padding it leaves is taken off the part of the tab in view.
    static int verticalTabRoom(const QTabBar &tabs, int index)
    {
        const QRect tab = tabs.tabRect(index);
        // The padding comes from the whole tab, before clipping. A tab 80 px high with 60 px for
        // text has 20 px of padding; if 50 px of it are in view, 30 px remain for the caption.
        const int padding = tab.height() - tabTextRect(tabs, index).width();
        return std::max(0, inView(tabs, tab).height() - padding);
    }

    // The options dialog draws its tabs itself: the caption from 4 px inside the tab's left
    // edge, unclipped, until the next tab is painted over it (OptionBox.cpp).
    static bool ownerDrawn(const QTabBar &tabs)
    {
        // A tab bar standing alone has no QTabWidget as parent, which gives null and therefore
        // false. inherits() compares class names, so the dialog's header is not needed here.
        const auto *pages = qobject_cast<const QTabWidget *>(tabs.parentWidget());
        return pages && pages->objectName() == QLatin1String("PageControl1") &&
               tabs.window()->inherits("TOptionBoxForm");
    }

    // The rectangle is in the tab bar's coordinates, as inView() expects. For vertical shapes the
    // style's rectangle lies flat, so its width is the length available along the tab.
    static QRect tabTextRect(const QTabBar &tabs, int index)
    {
        if (ownerDrawn(tabs))
            return tabs.tabRect(index).adjusted(4, 0, 0, 0);
        QStyleOptionTab option;
        option.initFrom(&tabs);
        option.rect = tabs.tabRect(index);
        option.text = tabs.tabText(index);
        option.icon = tabs.tabIcon(index);
        option.iconSize = tabs.iconSize();
        option.shape = tabs.shape();
        option.documentMode = tabs.documentMode();
        // Widgets placed on a tab, such as a close button, take room from the caption; the style
        // learns of them through these sizes.
        if (const QWidget *left = tabs.tabButton(index, QTabBar::LeftSide))
            option.leftButtonSize = left->size();
        if (const QWidget *right = tabs.tabButton(index, QTabBar::RightSide))
            option.rightButtonSize = right->size();
        return tabs.style()->subElementRect(QStyle::SE_TabBarTabText, &option, &tabs);
    }

    // The style places the title and sizes its rectangle; what lies outside the box is cut off.
    void measureGroupTitle(const QGroupBox &group)
    {
        if (group.title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(&group);
        option.text = group.title();
        option.lineWidth = 1;
        option.textAlignment = group.alignment();
        // The style places the label in relation to the other parts, so the check box has to be
        // named when there is one; its indicator pushes the title aside.
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group.isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (group.isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect title = group.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                          QStyle::SC_GroupBoxLabel, &group);
        // visualAlignment() mirrors left and right for right-to-left layouts, so seenPart() drops
        // the blanks at the end that really is the far one. add() then clips a title reaching past
        // the box.
        add(group, controlPath(m_window, group), group.title(),
            widestLine(group.font(), group.title(), true,
                       QStyle::visualAlignment(group.layoutDirection(), group.alignment())),
            title);
    }

    const QWidget &m_window;
    QString m_class;
    QList<TextFit> m_fits;
};

} // namespace

QList<TextFit> measureTexts(const QWidget &window)
{
    return Measurer(window).measure();
}

QString withoutMnemonics(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skipping one '&' and appending whatever follows covers both cases: "R&D" becomes "RD"
        // and "R&&D" becomes "R&D", since the second '&' is copied without being looked at again.
        // An '&' at the very end has nothing to mark and is kept.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}
