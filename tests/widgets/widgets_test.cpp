#include "platform/error.h"
#include "tests/support/test_files.h"
#include "tests/support/ui_dialogs.h"
#include "tests/support/ui_driver.h"
#include "widgets/check_list.h"
#include "widgets/components.h"
#include "widgets/file_dialogs.h"
#include "widgets/handlers.h"
#include "widgets/key_filters.h"
#include "widgets/qt_text.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace kv::test {
namespace {

TEST(KeyFilters, LetOnlyTheKeysOfANumberThrough)
{
    const struct {
        KeyFilter Filter;
        const char* Expected;
    } cases[] = {
        {IntKeys(false), "1234"}, {IntKeys(true), "-1234"}, {FloatKeys(false), "12.34"}, {FloatKeys(true), "-12.34"}};
    for (const auto& [filter, expected] : cases) {
        QWidget window;
        auto* edit = Make<QLineEdit>("edit", "7.5", &window);
        InstallKeyFilter(edit, filter);
        edit->selectAll();
        Type(*edit, "-1x2.3.,4");
        EXPECT_EQ(edit->text(), expected);
        // A decimal comma counts as the one decimal point.
        edit->selectAll();
        Type(*edit, "-1x2,3.,4");
        EXPECT_EQ(edit->text(), QString(expected).replace('.', ','));
    }
}

TEST(KeyFilters, ReadATypedCommaAsTheDecimalPoint)
{
    const std::pair<const char*, double> cases[] = {{"-2,5", -2.5}, {"4,5e2", 450}, {"-2.5", -2.5}, {"1,5.2", 1.5},
                                                    {"12", 12},     {",5", 0.5},    {"x1,5", 0},    {"", 0}};
    for (const auto& [typed, value] : cases)
        EXPECT_EQ(TypedDouble(typed), value) << typed;
    EXPECT_TRUE(HasDecimalSeparator("1,"));
    EXPECT_FALSE(HasDecimalSeparator("-12"));
}

// A whole list changes in one go, however long it is: the owner of a list of 20,000 stations cannot look at all of them
// after each one.
TEST(CheckList, ReportsTheChangeOfOneEntryButNotThoseOfTheWholeList)
{
    CheckList list;
    const QSignalSpy changes(&list, &CheckList::itemChanged);
    const CheckList::Entry entries[] = {{"a", true}, {"b", false}, {"c", true, false}, {"d", false, false}};
    list.Fill(entries);
    const auto states = [&list] {
        QString text;
        for (int i = 0; i < list.count(); ++i) {
            const bool enabled = list.item(i)->flags().testFlag(Qt::ItemIsEnabled);
            text += list.item(i)->checkState() == Qt::Checked ? (enabled ? 'X' : 'x') : (enabled ? 'O' : 'o');
        }
        return text;
    };
    EXPECT_EQ(states(), "XOxo");

    list.CheckAll(false);
    EXPECT_EQ(states(), "OOxo") << "disabled entries keep their checks";
    list.CheckAll(true);
    EXPECT_EQ(states(), "XXxo");
    list.CheckOnly(1);
    EXPECT_EQ(states(), "OXoo");
    list.Fill(std::span(entries).first(1));
    EXPECT_EQ(states(), "X");
    EXPECT_EQ(changes.count(), 0);

    list.SetChecked(0, false);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(list.CheckedIndexes().empty());
}

TEST(Handlers, ShowAnExceptionAndGoOn)
{
    struct Failing : QObject {
        void customEvent(QEvent* /*event*/) override { throw Error("From an event"); }
    } failing;
    QWidget window;
    auto* button = Make<QPushButton>("button", &window);
    Connect(button, &QPushButton::clicked, &window, [] { throw Error("From a <b>signal</b>"); });
    QAction* action = MakeAction(&window, {"action"});
    bool checked = false;
    Connect(action, &QAction::toggled, &window, [&](bool on) { checked = on; });

    Dialogs dialogs;
    dialogs.ExpectMessage("From a <b>signal</b>");
    dialogs.ExpectMessage("From an event");
    Click(window, "button");
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&failing, &event);
    action->setCheckable(true);
    action->trigger();
    EXPECT_TRUE(checked);
}

TEST(QtText, RefusesWhatTheCodePageLacks)
{
    EXPECT_EQ(FromQString("Łódź"), "\xA3\xF3\x64\x9F");
    EXPECT_EQ(ToQString("\xA3\xF3\x64\x9F"), "Łódź");
    EXPECT_THROW(FromQString("Київ"), Error);
}

TEST(QtText, ShowsPathsReadablyInEitherEncoding)
{
    for (const char* path : {"/Mapy/\xA3\xF3\x64\x9F.map", "/Mapy/Łódź.map"})
        EXPECT_EQ(PathToQString(path), "/Mapy/Łódź.map") << path;
    EXPECT_EQ(PathFromQString(PathToQString("/Mapy/Łódź.map")), "/Mapy/Łódź.map");
}

TEST(FileDialogs, AddTheDefaultExtension)
{
    const TempDir dir;
    const FileQuestion question{"SaveDlg", "Save", "Profile files|*.prf", "prf", dir.Path()};
    Dialogs dialogs;
    dialogs.ExpectFile("path");
    dialogs.ExpectFile({});
    EXPECT_EQ(AskSaveFile(nullptr, question), dir / "path.prf");
    EXPECT_EQ(AskSaveFile(nullptr, question), std::nullopt);
}

TEST(Icons, AreCompiledInAndDrawn)
{
    EXPECT_EQ(LoadIcon("korvane").pixmap(32).toImage().pixelColor(3, 16), QColor(0x03, 0x49, 0x96));
}

} // namespace
} // namespace kv::test
