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

/// Legend rows for classes from 1 up to the first limit, then from above each limit up to the next, and above
/// the last. With whole numbers only they read "… 14", "15 - 28", …, "über 84", where `lead` opens the first;
/// where a limit or a value has a fraction, "1 - 14,5", "über 14,5 - 28", …, "über 84". The texts must be
/// numbers.
QStringList rowsFromLimits(const QString& lead, const LimitTexts& texts, bool wholeValues);

} // namespace morvek
