/*
 * Turns theme descriptions into the renderers that the map draws with, and makes variants of
 * themes. The variant methods work on copies, so the shared theme constants are never altered.
 * rendererOf picks the render overload for the kind of theme held; only class breaks make use of
 * the typed limits.
 */
#include "themes/theme.h"

#include "platform/data/numbers.h"

namespace morvek {
namespace {

// Takes the theme by value: that copy is what gets changed and returned.
template <class Change>
ValueMapTheme changed(ValueMapTheme theme, Change change)
{
    for (ThemeCategory& category : theme.categories)
        change(category);
    return theme;
}

Renderer render(const ValueMapTheme& theme, const LimitTexts&)
{
    CategoryRenderer renderer{theme.field};
    // The legend's wording is left behind; the renderer needs only value and symbol.
    for (const ThemeCategory& category : theme.categories)
        renderer.categories.push_back({category.value, category.symbol});
    return renderer;
}

Renderer render(const ClassBreakTheme& theme, const LimitTexts& limits)
{
    // There is one symbol more than there are breaks, and NotDrawn stands first for values below
    // firstBreak. With breaks 1, 25, 50 and so on, 0 gets NotDrawn, 24 the first class symbol and
    // 25 the second.
    RangeRenderer renderer{theme.field, {theme.firstBreak}, {NotDrawn}};
    for (size_t k = 0; k < LimitCount; ++k) {
        // Each limit is settled by itself: typing only 30 as the first limit of 25, 50, 75 gives
        // 30, 50, 75.
        const auto typed = limits[k] == NoLimit ? std::nullopt : parseNumber(limits[k]);
        renderer.Breaks.push_back(typed.value_or(theme.defaultBreaks[k]));
    }
    std::ranges::copy(theme.symbols, std::back_inserter(renderer.Symbols));
    return renderer;
}

Renderer render(const LabelTheme& theme, const LimitTexts&)
{
    return LabelRenderer{theme.field, {theme.fontSize}};
}

} // namespace

ValueMapTheme ValueMapTheme::onField(const QString& other) const
{
    return {other, categories};
}

ValueMapTheme ValueMapTheme::withSize(int size) const
{
    return changed(*this, [&](ThemeCategory& category) { category.symbol.Size = size; });
}

ValueMapTheme ValueMapTheme::withForm(MarkerForm form) const
{
    return changed(*this, [&](ThemeCategory& category) { category.symbol.SymbolStyle = form; });
}

ValueMapTheme ValueMapTheme::withColour(const QString& value, Colour colour) const
{
    // Compares with the value, not the legend's wording. A value that is not in the theme leaves
    // the copy unchanged.
    return changed(*this, [&](ThemeCategory& category) {
        if (category.value == value)
            category.symbol.Color = colour;
    });
}

ClassBreakTheme ClassBreakTheme::onField(const QString& other) const
{
    return {other, firstBreak, defaultBreaks, symbols};
}

ClassBreakTheme ClassBreakTheme::withSize(int size) const
{
    ClassBreakTheme theme = *this;
    for (MapSymbol& symbol : theme.symbols)
        symbol.Size = size;
    return theme;
}

Renderer rendererOf(const Theme& theme, const LimitTexts& limits)
{
    // A new kind in Theme needs its own render overload, or this does not compile.
    return std::visit([&](const auto& kind) { return render(kind, limits); }, theme);
}

ClassSymbols risingClasses(const ClassSizes& sizes)
{
    constexpr std::array<Colour, ClassCount> Colours{0xFFFF00_bgr, 0xC0DCC0_bgr, 0x00FF00_bgr, 0x00FFFF_bgr,
                                                     0x0080FF_bgr, 0x000080_bgr, 0x0000FF_bgr};
    ClassSymbols symbols;
    // Pairs colours and sizes by position: the first size goes with cyan, the last with red.
    std::ranges::transform(Colours, sizes, symbols.begin(), quadrat);
    return symbols;
}

} // namespace morvek
