/*
 * Builds the option dialog and edits the caller's console and graph colours in place. Key tables
 * link each graph button to a colour field; the buttons are kept in three lists with pointers to
 * their colours, which pickColour searches and showColours reads to paint the lamps. Each change
 * ends with the m_setColor callback, so it takes effect at once, while only the save button writes
 * the colours and image type to the settings file. The tabs are painted by a static method of the
 * form, called from a small tab bar class.
 */
#include "OptionBox.h"

#include "options/OptionBoxNames.h"

#include "platform/IniFile.h"
#include "platform/ui/Ui.h"
#include "widgets/BgrColour.h"
#include "widgets/PresetColourDialog.h"
#include "widgets/RadioGroup.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <span>

namespace {

const QSize LampSize(30, 15);

// Ties a button's object name and caption to the GraphColours field it edits. The member pointer
// lets the tables stay constant and be applied to whichever GraphColours the form was given.
struct ColourKey
{
    const char *name;
    const char *caption;
    int GraphColours::*member;
};

// Top to bottom, as the groups show them; in the captions with ﾒｲﾝﾊﾞｰ or ﾋﾟｰｸﾊﾞｰ the space is
// the ideographic space.
const ColourKey FreqKeys[] = {
    {"AbLED1", QT_TRANSLATE_NOOP("TOptionBoxForm", "ｸﾞﾗﾃﾞｰｼｮﾝ終了"), &GraphColours::c1End},
    {"AbLED2", QT_TRANSLATE_NOOP("TOptionBoxForm", "ｸﾞﾗﾃﾞｰｼｮﾝ開始"), &GraphColours::c1Start},
    {"AbLED3", QT_TRANSLATE_NOOP("TOptionBoxForm", "ﾒｲﾝﾊﾞｰ\u3000ﾉｰﾏﾙ"), &GraphColours::c1Main},
    {"AbLED4", QT_TRANSLATE_NOOP("TOptionBoxForm", "ﾒｲﾝﾊﾞｰ\u3000ｵｰﾊﾞｰ"), &GraphColours::c1Over},
    {"AbLED5", QT_TRANSLATE_NOOP("TOptionBoxForm", "ﾋﾟｰｸﾊﾞｰ\u3000ﾉｰﾏﾙ"), &GraphColours::c1Peak},
    {"AbLED13", QT_TRANSLATE_NOOP("TOptionBoxForm", "閾値線"), &GraphColours::c1ThreLine},
    {"AbLED14", QT_TRANSLATE_NOOP("TOptionBoxForm", "ﾒｲﾝﾊﾞｰ\u3000ｱﾅﾗｲｽﾞ線"),
     &GraphColours::c1AnaLine1},
    {"AbLED15", QT_TRANSLATE_NOOP("TOptionBoxForm", "ﾋﾟｰｸﾊﾞｰ\u3000ｱﾅﾗｲｽﾞ線"),
     &GraphColours::c1AnaLine2},
    {"AbLED16", QT_TRANSLATE_NOOP("TOptionBoxForm", "ｾﾝﾀｰ線"), &GraphColours::c1CenterLine},
};

// The object names continue those of FreqKeys without repeating one; AbLED11 and AbLED12 are taken
// by the console tab. The captions are only marked for translation here, and tr() looks them up
// when the button is built, so their context must remain the form's class name.
const ColourKey TimeKeys[] = {
    {"AbLED6", QT_TRANSLATE_NOOP("TOptionBoxForm", "ｸﾞﾗﾃﾞｰｼｮﾝ終了"), &GraphColours::c2End},
    {"AbLED7", QT_TRANSLATE_NOOP("TOptionBoxForm", "ｸﾞﾗﾃﾞｰｼｮﾝ開始"), &GraphColours::c2Start},
    {"AbLED8", QT_TRANSLATE_NOOP("TOptionBoxForm", "ﾒｲﾝﾊﾞｰ\u3000ﾉｰﾏﾙ"), &GraphColours::c2Main},
    {"AbLED9", QT_TRANSLATE_NOOP("TOptionBoxForm", "ﾒｲﾝﾊﾞｰ\u3000ｵｰﾊﾞｰ"), &GraphColours::c2Over},
    {"AbLED10", QT_TRANSLATE_NOOP("TOptionBoxForm", "閾値線"), &GraphColours::c2ThreLine},
    {"AbLED17", QT_TRANSLATE_NOOP("TOptionBoxForm", "ﾒｲﾝﾊﾞｰ\u3000ｱﾅﾗｲｽﾞ線"),
     &GraphColours::c2AnaLine},
    {"AbLED18", QT_TRANSLATE_NOOP("TOptionBoxForm", "ｾﾝﾀｰ線"), &GraphColours::c2CenterLine},
    {"AbLED19", QT_TRANSLATE_NOOP("TOptionBoxForm", "ﾎﾟｲﾝﾄ"), &GraphColours::c2Point},
    {"AbLED20", QT_TRANSLATE_NOOP("TOptionBoxForm", "境界線"), &GraphColours::c2AreaLine},
};

// The lamp of a colour button: a 30 x 15 rectangle in its colour.
QIcon lampOf(int bgr)
{
    QPixmap lamp(LampSize);
    lamp.fill(colourFromBgr(bgr));
    QPainter painter(&lamp);
    painter.setPen(Qt::darkGray);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so without the
    // adjustment the right and bottom edges would fall outside the pixmap.
    painter.drawRect(lamp.rect().adjusted(0, 0, -1, -1));
    return QIcon(lamp);
}

QPushButton *namedButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// Tabs drawn by the dialog itself (PageControl1DrawTab).
class OwnerDrawnTabBar : public QTabBar
{
public:
    using QTabBar::QTabBar;

protected:
    // Replaces the style's tab painting completely and does not call the base class; only the
    // geometry, the texts and the current index still come from QTabBar.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (int i = 0; i < count(); ++i)
            TOptionBoxForm::PageControl1DrawTab(painter, i, tabRect(i), tabText(i),
                                                i == currentIndex());
    }
};

