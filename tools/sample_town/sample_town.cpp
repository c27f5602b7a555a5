/*
 * Writes the sample town to disk. One plan is drawn, and the map layers, the house points, the
 * register and the search table all come from it, so they agree with each other; only the legend's
 * points are worked out here.
 */
#include "sample_town/sample_town.h"

#include "platform/data/files.h"
#include "sample_town/jet_writer.h"
#include "sample_town/register.h"

#include <shapefil.h>

namespace morvek::sample {
namespace {

// The table gets one row per shape, in the same order, since a shapefile pairs the two by position
// alone.
void writeLayer(const QString& stem, int shapeType, const std::vector<NamedShape>& features,
                const QString& field = "Name")
{
    std::vector<Shape> shapes;
    Table table{{{field, FieldKind::Text, 30}}};
    for (const NamedShape& feature : features) {
        shapes.push_back(feature.shape);
        table.rows.push_back({feature.name});
    }
    writeShapefile(stem, shapeType, shapes, table);
}

Shape pointAt(QPointF place)
{
    return {QList{place}};
}

/// In twips, up from the foot of the legend's map. The first and the last point only mark its ends.
std::vector<NamedShape> legendPoints()
{
    constexpr double Height = 9015, MapTop = 70, HalfRow = 195 / 2.0;
    std::vector<NamedShape> points{{"1", pointAt({0, Height})}};
    for (int row = 1; row <= 29; ++row) {
        // Row 1 has a place of its own; the others follow from 590 on, 300 apart. Row 2 thus lies
        // at 9015 - (590 + 97.5 - 70) = 8397.5.
        const double top = row == 1 ? 280 : 590 + 300 * (row - 2);
        points.push_back({QString::number(row + 1), pointAt({0, Height - (top + HalfRow - MapTop)})});
    }
    points.push_back({"31", pointAt({0, 0})});
    return points;
}

} // namespace

void writeSampleTown(const QString& path, int houseCount)
{
    QDir().mkpath(path);
    const ProgramFolder folder(path);
    const Plan plan = drawPlan(houseCount);
    writeLayer(folder.file("Wasser"), SHPT_POLYGON, plan.water);
    writeLayer(folder.file("Gruenflaeche"), SHPT_POLYGON, plan.greens);
    writeLayer(folder.file("Wohnblock"), SHPT_POLYGON, plan.blocks, "Stadtteil");
    writeLayer(folder.file("besondere_Gebaeude"), SHPT_POLYGON, plan.buildings);
    writeLayer(folder.file("Stadtmauer"), SHPT_ARC, plan.wall);
    writeLayer(folder.file("Strassenname"), SHPT_ARC, plan.streets);
    writeLayer(folder.file("Grundstuecksgrenze"), SHPT_ARC, plan.parcels);
    writeLayer(folder.file("Zeiche"), SHPT_POINT, legendPoints(), "Datkey");

    // Points and register rows both keep the plots' order, so record n of the one belongs to
    // record n of the other.
    std::vector<Shape> places;
    for (const Plot& plot : plan.plots)
        places.push_back(pointAt(plot.place));
    const Table houses = inventRegister(plan.plots);
    writeShapefile(folder.file("Tabelle"), SHPT_POINT, places, houses);
    writeFile(folder.file("Suchtabelle.mdb"), jetDatabase("Tabelle", searchTableOf(houses)));
}

} // namespace morvek::sample
