#pragma once

#include "widgets/message_boxes.h"

#include <QObject>

#include <functional>
#include <type_traits>
#include <utility>

// Qt must not be unwound by an exception, so every handler runs behind a guard that shows the message and goes on.
namespace kv {

/// Runs `work`. When it throws, shows the message and returns false.
template <class Work>
bool Guarded(Work&& work)
{
    try {
        std::invoke(std::forward<Work>(work));
        return true;
    } catch (const std::exception& error) {
        ShowError(nullptr, MessageOf(error));
        return false;
    }
}

/// A guard for work that repeats on its own, such as reading a registry whenever a view is rebuilt: a failure is shown
/// as Guarded shows it, but not again while the same one repeats. A run that succeeds, or Forget, lets it show again.
class RepeatGuard {
public:
    /// Returns false when `work` throws.
    template <class Work>
    bool operator()(Work&& work)
    {
        try {
            std::invoke(std::forward<Work>(work));
            shown_.clear();
            return true;
        } catch (const std::exception& error) {
            QString message = MessageOf(error);
            // Noted before the box opens, as its event loop may run the work again.
            if (message != std::exchange(shown_, message))
                ShowError(nullptr, shown_);
            return false;
        }
    }

    void Forget() { shown_.clear(); }

private:
    QString shown_;
};

/// QObject::connect behind the guard. The handler is a function object or a member function of `receiver`, and takes
/// either all arguments of the signal or none.
template <class Sender, class Owner, class... Args, class Receiver, class Handler>
void Connect(const Sender* sender, void (Owner::*signal)(Args...), Receiver* receiver, Handler handler)
{
    QObject::connect(sender, signal, receiver, [=]([[maybe_unused]] const auto&... args) {
        Guarded([&] {
            if constexpr (!std::is_member_function_pointer_v<Handler>) {
                if constexpr (std::is_invocable_v<const Handler&>)
                    handler();
                else
                    handler(args...);
            } else if constexpr (std::is_invocable_v<Handler, Receiver*>) {
                std::invoke(handler, receiver);
            } else {
                std::invoke(handler, receiver, args...);
            }
        });
    });
}

} // namespace kv
