/*
 * Lays out the console page and carries text between the user and the module link. Output arrives
 * through the link's screenOutput signal and is appended to the screen, which reports its new
 * counts back to the page. Buttons, menu keys and Enter share the same click methods, so a line is
 * sent by one path whichever way it was triggered. In LinkMode::BI typed characters also go
 * straight to the serial port as keys are pressed, and the input line is emptied on release.
 * Windows other than the dialogs are only requested, by signals.
 */
#include "console/forms/ConsolePage.h"

#include "console/ScreenRules.h"
#include "console/forms/ConsoleDialogs.h"
#include "console/forms/ConsolePageNames.h"
#include "console/forms/ConsoleScreen.h"
#include "console/forms/WireLogItem.h"
#include "link/ModuleLink.h"
#include "link/SerialPort.h"
#include "module/CommandSet.h"
#include "platform/ui/Ui.h"
#include "widgets/BgrColour.h"
#include "widgets/RadioGroup.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// The button has no parent yet; the layout it is added to gives it one, which then owns it.
QPushButton *makeButton(const char *name, const QString &caption, const QString &hint = {})
{
    auto *button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    return button;
}

QPushButton *makeFlatButton(const char *name, const QString &caption, const QString &hint)
{
    QPushButton *button = makeButton(name, caption, hint);
    button->setFlat(true);
    return button;
}

// A read-only counter field with its label on the left.
QWidget *labeledCounter(const char *name, const QString &label, const QString &hint,
                        QLineEdit *&field)
{
    // The caller gets the box to place and, through the reference, the field to update later. The
    // layout makes the box the owner of both label and field.
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    field = new QLineEdit(QStringLiteral("0"));
    field->setObjectName(QLatin1String(name));
    field->setToolTip(hint);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(56);
    row->addWidget(new QLabel(label));
    row->addWidget(field);
    return box;
}

// Qt reports the main key as Key_Return and the one on the number pad as Key_Enter.
bool isEnterKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