class OwnerDrawnTabs : public QTabWidget
{
public:
    explicit OwnerDrawnTabs(QWidget *parent) : QTabWidget(parent)
    {
        // QTabWidget needs its tab bar set before the first page is added, which doing it in the
        // constructor guarantees.
        setTabBar(new OwnerDrawnTabBar(this));
    }
};

} // namespace

// Both colour structs are kept by reference and changed directly, so they must outlive the dialog.
// The callback is called without a check and must not be empty. The pages are built before
// FormCreate runs, because it fills in the lamps of their buttons and checks a radio button.
TOptionBoxForm::TOptionBoxForm(ConsoleColours &consoleColours, GraphColours &graphColours,
                               std::function<void()> setColor, QString settingsPath,
                               QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      m_console(consoleColours), m_graph(graphColours), m_setColor(std::move(setColor)),
      m_settingsPath(std::move(settingsPath))
{
    setObjectName(QStringLiteral("OptionBoxForm"));
    setWindowTitle(tr("Option"));
    setFixedSize(ClientWidth, ClientHeight);

    m_pageControl1 = new OwnerDrawnTabs(this);
    m_pageControl1->setObjectName(QLatin1String(OptionBoxNames::Pages));
    m_pageControl1->addTab(buildConsoleTab(), tr("ｺﾝﾄﾛｰﾙｳｨﾝﾄﾞｳ"));
    m_pageControl1->addTab(buildAirMonitorTab(), tr("ｴｱｰﾓﾆﾀ"));

    QPushButton *save = namedButton(OptionBoxNames::SaveButton, tr("設定の保存"), this);
    save->setToolTip(tr("設定値を保存する事ができます。"));
    QPushButton *ok = namedButton(OptionBoxNames::OkButton, QStringLiteral("OK"), this);
    connect(save, &QPushButton::clicked, this, &TOptionBoxForm::SpeedButton1Click);
    connect(ok, &QPushButton::clicked, this, &TOptionBoxForm::SpeedButton2Click);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addStretch(1);
    buttons->addWidget(ok);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pageControl1, 1);
    layout->addLayout(buttons);
    FormCreate();
}

