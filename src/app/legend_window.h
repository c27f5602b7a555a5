#pragma once

#include "platform/ui/form.h"
#include "platform/ui/map_control.h"
#include "themes/legend.h"

#include <deque>

namespace morvek {

/// The legend window. Its symbols are a small map, so they are drawn exactly as the town's are: the point
/// whose `Datkey` is k + 1 lies level with row k.
class FormZeichen : public Form {
public:
    FormZeichen(QWidget* owner, std::shared_ptr<const DataSet> Zeiche);

    /// Shows the window in front, without taking the keyboard from where the user is typing.
    void display(const Legend& legend);

private:
    Frame frameGesamt{this, "frameGesamt", {0, 0, 4095, 9495}};
    MapControl MapZeichen{&frameGesamt, "MapZeichen", {0, 70, 550, 9015}};
    Frame frameZeichen{&frameGesamt, "frameZeichen", {50, 0, 3925, 255}};
    Label lblTitelZeichenerkl{&frameZeichen, "lblTitelZeichenerkl", {50, 50, 3875, 195}, {}, Weight::Bold};
    std::deque<Label> lblZ;
};

} // namespace morvek