ConsolePage::ConsolePage(ModuleLink &link, QWidget *parent) : QWidget(parent), m_link(link)
{
    setObjectName(QLatin1String(ConsolePageNames::Page));
    m_screen = new ConsoleScreen;
    // showCounters writes to the two counter fields and the code button, which exist only after
    // buildScreenRow, so nothing may change the screen's text before that row is built.
    connect(m_screen, &ConsoleScreen::countersChanged, this, &ConsolePage::showCounters);
    connect(&m_link, &ModuleLink::screenOutput, this,
            [this](ScreenSource source, const QString &text) { ScreenAppend(text, source); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_screen, 1);
    layout->addWidget(buildScreenRow());
    layout->addWidget(buildInputRow());
    layout->addWidget(buildOtherPartsRow());
    buildPopupMenu();
    // The values are in BBGGRR order: white text on 0x800000, which is dark blue because the high
    // byte is blue. This needs m_screen to exist.
    setColours(0xFFFFFF, 0x800000);
}

QWidget *ConsolePage::buildScreenRow()
{
    const RadioGroup mode =
        makeRadioGroup(ConsolePageNames::ScreenMode, tr(" ｽｸﾘｰﾝﾓｰﾄﾞ  "),
                       {QStringLiteral("Text"), QStringLiteral("Hex")}, Qt::Horizontal);
    QGroupBox *modeGroup = mode.box;
    modeGroup->setToolTip(tr("ｽｸﾘｰﾝをText表示かHexｺｰﾄﾞ表示にします。"));
    m_screenMode = mode.buttons;
    // The mode follows the checked button, whether mouse, keys or assistive technology chose it.
    connect(m_screenMode, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        // A change of mode signals twice, once for the button going off and once for the one going
        // on; only the second counts. Index 1 is Hex, after the order of the captions.
        if (checked)
            m_screen->setHexMode(index == 1);
    });

    auto *counters = new QWidget;
    auto *counterColumn = new QVBoxLayout(counters);
    counterColumn->setContentsMargins(0, 0, 0, 0);
    counterColumn->addWidget(labeledCounter(ConsolePageNames::ScreenLineCount, tr("ﾗｲﾝ数"),
                                            tr("ｽｸﾘｰﾝのﾗｲﾝ数を表示します。"), m_lineCount));
    counterColumn->addWidget(labeledCounter(ConsolePageNames::ScreenDataCount, tr("ﾃﾞｰﾀ数"),
                                            tr("ｽｸﾘｰﾝのﾃﾞｰﾀ量を表示します。"), m_dataCount));

    auto *screenEnd = makeButton(ConsolePageNames::ScreenEndButton, tr("ｽｸﾘｰﾝｴﾝﾄﾞ"),
                                 tr("ｷｬﾚｯﾄをｽｸﾘｰﾝの最後に移動します。"));
    connect(screenEnd, &QPushButton::clicked, this, &ConsolePage::VrDemoButton47Click);
    m_codeButton =
        makeButton(ConsolePageNames::CodeDisplayButton, tr("ｺｰﾄﾞ表示"),
                   tr("ﾎﾞﾀﾝを押している間、ｽｸﾘｰﾝに表示されているｷｬﾗｸﾀｰをｺｰﾄﾞ表示します。"));
    // Pressed and released are used instead of clicked, because the codes show only while the
    // button is held down.
    connect(m_codeButton, &QPushButton::pressed, this, &ConsolePage::VrDemoButton48MouseDown);
    connect(m_codeButton, &QPushButton::released, this, &ConsolePage::VrDemoButton48MouseUp);
    auto *clearScreen = makeFlatButton(ConsolePageNames::ClearScreenButton, tr(" ｽｸﾘｰﾝ消去 / F7  "),
                                       tr("ｽｸﾘｰﾝを消去します。"));
    connect(clearScreen, &QPushButton::clicked, this, &ConsolePage::SpeedButton4Click);

    auto *buttons = new QWidget;
    auto *buttonGrid = new QGridLayout(buttons);
    buttonGrid->setContentsMargins(0, 0, 0, 0);
    buttonGrid->addWidget(screenEnd, 0, 0);
    buttonGrid->addWidget(m_codeButton, 0, 1);
    buttonGrid->addWidget(clearScreen, 1, 0, 1, 2);

    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(modeGroup);
    rowLayout->addWidget(counters);
    rowLayout->addStretch(1);
    rowLayout->addWidget(buttons);
    return row;
}

QWidget *ConsolePage::buildInputRow()
{
    m_inputLine = new QComboBox;
    m_inputLine->setObjectName(QLatin1String(ConsolePageNames::InputLine));
    m_inputLine->setToolTip(tr("ｲﾝﾌﾟｯﾄﾗｲﾝ：　発行するｺﾏﾝﾄﾞを表示、入力します。"));
    m_inputLine->setEditable(true);
    // Typed text is sent exactly as typed: the list neither completes nor collects by itself.
    m_inputLine->setInsertPolicy(QComboBox::NoInsert);
    m_inputLine->setDuplicatesEnabled(true);
    m_inputLine->setCompleter(nullptr);
    m_inputLine->setFont(ConsoleScreen::consoleFont());
    // Set before the signal below is connected, since the length field that refreshInputLength
    // writes to is not created yet.
    m_inputLine->setEditText(QStringLiteral("@UI"));
    // Switches off the line edit's own cut and paste menu; Qt then leaves the request to the
    // parent widget.
    m_inputLine->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    // Keys reach the line edit by two roads: to the combo box, which has the focus and hands
    // them on without filters, and straight to the line edit. Both are watched.
    m_inputLine->installEventFilter(this);
    m_inputLine->lineEdit()->installEventFilter(this);
    connect(m_inputLine, &QComboBox::editTextChanged, this, &ConsolePage::refreshInputLength);

    m_sendButton = makeButton(ConsolePageNames::SendButton, tr(" 送信 / F9"),
                              tr("ﾃﾞｰﾀ送信ﾎﾞﾀﾝ：　ｺﾏﾝﾄﾞやﾃﾞｰﾀをZQ-7に送信します。"));
    // Stays off until EnableControlGroup turns LinkControls on. SpeedButton1Click reads this state
    // too, so it also blocks F9 and Enter.
    m_sendButton->setEnabled(false);
    connect(m_sendButton, &QPushButton::clicked, this, &ConsolePage::SpeedButton1Click);
    auto *clearLine =
        makeFlatButton(ConsolePageNames::ClearInputLineButton, tr("  ｲﾝﾌﾟｯﾄﾗｲﾝ消去　F8/Shift F8"),
                       tr("ｲﾝﾌﾟｯﾄﾗｲﾝを消去します｡全消去はShift+F8ｷｰ"));
    connect(clearLine, &QPushButton::clicked, this, &ConsolePage::SpeedButton7Click);

    auto *row = new QWidget;
    auto *grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_inputLine, 0, 0, 1, 2);
    grid->addWidget(labeledCounter(ConsolePageNames::InputLineLength, tr("ﾃﾞｰﾀ数"),
                                   tr("ｲﾝﾌﾟｯﾄﾗｲﾝのﾃﾞｰﾀ数を表示します｡"), m_inputLength),
                    0, 2);
    grid->addWidget(m_sendButton, 1, 0);
    grid->addWidget(clearLine, 1, 1, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // No edit has been signalled so far, so the first count is filled in by hand: 3 for "@UI".
    refreshInputLength();
    return row;
}