QWidget *TOptionBoxForm::buildConsoleTab()
{
    // Created without a parent; the tab widget takes ownership when the constructor adds the page.
    auto *tab = new QWidget;
    auto *group = new QGroupBox(tr(" ｽｸﾘｰﾝの色 "), tab);
    auto *column = new QVBoxLayout(group);
    const auto add = [&](const char *name, const QString &caption, int *colour) {
        QPushButton *button = addColourButton(m_consoleButtons, name, caption, colour);
        column->addWidget(button);
        // The button is captured by value, since the clicked signal does not say which button sent
        // it and the handler needs it to find the colour.
        connect(button, &QPushButton::clicked, this, [this, button] { AbLED11Click(button); });
    };
    add("AbLED11", tr("背景の色"), &m_console.Back);
    add("AbLED12", tr("ﾌｫﾝﾄの色"), &m_console.Font);
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(group);
    layout->addStretch(1);
    return tab;
}

QWidget *TOptionBoxForm::buildAirMonitorTab()
{
    auto *tab = new QWidget;
    const RadioGroup imageTypes = makeRadioGroup(
        OptionBoxNames::ClipboardImageType, tr(" ｸﾘｯﾌﾟﾎﾞｰﾄﾞのｲﾒｰｼﾞﾀｲﾌﾟ "),
        {QStringLiteral("EMF"), QStringLiteral("WMF"), QStringLiteral("BMP")}, Qt::Horizontal);
    QGroupBox *imageType = imageTypes.box;
    // Only the button group is kept: FormCreate uses it to check the stored type and
    // clipBoardImageType to read the choice back.
    m_radioGroup2 = imageTypes.buttons;

    auto *groups = new QHBoxLayout;
    QWidget *freq = buildColourGroup(tr(" ｸﾞﾗﾌの色 <周波数領域測定> "), m_freqButtons,
                                     &TOptionBoxForm::AbLED1Click);
    QWidget *time = buildColourGroup(tr(" ｸﾞﾗﾌの色 <時間領域測定> "), m_timeButtons,
                                     &TOptionBoxForm::AbLED6Click);
    groups->addWidget(freq);
    groups->addWidget(time);
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(imageType);
    layout->addLayout(groups, 1);
    return tab;
}

QWidget *TOptionBoxForm::buildColourGroup(const QString &title, QList<ColourButton> &buttons,
                                          void (TOptionBoxForm::*handler)(QPushButton *))
{
    // The address of the list tells which group is being built, and with it the key table, the
    // name of the reset button and its handler. A list other than m_freqButtons is treated as the
    // time group.
    const bool freq = &buttons == &m_freqButtons;
    auto *group = new QGroupBox(title);
    auto *column = new QVBoxLayout(group);
    const std::span<const ColourKey> keys =
        freq ? std::span<const ColourKey>(FreqKeys) : std::span<const ColourKey>(TimeKeys);
    for (const ColourKey &key : keys) {
        // The pointer leads into the caller's GraphColours, so a picked colour lands there without
        // being copied back.
        QPushButton *button =
            addColourButton(buttons, key.name, tr(key.caption), &(m_graph.*key.member));
        column->addWidget(button);
        connect(button, &QPushButton::clicked, this,
                [this, handler, button] { (this->*handler)(button); });
    }
    column->addStretch(1);
    QPushButton *reset = namedButton(freq ? OptionBoxNames::FreqChartResetButton
                                          : OptionBoxNames::TimeChartResetButton,
                                     tr("初期値"), group);
    connect(reset, &QPushButton::clicked, this,
            freq ? &TOptionBoxForm::SpeedButton3Click : &TOptionBoxForm::SpeedButton4Click);
    column->addWidget(reset);
    return group;
}

QPushButton *TOptionBoxForm::addColourButton(QList<ColourButton> &buttons, const char *name,
                                             const QString &caption, int *colour)
{
    // The button has no parent yet and gets one when the caller adds it to a layout. It also has
    // no lamp until showColours runs at the end of construction.
    QPushButton *button = namedButton(name, caption, nullptr);
    button->setIconSize(LampSize);
    button->setFlat(true);
    button->setStyleSheet(QStringLiteral("text-align: left"));
    buttons.append({button, colour});
    return button;
}

void TOptionBoxForm::FormCreate()
{
    showColours();
    Ui::guarded([&] {
        IniFile ini(m_settingsPath);
        const int type = OptionSettings::read(ini).ClipBoardImageType;
        ini.updateFile();
        // button() returns null for an id the group does not have, so an unknown stored type
        // leaves the selection as it was.
        if (QAbstractButton *item = m_radioGroup2->button(type))
            item->setChecked(true);
    });
}

