#pragma once

#include "console/ScreenRules.h"
#include "link/ScreenOutput.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTimer>

// The console screen (Memo1). Output goes to the caret and replaces the selection; any change
// that makes the text longer than 30,000 characters clears it. Output that comes faster than
// the screen is redrawn is collected and inserted in one go, with the same result as inserting
// every piece on its own; anything else that touches the screen inserts it first.
class ConsoleScreen : public QPlainTextEdit
{
    Q_OBJECT

public:
    // At most this often the collected output is inserted and the counters are refreshed.
    static constexpr int RefreshIntervalMs = 20;

    explicit ConsoleScreen(QWidget *parent = nullptr);

    // The screen's and the input line's font.
    static QFont consoleFont();

    void setHexMode(bool hex) { m_hex = hex; }
    bool hexMode() const { return m_hex; }
    void setColours(const QColor &text, const QColor &background);
    void setBackground(const QColor &background);
    QColor background() const;

    void ScreenAppend(const QString &text, ScreenSource source);
    // Inserts the collected output now.
    void flushOutput();

    // The screen's text with '\n' for each line break, every character as it was inserted.
    QString shownText() const;
    // Lines as displayed (a wrapped line counts once per displayed line), an empty last line
    // not counted.
    int lineCount() const;
    // Characters, a line break counting as two.
    int dataCount() const;

    void clearScreen();
    void selectAllText();
    void copySelection();
    // Puts the caret at the end with nothing selected, so later output is appended.
    void moveToEnd();
    // The code display: while it is held the screen shows its text as codes; releasing it
    // brings back the text as it was, dropping whatever came in meanwhile.
    void showCodes();
    void restoreText();

signals:
    void countersChanged(int lines, int characters);

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void onTextChanged();
    QString asLineAtEnd(const QString &line);
    void scheduleRefresh();
    void refreshNow();
    int selectedDataCount() const;

    bool m_hex = false;
    LineBreakFilter m_lineBreaks;
    QStringList m_pending;
    QList<int> m_pendingLengths;
    QTimer m_refreshTimer;
    QElapsedTimer m_sinceRefresh;
    QString SavedScreenText;
};
