#pragma once

#include <QByteArray>

#include <chrono>
#include <functional>
#include <optional>

namespace morvek {

struct Allowance {
    std::chrono::seconds processorTime;
    qint64 bytes; ///< on top of what the program holds already
};

/// Runs `work` in a child process and returns its result; nothing if it crashed or overran its allowance.
/// For libraries that trust their input.
std::optional<QByteArray> inSeparateProcess(Allowance allowance, const std::function<QByteArray()>& work);

} // namespace morvek