QWidget *ConsolePage::buildOtherPartsRow()
{
    auto *row = new QWidget;
    auto *grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    QPushButton *binaryCode = makeButton(ConsolePageNames::BinaryCodeButton, tr("16進ﾃﾞｰﾀ送信"));
    connect(binaryCode, &QPushButton::clicked, this, &ConsolePage::AbColBitBtn7Click);
    grid->addWidget(binaryCode, 0, 0);
    QPushButton *linkIdCheck = makeButton(ConsolePageNames::LinkIdCheckButton, tr("ﾘﾝｸID確認"));
    connect(linkIdCheck, &QPushButton::clicked, this, &ConsolePage::AbColBitBtn2Click);
    grid->addWidget(linkIdCheck, 0, 1);
    QPushButton *inputBoard =
        makeButton(ConsolePageNames::InputBoardButton, tr("対　入力ボード通信"));
    // Joined signal to signal: the page only passes on the wish for the window, and whoever
    // listens opens it.
    connect(inputBoard, &QPushButton::clicked, this, &ConsolePage::inputBoardWindowWanted);
    grid->addWidget(inputBoard, 1, 0);
    QPushButton *outputBoard =
        makeButton(ConsolePageNames::OutputBoardButton, tr("対　出力ボード通信"));
    connect(outputBoard, &QPushButton::clicked, this, &ConsolePage::outputBoardWindowWanted);
    grid->addWidget(outputBoard, 1, 1);
    return row;
}

void ConsolePage::placeBoardSetupGroup(QWidget *group)
{
    // Goes below the rows the constructor added. The layout reparents the group to the page, which
    // owns it from then on.
    layout()->addWidget(group);
}

QAction *ConsolePage::addMenuItem(const char *name, const QString &caption,
                                  const QKeySequence &shortcut,
                                  const std::function<void()> &handler)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    // An empty sequence leaves the item without a key, as for the font and colour items.
    action->setShortcut(shortcut);
    // The key works wherever the focus is within the page's window, so F9 sends even while the
    // screen has the focus.
    action->setShortcutContext(Qt::WindowShortcut);
    // The handler is captured by value because it runs long after this call has returned.
    connect(action, &QAction::triggered, this, [handler] { Ui::guarded(handler); });
    m_popupMenu->addAction(action);
    // The page holds the item too, so that its key works while the page is shown.
    addAction(action);
    return action;
}

