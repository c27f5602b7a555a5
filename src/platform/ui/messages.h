#pragma once

#include "platform/data/error.h"

#include <QObject>

namespace morvek {

/// For refused input and failures: the critical icon and no title.
void showRefusal(const QString& text);

/// Without an icon.
void showNotice(const QString& text, const QString& title = "Morvek um 1600");

/// Yes or no; no is the default.
bool confirm(const QString& question);

void beep();

/// The one place where an `Error` is caught and shown. False after one.
template <class Action>
bool reportingErrors(Action&& action)
{
    try {
        action();
        return true;
    } catch (const Error& error) {
        showRefusal(error.message());
        return false;
    }
}

/// Connects a handler that takes all of the signal's arguments or none. No `Error` of it reaches Qt.
template <class Sender, class Base, class... Arguments, class Handler>
void on(const Sender& sender, void (Base::*signal)(Arguments...), Handler handler)
{
    QObject::connect(&sender, signal, &sender, [handler](Arguments... arguments) {
        reportingErrors([&] {
            if constexpr (std::is_invocable_v<Handler>)
                handler();
            else
                handler(arguments...);
        });
    });
}

/// Shows the hourglass pointer while it lives.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Q_DISABLE_COPY_MOVE(Hourglass)
};

} // namespace morvek
