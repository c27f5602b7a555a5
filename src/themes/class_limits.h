#pragma once

#include <QStringList>

#include <array>
#include <optional>

namespace morvek {

/// Seven classes are drawn; six limits lie between them.
inline constexpr size_t ClassCount = 7;
inline constexpr size_t LimitCount = ClassCount - 1;

/// The texts of the class panel's limit boxes, as typed.
using LimitTexts = std::array<QString, LimitCount>;
using Limits = std::array<double, LimitCount>;

/// What a limit box reads while nothing was typed into it.
inline const QString NoLimit = "0";
inline const LimitTexts NoLimits{NoLimit, NoLimit, NoLimit, NoLimit, NoLimit, NoLimit};

/// Nothing unless every box holds a number.
std::optional<Limits> parseLimits(const LimitTexts& texts);

/// Legend rows such as "… 14", "15 - 28", …, "über 84"; `lead` opens the first. The texts must be numbers.
QStringList rowsFromLimits(const QString& lead, const LimitTexts& texts);

} // namespace morvek
