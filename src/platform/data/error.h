#pragma once

#include <QString>

#include <stdexcept>

namespace morvek {

/// The one exception of the platform layer. Its message is German and meant for the user.
class Error : public std::runtime_error {
public:
    static Error reading(const QString& file, const QString& reason);
    static Error writing(const QString& file, const QString& reason);
    static Error printing(const QString& reason);

    /// As above, with the reason that an `errno` value stands for.
    static Error reading(const QString& file, int systemError);
    static Error writing(const QString& file, int systemError);

    QString message() const { return QString::fromUtf8(what()); }

    /// 1 for reading, 2 for writing, 3 for printing.
    int number() const { return m_number; }

private:
    Error(int number, const QString& message) : runtime_error(message.toStdString()), m_number(number) {}

    int m_number;
};

} // namespace morvek
