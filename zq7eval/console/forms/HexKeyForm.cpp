/*
 * Edits a row of byte codes in a grid and sends them as one line through ModuleLink. Codes come
 * from the key pad, the quick characters or the code table, and these paths meet in
 * writeAtSelection(), which fills the selected column and moves on. They can also be typed
 * straight into the "HEX" row. A change of the current cell recounts the data size, and that
 * number goes with the cells into composeLine() when the line is sent. Button handlers run inside
 * Ui::guarded(). Columns and rows are one-based in the form's methods and zero-based in the table
 * widget.
 */
#include "console/forms/HexKeyForm.h"

#include "console/HexKeyRules.h"
#include "console/forms/HexKeyFormNames.h"
#include "link/ModuleLink.h"
#include "platform/ui/Ui.h"
#include "widgets/NumberField.h"
#include "widgets/RadioGroup.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int GridColumnWidth = 35;
// Equals the length of PresetFrame, so the window opens ready to send the whole preset; change the
// two together.
constexpr int InitialDataSize = 6;
// Zero-based rows of the table widget, not to be mixed with CharacterRow and HexRow, which cell()
// and setCell() reduce by one.
constexpr int TableCharacterRow = 0;
constexpr int TableHexRow = 1;
constexpr const char *KeyHint =
    QT_TRANSLATE_NOOP("THexKeyForm1", "10進または16進で指定して下さい｡");

// The grid's "HEX" row as it is typed into, without an editor's context menu.
class CellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        editor->setContextMenuPolicy(Qt::NoContextMenu);
        return editor;
    }

protected:
    // Tab in a cell being typed into takes the typed code and leaves the grid, as it does when
    // no cell is open, instead of opening the next cell.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *editor = qobject_cast<QWidget *>(object);
        const auto *key =
            event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event) : nullptr;
        if (!editor || !key || (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab))
            return QStyledItemDelegate::eventFilter(object, event);
        // An item editor is a child of the view's viewport, so the grid is its grandparent. It is
        // looked up before the editor is closed.
        QWidget *grid = editor->parentWidget() ? editor->parentWidget()->parentWidget() : nullptr;
        // The typed code has to be committed before the editor closes, or it would be lost. NoHint
        // keeps the view from opening a neighbouring cell.
        emit commitData(editor);
        emit closeEditor(editor, NoHint);
        // Posted rather than sent, so the grid handles the key after this event is finished; with
        // its tab navigation off, the key moves the focus to the next control.
        if (grid)
            QCoreApplication::postEvent(
                grid, new QKeyEvent(QEvent::KeyPress, key->key(), key->modifiers()));
        return true;
    }
};

// A key of the pad: the button's objectName, and the digit that is both its caption and the text a
// click adds to the entry.
struct KeyButton
{
    const char *name;
    const char *digit;
};

// Laid out as a calculator's pad: C to F on top, 0 to 3 at the bottom.
constexpr KeyButton KeyPad[4][4] = {
    {{HexKeyFormNames::KeyC, "C"},
     {HexKeyFormNames::KeyD, "D"},
     {HexKeyFormNames::KeyE, "E"},
     {HexKeyFormNames::KeyF, "F"}},
    {{HexKeyFormNames::Key8, "8"},
     {HexKeyFormNames::Key9, "9"},
     {HexKeyFormNames::KeyA, "A"},
     {HexKeyFormNames::KeyB, "B"}},
    {{HexKeyFormNames::Key4, "4"},
     {HexKeyFormNames::Key5, "5"},
     {HexKeyFormNames::Key6, "6"},
     {HexKeyFormNames::Key7, "7"}},
    {{HexKeyFormNames::Key0, "0"},
     {HexKeyFormNames::Key1, "1"},
     {HexKeyFormNames::Key2, "2"},
     {HexKeyFormNames::Key3, "3"}},
};

