#include "platform/data/data_set.h"

#include "platform/data/error.h"
#include "platform/data/files.h"
#include "platform/data/shapelib_files.h"

#include <QFileInfo>

#include <cmath>

namespace morvek {
namespace {

/// Farther out than any projection of the earth reaches, in metres.
constexpr double LargestCoordinate = 1e9;

std::optional<ShapeType> shapeTypeOf(int stored)
{
    switch (stored) {
    case SHPT_NULL:
    case SHPT_POINT:
    case SHPT_POINTZ:
    case SHPT_POINTM:
    case SHPT_MULTIPOINT:
    case SHPT_MULTIPOINTZ:
    case SHPT_MULTIPOINTM:
        return ShapeType::Point;
    case SHPT_ARC:
    case SHPT_ARCZ:
    case SHPT_ARCM:
        return ShapeType::Line;
    case SHPT_POLYGON:
    case SHPT_POLYGONZ:
    case SHPT_POLYGONM:
        return ShapeType::Polygon;
    default:
        return std::nullopt;
    }
}

/// The open .shp and .shx files.
class ShapeReader {
public:
    explicit ShapeReader(const QString& DataPath) : m_path(readableFile(DataPath + ".shp"))
    {
        const QString index = readableFile(DataPath + ".shx");
        SAHooks files = shapelibFiles();
        m_shp.reset(SHPOpenLL(qUtf8Printable(m_path), "rb", &files));
        if (!m_shp)
            throw Error::reading(m_path, QString("Ihr Dateikopf oder ihr Index „%1“ ist beschädigt.")
                                             .arg(QFileInfo(index).fileName()));
        if (!shapeTypeOf(m_shp->nShapeType))
            throw Error::reading(m_path, "Sie enthält weder Punkte noch Linien noch Flächen.");
        m_pointsLeft = QFileInfo(m_path).size() / qint64(sizeof(MapPoint));
    }

    ShapeType shapeType() const { return *shapeTypeOf(m_shp->nShapeType); }
    int rowCount() const { return m_shp->nRecords; }

    /// None for a null shape.
    std::vector<std::vector<MapPoint>> partsOf(int row)
    {
        const std::unique_ptr<SHPObject, decltype(&SHPDestroyObject)> shape(SHPReadObject(m_shp.get(), row),
                                                                            SHPDestroyObject);
        if (!shape || (shape->nSHPType != SHPT_NULL && shapeTypeOf(shape->nSHPType) != shapeType()))
            throw damaged(row, "ist beschädigt oder fehlt");
        // A damaged index can name one large shape over and over.
        if ((m_pointsLeft -= shape->nVertices) < 0)
            throw damaged(row, "hat mehr Punkte, als die Datei fassen kann");

        std::vector<std::vector<MapPoint>> parts;
        for (int vertex = 0, nextPart = 1; vertex < shape->nVertices; ++vertex) {
            const MapPoint point{shape->padfX[vertex], shape->padfY[vertex]};
            if (!MapRectangle::around({}, 2 * LargestCoordinate, 2 * LargestCoordinate).contains(point))
                throw damaged(row, "hat ungültige Koordinaten");
            const bool beginsPart = nextPart < shape->nParts && vertex == shape->panPartStart[nextPart];
            if (vertex == 0 || beginsPart)
                parts.emplace_back();
            nextPart += beginsPart;
            parts.back().push_back(point);
        }
        return parts;
    }

private:
    Error damaged(int row, const QString& how) const
    {
        return Error::reading(m_path, QString("Der Datensatz %1 %2.").arg(row + 1).arg(how));
    }

    QString m_path;
    std::unique_ptr<SHPInfo, decltype(&SHPClose)> m_shp{nullptr, SHPClose};
    qint64 m_pointsLeft = 0;
};

/// By the even-odd rule, which makes holes of inner rings.
bool holds(const Figure& polygon, MapPoint point)
{
    bool inside = false;
    for (const auto& ring : polygon.parts) {
        MapPoint a = ring.back();
        for (const MapPoint b : ring) {
            if ((a.y > point.y) != (b.y > point.y) &&
                point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
                inside = !inside;
            a = b;
        }
    }
    return inside;
}

} // namespace

DataSet::DataSet(const QString& DataPath) : m_name(QFileInfo(DataPath).fileName())
{
    ShapeReader shapes(DataPath);
    m_shapeType = shapes.shapeType();
    m_records.emplace(DataPath + ".dbf");
    if (m_records->rowCount() != shapes.rowCount())
        throw Error::reading(
            spelledAsOnDisk(DataPath + ".dbf"),
            QString("Sie hat %1 Datensätze, der Index „%2.shx“ aber %3.")
                .arg(QString::number(m_records->rowCount()), m_name, QString::number(shapes.rowCount())));

    for (RecordIndex record = 0; record < m_records->size(); ++record) {
        Figure figure{shapes.partsOf(m_records->rowOf(record)), {}, record};
        for (const auto& part : figure.parts)
            for (const MapPoint point : part) {
                figure.bounds.include(point);
                if (m_shapeType == ShapeType::Point)
                    m_sites.push_back({point, record});
            }
        m_bounds.include(figure.bounds);
        if (m_shapeType != ShapeType::Point && !figure.parts.empty())
            m_figures.push_back(std::move(figure));
    }
}

std::optional<RecordIndex> DataSet::SearchByDistance(MapPoint point, double tolerance) const
{
    const MapRectangle reach = MapRectangle::around(point, 2 * tolerance, 2 * tolerance);
    std::optional<RecordIndex> nearest;
    for (const Site& site : m_sites) {
        if (!reach.contains(site.point))
            continue;
        // Of two houses on one spot the later wins: it is the one drawn on top.
        const double distance = std::hypot(site.point.x - point.x, site.point.y - point.y);
        if (distance <= tolerance) {
            tolerance = distance;
            nearest = site.record;
        }
    }
    return nearest;
}

std::optional<RecordIndex> DataSet::SearchShape(MapPoint point) const
{
    for (const Figure& figure : m_figures)
        if (figure.bounds.contains(point) && holds(figure, point))
            return figure.record;
    return std::nullopt;
}

} // namespace morvek
