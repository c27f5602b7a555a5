#pragma once

#include "platform/data/layer_records.h"
#include "platform/map/renderer.h"
#include "queries/choices.h"

namespace morvek {

inline const Choices<MarkerForm> QueryForms{
    {{"Kreis", MarkerForm::Kreis}, {"Quadrat", MarkerForm::Quadrat}, {"Dreieck", MarkerForm::Dreieck}}};

inline const Choices<int> QuerySizes{
    {{"1", 1}, {"2", 3}, {"3", 5}, {"4", 7}, {"5", 9}, {"6", 10}, {"7", 12}}};

inline const Choices<Colour> QueryColours{{{"Rot", 0x0000FF_bgr},
                                           {"Orange", 0x0080FF_bgr},
                                           {"Braun", 0x404080_bgr},
                                           {"Gelb", 0x00FFFF_bgr},
                                           {"Grün", 0x00FF00_bgr},
                                           {"Blau", 0xFFFF00_bgr},
                                           {"Schwarz", 0x000000_bgr},
                                           {"Grau", 0x808080_bgr}}};

/// The texts of one query row, as they stand.
struct TextQuery {
    QString field;
    QString value;
    QString form;
    QString size;
    QString colour;

    /// For its layer switch.
    QString caption() const { return field + ": " + value; }

    /// Marks the houses that have the value, and draws no others.
    CategoryRenderer renderer() const;

    /// Whether the renderer finds a house to mark.
    bool marksAnyOf(const LayerRecords& houses) const;
};

} // namespace morvek
