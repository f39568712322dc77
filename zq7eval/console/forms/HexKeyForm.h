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
    static inline const QString Caption = QStringLiteral("バイナリーコード送信フォーム");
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

    void AbColBitBtn5Click(const QString &digit);
    void RadioGroup1Click(int mode);
    void AbColBitBtn18Click();
    void AbColBitBtn19Click();
    void AbColBitBtn25Click();
    void Edit1Click(const QLineEdit *field);
    void ValueListEditor1DblClick(int row);
    void AbColBitBtn21Click();
    void AbColBitBtn22Click();
    void AbColBitBtn23Click();
    void AbColBitBtn20Click();
    void AbColBitBtn24Click();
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
