/*
 * Reads the town's data sets and stacks them into the layers of the main map and of the overview.
 * `Town` loads each set once, and the layers share it through pointers to const, so one set can
 * serve several layers with different symbols. The order of the AddLayer calls is the order of the
 * stack: water lies at the bottom and the houses on top.
 */
#include "app/base_map.h"

namespace morvek {
namespace {

constexpr MapSymbol Water{.Color = 0xFAFAA5_bgr, .OutlineColor = 0xFF0000_bgr};
constexpr MapSymbol Green{.Color = 0x00FF00_bgr, .OutlineColor = 0x00FF00_bgr};
constexpr MapSymbol Block{.Color = 0xACE2FD_bgr, .OutlineColor = 0x404080_bgr};
constexpr MapSymbol Building{.Color = 0x808080_bgr};
constexpr MapSymbol Brick{.Color = 0x000080_bgr, .Size = 3};

// Names the argument for a layer's visibility; the layers that leave it out are not hidden here.
constexpr bool Hidden = false;

// Colours the blocks by the value of "Stadtteil"; a value outside these four gets the default-made
// symbol.
CategoryRenderer InitializeTeilstaedte()
{
    return {.Field = "Stadtteil",
            .categories = {{"Altstadt_Nicola", {0xAFF5E8_bgr}},
                           {"Mittelstadt", {0xACCEFD_bgr}},
                           {"Neustadt", {0xACECFD_bgr}},
                           {"Altstadt_Petrie", {0xB9F7A2_bgr}}},
            .DefaultSymbol = {}};
}

LabelRenderer InitializeStrassennamen()
{
    return {.Field = "Name", .TextSymbol = {.Size = 10, .Bold = true}};
}

Town::Data load(const ProgramFolder& folder, const QString& stem)
{
    return std::make_shared<const DataSet>(folder.file(stem));
}

} // namespace

Town::Town(const ProgramFolder& folder)
    : folder(folder), Wasser(load(folder, "Wasser")), Gruenflaeche(load(folder, "Gruenflaeche")),
      Wohnblock(load(folder, "Wohnblock")), besondere_Gebaeude(load(folder, "besondere_Gebaeude")),
      Stadtmauer(load(folder, "Stadtmauer")), Strassenname(load(folder, "Strassenname")),
      Grundstuecksgrenze(load(folder, "Grundstuecksgrenze")), Tabelle(load(folder, HouseLayer)),
      Zeiche(load(folder, "Zeiche"))
{
}

void InitializeMap(MapLayerList& layers, const Town& town, int houseLayers)
{
    layers.ClearLayers();
    layers.AddLayer({town.Wasser, Water, "Wasserflächen"});
    layers.AddLayer({town.Gruenflaeche, Green, "Grünfläche"});
    layers.AddLayer({town.Wohnblock, Block, "Wohnblock"});
    // The same blocks a second time, above the plain ones, so that showing this layer covers them
    // with the colours of the districts.
    layers.AddLayer({town.Wohnblock, Block, "Teilstädte", Hidden, InitializeTeilstaedte()});
    layers.AddLayer({town.besondere_Gebaeude, Building, "Besondere Gebäude"});
    layers.AddLayer({town.Stadtmauer, Brick});
    layers.AddLayer({town.Strassenname, Brick, "Straßennamen", Hidden, InitializeStrassennamen()});
    layers.AddLayer({town.Grundstuecksgrenze, Brick.withSize(1), "Grundstücksgrenzen 1780", Hidden});
    // Eight base layers and at most eight copies fit the 16 switches of `LayerSwitches`, which
    // looks up a switch for each layer.
    for (int copy = 0; copy < houseLayers; ++copy)
        layers.AddLayer({town.Tabelle, Brick});
}

// Unlike `InitializeMap` this does not clear the list, so a second call on the same list would add
// the four layers again.
void InitializeOverview(MapLayerList& layers, const Town& town)
{
    layers.AddLayer({town.Wasser, Water});
    layers.AddLayer({town.Gruenflaeche, Green});
    layers.AddLayer({town.Wohnblock, Block.withoutOutline()});
    layers.AddLayer({town.besondere_Gebaeude, Building});
}

} // namespace morvek
