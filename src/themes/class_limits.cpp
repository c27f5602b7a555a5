#include "themes/class_limits.h"

#include "platform/data/numbers.h"

#include <algorithm>

namespace morvek {

std::optional<Limits> parseLimits(const LimitTexts& texts)
{
    Limits limits;
    for (size_t k = 0; k < LimitCount; ++k) {
        const auto limit = parseNumber(texts[k]);
        if (!limit)
            return std::nullopt;
        limits[k] = *limit;
    }
    return limits;
}

QStringList rowsFromLimits(const LimitTexts& texts, bool wholeValues)
{
    const Limits limits = parseLimits(texts).value();
    // Past 2^53 one more is the same number, so there the rows read as with fractions.
    const auto countable = [](double limit) { return isWhole(limit) && limit + 1 != limit; };
    const bool whole = wholeValues && std::ranges::all_of(limits, countable);
    // A class holds the values from 1 on that lie above every limit before it, up to its own.
    std::optional<size_t> highest;
    const auto above = [&]() -> QString {
        if (!highest || limits[*highest] < 1)
            return "1";
        return whole ? formatNumber(limits[*highest] + 1) : "über " + texts[*highest];
    };
    QStringList rows;
    for (size_t k = 0; k < LimitCount; ++k) {
        const bool rises = !highest || limits[k] > limits[*highest];
        rows << (rises && limits[k] >= 1 ? above() + " - " + texts[k] : QString());
        if (rises)
            highest = k;
    }
    return rows << (limits[*highest] < 1 ? "ab 1" : "über " + texts[*highest]);
}

} // namespace morvek
