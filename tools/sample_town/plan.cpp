/*
 * Draws the whole town in straight coordinates and bends each piece as it goes into the plan.
 * Wedges between neighbouring main streets are divided into blocks and lanes; churches, a cloister
 * and two squares then take some blocks, and the sides of those left are shared out as parcels and
 * plots. The steps share the blocks, the lanes, the water and one sequence of dice, so their order
 * matters. Distances and cuts use straight coordinates, whereas the water path and everything in
 * the plan's shapes are already bent.
 */
#include "sample_town/plan.h"

#include "sample_town/convex.h"
#include "sample_town/dice.h"

#include <QPainterPath>
#include <QTransform>
#include <QtMath>

// The town is laid out with straight cuts through convex polygons, which cannot go wrong, and is then bent.

namespace morvek::sample {
namespace {

constexpr QPointF Market(900, 650);
constexpr QPointF Harbour(1220, 200);
constexpr double MainStreetWidth = 17, RingStreetWidth = 13, LaneWidth = 10;

/// How far a house's point lies behind the street front.
constexpr double HouseDepth = 6.5;

/// From the market to a gate. Its district lies to its left, as far as the next one.
struct MainStreet {
    // Counter-clockwise from the east, as `heading` takes it: 2 is almost due east, 96 almost due
    // north.
    double degrees;
    QString name;
    QString gate;
    QString district;
};

// The rows must stay in rising order of degrees, because each wedge lies between a row and the
// next, and the last one closes with the first. The first `LandGates` rows are the gates that get
// a bridge.
const MainStreet MainStreets[] = {
    {2, "Alter Steinweg", "Osttor", "Neustadt"},         {38, "Hopfenstraße", "Hopfentor", "Neustadt"},
    {96, "Heidstraße", "Heidtor", "Mittelstadt"},        {147, "Mühlenweg", "Teichtor", "Mittelstadt"},
    {191, "Salzstraße", "Salztor", "Altstadt_Petrie"},   {236, "Fährstraße", "Fährtor", "Altstadt_Petrie"},
    {291, "Hafenstraße", "Hafentor", "Altstadt_Nicola"}, {329, "Reeperstraße", "Werfttor", "Altstadt_Nicola"},
};

// Each part of the text but the last ends in a space, so that no two stems grow together at a line
// break. The order counts: the longest lanes take the first stems.
const QStringList StreetStems =
    QString(
        "Gerber Kannen Leinen Sattler Glocken Brunnen Kloster Seiler Kürschner Töpfer Kessel Wagner Linden "
        "Anker Segel Korn Malz Tuch Pfeffer Kerzen Zinn Rosen Birnen Eschen Erlen Weiden Holler Tauben Raben "
        "Falken Gänse Hirsch Fuchs Bären Otter Hecht Aal Krebs Stern Mond Wind Sand Lehm Kalk Teer Pech "
        "Flachs Woll Honig Essig Rüben Kohl Gras Moos Torf Ried Hut Korb Fass Rad Pflug Zaun Tor Turm Hof "
        "Elben Nadel Schild Helm Bogen Pfeil Ofen")
        .split(' ');

// Moves a point by at most 41.5 east or west and 37.5 north or south. The shift depends on nothing
// but the place, so corners that two shapes share in the straight plan still meet after bending.
QPointF bent(QPointF p)
{
    const double x = p.x(), y = p.y();
    return p +
           QPointF(
               24 * std::sin(y / 118 + 0.6) + 13 * std::sin((x + y) / 171) + 4.5 * std::sin(y / 41 + x / 97),
               22 * std::sin(x / 143 + 2.2) + 11 * std::sin((x - y) / 127) + 4.5 * std::sin(x / 47 - y / 89));
}

QPolygonF bent(const QPolygonF& points, bool closed)
{
    QPolygonF curve;
    // An open line has one edge fewer than it has points; a closed one also has the edge back to
    // its first point.
    for (qsizetype i = 0; i < points.size() - !closed; ++i) {
        const QLineF edge = edgeOf(points, i);
        // Steps are shorter than 16, so that a long straight edge can follow the bend: an edge of
        // 40 gets 3 steps of 13.3.
        const int steps = int(edge.length() / 16) + 1;
        for (int step = 0; step < steps; ++step)
            curve << bent(edge.pointAt(double(step) / steps));
    }
    // The steps of an edge leave out its end, which the next edge supplies as its start. The final
    // point has no such edge and is added here, so a closed curve repeats its first point.
    return curve << bent(closed ? points.first() : points.last());
}

Shape bentArea(const QPolygonF& polygon)
{
    return {bent(polygon, true)};
}

Shape bentLine(const QLineF& line)
{
    return {bent(QList{line.p1(), line.p2()}, false)};
}

/// `outline` turned and moved to `at`. A building keeps its right angles, so only its place is bent.
QPolygonF erected(const QPolygonF& outline, QPointF at, double degrees)
{
    // Bending a second point, 1 further along the heading, shows how far the bend turns the
    // building at this place. The outline is turned about its own origin before it is moved, so it
    // should be drawn around (0, 0).
    const QLineF axis(bent(at), bent(at + heading(degrees)));
    return QTransform::fromTranslate(axis.x1(), axis.y1()).rotate(degreesOf(axis)).map(outline);
}

QPolygonF hall(double length, double width)
{
    return QRectF(-length / 2, -width / 2, length, width);
}

/// Tower to the west, transept, and the choir to the east.
QPolygonF church(double scale)
{
    // The northern half from west to east. The loop below adds it again backwards with y negated,
    // which makes the outline symmetric about its long axis: 68 long and 40 wide at scale 1. It
    // isn't convex, so it must not go through the cuts of convex.h.
    const QPolygonF half(
        {{-34, 6}, {-24, 6}, {-24, 11}, {6, 11}, {6, 20}, {18, 20}, {18, 8}, {29, 8}, {34, 3}});
    QPolygonF outline = half;
    for (auto corner = half.rbegin(); corner != half.rend(); ++corner)
        outline << QPointF(corner->x(), -corner->y());
    return QTransform::fromScale(scale, scale).map(outline);
}

QPainterPath areaPath(const QPolygonF& polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    // `addPolygon` leaves the subpath open.
    path.closeSubpath();
    return path;
}

/// The area within `width` / 2 of a line.
QPolygonF band(const QPolygonF& line, double width)
{
    QPolygonF left, right;
    for (qsizetype i = 0; i < line.size(); ++i) {
        // The course at a point runs from its neighbour before to its neighbour after, which gives
        // both sides a common direction at a bend; at the ends the point itself stands in for the
        // missing neighbour.
        const QLineF course(line[std::max<qsizetype>(i - 1, 0)], line[std::min(i + 1, line.size() - 1)]);
        const QPointF side = width / 2 * heading(degreesOf(course) + 90);
        left.prepend(line[i] + side);
        right << line[i] - side;
    }
    // The right side runs forwards and the left one, built by prepending, backwards, so together
    // they go once round. A line from (0, 0) to (10, 0) with width 4 gives (0, -2), (10, -2), (10,
    // 2), (0, 2).
    return right << left;
}

/// The stretch of a side on which houses stand. It keeps away from the corners, the more the sharper they
/// are.
QLineF frontOf(const QPolygonF& row, qsizetype side)
{
    const QLineF edge = edgeOf(row, side);
    const auto margin = [&](qsizetype neighbour) {
        // The tangent of half the turn repeats every 180 degrees, so it does not matter if the two
        // headings lie on different sides of the jump from 360 to 0.
        const double turn =
            qDegreesToRadians(degreesOf(edgeOf(row, neighbour % row.size())) - degreesOf(edge));
        // A share of the edge. A right angle costs 3 metres, which is 0.1 of a side of 30; a turn
        // of 120 degrees costs 5.2. The cap of 0.4 at each end leaves at least a fifth of the
        // side.
        return std::min(0.4, 3 * std::abs(std::tan(turn / 2)) / edge.length());
    };
    return {edge.pointAt(margin(side + row.size() - 1)), edge.pointAt(1 - margin(side + 1))};
}

class Planner {
public:
    // Works once, since it moves the plan out. Public buildings must take their blocks before the
    // blocks are published and houses refer to them by index, and the gardens need the finished
    // water.
    Plan draw(int houseCount) &&
    {
        for (size_t i = 0; i < std::size(MainStreets); ++i)
            layOutWedge(i);
        nameLanes();
        buildPublicBuildings();
        buildWall();
        digWater();
        plantGardens();
        for (const Block& block : m_blocks)
            m_plan.blocks.push_back({block.district, bentArea(block.outline)});
        // Parcels use the usual count and no dice, and plots roll last. Another `houseCount`
        // therefore changes the plots and nothing else in the plan.
        forEachFrontage(UsualHouseCount, [this](const Frontage& frontage) { addParcel(frontage); });
        forEachFrontage(houseCount, [this](const Frontage& frontage) { addPlot(frontage); });
        return std::move(m_plan);
    }

private:
    struct Block {
        QPolygonF outline;
        QString district;
    };