int TOptionBoxForm::clipBoardImageType() const
{
    // Gives -1 when no radio button is checked.
    return m_radioGroup2->checkedId();
}

// The lamps are pictures and do not follow the colours by themselves, so this must run after any
// change that bypasses pickColour, such as a reset. It repaints all three groups.
void TOptionBoxForm::showColours()
{
    for (const QList<ColourButton> *group : {&m_consoleButtons, &m_freqButtons, &m_timeButtons}) {
        for (const ColourButton &b : *group)
            b.button->setIcon(lampOf(*b.colour));
    }
}

void TOptionBoxForm::AbLED11Click(QPushButton *button)
{
    pickColour(m_consoleButtons, button);
}

void TOptionBoxForm::AbLED1Click(QPushButton *button)
{
    pickColour(m_freqButtons, button);
}

void TOptionBoxForm::AbLED6Click(QPushButton *button)
{
    pickColour(m_timeButtons, button);
}

// The colours are applied again whether or not a colour was chosen.
void TOptionBoxForm::pickColour(const QList<ColourButton> &group, QPushButton *button)
{
    // Finds the colour that belongs to the clicked button. A button outside the group ends the
    // call before the dialog opens, and then the callback is not run either.
    int *colour = nullptr;
    for (const ColourButton &b : group) {
        if (b.button == button)
            colour = b.colour;
    }
    if (!colour)
        return;
    // The callback holds the pointer to the colour itself, not to the list entry or the local
    // variable, so it does not depend on this method still running.
    showPresetColourDialog(this, colourFromBgr(*colour),
                           [this, button, colour](std::optional<QColor> chosen) {
                               if (chosen) {
                                   *colour = bgrFromColour(*chosen);
                                   button->setIcon(lampOf(*colour));
                               }
                               m_setColor();
                           });
}

void TOptionBoxForm::SpeedButton3Click()
{
    // The fields are reset first, as both the lamps and the callback that follows work from the
    // new values.
    resetFreqColours(m_graph);
    showColours();
    m_setColor();
}

void TOptionBoxForm::SpeedButton4Click()
{
    resetTimeColours(m_graph);
    showColours();
    m_setColor();
}

// Stores both colour sections and the image type; every other key of the file stays.
void TOptionBoxForm::SpeedButton1Click()
{
    Ui::guarded([this] {
        IniFile ini(m_settingsPath);
        // Takes the colours as they stand now, including changes made since the dialog opened.
        // close() comes last, so an exception while writing skips it and the dialog stays open.
        OptionSettings{m_console, m_graph, clipBoardImageType()}.write(ini);
        ini.updateFile();
        close();
    });
}

void TOptionBoxForm::SpeedButton2Click()
{
    // Neither saves nor takes anything back: colours changed in the dialog stay in use but are not
    // written to the settings file.
    close();
}

void TOptionBoxForm::FormKeyDown(int key)
{
    if (key == Qt::Key_Escape)
        close();
}

void TOptionBoxForm::keyPressEvent(QKeyEvent *event)
{
    // The base class is not called, so QDialog's own keys do not apply: Enter reaching the dialog
    // presses no default button, and Escape closes it through FormKeyDown.
    FormKeyDown(event->key());
}

// Static, because the tab bar calls it without having a form at hand.
void TOptionBoxForm::PageControl1DrawTab(QPainter &painter, int index, const QRect &rect,
                                         const QString &caption, bool selected)
{
    const QPalette palette;
    // The first two tabs get the button colour and later ones grey; the selected tab overrides
    // either with the tooltip colour.
    QColor fill = index <= 1 ? palette.color(QPalette::Button) : QColor(Qt::gray);
    if (selected)
        fill = palette.color(QPalette::ToolTipBase);
    painter.fillRect(rect, fill);
    painter.setPen(palette.color(QPalette::ButtonText));
    const QFontMetrics metrics(painter.font());
    // drawText places the baseline, so the ascent is added to put the top of the text 4 pixels
    // below the tab's edge: with an ascent of 11 the baseline lies at 15.
    painter.drawText(rect.topLeft() + QPoint(4, 4 + metrics.ascent()), caption);
}