// Starting texts of the quick fields; buildQuickCharacters() indexes this by m_quickFields.size(),
// so the two sizes have to agree.
constexpr const char *QuickCharacters[8] = {"@", "D", "T", "/", "%", "C", "R", "A"};

// The grid's own preset: the data frame @DT01! in columns 1 to 6.
constexpr const char *PresetFrame = "@DT01!";

QTableWidgetItem *fixedItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // Enabled only: the character row can be neither edited nor selected, as it just mirrors the
    // code below it.
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

QTableWidgetItem *hexItem(const QString &text)
{
    // Keeps the default item flags, which leave the cell editable, so a code can be typed in
    // directly.
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

THexKeyForm1::THexKeyForm1(ModuleLink &link, QWidget *parent) : QWidget(parent), m_link(link)
{
    setObjectName(QLatin1String(HexKeyFormNames::Window));
    setWindowFlag(Qt::Window);
    setWindowTitle(tr("バイナリーコード送信フォーム"));

    auto *left = new QVBoxLayout;
    auto *sizeRow = new QHBoxLayout;
    m_dataSize = new NumberField(10, 0, HexKeyRules::LastColumn);
    m_dataSize->setObjectName(QLatin1String(HexKeyFormNames::DataSize));
    m_dataSize->setMaxDigits(3);
    sizeRow->addWidget(new QLabel(QStringLiteral("Data size")));
    sizeRow->addWidget(m_dataSize);
    left->addLayout(sizeRow);
    left->addWidget(buildKeyPad());
    left->addWidget(buildModeGroup());
    left->addStretch(1);

    auto *middle = new QVBoxLayout;
    middle->addWidget(buildQuickCharacters());
    middle->addWidget(buildCursorButtons());
    middle->addStretch(1);

    auto *tools = new QHBoxLayout;
    tools->addLayout(left);
    tools->addLayout(middle);
    tools->addWidget(buildCodeTable(), 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildGrid());
    layout->addLayout(tools, 1);

    // Runs onCurrentCellChanged(), which writes m_dataSize, so the number field and the grid must
    // both exist by now. The count it sets is then replaced by InitialDataSize.
    m_grid->setCurrentCell(TableHexRow, 0);
    m_dataSize->setValue(InitialDataSize);
    // Called directly because the mode signal comes only with a change. It needs the fields and
    // letter keys made by buildKeyPad().
    RadioGroup1Click(0);
}

QTableWidget *THexKeyForm1::buildGrid()
{
    m_grid = new QTableWidget(2, HexKeyRules::LastColumn);
    m_grid->setObjectName(QLatin1String(HexKeyFormNames::Grid));
    m_grid->setVerticalHeaderLabels({tr("文字"), QStringLiteral("HEX")});
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setContextMenuPolicy(Qt::NoContextMenu);
    // Tab moves on to the next control; the arrow keys move from cell to cell.
    m_grid->setTabKeyNavigation(false);
    // A view does not own its delegate; the grid is given as parent so that the delegate is
    // deleted with it.
    m_grid->setItemDelegate(new CellDelegate(m_grid));
    m_grid->horizontalHeader()->setDefaultSectionSize(GridColumnWidth);
    m_grid->horizontalHeader()->setSectionsClickable(false);
    m_grid->verticalHeader()->setSectionsClickable(false);
    // Gives both rows an item in each column, which setCell() depends on because it uses the item
    // without a check.
    for (int c = 0; c < HexKeyRules::LastColumn; ++c) {
        m_grid->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::number(c + 1)));
        // Columns beyond the preset get a null character, which leaves both cells empty. Column 1
        // gets "@" with its code 0x40, and column 7 is the first blank one.
        const QChar preset = c < int(qstrlen(PresetFrame)) ? QLatin1Char(PresetFrame[c]) : QChar();
        m_grid->setItem(TableCharacterRow, c, fixedItem(preset.isNull() ? QString() : preset));
        m_grid->setItem(
            TableHexRow, c,
            hexItem(preset.isNull() ? QString() : HexKeyRules::hexByte(preset.unicode())));
    }
    // Room for the header, two rows and the horizontal scroll bar, with 4 pixels to spare for the
    // frame.
    m_grid->setFixedHeight(m_grid->horizontalHeader()->sizeHint().height() +
                           2 * m_grid->verticalHeader()->defaultSectionSize() +
                           m_grid->horizontalScrollBar()->sizeHint().height() + 4);
    connect(m_grid, &QTableWidget::currentCellChanged, this, &THexKeyForm1::onCurrentCellChanged);
    return m_grid;
}