    /// One house's share of a block's side.
    struct Frontage {
        size_t block;
        QPolygonF row; ///< the line on which the block's houses stand
        qsizetype side;
        int index;
        int count;

        // Shares 0 and 1 are the borders with the neighbours: index 1 of 4 with share 0.5 lies at
        // 0.375 of the front.
        QPointF at(double share) const { return frontOf(row, side).pointAt((index + share) / count); }
    };

    // From the market to the wall, where the gate stands. The index wraps round, so that the last
    // wedge finds the first street as its left border.
    QLineF mainStreet(size_t index) const
    {
        const double degrees = MainStreets[index % std::size(MainStreets)].degrees;
        return {Market, chordOf(m_wall, {Market, Market + heading(degrees)}).p2()};
    }

    void layOutWedge(size_t index)
    {
        const QLineF right = mainStreet(index), left = mainStreet(index + 1);
        m_plan.streets.push_back({MainStreets[index].name, bentLine({right.pointAt(0.1), right.p2()})});

        // Leaves a strip of 15 free along the inside of the wall and half a street's width along
        // either main street.
        QPolygonF wedge =
            keepRight(keepLeft(inset(m_wall, 15), right, MainStreetWidth / 2), left, MainStreetWidth / 2);
        const auto rim = [](const QLineF& street) {
            const QPointF way = heading(degreesOf(street));
            return Market + QPointF(88 * way.x(), 58 * way.y());
        };
        // Cuts off the tip of the wedge between two points of an ellipse around the market, 88 by
        // 58 in its half axes. All wedges together leave the market place open.
        wedge = keepRight(wedge, {rim(right), rim(left)});

        // Two ring streets, which meet the main streets a little out of line.
        for (const double share : {0.42, 0.71}) {
            // The two ends are rolled in separate statements, because C++ does not fix the order
            // in which arguments are evaluated. The shares stay within 0.37 to 0.47 and 0.66 to
            // 0.76, so the rings cannot cross.
            const QPointF from = right.pointAt(share + m_dice.between(-0.05, 0.05));
            const QLineF ring(from, left.pointAt(share + m_dice.between(-0.05, 0.05)));
            m_lanes.push_back(ring);
            // The ring runs from the right street to the left one, so the market is on its left.
            // The inner part becomes blocks now, and the rest goes on to the next ring.
            layOutBlocks(keepLeft(wedge, ring, RingStreetWidth / 2), MainStreets[index].district);
            wedge = keepRight(wedge, ring, RingStreetWidth / 2);
        }
        layOutBlocks(wedge, MainStreets[index].district);
    }

