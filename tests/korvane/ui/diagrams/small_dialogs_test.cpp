#include "korvane/ui/dialogs/about_dialog.h"
#include "korvane/ui/dialogs/erp_calculator.h"
#include "tests/support/ui_driver.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace kv::test {
namespace {

TEST(ErpCalculator, FollowsEveryKey)
{
    TERPCalculator calculator(nullptr);
    calculator.Preset(10, 3, 1);
    Activate(calculator);
    const auto& erp = Find<QLineEdit>(calculator, "edErp");
    EXPECT_EQ(erp.text(), "12.0");
    EXPECT_EQ(calculator.focusWidget()->objectName(), "edPower");

    const std::array<const char*, 3> steps[] = {
        {"edLoss", "", ""},         {"edLoss", "0", "13.0"},     {"edGain", "-3,5", "13.5"},   {"edGain", "-2", "12.0"},
        {"edPower", "0.5", "-1.0"}, {"edPower", "1.2,3", "2.9"}, {"edPower", "12,5,5", "13.0"}};
    for (const auto& [edit, keys, expected] : steps) {
        Enter(calculator, edit, keys);
        EXPECT_EQ(erp.text(), expected) << edit << ' ' << keys;
    }
    // One decimal separator to a number: the second is not taken.
    EXPECT_EQ(Find<QLineEdit>(calculator, "edPower").text(), "12,55");

    Find<QLineEdit>(calculator, "edPower").setText("0");
    EXPECT_EQ(erp.text(), "13.0");
    // Only pasted text gets a minus past the filter; its decimal comma is read as typed.
    Find<QLineEdit>(calculator, "edPower").setText("10");
    Find<QLineEdit>(calculator, "edGain").setText("-2,5");
    EXPECT_EQ(erp.text(), "7.5");
    Click(calculator, "btnClose");
    EXPECT_FALSE(calculator.isVisible());
}

TEST(AboutBox, ClosesOnEscapeEnterAndAnyClick)
{
    TAboutDlg about(nullptr);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space}) {
        Activate(about);
        QTest::keyClick(&about, key);
        EXPECT_EQ(about.isVisible(), key == Qt::Key_Space) << key;
    }
    QTest::mouseClick(&Find<QWidget>(about, "Label1"), Qt::RightButton);
    EXPECT_FALSE(about.isVisible());
}

} // namespace
} // namespace kv::test