QWidget *THexKeyForm1::buildKeyPad()
{
    auto *box = new QWidget;
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);

    m_hexField = new NumberField(16, 0, HexKeyRules::MaxCode);
    m_hexField->setObjectName(QLatin1String(HexKeyFormNames::HexField));
    m_hexField->setMinDigits(2);
    m_hexField->setMaxDigits(2);
    m_decimalField = new NumberField(10, 0, HexKeyRules::MaxCode);
    m_decimalField->setObjectName(QLatin1String(HexKeyFormNames::DecimalField));
    m_decimalField->setMaxDigits(3);
    for (NumberField *field : {m_hexField, m_decimalField})
        field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    grid->addWidget(new QLabel(QStringLiteral("Hex")), 0, 0);
    grid->addWidget(m_hexField, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Decimal")), 0, 2);
    grid->addWidget(m_decimalField, 0, 3);

    int letter = 0;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const KeyButton &key = KeyPad[r][c];
            auto *button = new QPushButton(QLatin1String(key.digit));
            button->setObjectName(QLatin1String(key.name));
            button->setToolTip(tr(KeyHint));
            connect(button, &QPushButton::clicked, this,
                    [this, button] { Ui::guarded([&] { AbColBitBtn5Click(button->text()); }); });
            // Collects the keys C to F, A and B, six in all, for RadioGroup1Click() to switch;
            // m_letterKeys must have room for each letter on the pad.
            if (QChar(QLatin1Char(key.digit[0])).isLetter())
                m_letterKeys[letter++] = button;
            grid->addWidget(button, r + 1, c);
        }
    }
    grid->addWidget(
        addButton(HexKeyFormNames::ClearButton, tr("ｸﾘｱ"), &THexKeyForm1::AbColBitBtn18Click), 5, 0,
        1, 2);
    grid->addWidget(
        addButton(HexKeyFormNames::SetButton, tr("セット"), &THexKeyForm1::AbColBitBtn19Click), 5,
        2, 1, 2);
    grid->addWidget(addButton(HexKeyFormNames::SetZeroZeroButton, tr("00セット"),
                              &THexKeyForm1::AbColBitBtn25Click),
                    6, 2, 1, 2);
    return box;
}

QGroupBox *THexKeyForm1::buildModeGroup()
{
    const RadioGroup mode =
        makeRadioGroup(HexKeyFormNames::InputMode, tr(" 入力 ﾓｰﾄﾞ "),
                       {QStringLiteral("Hex"), QStringLiteral("Decimal")}, Qt::Horizontal);
    QGroupBox *group = mode.box;
    group->setToolTip(tr("数値指定ﾓｰﾄﾞを10進あるいは16進に切り替えます｡"));
    m_mode = mode.buttons;
    // A switch of mode toggles two buttons, the one released and the one pressed; acting on the
    // checked one runs the handler once.
    connect(m_mode, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            RadioGroup1Click(id);
    });
    return group;
}

QWidget *THexKeyForm1::buildQuickCharacters()
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < int(m_quickFields.size()); ++i) {
        auto *field = new QLineEdit(QLatin1String(QuickCharacters[i]));
        field->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        field->setMaxLength(1);
        field->setAlignment(Qt::AlignCenter);
        field->setFixedWidth(28);
        field->setCursor(Qt::PointingHandCursor);
        field->setContextMenuPolicy(Qt::NoContextMenu);
        // QLineEdit has no clicked signal, so eventFilter() watches for the mouse release and
        // calls Edit1Click(). The field stays editable, which lets the user put another character
        // in it.
        field->installEventFilter(this);
        m_quickFields[i] = field;
        row->addWidget(field);
    }
    return box;
}