    void layOutBlocks(const QPolygonF& quarter, const QString& district)
    {
        for (const QPolygonF& outline : divide(quarter, 9500, LaneWidth, &m_lanes))
            m_blocks.push_back({outline, district});
    }

    /// Cuts across the long way until the pieces are about `size` square metres or less.
    QList<QPolygonF> divide(const QPolygonF& land, double size, double gap,
                            std::vector<QLineF>* cuts = nullptr)
    {
        // The limit is rolled anew for each piece, which makes the sizes uneven: for 9500 it lies
        // between 7125 and 12350.
        if (areaOf(land) < size * m_dice.between(0.75, 1.3))
            return {land};
        double degrees = degreesOf(longestEdge(land));
        const QPointF centre = centreOf(land);
        const auto reach = [&](double way) { return chordOf(land, {centre, centre + heading(way)}); };
        // The longest edge gives the direction, but the piece may reach further across it, so both
        // extents through the centre are compared.
        if (reach(degrees + 90).length() > reach(degrees).length())
            degrees += 90;
        const QPointF through = reach(degrees).pointAt(m_dice.between(0.41, 0.59));
        // Nearly at right angles to the long way, and near its middle. The cut is taken from the
        // land before the gap is, so as a lane it reaches right across.
        const QLineF cut = chordOf(land, {through, through + heading(degrees + m_dice.between(82, 98))});
        if (cuts)
            cuts->push_back(cut);
        // The two halves are divided in separate statements to keep their rolls in a fixed order.
        QList<QPolygonF> pieces = divide(keepLeft(land, cut, gap / 2), size, gap, cuts);
        return pieces << divide(keepRight(land, cut, gap / 2), size, gap, cuts);
    }

