#pragma once

#include "platform/data/geometry.h"
#include "platform/data/layer_records.h"

namespace morvek {

enum class ShapeType { Point, Line, Polygon };

/// A point of a record.
struct Site {
    MapPoint point;
    RecordIndex record;
};

/// The line or polygon of a record. A polygon's ring within another ring is a hole.
struct Figure {
    std::vector<std::vector<MapPoint>> parts;
    MapRectangle bounds;
    RecordIndex record;
};

/// One shapefile with its attribute table. It is loaded once and shared by all layers that show it.
class DataSet {
public:
    /// `DataPath` has no extension. Throws unless the files are whole and agree with each other.
    explicit DataSet(const QString& DataPath);

    const QString& name() const { return m_name; }
    ShapeType shapeType() const { return m_shapeType; }
    const MapRectangle& bounds() const { return m_bounds; }
    const LayerRecords& Records() const { return *m_records; }

    /// Points are sites, lines and polygons are figures; a null shape is neither.
    const std::vector<Site>& sites() const { return m_sites; }
    const std::vector<Figure>& figures() const { return m_figures; }

    /// The record nearest to `point` within `tolerance` (metres), if any.
    std::optional<RecordIndex> SearchByDistance(MapPoint point, double tolerance) const;

    /// The first polygon that holds `point`, if any.
    std::optional<RecordIndex> SearchShape(MapPoint point) const;

private:
    QString m_name;
    ShapeType m_shapeType;
    MapRectangle m_bounds;
    std::vector<Site> m_sites;
    std::vector<Figure> m_figures;
    std::optional<LayerRecords> m_records;
};

} // namespace morvek
