/*
 * Collects console output in m_pending and puts it into the text document when a timer fires or
 * something else is about to touch the screen. ScreenAppend() converts and queues a piece,
 * scheduleRefresh() arms the timer, and refreshNow() inserts the queue through flushOutput() and
 * reports the counters. Methods that read, move or replace text call flushOutput() first, because
 * output is inserted at the caret and would otherwise land in the wrong place. Text changes come
 * back through onTextChanged(), which enforces the length limit and schedules the next counter
 * refresh.
 */
#include "console/forms/ConsoleScreen.h"

#include "console/forms/ConsolePageNames.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QTextBlock>

ConsoleScreen::ConsoleScreen(QWidget *parent) : QPlainTextEdit(parent)
{
    setObjectName(QLatin1String(ConsolePageNames::Screen));
    setToolTip(tr("ｺﾏﾝﾄﾞやﾚｼｰﾌﾞﾚｽﾎﾟﾝｽを表示します。ｺﾋﾟｰや印刷ができます。"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setContextMenuPolicy(Qt::NoContextMenu); // the window's console menu serves the screen
    setUndoRedoEnabled(false);               // a stream of output must not pile up undo steps
    // Tab leaves the screen for the next control instead of typing a tab into it.
    setTabChangesFocus(true);
    setFont(consoleFont());

    m_refreshTimer.setSingleShot(true);
    connect(&m_refreshTimer, &QTimer::timeout, this, &ConsoleScreen::refreshNow);
    connect(this, &QPlainTextEdit::textChanged, this, &ConsoleScreen::onTextChanged);
    // scheduleRefresh() reads the elapsed time, which is undefined until the timer has been
    // started once.
    m_sinceRefresh.start();
}

QFont ConsoleScreen::consoleFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("Noto Sans CJK JP")});
    font.setPixelSize(15);
    return font;
}

void ConsoleScreen::setColours(const QColor &text, const QColor &background)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Base, background);
    // The selection stays visible when the screen does not have the focus.
    p.setColor(QPalette::Inactive, QPalette::Highlight,
               p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
}

void ConsoleScreen::setBackground(const QColor &background)
{
    setColours(palette().color(QPalette::Text), background);
}

QColor ConsoleScreen::background() const
{
    return palette().color(QPalette::Base);
}

void ConsoleScreen::ScreenAppend(const QString &text, ScreenSource source)
{
    // Each piece passes through the one m_lineBreaks filter in order of arrival, and what it
    // returns may be empty, in which case nothing is queued.
    QString shown = m_lineBreaks.filter(screenText(source, text, m_hex));
    if (shown.isEmpty())
        return;
    if (source == ScreenSource::Line)
        shown = asLineAtEnd(shown);
    m_pending.append(shown);
    // The length is measured on the text as it will be shown, so m_pendingLengths matches
    // m_pending entry by entry; flushOutput() relies on that.
    m_pendingLengths.append(ScreenRules::displayLength(shown));
    scheduleRefresh();
}

void ConsoleScreen::flushOutput()
{
    if (m_pending.isEmpty())
        return;
    // The rules work out from lengths alone what inserting the pieces one at a time would have
    // left. Pieces before firstKept are dropped, and cleared tells whether the text already on the
    // screen goes as well.
    const auto outcome =
        ScreenRules::applyBatch(dataCount(), selectedDataCount(), m_pendingLengths);
    QString kept;
    for (qsizetype i = outcome.firstKept; i < m_pending.size(); ++i)
        kept += m_pending[i];
    m_pending.clear();
    m_pendingLengths.clear();
    if (outcome.cleared)
        clear();
    if (!kept.isEmpty()) {
        insertPlainText(kept);
        ensureCursorVisible();
    }
}

// A line of the program goes at the end, wherever the caret is, on a line of its own.
QString ConsoleScreen::asLineAtEnd(const QString &line)
{
    moveToEnd();
    // QTextBlock::length() counts the block's own separator, so 1 means an empty last line and no
    // line break is needed. The moveToEnd() above has already flushed older output, so the test
    // sees the real last line.
    return document()->lastBlock().length() <= 1 ? line : QLatin1Char('\n') + line;
}

