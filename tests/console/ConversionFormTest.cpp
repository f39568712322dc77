/*
 * Checks the conversion dialog, whose hexadecimal and decimal spin boxes hold one common value
 * that is also shown in binary. The tests type into one field, leave it with Enter and read the
 * other two. The value runs from 0 to FFFFFFF, which is 28 bits, so the first binary group stays
 * 0000.
 */
#include "console/forms/ConversionForm.h"
#include "RecordingUi.h"
#include "console/BinaryText.h"
#include "console/forms/ConversionFormNames.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ConversionFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        form.showModal();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    QSpinBox *hex() { return form.findChild<QSpinBox *>(ConversionFormNames::HexField); }
    QSpinBox *decimal() { return form.findChild<QSpinBox *>(ConversionFormNames::DecimalField); }
    QString binary()
    {
        return form.findChild<QLineEdit *>(ConversionFormNames::BinaryField)->text();
    }
    // Types into a field as the user does, replacing its text, and leaves it with Enter.
    static void type(QSpinBox *field, const QString &text)
    {
        field->setFocus();
        // With the old text selected, the first key replaces it. Enter then makes the spin box
        // take the typed text as its value, limits included.
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // Declared before the form, so it exists before the form is built and outlives it.
    RecordingUi ui;
    TConversionForm1 form;
};

TEST_F(ConversionFormTest, StartsAtZeroWithItsCaptionAndHints)
{
    EXPECT_EQ(form.windowTitle(), "Hex - Decimal conversion");
    EXPECT_TRUE(form.isModal());
    EXPECT_EQ(binary(), " 0000 0000 0000 0000 0000 0000 0000 0000 ");
    EXPECT_EQ(hex()->toolTip(), "Limit: 0..FFFFFFF(Hex)");
    EXPECT_EQ(decimal()->toolTip(), "Limit: 0..268435455(Dec.)");
    EXPECT_EQ(form.findChild<QLineEdit *>(ConversionFormNames::BinaryField)->toolTip(),
              "ﾊﾞｲﾅﾘ-表示します。");
}

TEST_F(ConversionFormTest, HexFFFFFFFIsTheLargestDecimal)
{
    type(hex(), "fffffff");
    EXPECT_EQ(hex()->text(), "FFFFFFF");
    EXPECT_EQ(decimal()->text(), "268435455");
    EXPECT_EQ(binary(), " 0000 1111 1111 1111 1111 1111 1111 1111 ");
}

TEST_F(ConversionFormTest, DecimalTenIsHexA)
{
    type(decimal(), "10");
    EXPECT_EQ(hex()->text(), "A");
    EXPECT_EQ(binary(), " 0000 0000 0000 0000 0000 0000 0000 1010 ");
}

TEST_F(ConversionFormTest, ValuesBeyondTheLimitAreHeldThere)
{
    // Nine digits fit into the field, so this number can be typed in full and is brought down to
    // the limit on Enter.
    type(decimal(), "999999999");
    EXPECT_EQ(decimal()->text(), "268435455");
    EXPECT_EQ(hex()->text(), "FFFFFFF");
    type(decimal(), "1234567890"); // the tenth digit is not taken
    EXPECT_EQ(decimal()->value(), 123456789);
    // 123456789 is 75BCD15 in hex, so one step up must show 75BCD16 in the other field.
    decimal()->stepUp();
    EXPECT_EQ(hex()->text(), "75BCD16");
    hex()->setValue(Conversion::Limit);
    // A step at the limit stays there and does not wrap round to 0.
    hex()->stepUp();
    EXPECT_EQ(decimal()->value(), Conversion::Limit);
}

TEST_F(ConversionFormTest, SpinButtonsRepeatAfterHalfASecondEveryTenthOfASecond)
{
    for (QSpinBox *field : {hex(), decimal()}) {
        // Times in milliseconds: the wait before the first repeat, then the gap between repeats.
        // They are read from each field's own style.
        EXPECT_EQ(field->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold), 500);
        EXPECT_EQ(field->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate), 100);
    }
}

TEST_F(ConversionFormTest, OkClosesAndTheValuesAreThereAgainNextTime)
{
    type(hex(), "1F");
    QTest::mouseClick(form.findChild<QPushButton *>(ConversionFormNames::OkButton), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // OK only hides the form; the same object is shown again, so 1F (16 + 15 = 31) is still in its
    // fields.
    form.showModal();
    EXPECT_EQ(hex()->text(), "1F");
    EXPECT_EQ(decimal()->text(), "31");
    EXPECT_EQ(binary(), " 0000 0000 0000 0000 0000 0000 0001 1111 ");
}

} // namespace