QWidget *THexKeyForm1::buildCursorButtons()
{
    auto *box = new QWidget;
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(addButton(HexKeyFormNames::LeftButton, QStringLiteral("←"),
                              &THexKeyForm1::AbColBitBtn22Click),
                    0, 0);
    grid->addWidget(addButton(HexKeyFormNames::RightButton, QStringLiteral("→"),
                              &THexKeyForm1::AbColBitBtn21Click),
                    0, 1);
    grid->addWidget(addButton(HexKeyFormNames::BlankCellButton, tr("セルブランク"),
                              &THexKeyForm1::AbColBitBtn23Click),
                    1, 0, 1, 2);
    grid->addWidget(addButton(HexKeyFormNames::BlankAllCellsButton, tr("全セルブランク"),
                              &THexKeyForm1::AbColBitBtn20Click),
                    2, 0, 1, 2);
    grid->addWidget(
        addButton(HexKeyFormNames::SendButton, tr("データ送信"), &THexKeyForm1::AbColBitBtn24Click),
        3, 0, 1, 2);
    grid->addWidget(
        addButton(HexKeyFormNames::CloseButton, tr("閉じる"), &THexKeyForm1::AbColBitBtn1Click), 4,
        0, 1, 2);
    return box;
}

QTableWidget *THexKeyForm1::buildCodeTable()
{
    // One row for each code from 0 to MaxCode, so a row's number is its code;
    // ValueListEditor1DblClick() depends on that.
    m_codeTable = new QTableWidget(HexKeyRules::MaxCode + 1, 2);
    m_codeTable->setObjectName(QLatin1String(HexKeyFormNames::CodeTable));
    m_codeTable->setHorizontalHeaderLabels({tr("ASCII文字"), tr("16進コード")});
    m_codeTable->verticalHeader()->hide();
    m_codeTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_codeTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_codeTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_codeTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_codeTable->setTabKeyNavigation(false);
    m_codeTable->horizontalHeader()->setStretchLastSection(true);
    for (int code = 0; code <= HexKeyRules::MaxCode; ++code) {
        m_codeTable->setItem(code, 0,
                             new QTableWidgetItem(QStringLiteral("%1: %2").arg(code).arg(
                                 HexKeyRules::characterOf(code))));
        m_codeTable->setItem(code, 1, new QTableWidgetItem(HexKeyRules::hexByte(code)));
    }
    connect(m_codeTable, &QTableWidget::cellDoubleClicked, this,
            [this](int row) { Ui::guarded([&] { ValueListEditor1DblClick(row); }); });
    return m_codeTable;
}

// Makes a button whose click runs the given member function inside Ui::guarded(). The button has
// no parent yet, so the caller has to add it to a layout, which takes it into the window.
QPushButton *THexKeyForm1::addButton(const char *name, const QString &caption,
                                     void (THexKeyForm1::*handler)())
{
    auto *button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    connect(button, &QPushButton::clicked, this,
            [this, handler] { Ui::guarded([&] { (this->*handler)(); }); });
    return button;
}

// Takes one-based positions; a cell without an item reads as empty text.
QString THexKeyForm1::cell(int column, int row) const
{
    const QTableWidgetItem *item = m_grid->item(row - 1, column - 1);
    return item ? item->text() : QString();
}

QStringList THexKeyForm1::hexCells() const
{
    QStringList cells;
    // Blank cells are included, so the entry at index i belongs to column i + 1 whatever is filled
    // in.
    for (int c = 1; c <= HexKeyRules::LastColumn; ++c)
        cells << cell(c, HexRow);
    return cells;
}

