#pragma once

#include "shell/Settings.h"

#include <QDialog>

#include <array>

class QLabel;

// The version box: texts, picture and web address from the settings file, the version line from
// the program file's own version information. Built once at start-up with its texts fixed then,
// shown modeless from the help menu and hidden by "OK" or Esc.
class TVerBoxForm : public QDialog
{
    Q_OBJECT

public:
    static inline const QString VersionDesignText = QStringLiteral("Version 0.0.0");
    static QString UrlHint() { return tr("クリックするとホームページを開きます。"); }

    // `programFilePath` is the program file whose version is shown.
    TVerBoxForm(const ProgramPaths &paths, QString programFilePath, QWidget *parent = nullptr);

    // Shows the box modeless, centred on `owner`.
    void showOver(const QWidget &owner);

    QLabel *HelpLabel(int number) const;
    QLabel *HelpImage1() const { return m_image; }
    QLabel *HelpURL() const { return m_url; }

    // "OK": hides the box.
    void AbColBitBtn1Click();
    // The web address clicked: opens it in the browser.
    void HelpURLClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildLeftPanel();
    QWidget *buildRightSide();
    void FormCreate();
    void loadPicture(const QString &name);
    void setUrlColour(const QColor &colour);

    ProgramPaths m_paths;
    QString m_programFilePath;
    QString m_address;
    // HelpLabel1 to HelpLabel8.
    std::array<QLabel *, 8> m_labels{};
    QLabel *m_image = nullptr;
    QLabel *m_url = nullptr;
};
