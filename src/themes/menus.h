#pragma once

#include "themes/legend.h"

#include <functional>

namespace morvek {

/// The five theme menus, in the order in which the legend redraw asks them.
enum Menu : unsigned {
    ErsterBeruf,
    ZweiterBeruf,
    SteuerGebaeude,
    WeitereThemen,
    Themenkombinationen,
    MenuCount
};

/// What each menu reads while nothing is chosen in it.
inline const std::array<QString, MenuCount> MenuCaptions{"Erster Beruf", "Zweiter Beruf", "Steuer/Gebäude",
                                                         "Weitere Themen", "Themenkombinationen"};

/// The texts of the main window on which the legend depends.
struct WindowTexts {
    std::array<QString, MenuCount> menus = MenuCaptions;
    QString column; ///< of the numeric query
    LimitTexts limits = NoLimits;
    bool wholeColumn = true; ///< no value of the column has a fraction
};

/// Most legends are fixed; some take their title or their rows from the window.
class LegendSource {
public:
    LegendSource(Legend fixed) : m_legendFor([fixed](const WindowTexts&) { return fixed; }) {}
    LegendSource(Legend (*legendFor)(const WindowTexts&)) : m_legendFor(legendFor) {}

    Legend operator()(const WindowTexts& texts) const { return m_legendFor(texts); }

private:
    std::function<Legend(const WindowTexts&)> m_legendFor;
};

/// A theme on its own copy of the house layer.
struct ThemeLayer {
    QString caption;
    Theme theme;
};

/// What a road resets of the numeric query: the column box to its prompt, the maximum, the limits to "0", and
/// whether it closes the class panel.
struct NumericReset {
    bool column = false;
    bool maximum = false;
    bool limits = false;
    bool closesPanel = false;
};

/// What a pick from most menus does to the numeric query.
inline constexpr NumericReset QueryReset{.column = true, .maximum = true, .limits = true};

struct MenuEntry {
    QString text;
    std::vector<ThemeLayer> layers; ///< from the top down; more than one needs a new base map
    std::optional<LegendSource> legend;
    NumericReset numericQuery; ///< kept by the profession menus
    QString column;            ///< the numeric query's column that also calls up this legend, if any
};

const std::vector<MenuEntry>& entriesOf(Menu menu);

} // namespace morvek