int THexKeyForm1::selectedColumn() const
{
    // With no current cell currentColumn() is -1, which gives 0 here and is raised to the first
    // column.
    return qMax(m_grid->currentColumn() + 1, HexKeyRules::FirstColumn);
}

int THexKeyForm1::DataSize() const
{
    return m_dataSize->value();
}

bool THexKeyForm1::hexMode() const
{
    // Id 0 is "Hex", the first caption passed to makeRadioGroup(); RadioGroup1Click() tests for
    // the same number.
    return m_mode->checkedId() == 0;
}

void THexKeyForm1::clearKeyEntry()
{
    m_keyEntry.clear();
    m_hexField->setValue(0);
    m_decimalField->setValue(0);
}

void THexKeyForm1::setCell(int column, int row, const QString &text)
{
    // The column must lie between 1 and LastColumn, since there is no check for a missing item.
    m_grid->item(row - 1, column - 1)->setText(text);
}

void THexKeyForm1::selectColumn(int column)
{
    // Changing the current cell triggers the recount in onCurrentCellChanged(). If the column is
    // already current, no signal comes and the data size stays as it is.
    m_grid->setCurrentCell(TableHexRow, column - 1);
    m_grid->scrollToItem(m_grid->item(TableHexRow, column - 1));
}

// Writes the selected column, then moves on by one, never beyond the last column.
void THexKeyForm1::writeAtSelection(int code, const QString *character)
{
    // The grid's selection decides where to write, and m_cursorColumn is brought into line with it
    // before the step to the next column.
    m_cursorColumn = selectedColumn();
    setCell(m_cursorColumn, HexRow, HexKeyRules::hexByte(code));
    // A null pointer leaves the character cell as it was.
    if (character)
        setCell(m_cursorColumn, CharacterRow, *character);
    // Only the collected digits go; the two fields go on showing the value, so "セット" can write it
    // again into the next column, while the next digit key starts a new number.
    m_keyEntry.clear();
    m_cursorColumn = qMin(m_cursorColumn + 1, HexKeyRules::LastColumn);
    // The move comes after the write, so the recount it triggers already sees the new code.
    selectColumn(m_cursorColumn);
}

// The selection stays in the "HEX" row, and every move recounts the data size.
void THexKeyForm1::onCurrentCellChanged(int row, int column, int previousRow, int previousColumn)
{
    if (row == TableCharacterRow) {
        // This call comes back into the method with the "HEX" row, and that inner call does the
        // recount, so the outer one can return.
        m_grid->setCurrentCell(TableHexRow, column);
        return;
    }
    if (row == previousRow && column == previousColumn)
        return;
    // Replaces a size entered by hand, so such a size has to be set after the last move and before
    // sending.
    m_dataSize->setValue(HexKeyRules::filledRun(hexCells()));
}

// A failing entry keeps its digits, so the fields stay as they were until the entry is cleared.
void THexKeyForm1::AbColBitBtn5Click(const QString &digit)
{
    m_keyEntry += digit;
    // The whole entry is read again at each key. In hex mode the keys 4 and 1 build "41", which is
    // 65, and both fields receive that number, each showing it in its own base.
    const int value = HexKeyRules::keyEntryValue(m_keyEntry, hexMode());
    m_hexField->setValue(value);
    m_decimalField->setValue(value);
}

void THexKeyForm1::RadioGroup1Click(int mode)
{
    // Digits collected in one base would mean something else in the other: "10" is 16 in hex but
    // 10 in decimal.
    clearKeyEntry();
    const bool hex = mode == 0;
    for (QPushButton *key : m_letterKeys)
        key->setEnabled(hex);
    const QColor white(Qt::white);
    const QColor buttonColour = palette().color(QPalette::Button);
    // White marks the field of the active mode; the other takes the button colour.
    m_hexField->setBackground(hex ? white : buttonColour);
    m_decimalField->setBackground(hex ? buttonColour : white);
}