void ConsolePage::buildPopupMenu()
{
    // F7, F8 and F9 lead to the same methods as the buttons that name those keys in their
    // captions, so a change to one of these methods affects both ways in.
    m_popupMenu = new QMenu(this);
    m_popupMenu->setObjectName(QLatin1String(ConsolePageNames::PopupMenu));
    addMenuItem(ConsolePageNames::SelectAllItem, tr("ｽｸﾘｰﾝの文字を全て選択"), Qt::Key_F3,
                [this] { m_screen->selectAllText(); });
    addMenuItem(ConsolePageNames::CopyItem, tr("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ"), Qt::Key_F4,
                [this] { m_screen->copySelection(); });
    addMenuItem(ConsolePageNames::ClearScreenItem, tr("ｽｸﾘｰﾝ消去"), Qt::Key_F7,
                [this] { SpeedButton4Click(); });
    addMenuItem(ConsolePageNames::ClearInputLineItem, tr("ｲﾝﾌﾟｯﾄﾗｲﾝ消去"), Qt::Key_F8,
                [this] { SpeedButton7Click(); });
    addMenuItem(ConsolePageNames::ClearHistoryItem, tr("ｲﾝﾌﾟｯﾄﾗｲﾝ全消去"),
                QKeySequence(Qt::SHIFT | Qt::Key_F8), [this] { N16Click(); });
    addMenuItem(ConsolePageNames::SendItem, tr("送信"), Qt::Key_F9,
                [this] { SpeedButton1Click(); });
    m_popupMenu->addSeparator()->setObjectName(QStringLiteral("N18"));
    addMenuItem(ConsolePageNames::FontItem, tr("ﾌｫﾝﾄ設定"), {}, [this] { Font1Click(); });
    addMenuItem(ConsolePageNames::ScreenColourItem, tr("ｽｸﾘｰﾝｶﾗｰ"), {}, [this] { N13Click(); });
    m_popupMenu->addSeparator();
    // The wire log item brings its own action, so it joins the menu directly instead of through
    // addMenuItem and is not added to the page as the others are.
    m_wireLog = new WireLogItem(m_link.port(), this);
    m_popupMenu->addAction(m_wireLog->WireLog1());
}

void ConsolePage::setColours(int fontColour, int backColour)
{
    m_screen->setColours(colourFromBgr(fontColour), colourFromBgr(backColour));
}

void ConsolePage::ScreenAppend(const QString &text, ScreenSource source)
{
    m_screen->ScreenAppend(text, source);
}

void ConsolePage::refreshInputLength()
{
    // Counts UTF-16 units, so a character outside the basic plane counts as two.
    m_inputLength->setText(QString::number(m_inputLine->currentText().size()));
}

void ConsolePage::EnableControlGroup(ControlGroup group, bool enabled)
{
    // Switching the page off also makes isEnabled() false for the send button inside it, whatever
    // its own setting; that setting takes effect again once the page is back on. Other groups are
    // ignored here.
    if (group == ControlGroup::LinkControls)
        m_sendButton->setEnabled(enabled);
    else if (group == ControlGroup::ConsolePage)
        setEnabled(enabled);
}

void ConsolePage::SpeedButton1Click()
{
    // The menu key and Enter arrive here without passing through the button, so its state has to
    // be checked again.
    if (!m_sendButton->isEnabled())
        return;
    // Copied before the list is touched, so what addItem does to the combo box cannot alter the
    // line being sent.
    const QString line = m_inputLine->currentText();
    // Only in CD mode is the line marked as coming from the console and kept in the history; in
    // other modes it goes straight to CommandOut. Both marks are set before the line goes out.
    if (m_link.linkMode() == LinkMode::CD) {
        m_link.setConsoleOrigin(true);
        m_link.markTxReady();
        // The history object decides, not the list: sending A, A, B adds A and B once each.
        if (m_history.take(line))
            m_inputLine->addItem(line);
    }
    m_link.CommandOut(1, line);
}

void ConsolePage::SpeedButton4Click()
{
    m_screen->clearScreen();
}

void ConsolePage::SpeedButton7Click()
{
    // Empties only the text being edited; the earlier lines in the list stay, unlike in N16Click.
    m_inputLine->clearEditText();
}

void ConsolePage::N16Click()
{
    // Removes the earlier lines as well as the text. m_history is not reset, so if A was added
    // last, sending A again right after this leaves the list empty until a different line is sent.
    m_inputLine->clear();
    m_inputLine->clearEditText();
}

void ConsolePage::AbColBitBtn7Click()
{
    emit binaryCodeWindowWanted();
}

void ConsolePage::VrDemoButton47Click()
{
    m_screen->moveToEnd();
}

void ConsolePage::VrDemoButton48MouseDown()
{
    // Paired with restoreText in the release handler, which brings the normal text back.
    m_screen->showCodes();
}