    void nameLanes()
    {
        // Longest first, and stable, so that lanes of equal length get the same names everywhere.
        std::ranges::stable_sort(m_lanes, std::greater(), &QLineF::length);
        for (qsizetype i = 0; const QLineF& lane : m_lanes) {
            const QString kind = i < 20 ? "straße" : i < StreetStems.size() ? "gasse" : "gang";
            // Once the stems are used up they are taken again from the end, with another ending:
            // the first lane beyond the list gets the last stem, "Ofengang".
            const qsizetype stem =
                i < StreetStems.size() ? i : StreetStems.size() - 1 - i % StreetStems.size();
            m_plan.streets.push_back({StreetStems[stem] + kind, bentLine(lane)});
            ++i;
        }
    }

    /// Takes the roomy block nearest to `place` away from the houses.
    QPolygonF clearBlockAt(QPointF place)
    {
        const auto block = std::ranges::min_element(m_blocks, {}, [&](const Block& candidate) {
            // A block is cramped if nothing is left 30 inside its edges. It counts as 1000 further
            // away, so one at 50 loses to a roomy one at 300, yet it can still be taken if there
            // is no better.
            const bool cramped = inset(candidate.outline, 30).isEmpty();
            return QLineF(centreOf(candidate.outline), place).length() + 1000 * cramped;
        });
        // Copied first, because erasing removes the block. It also shifts the indices of later
        // blocks, so this must not happen once frontages have been shared out.
        const QPolygonF outline = block->outline;
        m_blocks.erase(block);
        return outline;
    }

    void addBuilding(const QString& name, const QPolygonF& outline, QPointF at, double degrees)
    {
        m_plan.buildings.push_back({name, {erected(outline, at, degrees)}});
    }

    void buildPublicBuildings()
    {
        addBuilding("Rathaus", hall(56, 22), Market + QPointF(-14, 18), 6);
        addBuilding("Marktbrunnen", circle({}, 4, 8), Market + QPointF(30, -18), 0);

        const std::pair<QString, QPointF> churches[] = {{"Marktkirche", {960, 790}},
                                                        {"St. Petri", {560, 470}},
                                                        {"St. Nicolai", {1230, 430}},
                                                        {"Neue Kirche", {1370, 790}}};
        for (const auto& [name, place] : churches) {
            const QPolygonF yard = clearBlockAt(place);
            m_plan.greens.push_back({"Kirchhof", bentArea(rounded(inset(yard, 4), true, 1))});
            const QPointF centre = centreOf(yard);
            // Measured from east to west, as the church lies within 10 degrees of that line. A
            // room of 69 gives a scale of 0.75 and a church 51 long.
            const double room = chordOf(yard, {centre, centre + heading(0)}).length();
            addBuilding(name, church(std::min(0.9, room / 92)), centre, m_dice.between(-10, 10));
        }

        const QPolygonF cloister = clearBlockAt({560, 860});
        const double degrees = degreesOf(longestEdge(cloister));
        m_plan.greens.push_back({"Klostergarten", bentArea(cloister)});
        // One building of two outlines with the same centre and turn, the smaller 12 inside the
        // larger all round.
        m_plan.buildings.push_back({"Kloster",
                                    {erected(hall(54, 44), centreOf(cloister), degrees),
                                     erected(hall(30, 20), centreOf(cloister), degrees)}});

        for (const auto& [name, place] :
             {std::pair("Rossmarkt", QPointF(1230, 690)), {"Fischmarkt", {930, 340}}}) {
            const QPolygonF square = clearBlockAt(place);
            const double along = degreesOf(longestEdge(square));
            const QPointF centre = centreOf(square);
            // Set 18 to the side, so that its near wall stays 12 away from the line that carries
            // the square's name.
            addBuilding("Markthalle", hall(30, 12), centre + 18 * heading(along + 90), along);
            m_plan.streets.push_back(
                {name, bentLine({centre - 60 * heading(along), centre + 60 * heading(along)})});
        }
    }

