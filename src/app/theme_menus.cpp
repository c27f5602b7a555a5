/*
 * Makes a combo box for each theme menu and turns a picked index into its menu entry. A box's
 * position in m_boxes serves as its menu's number, so the boxes must be made in the order of the
 * Menu values.
 */
#include "app/theme_menus.h"

namespace morvek {

ThemeMenus::ThemeMenus(QWidget* window)
{
    const std::tuple<Menu, QString, Place> designs[] = {
        {ErsterBeruf, "cboBerufe16Jh", {120, 480, 3465, 315}},
        {ZweiterBeruf, "cboBerufe2", {120, 840, 3465, 315}},
        {SteuerGebaeude, "cboSteuerGebaude", {3650, 480, 3700, 315}},
        {WeitereThemen, "cboWeitereThemen16Jh", {3650, 840, 3700, 315}},
        {Themenkombinationen, "cboThemenkombinationen", {7440, 480, 3465, 315}},
    };
    for (const auto& [menu, name, place] : designs) {
        QStringList entries;
        for (const MenuEntry& entry : entriesOf(menu))
            entries << entry.text;
        m_boxes.emplace_back(window, name, place, MenuCaptions[menu], entries, Weight::Bold);
        // The menu is captured by copy because the loop variable is gone by the time an entry is
        // picked.
        on(m_boxes.back(), &ComboBox::picked,
           [this, menu = menu](int entry) { emit picked(menu, entriesOf(menu)[size_t(entry)]); });
    }
}

std::array<QString, MenuCount> ThemeMenus::texts() const
{
    std::array<QString, MenuCount> texts;
    // The array has MenuCount places and the copy does not check them, so there must not be more
    // boxes than that.
    std::ranges::transform(m_boxes, texts.begin(), &ComboBox::text);
    return texts;
}

void ThemeMenus::reset(std::optional<Menu> except)
{
    // An empty `except` is unequal to every number, so without it all the boxes go back.
    for (size_t menu = 0; menu < MenuCount; ++menu)
        if (menu != except)
            m_boxes[menu].setText(MenuCaptions[menu]);
}

void ThemeMenus::setVisible(bool visible)
{
    for (ComboBox& box : m_boxes)
        box.setVisible(visible);
}

} // namespace morvek