QString ConsoleScreen::shownText() const
{
    // toPlainText() would turn no-break spaces into ordinary ones; the raw text leaves just the
    // block separators to translate.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

int ConsoleScreen::lineCount() const
{
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    int lines = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block); // lays out a block that has not been laid out yet
        lines += std::max(1, block.layout()->lineCount());
    }
    // An empty last block was counted as one line above and is taken off again: an empty screen
    // gives 0, and "a" followed by a line break gives 1.
    if (document()->lastBlock().length() <= 1)
        --lines;
    return lines;
}

int ConsoleScreen::dataCount() const
{
    // characterCount() includes the final separator and one character for each line break;
    // blockCount() - 1 adds the second one. For "ab", a break and "cd" that is 6 - 1 + 2 - 1 = 6.
    return document()->characterCount() - 1 + document()->blockCount() - 1;
}

int ConsoleScreen::selectedDataCount() const
{
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return 0;
    const int breaks = document()->findBlock(cursor.selectionEnd()).blockNumber() -
                       document()->findBlock(cursor.selectionStart()).blockNumber();
    return cursor.selectionEnd() - cursor.selectionStart() + breaks;
}

void ConsoleScreen::clearScreen()
{
    // Output still queued has to be erased too; left in the queue, it would appear on the cleared
    // screen at the next refresh.
    flushOutput();
    clear();
    refreshNow();
}

void ConsoleScreen::selectAllText()
{
    flushOutput();
    selectAll();
}

void ConsoleScreen::copySelection()
{
    flushOutput();
    copy();
}

void ConsoleScreen::moveToEnd()
{
    flushOutput();
    moveCursor(QTextCursor::End);
    ensureCursorVisible();
}

void ConsoleScreen::showCodes()
{
    flushOutput();
    // The copy is taken before the clear, and restoreText() puts back exactly this copy, so the
    // two calls have to come in pairs. Line breaks are widened to CR LF for the code form only.
    SavedScreenText = shownText();
    clear();
    insertPlainText(
        hexForm(QString(SavedScreenText).replace(QLatin1Char('\n'), QLatin1String("\r\n"))));
    refreshNow();
}

void ConsoleScreen::restoreText()
{
    // Moves output that arrived during the code display into the text about to be cleared, so that
    // it does not turn up after the restored text.
    flushOutput();
    clear();
    insertPlainText(SavedScreenText);
    refreshNow();
}

bool ConsoleScreen::event(QEvent *event)
{
    // Output that came before the user's key must land before the key's effect.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)
        flushOutput();
    return QPlainTextEdit::event(event);
}

bool ConsoleScreen::viewportEvent(QEvent *event)
{
    // Presses and drops reach the viewport, not event(), and they move the caret or the selection
    // that queued output depends on.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Drop)
        flushOutput();
    return QPlainTextEdit::viewportEvent(event);
}

void ConsoleScreen::mouseDoubleClickEvent(QMouseEvent *)
{
    // The base class is not called, so a double click jumps to the end instead of selecting a
    // word.
    moveToEnd();
}

void ConsoleScreen::onTextChanged()
{
    if (dataCount() > ScreenRules::MaxLength)
        clear(); // a change of its own: this runs again with an empty screen
    scheduleRefresh();
}

void ConsoleScreen::scheduleRefresh()
{
    if (m_refreshTimer.isActive())
        return;
    // Refreshes stay RefreshIntervalMs apart: 5 ms after the last one the wait is 15 ms, and after
    // a long pause the negative result is clamped to 0. A running timer is left alone, so steady
    // output cannot keep postponing the refresh.
    const qint64 wait = RefreshIntervalMs - m_sinceRefresh.elapsed();
    m_refreshTimer.start(int(std::clamp<qint64>(wait, 0, RefreshIntervalMs)));
}

void ConsoleScreen::refreshNow()
{
    flushOutput();
    // Stopped after the flush, because the insertion itself goes through onTextChanged() and arms
    // the timer again.
    m_refreshTimer.stop();
    m_sinceRefresh.restart();
    emit countersChanged(lineCount(), dataCount());
}