    // Walks once round the wall in steps of about 4. Every third point goes into the current
    // stretch, and each main street on the way ends that stretch and starts another.
    void buildWall()
    {
        Shape stretches{{}};
        for (qsizetype i = 0; i < m_wall.size(); ++i) {
            const QLineF edge = edgeOf(m_wall, i);
            const int steps = int(edge.length() / 4);
            for (int step = 0; step < steps; ++step) {
                const QPointF point = edge.pointAt(double(step) / steps);
                // Between 4 and 11 from a street nothing happens, which keeps the gap open on both
                // sides. Several points may fall within 4, but an empty last stretch is not
                // followed by another.
                if (toMainStreet(point) > 11 && step % 3 == 0)
                    stretches.last() << bent(point);
                else if (toMainStreet(point) < 4 && !stretches.last().isEmpty())
                    stretches.emplaceBack();
                // Round towers stand at the corners and square ones halfway along the edges,
                // unless a gate is near.
                if (toMainStreet(point) > 35 && (step == 0 || step == steps / 2))
                    addBuilding("Mauerturm", step == 0 ? circle({}, 7, 12) : hall(10, 10), point,
                                degreesOf(edge));
            }
        }
        // The walk begins between two gates, so the first and the last stretch are halves of one
        // and are joined.
        stretches.last() << stretches.takeFirst();
        m_plan.wall.push_back({"Stadtmauer", stretches});

        for (size_t i = 0; i < std::size(MainStreets); ++i) {
            const double degrees = MainStreets[i].degrees;
            // Towers 17 wide, with their centres 15 to either side, leave a passage of about 13.
            const QPointF side = 15 * heading(degrees + 90);
            for (const QPointF tower : {mainStreet(i).p2() + side, mainStreet(i).p2() - side})
                addBuilding(MainStreets[i].gate, hall(20, 17), tower, degrees);
        }
    }

    /// `distance` outside the wall's corner of that index.
    QPointF outside(qsizetype corner, double distance) const
    {
        // The wall runs counter-clockwise, so its outside is on the right of the course from the
        // corner before to the corner after.
        const QLineF course(m_wall[(corner + m_wall.size() - 1) % m_wall.size()],
                            m_wall[(corner + 1) % m_wall.size()]);
        return m_wall[corner % m_wall.size()] + distance * heading(degreesOf(course) - 90);
    }

    void digWater()
    {
        // `spare` takes away just the water added so far. Land such as the island, the bridges and
        // the piers must therefore come after the water it lies in.
        const auto add = [this](const QPolygonF& area) { m_water += areaPath(bent(area, true)); };
        const auto spare = [this](const QPolygonF& area) { m_water -= areaPath(bent(area, true)); };

        const QPolygonF townBank(
            {{-80, 400}, {180, 345}, {470, 205}, {980, 150}, {1490, 235}, {1750, 400}, {1990, 610}});
        const QPolygonF farBank(
            {{1990, 440}, {1800, 250}, {1530, 70}, {1050, -60}, {560, 10}, {170, 190}, {-80, 285}});
        // One bank runs east and the other back west, so joined they enclose the river. Each is
        // rounded as an open line, which keeps its ends in place.
        add(rounded(townBank, false, 3) << rounded(farBank, false, 3));
        spare(rounded(QPolygonF({{390, 160}, {520, 95}, {720, 62}, {690, 105}, {520, 150}}), true,
                      3)); // an island

        // The moat starts and ends at points within the river, so that the two join into one
        // water.
        QPolygonF moat({{1715, 330}});
        for (qsizetype corner = 0; corner <= LandSideCorners; ++corner)
            moat << outside(corner, 42);
        add(band(rounded(moat << QPointF(340, 230), false, 2), 28));
        for (const qsizetype corner : {0, 2, 5, 7, 10}) {
            const QPointF centre = outside(corner, 26);
            const QPointF along = heading(degreesOf({m_wall[corner], centre}) + 90);
            // `along` is at right angles to the way out, and the outer half of the disc is on its
            // right. Water thus bulges away from the town, up to 80 outside the wall's corner,
            // around a round piece of land of radius 28.
            add(keepRight(circle(centre, 54, 32), {centre, centre + along}));
            spare(circle(centre, 28));
            m_plan.greens.push_back(
                {"Rondell", bentArea(circle(centre + (centre - m_wall[corner]) / 8, 19))});
        }
        add(band(
            rounded(QPolygonF({{120, 1290}, {190, 1130}, {150, 1040}, {260, 960}, {290, 860}, {345, 830}}),
                    false, 3),
            13));
        add(rounded(QPolygonF({{130, 1070}, {140, 980}, {250, 925}, {290, 985}, {225, 1060}}), true, 3));
        addBuilding("Wassermühle", hall(22, 13), {262, 895}, 20);

        for (size_t i = 0; i < LandGates; ++i) {
            const QPointF gate = mainStreet(i).p2();
            // The moat lies about 28 to 56 outside the wall, so a strip of 110 from the gate
            // reaches well across.
            spare(band(QList{gate, gate + 110 * heading(MainStreets[i].degrees)}, 11)); // a bridge
        }
        for (int pier = 0; pier < 7; ++pier) {
            // Dividing by 6.0 spreads the 7 piers from one end of the line to the other; a
            // whole-number division would put all but the last at its start. Their lengths go 62,
            // 71, 80 in turn.
            const QPointF root = QLineF(1040, 180, 1440, 250).pointAt(pier / 6.0);
            spare(band(QList{root, root + (62 + 9 * (pier % 3)) * heading(-80)}, 9));
            if (pier % 2 == 1)
                addBuilding("Speicher", hall(34, 11), root + QPointF(30, 12), 10);
        }

        QPainterPath frame;
        // The frame clips what goes into the plan; `m_water` itself stays whole for the gardens'
        // test.
        frame.addRect(TownExtent);
        m_plan.water.push_back({"Fluss und Stadtgraben", (m_water & frame).toSubpathPolygons()});
    }

