#pragma once

#include "platform/data/files.h"
#include "platform/map/layers.h"

namespace morvek {

/// The name under which a house layer is found.
inline const QString HouseLayer = "Tabelle";

/// Everything that is drawn, read once from the program folder: whole, or not at all.
struct Town {
    using Data = std::shared_ptr<const DataSet>;

    explicit Town(const ProgramFolder& folder);

    ProgramFolder folder;
    Data Wasser;
    Data Gruenflaeche;
    Data Wohnblock;
    Data besondere_Gebaeude;
    Data Stadtmauer;
    Data Strassenname;
    Data Grundstuecksgrenze;
    Data Tabelle;
    Data Zeiche;
};

/// Replaces `layers` by the eight base layers and, on top, `houseLayers` copies of the house layer.
void InitializeMap(MapLayerList& layers, const Town& town, int houseLayers);

void InitializeOverview(MapLayerList& layers, const Town& town);

} // namespace morvek
