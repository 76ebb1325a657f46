#include "fieldconv/calc_app.h"
#include "tests/support/test_files.h"
#include "tests/support/ui_dialogs.h"
#include "tests/support/ui_driver.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace kv::test {
namespace {

class FieldConverter : public testing::Test {
protected:
    FieldConverter() { Activate(window); }

    QString Text(const char* name) const { return Find<QLineEdit>(window, name).text(); }

    QString Levels() const
    {
        return QStringList{Text("FieldUvm"), Text("FieldDbuVm"), Text("PowerDbm"), Text("VoltageUv"),
                           Text("VoltageDbuV")}
            .join(' ');
    }

    void Calculate(const char* name, const QString& text)
    {
        Enter(window, name, text);
        Click(window, "CalcButton");
    }

    Dialogs dialogs;
    TCalcApp window{{"-l", "-f400"}};
};

TEST_F(FieldConverter, ConvertsFromWhicheverFieldWasChangedInAnyLocale)
{
    const PolishLocale polish;
    EXPECT_EQ(Text("Frequency"), "400.0");
    const struct {
        const char* Field;
        const char* Typed;
        const char* Levels;
    } cases[] = {
        {"FieldDbuVm", "60", "1000 60 -67.1309 98.481 39.867"},
        {"PowerDbm", "-90.5", "67.7828 36.622 -90.5 6.67532 16.4894"},
        {"VoltageUv", "0.5 uV", "5.07712 14.1124 -113.01 0.5 -6.0206"},
        {"VoltageDbuV", "120", "1.01542e+07 140.133 13.0106 1e+06 120"},
    };
    for (const auto& [field, typed, levels] : cases) {
        Calculate(field, typed);
        EXPECT_EQ(Levels(), levels) << field;
        EXPECT_EQ(Text("Message"), "");
    }
}

TEST_F(FieldConverter, ReadsADecimalCommaAsThePoint)
{
    const PolishLocale polish;
    const struct {
        const char* Field;
        const char* WithComma;
        const char* WithPoint;
    } cases[] = {{"PowerDbm", "-2,5", "-2.5"}, {"VoltageUv", "4,5e2", "450"}, {"Frequency", "450,5", "450.5"}};
    for (const auto& [field, comma, point] : cases) {
        const auto levels = [&](const char* typed) {
            Calculate(field, typed);
            if (QString(field) == "Frequency")
                Calculate("FieldDbuVm", "60");
            return Levels();
        };
        EXPECT_EQ(levels(comma), levels(point)) << field;
    }
    Calculate("PowerDbm", "-2,5");
    EXPECT_EQ(Text("PowerDbm"), "-2.5");
}

TEST_F(FieldConverter, TakesTheFirstChangedFieldAndThenWaitsForNewData)
{
    Enter(window, "FieldDbuVm", "60");
    Enter(window, "PowerDbm", "0");
    Press(window, "Return");
    EXPECT_EQ(Text("FieldUvm"), "1000");

    Calculate("Frequency", "200");
    EXPECT_EQ(Text("Message"), "Enter new data");
    EXPECT_EQ(Text("FieldUvm"), "1000");
}

TEST_F(FieldConverter, RefusesAFrequencyOutOfRangeAndKeepsTheInput)
{
    Enter(window, "VoltageDbuV", "20");
    for (const char* frequency : {"99.9", "1000.1", "", "MHz", "-nan"}) {
        Calculate("Frequency", frequency);
        EXPECT_EQ(Text("Message"), "Frequency must be in the range <100, 1000> MHz") << frequency;
        EXPECT_EQ(Text("VoltageUv"), "");
    }
    Calculate("Frequency", "100");
    EXPECT_EQ(Text("FieldUvm"), "25.3856");
    Enter(window, "VoltageDbuV", "20");
    Calculate("Frequency", "1000");
    EXPECT_EQ(Text("FieldUvm"), "253.856");
    EXPECT_EQ(Text("Message"), "");
}

TEST_F(FieldConverter, RefusesAVoltageThatIsNotPositive)
{
    for (const char* voltage : {"0", "-3", "one"}) {
        Calculate("VoltageUv", voltage);
        EXPECT_EQ(Text("Message"), "Voltage must be positive ") << voltage;
        EXPECT_EQ(Text("PowerDbm"), "");
    }
}

TEST_F(FieldConverter, ShowsItsAboutBox)
{
    dialogs.Expect("About", [](QWidget& about) {
        EXPECT_EQ(Find<QLabel>(about, "Title").text(), "Field Converter");
        Click(about, "OkButton");
    });
    Find<QAction>(window, "About").trigger();
}

TEST_F(FieldConverter, ClosesOnExitAndOnEscape)
{
    Click(window, "ExitButton");
    EXPECT_FALSE(window.isVisible());
    Press(window, "Esc");
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace kv::test