    void plantGardens()
    {
        for (qsizetype corner = 0; corner < LandSideCorners; ++corner) {
            const double depth = m_dice.between(140, 250);
            // Begins at 80, as far out as the water around the round works reaches.
            const QPolygonF land({outside(corner, 80), outside(corner, depth), outside(corner + 1, depth),
                                  outside(corner + 1, 80)});
            for (const QPolygonF& garden : divide(inset(land, 4), 1700, 6)) {
                const Shape shape = bentArea(garden);
                // Extent and water are compared with the bent shape, as the water is bent too, but
                // the distance from the streets is taken in the straight plan.
                const bool hasRoom = TownExtent.contains(shape.first().boundingRect()) &&
                                     !m_water.intersects(areaPath(shape.first())) &&
                                     toMainStreet(centreOf(garden)) > 26;
                const double toGate = toMainStreet(centreOf(garden)) + toWall(centreOf(garden));
                // The chance is certain up to a distance of 207, one half at 322 and nil from 437
                // on. It is rolled before `hasRoom` is looked at, so that the later dice do not
                // depend on the water.
                if (m_dice.chance(1.9 - toGate / 230) && hasRoom)
                    m_plan.greens.push_back({"Garten", shape});
            }
        }
    }

    double toMainStreet(QPointF point) const
    {
        double nearest = HUGE_VAL;
        // Streets are treated as endless lines, so those that lead away from the point are left
        // out; otherwise their extension behind the market would count. At the market itself none
        // is left and the result is infinite.
        for (const MainStreet& street : MainStreets)
            if (QPointF::dotProduct(point - Market, heading(street.degrees)) > 0)
                nearest =
                    std::min(nearest, std::abs(leftOf({Market, Market + heading(street.degrees)}, point)));
        return nearest;
    }

    double toWall(QPointF point) const
    {
        double inside = HUGE_VAL;
        // Within the convex wall the smallest distance from an edge is the distance from the wall.
        // Outside it is negative, and its absolute value tells how far the point lies beyond the
        // edge line it has passed furthest.
        for (qsizetype i = 0; i < m_wall.size(); ++i)
            inside = std::min(inside, leftOf(edgeOf(m_wall, i), point));
        return std::abs(inside);
    }

