#pragma once

#include "boards/forms/SettingCommandPanel.h"

#include <QWidget>

#include <functional>

class CommunicationIdEntry;
class ModuleLink;
class QTabWidget;
class QVBoxLayout;

// What the two board windows share: the headings, the communication-ID group, the
// setting-command panel and "閉じる". Each window is created once and only hidden when closed;
// every time it is shown it takes the main window's communication ID again.
class BoardWindow : public QWidget
{
    Q_OBJECT

public:
    struct Texts
    {
        QString caption;
        QString heading;
        QString idGroupCaption;
        SettingCommandPanel::FieldHints hints;
    };

    CommunicationIdEntry &idEntry() const { return *m_idEntry; }

protected:
    // `mainId` reads the main window's communication-ID field.
    BoardWindow(ModuleLink &link, std::function<qint64()> mainId, const QString &userIdCheckCode,
                const Texts &texts, QWidget *parent);

    ModuleLink &link() const { return m_link; }
    // The window's pages, between the ID group and the setting-command panel; tabs on the right.
    QTabWidget *addPages();
    // Sizes the client area and centres the window on the screen.
    void placeOnScreen(QSize clientSize);

    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildHeadingRow(const Texts &texts);

    ModuleLink &m_link;
    std::function<qint64()> m_mainId;
    CommunicationIdEntry *m_idEntry = nullptr;
    SettingCommandPanel *m_commandPanel = nullptr;
    QVBoxLayout *m_layout = nullptr;
};
