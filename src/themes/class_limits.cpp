#include "themes/class_limits.h"

#include "platform/data/numbers.h"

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

QStringList rowsFromLimits(const QString& lead, const LimitTexts& texts)
{
    const Limits limits = parseLimits(texts).value();
    QStringList rows{lead + texts.front()};
    for (size_t k = 1; k < LimitCount; ++k)
        rows << formatNumber(limits[k - 1] + 1) + " - " + texts[k];
    return rows << "über " + texts.back();
}

} // namespace morvek
