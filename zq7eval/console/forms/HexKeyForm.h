#pragma once

#include <QWidget>

#include <array>

class ModuleLink;
class NumberField;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The binary code send window: up to 255 codes composed in a grid (row "文字" shows each code's
// character, row "HEX" holds the codes) and sent as one command line. Codes come from the key
// pad, the quick-character fields, the code table or typing into the grid. Created once, shown
// modeless by the console's "16進ﾃﾞｰﾀ送信" and only hidden when closed.
class THexKeyForm1 : public QWidget
{
    Q_OBJECT

public:
    // Rows of the grid in its own numbering: row 0 is the column numbers' header.
    static constexpr int CharacterRow = 1;
    static constexpr int HexRow = 2;

    explicit THexKeyForm1(ModuleLink &link, QWidget *parent = nullptr);

    // The grid's cell in column 1 to 255 of row CharacterRow or HexRow.
    QString cell(int column, int row) const;
    int selectedColumn() const;
    int CursorColumn() const { return m_cursorColumn; }
    const QString &KeyEntry() const { return m_keyEntry; }
    int DataSize() const;
    // Shows the window centred on the screen (the console's "16進ﾃﾞｰﾀ送信").
    void showCentred();

    // The key pad's "0" to "F": adds the digit to the key entry.
    void AbColBitBtn5Click(const QString &digit);
    // " 入力 ﾓｰﾄﾞ" ("Hex", "Decimal"): which field the key pad types into; letters only in hex.
    void RadioGroup1Click(int mode);
    // "ｸﾘｱ": empties the key entry.
    void AbColBitBtn18Click();
    // "セット": writes the entered code and its character into the selected column.
    void AbColBitBtn19Click();
    // "00セット": writes code 00 into the selected column.
    void AbColBitBtn25Click();
    // A quick-character field: writes its character's code into the selected column.
    void Edit1Click(const QLineEdit *field);
    // A row of the code table, double-clicked: writes that code into the selected column.
    void ValueListEditor1DblClick(int row);
    // "→": moves the cursor one column right.
    void AbColBitBtn21Click();
    // "←": moves the cursor one column left.
    void AbColBitBtn22Click();
    // "セルブランク": empties the selected column.
    void AbColBitBtn23Click();
    // "全セルブランク": empties every column and sets "Data size" to 0.
    void AbColBitBtn20Click();
    // "データ送信": sends the first DataSize columns as one command line.
    void AbColBitBtn24Click();
    // "閉じる": hides the window.
    void AbColBitBtn1Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTableWidget *buildGrid();
    QWidget *buildKeyPad();
    QGroupBox *buildModeGroup();
    QWidget *buildQuickCharacters();
    QTableWidget *buildCodeTable();
    QWidget *buildCursorButtons();
    QPushButton *addButton(const char *name, const QString &caption,
                           void (THexKeyForm1::*handler)());

    bool hexMode() const;
    QStringList hexCells() const;
    void clearKeyEntry();
    void setCell(int column, int row, const QString &text);
    void writeAtSelection(int code, const QString *character);
    void selectColumn(int column);
    void onCurrentCellChanged(int row, int column, int previousRow, int previousColumn);

    ModuleLink &m_link;
    QTableWidget *m_grid = nullptr;
    NumberField *m_dataSize = nullptr;
    NumberField *m_hexField = nullptr;
    NumberField *m_decimalField = nullptr;
    QButtonGroup *m_mode = nullptr;
    std::array<QPushButton *, 6> m_letterKeys{};
    std::array<QLineEdit *, 8> m_quickFields{};
    QTableWidget *m_codeTable = nullptr;
    int m_cursorColumn = 1;
    QString m_keyEntry;
};