void ConsolePage::VrDemoButton48MouseUp()
{
    m_screen->restoreText();
}

void ConsolePage::Font1Click()
{
    // The font goes to the control that had the focus when the item was chosen, and only when
    // that is the screen or a single-line field (not the input line).
    QWidget *focused = QApplication::focusWidget();
    // The input line fails this test whether Qt names the combo box, which is no QLineEdit, or the
    // line edit inside it, whose parent is the combo box. The read-only counter fields pass.
    const bool takesFont =
        focused == m_screen ||
        (qobject_cast<QLineEdit *>(focused) && !qobject_cast<QComboBox *>(focused->parentWidget()));
    // The dialog does not block, so the control may be gone by the time a font is chosen; QPointer
    // then turns null. Without a fitting target the dialog still opens, but the choice has no
    // effect.
    QPointer<QWidget> target = takesFont ? focused : nullptr;
    ConsoleDialogs::showFontDialog(this, [target](const QFont &font) {
        if (target)
            target->setFont(font);
    });
}

void ConsolePage::N13Click()
{
    // Guarded for the same reason as the font's target: the callback can run after the screen has
    // been destroyed.
    QPointer<ConsoleScreen> screen = m_screen;
    ConsoleDialogs::showColourDialog(this, m_screen->background(), [screen](const QColor &colour) {
        if (screen)
            screen->setBackground(colour);
    });
}

bool ConsolePage::eventFilter(QObject *watched, QEvent *event)
{
    const bool inputLine = watched == m_inputLine || watched == m_inputLine->lineEdit();
    if (!inputLine)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        // A handled Enter is not passed on, so that it cannot reach the second road as well.
        return inputLineKeyPress(static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease:
        // In BI mode the characters went out on the press, so the line is emptied on release and
        // the event ends here. In other modes the text has to stay until it is sent.
        if (m_link.linkMode() != LinkMode::BI)
            break;
        N16Click();
        return true;
    case QEvent::MouseButtonDblClick:
        // Double-clicks that reach the combo box itself, such as on its arrow, keep their usual
        // effect.
        if (watched != m_inputLine->lineEdit())
            break;
        m_inputLine->clearEditText();
        // Stops the line edit from going on to select a word.
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool ConsolePage::inputLineKeyPress(const QKeyEvent *event)
{
    // Tested before the BI branch, so Enter sends the line and is not written to the port as a
    // typed character.
    if (isEnterKey(event)) {
        Ui::guarded([this] { SpeedButton1Click(); });
        return true;
    }
    // Keys such as the arrows carry no text and write nothing.
    if (m_link.linkMode() == LinkMode::BI && !event->text().isEmpty())
        writeTyped(event->text());
    // The key goes on to the line edit, so in BI mode the character also appears there until the
    // release clears it.
    return false;
}

void ConsolePage::writeTyped(const QString &characters)
{
    // Written one at a time so that a failure costs a single character: if the write of a in "ab"
    // fails, b is still tried.
    for (const QChar c : characters) {
        try {
            m_link.port().write(QString(c));
        } catch (const SerialPortError &error) {
            Ui::showError(QString::fromLocal8Bit(error.what()));
            continue; // the character is lost; the console goes on
        }
        // Reached only after a successful write, so the screen shows no character that the port
        // refused.
        m_screen->ScreenAppend(QString(c), ScreenSource::Typed);
    }
}

// Reads back the module's IDs and channel; the answers show on the screen as all answers do.
void ConsolePage::AbColBitBtn2Click()
{
    // Marked ready before the queries are queued, in the same order as SpeedButton1Click uses
    // before CommandOut.
    m_link.markTxReady();
    m_link.queueInWireOrder(CommandSet::identityQueries());
}

void ConsolePage::showCounters(int lines, int characters)
{
    m_lineCount->setText(QString::number(lines));
    m_dataCount->setText(QString::number(characters));
    // At 30 lines the button still works and at 31 it is off; clearing the screen brings the count
    // down and enables it again.
    m_codeButton->setEnabled(lines <= ScreenRules::MaxCodeDisplayLines);
}
