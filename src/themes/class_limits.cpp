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

QStringList rowsFromLimits(const QString& lead, const LimitTexts& texts, bool wholeValues)
{
    const Limits limits = parseLimits(texts).value();
    const bool whole = wholeValues && std::ranges::all_of(limits, isWhole);
    QStringList rows{(whole ? lead : "1 - ") + texts.front()};
    for (size_t k = 1; k < LimitCount; ++k)
        rows << (whole ? formatNumber(limits[k - 1] + 1) : "über " + texts[k - 1]) + " - " + texts[k];
    return rows << "über " + texts.back();
}

} // namespace morvek