void THexKeyForm1::AbColBitBtn18Click()
{
    clearKeyEntry();
}

void THexKeyForm1::AbColBitBtn19Click()
{
    // The hex field serves in decimal mode as well, because the digit keys put the same number
    // into both fields.
    const int code = m_hexField->value();
    const QString character = HexKeyRules::characterOf(code);
    writeAtSelection(code, &character);
}

void THexKeyForm1::AbColBitBtn25Click()
{
    // Writes code 0 and passes no character, so the text in the character row is kept.
    writeAtSelection(0, nullptr);
}

void THexKeyForm1::Edit1Click(const QLineEdit *field)
{
    const QString text = field->text();
    writeAtSelection(HexKeyRules::quickCharacterCode(text), &text);
}

void THexKeyForm1::ValueListEditor1DblClick(int row)
{
    const QString character = HexKeyRules::characterOf(row);
    // Reads the code back from the table's hexadecimal text: row 65 holds 41, and base 16 turns
    // that into 65 again.
    writeAtSelection(m_codeTable->item(row, 1)->text().toInt(nullptr, 16), &character);
}

void THexKeyForm1::AbColBitBtn21Click()
{
    // Starts from m_cursorColumn, which the writes, the blank button and the two arrows set, and
    // stops at the last column instead of wrapping round.
    m_cursorColumn = qMin(m_cursorColumn + 1, HexKeyRules::LastColumn);
    selectColumn(m_cursorColumn);
}

void THexKeyForm1::AbColBitBtn22Click()
{
    m_cursorColumn = qMax(m_cursorColumn - 1, HexKeyRules::FirstColumn);
    selectColumn(m_cursorColumn);
}

void THexKeyForm1::AbColBitBtn23Click()
{
    // Stores the column so that the arrow buttons step on from the cell just blanked. The
    // selection does not move, so the data size is not recounted here.
    m_cursorColumn = selectedColumn();
    setCell(m_cursorColumn, HexRow, QString());
    setCell(m_cursorColumn, CharacterRow, QString());
}

void THexKeyForm1::AbColBitBtn20Click()
{
    for (int c = 1; c <= HexKeyRules::LastColumn; ++c) {
        setCell(c, HexRow, QString());
        setCell(c, CharacterRow, QString());
    }
    selectColumn(HexKeyRules::FirstColumn);
    // Set explicitly because selectColumn() causes no recount when the first column is already
    // selected.
    m_dataSize->setValue(0);
}

void THexKeyForm1::AbColBitBtn24Click()
{
    // Composed before the link is touched, so an exception while building the line leaves nothing
    // marked or sent. The data size goes along with all the columns.
    const QString line = HexKeyRules::composeLine(hexCells(), DataSize());
    m_link.markTxReady();
    m_link.CommandOut(1, line);
}

void THexKeyForm1::AbColBitBtn1Click()
{
    // Hiding keeps the grid and the data size for the next showing; only the key entry is reset,
    // by showEvent().
    hide();
}

void THexKeyForm1::showCentred()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Half the window's size is taken from the screen's centre to get the top left corner. An 800
    // x 600 window in a 1920 x 1040 area at the origin goes to 959 - 399 = 560 and 519 - 299 =
    // 220.
    move(screen.center() - rect().center());
    show();
    raise();
    activateWindow();
}

void THexKeyForm1::showEvent(QShowEvent *event)
{
    // Done here rather than in showCentred(), so a plain show() also starts with an empty entry.
    clearKeyEntry();
    QWidget::showEvent(event);
}

bool THexKeyForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (QLineEdit *field : m_quickFields) {
            // The cast is valid because the event type was checked above. Only the left button
            // counts, and the event still goes on to the field, so the click places its caret as
            // usual.
            if (watched == field && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                Ui::guarded([&] { Edit1Click(field); });
        }
    }
    return QWidget::eventFilter(watched, event);
}
