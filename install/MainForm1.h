#pragma once

#include "install/InstInfo.h"
#include "install/InstallPaths.h"
#include "install/InstallTexts.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The installer's one window: an about page and a folder page, then the install step.
class TmainForm1 : public QWidget
{
    Q_OBJECT

public:
    // programFilePath: the installer's own file; its settings file and the source folder lie
    // beside it.
    explicit TmainForm1(const QString &programFilePath, QWidget *parent = nullptr);

    void AbColBitBtn1Click(); // キャンセル
    void AbColBitBtn2Click(); // インストール
    void AbColBitBtn3Click(); // <　戻る
    void AbColBitBtn4Click(); // 次へ　>

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();
    QWidget *buildHeader();
    QWidget *buildButtons();
    void FormCreate(const QString &programFilePath);
    void readSettings(const QString &programFilePath);
    void loadPicture();
    void centreOnScreen();
    void showPage(const QStringList &lines);
    // False when anything went wrong; the reason has been shown.
    bool install();

    InstInfo m_info;
    TextVariant m_variant = TextVariant::Japan;
    InstallPaths m_paths;

    QLabel *Label1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QLabel *Image1 = nullptr;
    QPushButton *AbColBitBtn1 = nullptr;
    QPushButton *AbColBitBtn2 = nullptr;
    QPushButton *AbColBitBtn3 = nullptr;
    QPushButton *AbColBitBtn4 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QLabel *Label4 = nullptr;
};
