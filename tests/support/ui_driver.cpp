#include "tests/support/ui_driver.h"

#include "widgets/application.h"

#include <QAbstractButton>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace kv::test {
namespace {

/// Gives every test program of the windows an application object, without a display.
class OffscreenApplication : public testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_LOGGING_RULES", "default.warning=false");
        QStandardPaths::setTestModeEnabled(true);
        application_ = std::make_unique<Application>(argc_, argv_.data(), "Korvane", "korvane");
    }

    void TearDown() override { application_.reset(); }

private:
    std::string program_ = "test";
    int argc_ = 1;
    std::array<char*, 2> argv_{program_.data(), nullptr};
    std::unique_ptr<Application> application_;
};

const testing::Environment* const offscreen = testing::AddGlobalTestEnvironment(new OffscreenApplication);

} // namespace

void Activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }));
}

void Click(QWidget& window, const char* name)
{
    auto& button = Find<QAbstractButton>(window, name);
    // Near the left edge, because only the indicator and the text of a check box take clicks.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, button.height() / 2));
}

void Type(QWidget& widget, const QString& text)
{
    for (const QChar character : text) {
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &widget, key, QString(character), Qt::NoModifier);
    }
}

void Enter(QWidget& window, const char* name, const QString& text)
{
    auto& edit = Find<QWidget>(window, name);
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Delete);
    Type(edit, text);
}

void Press(QWidget& window, const char* shortcut)
{
    Activate(window);
    QWidget* focus = window.focusWidget();
    QTest::keySequence(focus ? focus : &window, QKeySequence(shortcut, QKeySequence::PortableText));
}

} // namespace kv::test
