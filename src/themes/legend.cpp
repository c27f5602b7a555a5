/*
 * Turns theme categories, or class symbols with row texts, into legend rows.
 */
#include "themes/legend.h"

namespace morvek {

Legend legendOf(const ValueMapTheme& theme, const QString& title, Twips height)
{
    Legend legend{title, height};
    // Only neighbours merge, keeping the first symbol: texts A, A, B, A give rows A, B, A.
    for (const ThemeCategory& category : theme.categories)
        if (legend.rows.empty() || legend.rows.back().text != category.rowText)
            legend.rows.push_back({category.symbol, category.rowText});
    return legend;
}

Legend legendOf(const ClassSymbols& symbols, const QString& title, Twips height, const QStringList& rows)
{
    Legend legend{title, height};
    for (size_t k = 0; k < ClassCount; ++k) {
        // The list must hold at least ClassCount texts.
        const QString& text = rows.at(qsizetype(k));
        legend.rows.push_back({text.isEmpty() ? NotDrawn : symbols[k], text});
    }
    return legend;
}

} // namespace morvek
