#pragma once

#include "platform/ui/controls.h"
#include "themes/menus.h"

#include <deque>

namespace morvek {

/// The five combo boxes from which a theme is picked.
class ThemeMenus : public QObject {
    Q_OBJECT

public:
    explicit ThemeMenus(QWidget* window);

    std::array<QString, MenuCount> texts() const;

    /// Back to their captions.
    void reset(std::optional<Menu> except = std::nullopt);

    void setVisible(bool visible);

signals:
    void picked(morvek::Menu menu, const morvek::MenuEntry& entry);

private:
    std::deque<ComboBox> m_boxes;
};

} // namespace morvek
