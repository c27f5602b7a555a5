#pragma once

#include "sample_town/shapefile_writer.h"

namespace morvek::sample {

inline constexpr QRectF TownExtent(0, 0, 1900, 1185);

/// About as many as have room along the streets.
inline constexpr int UsualHouseCount = 2200;

struct NamedShape {
    QString name;
    Shape shape;
};

/// Where a house stands. Distances are in metres.
struct Plot {
    QPointF place;
    int block;
    double toMarket;
    double toHarbour;
    double toWall;
    bool onMainStreet;
};

/// The invented town, in metres. Blocks are named after their district.
struct Plan {
    std::vector<NamedShape> water;
    std::vector<NamedShape> greens;
    std::vector<NamedShape> blocks;
    std::vector<NamedShape> buildings;
    std::vector<NamedShape> wall;
    std::vector<NamedShape> streets;
    std::vector<NamedShape> parcels;
    std::vector<Plot> plots;
};

Plan drawPlan(int houseCount);

} // namespace morvek::sample
