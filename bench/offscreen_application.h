#pragma once

#include <QApplication>

#include <array>
#include <string>

namespace kv::test {

/// Runs the windows without a display.
class OffscreenApplication {
    int argc_ = 3;
    std::array<std::string, 3> arguments_{"bench", "-platform", "offscreen"};
    std::array<char*, 3> argv_{arguments_[0].data(), arguments_[1].data(), arguments_[2].data()};
    QApplication application_{argc_, argv_.data()};
};

} // namespace kv::test
