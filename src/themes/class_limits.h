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

/// Legend rows for classes from 1 up to the first limit, then from above the highest limit before each up to
/// it, and above the highest. With whole numbers only they read "1 - 14", "15 - 28", …, "über 84"; where a
/// limit or a value has a fraction, "1 - 14,5", "über 14,5 - 28", …, "über 84". A class that no value can
/// fall in has an empty row. The texts must be numbers.
QStringList rowsFromLimits(const LimitTexts& texts, bool wholeValues);

} // namespace morvek
