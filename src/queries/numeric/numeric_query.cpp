#include "queries/numeric/numeric_query.h"

#include "platform/data/numbers.h"

#include <cmath>
#include <limits>
#include <utility>

namespace morvek {
namespace {

/// Such a column has a class for each count.
bool holdsSmallCounts(Statistics column)
{
    return column.Max <= 8;
}

double computedLimit(size_t k, Statistics column)
{
    constexpr Limits Factors{0.14, 0.28, 0.42, 0.56, 0.7, 0.84};
    // The span of values far apart on either side of 0 may exceed the largest number where its share does
    // not; a limit beyond the largest number is that number.
    const double span = column.Max - column.Min;
    const double share =
        std::isfinite(span) ? Factors[k] * span : Factors[k] * column.Max - Factors[k] * column.Min;
    return std::round(std::min(std::max(0.0, column.Min) + share, std::numeric_limits<double>::max()));
}

ClassSymbols symbolsOf(const ClassSettings& settings, const ClassSizes& defaultSizes)
{
    ClassSymbols symbols = risingClasses(defaultSizes);
    for (size_t k = 0; k < ClassCount; ++k) {
        symbols[k].Size = NumericSizes[settings.sizes[k]].value_or(symbols[k].Size);
        symbols[k].Color = NumFarbenTabelle[settings.colours[k]].value_or(symbols[k].Color);
    }
    return symbols;
}

QStringList rowsOf(const ClassSettings& settings, Statistics column)
{
    if (!holdsSmallCounts(column))
        return rowsFromLimits(settings.limits, column.wholeNumbers);
    if (column.wholeNumbers)
        return CountRows;
    // Here a class begins at its limit and ends below the next.
    QStringList rows;
    double from = 1;
    for (const double limit : CountLimits)
        rows << formatNumber(std::exchange(from, limit)) + " - unter " + formatNumber(limit);
    return rows << "ab " + formatNumber(from);
}

} // namespace

const Choices<Colour> NumFarbenTabelle{{{"Blau", 0xFFFF00_bgr},
                                        {"Hellgrün", 0xC0DCC0_bgr},
                                        {"Dunkelgrün", 0x00FF00_bgr},
                                        {"Gelb", 0x00FFFF_bgr},
                                        {"Orange", 0x0080FF_bgr},
                                        {"Braun", 0x000080_bgr},
                                        {"Rot", 0x0000FF_bgr},
                                        {"Grau", 0x808080_bgr},
                                        {"Schwarz", 0x000000_bgr}}};

const Choices<int> NumericSizes = [] {
    Choices<int> sizes;
    for (int size = 0; size <= 12; ++size)
        sizes.entries.emplace_back(QString::number(size), size);
    return sizes;
}();

LimitTexts settleLimits(LimitTexts typed, Statistics column)
{
    if (holdsSmallCounts(column)) {
        std::ranges::transform(CountLimits, typed.begin(), formatNumber);
        return typed;
    }
    // The presets of the column drawn before say nothing about a larger one.
    if (column.Max > 9 && parseNumber(typed.back()) == CountLimits.back())
        typed = NoLimits;
    for (size_t k = 0; k < LimitCount; ++k)
        if (typed[k] == NoLimit)
            typed[k] = formatNumber(computedLimit(k, column));
    return typed;
}

Renderer QuantitAbfrageZeichnen(const ClassSettings& settings, Statistics column)
{
    // The map takes the limits as the legend shows them, rounded. Rows such as "15 - 28" include their upper
    // limit, so their break lies just above it.
    Limits breaks = parseLimits(settings.limits).value();
    if (!holdsSmallCounts(column))
        for (double& limit : breaks)
            limit = std::nextafter(limit, HUGE_VAL);
    return rendererOf(ClassBreakTheme{settings.column, 1, breaks, symbolsOf(settings, CountSizes)});
}

Legend QuantitZeichenerklaerung(const ClassSettings& settings, Statistics column)
{
    return legendOf(symbolsOf(settings, AmountLegendSizes), settings.column, 3255_twips,
                    rowsOf(settings, column));
}

} // namespace morvek
