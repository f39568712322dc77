/*
 * Checks measureTexts() against real widgets, whose sizes are set by hand so that it is known
 * beforehand which captions are cut off. One test runs through a table of builders, each adding
 * one kind of control to a fresh window, with a short and a long caption. The other checks the
 * room that blanks and mnemonics take. Both show the window and wait for it before they measure.
 */
#include "ProgramTour.h"
#include "TextFit.h"
#include "widgets/LampButton.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The test expects a fit exactly when the caption is shortText, so this one must fit even the 60
// px frame of the last case, and longText must overflow 90 px.
const QString shortText = QStringLiteral("OK");
const QString longText = QStringLiteral("A caption far too long for its control");

struct ControlCase
{
    const char *name;
    // Adds the control as a child of the window, which deletes it; nothing has to be handed back.
    std::function<void(QWidget &window, const QString &text)> build;
};

// Each control at a fixed place and size in a window of its own, as the windows place theirs.
template <typename Control> void placedAt(QWidget &window, const QString &text, QSize size)
{
    auto *control = new Control(text, &window);
    control->setGeometry(QRect(QPoint(10, 10), size));
}

template <typename Control> void placed(QWidget &window, const QString &text)
{
    placedAt<Control>(window, text, {90, 30});
}

const ControlCase controls[] = {
    {"push button", placed<QPushButton>},
    {"lamp button", placed<LampButton>},
    {"check box", placed<QCheckBox>},
    {"radio button", placed<QRadioButton>},
    {"label", placed<QLabel>},
    {"group title",
     [](QWidget &w, const QString &t) {
         placedAt<QGroupBox>(w, t, {90, 60});
     }},
    {"word-wrapping label",
     [](QWidget &w, const QString &t) {
         auto *label = new QLabel(t, &w);
         // Wrapping lets the caption run on to more lines, so the 30 px height limits it as well
         // as the width.
         label->setWordWrap(true);
         label->setGeometry(10, 10, 90, 30);
     }},
    {"multi-line label", [](QWidget &w, const QString &t) { placed<QLabel>(w, "x\n" + t); }},
    {"tool button",
     [](QWidget &w, const QString &t) {
         // QToolButton has no constructor that takes a text, so placed() cannot build it.
         auto *button = new QToolButton(&w);
         button->setText(t);
         button->setToolButtonStyle(Qt::ToolButtonTextOnly);
         button->setGeometry(10, 10, 90, 30);
     }},
    {"tab",
     [](QWidget &w, const QString &t) {
         auto *pages = new QTabWidget(&w);
         pages->addTab(new QWidget, t);
         // "B" ends with neither caption, so the search in the test cannot take this tab for the
         // one under test.
         pages->addTab(new QWidget, QStringLiteral("B"));
         pages->setGeometry(10, 10, 90, 80);
     }},
    {"label cut off by its parent",
     [](QWidget &w, const QString &t) {
         // The label is 400 px wide and would hold the caption; it is the 60 px frame that clips
         // it, so a measure of the label's own width alone would miss this case.
         auto *frame = new QWidget(&w);
         frame->setGeometry(10, 10, 60, 30);
         (new QLabel(t, frame))->setGeometry(0, 0, 400, 30);
     }},
};

// The measure of the fit test finds what Qt cuts off in each kind of control, and only that.
TEST(TextMeasure, FindsTheCaptionsEachKindOfControlCutsOff)
{
    for (const ControlCase &c : controls) {
        for (const QString &text : {shortText, longText}) {
            QWidget window;
            window.setFixedSize(300, 200);
            c.build(window, text);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            settle();
            const QList<TextFit> fits = measureTexts(window);
            // Matched by its end, because the multi-line label puts "x\n" before the caption.
            const auto own = std::find_if(fits.begin(), fits.end(), [&](const TextFit &fit) {
                return fit.text.endsWith(text);
            });
            // Has to stop the test here, as the next check dereferences the iterator.
            ASSERT_NE(own, fits.end()) << c.name;
            EXPECT_EQ(own->fits(), text == shortText)
                << c.name << ": \"" << text.toStdString() << "\" needs " << own->needed
                << " px, has " << own->available;
        }
    }
}

TEST(TextMeasure, BlanksAtTheFarEndOfALeftAlignedTextAndMnemonicsTakeNoRoom)
{
    EXPECT_EQ(withoutMnemonics(QStringLiteral("&Save && load")), QStringLiteral("Save & load"));
    QWidget window;
    window.setFixedSize(300, 200);
    auto *box = new QCheckBox(QStringLiteral("&Peak hold"), &window);
    // Sized before the blanks are added: the box has the width "Peak hold" asks for and no layout
    // widens it later, so the padded text fits only if its trailing blanks are not counted.
    box->adjustSize();
    const QString padded = box->text() + QStringLiteral("          ");
    box->setText(padded);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    settle();
    const QList<TextFit> fits = measureTexts(window);
    ASSERT_EQ(fits.size(), 1);
    EXPECT_TRUE(fits[0].fits()) << fits[0].needed << " px in " << fits[0].available;
}

} // namespace