    /// Shares all street fronts out among exactly `count` houses.
    template <class Visitor>
    void forEachFrontage(int count, Visitor visit) const
    {
        std::vector<Frontage> sides;
        double total = 0;
        for (size_t block = 0; block < m_blocks.size(); ++block) {
            const QPolygonF row = inset(m_blocks[block].outline, HouseDepth);
            for (qsizetype side = 0; side < row.size(); ++side)
                if (edgeOf(row, side).length() > 12) {
                    sides.push_back({block, row, side});
                    total += frontOf(row, side).length();
                }
        }
        double walked = 0;
        int placed = 0;
        for (Frontage frontage : sides) {
            walked += frontOf(frontage.row, frontage.side).length();
            // Rounds the running total instead of each side, so errors do not add up: 10 houses on
            // three equal sides give 3, 4 and 3. A short side may get none.
            frontage.count = qRound(count * walked / total) - placed;
            placed += frontage.count;
            for (frontage.index = 0; frontage.index < frontage.count; ++frontage.index)
                visit(frontage);
        }
    }

    /// The land that is nearer to this side of the block than to any other, between two neighbours.
    void addParcel(const Frontage& frontage)
    {
        const QLineF front = edgeOf(frontage.row, frontage.side);
        QPolygonF parcel = m_blocks[frontage.block].outline;
        for (qsizetype side = 0; side < frontage.row.size(); ++side) {
            const QLineF other = edgeOf(frontage.row, side);
            // Uses the same limit of 12 as `forEachFrontage`. Sides without houses claim no land,
            // so it falls to the others instead of to nobody.
            if (side == frontage.side || other.length() <= 12)
                continue;
            // The difference of the two distances grows along `slope`, and is zero on the dividing line.
            const QPointF slope = heading(degreesOf(other) + 90) - heading(degreesOf(front) + 90);
            // Starts at the middle of the front, where the distance from the front is 0 and the
            // difference is just the distance from `other`, and goes back along `slope` until it
            // vanishes.
            const QPointF divide =
                front.center() - slope * leftOf(other, front.center()) / QPointF::dotProduct(slope, slope);
            // This direction has `slope` on its left, so the part kept is the one nearer to the
            // front.
            parcel = keepLeft(parcel, {divide, divide + QPointF(slope.y(), -slope.x())});
        }
        const QPointF inward = heading(degreesOf(front) + 90);
        // Looking inward, the front runs on to the right. The first and the last house have no
        // neighbour on one side and keep the land up to the dividing line there.
        if (frontage.index > 0)
            parcel = keepRight(parcel, {frontage.at(0), frontage.at(0) + inward});
        if (frontage.index + 1 < frontage.count)
            parcel = keepLeft(parcel, {frontage.at(1), frontage.at(1) + inward});
        m_plan.parcels.push_back({"Grundstück", bentArea(parcel)});
    }

    void addPlot(const Frontage& frontage)
    {
        const QPointF place = frontage.at(m_dice.between(0.42, 0.58));
        // Distances are taken in the straight plan, before bending. A house on a main street
        // stands 8.5 + 6.5 = 15 from its middle, so the limit of 16 allows for 1 more. Block
        // numbers count from 1, in the order of the plan's blocks.
        m_plan.plots.push_back({bent(place), int(frontage.block) + 1, QLineF(place, Market).length(),
                                QLineF(place, Harbour).length(), toWall(place),
                                toMainStreet(place) < MainStreetWidth / 2 + HouseDepth + 1});
    }

    /// The wall begins at the river in the east. So many of its corners and gates face the land.
    static constexpr qsizetype LandSideCorners = 12;
    static constexpr size_t LandGates = 5;

    // Counter-clockwise from the east, over the north. The corner numbers used for the moat, the
    // round works and the gardens count the corners after rounding, so another shape or number of
    // passes shifts them all.
    QPolygonF m_wall = rounded(QPolygonF({{1690, 440},
                                          {1660, 770},
                                          {1390, 990},
                                          {1000, 1060},
                                          {590, 1000},
                                          {320, 780},
                                          {240, 440},
                                          {510, 260},
                                          {990, 205},
                                          {1470, 290}}),
                               true, 1);
    // The fixed seed gives the same town on each run. A roll added, dropped or moved changes all
    // that is rolled after it.
    Dice m_dice{1600};
    std::vector<Block> m_blocks;
    std::vector<QLineF> m_lanes;
    QPainterPath m_water;
    Plan m_plan;
};

} // namespace

Plan drawPlan(int houseCount)
{
    return Planner().draw(houseCount);
}

} // namespace morvek::sample
