#pragma once

#include "boards/BoardFrame.h"
#include "boards/forms/BoardWindow.h"

#include <array>

class Lamp;
class QGroupBox;

// The input-board window: polls the board and shows its eight contacts RB1 to RB8 on the polling
// page and on the continuous-reception page alike.
class TIn8BoardForm : public BoardWindow
{
    Q_OBJECT

public:
    static constexpr QSize ClientSize{832, 573};

    TIn8BoardForm(ModuleLink &link, std::function<qint64()> mainId, const QString &userIdCheckCode,
                  QWidget *parent = nullptr);

    // One contact report from the board-data rule, whether or not the window is shown: taken
    // only when its ID is this window's.
    void InputB8DataIn1(quint8 param1, quint8 param2, quint8 param3);

    const TByteArray &InputBits() const { return m_inputBits; }

    void pollClick();
    void clearClick();

signals:
    // "ﾘﾝｸﾃｽﾄ": the link-test window, which the program's windows open.
    void linkTestWanted();

private:
    QWidget *buildPage(const char *name, int firstIndicator, bool withPoll);
    QGroupBox *buildIndicatorGroup(int firstIndicator);
    void showBits();

    TByteArray m_inputBits{};
    // The polling page's RB1 to RB8, then the continuous page's RB1 to RB8.
    std::array<Lamp *, 16> m_indicators{};
};
