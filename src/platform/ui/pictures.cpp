/*
 * Paints the program's icons and map pointers from shapes in code, with no image files. Each
 * picture is described once on a square grid of 24 units, and the painter is scaled to fit that
 * grid into the area asked for. Icons reach this through an engine that Qt calls for each size it
 * needs; pointers are painted once into a pixmap with a hot spot that matches the drawing. Within
 * a picture, later shapes cover earlier ones, so the order of the calls matters.
 */
#include "platform/ui/pictures.h"

#include "platform/ui/twips.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>

namespace morvek {
namespace {

/// Pictures are drawn on a square of this many units.
constexpr double Grid = 24;

// Without an alpha part; `QColor` makes opaque colours of these.
constexpr QRgb Ink = 0x33302B, Paper = 0xFFFFFF, Brick = 0xB5432E, Sand = 0xFDE2AC, Blue = 0x35689C,
               Sky = 0xD5ECF7, Green = 0x4E9A3E, Gold = 0xF2C230, Grey = 0xA9A59D;

/// Shapes with an ink outline, and strokes.
class Pencil {
public:
    explicit Pencil(QPainter& painter) : m_painter(painter) {}

    void box(QRectF box, QRgb fill) { outlined(fill).drawRect(box); }
    void disc(QPointF centre, double radius, QRgb fill)
    {
        outlined(fill).drawEllipse(centre, radius, radius);
    }
    void shape(const QList<QPointF>& corners, QRgb fill) { outlined(fill).drawPolygon(corners); }
    // Has no outline, unlike the other filled shapes, so small details stay crisp.
    void patch(QRectF box, QRgb fill) { m_painter.fillRect(box, QColor(fill)); }

    void stroke(const QList<QPointF>& points, QRgb colour = Ink, double width = 2)
    {
        m_painter.setPen(QPen(QColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_painter.drawPolyline(points);
    }

    /// Four times, turned about the middle.
    template <class Drawing>
    void allRound(Drawing drawing)
    {
        // Each turn takes (x, y) to (24 - y, x): the point (12, 5) at the top comes to (19, 12) on
        // the right. After four turns the painter stands as it did before.
        for (int turn = 0; turn < 4; ++turn) {
            drawing();
            m_painter.translate(Grid, 0);
            m_painter.rotate(90);
        }
    }

private:
    // Sets pen and brush together and hands back the painter, so that a shape never takes over the
    // colours of the one before.
    QPainter& outlined(QRgb fill)
    {
        m_painter.setPen(QPen(QColor(Ink), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_painter.setBrush(QColor(fill));
        return m_painter;
    }

    // Copies of a pencil draw with the same painter, which must outlive them.
    QPainter& m_painter;
};

void drawLens(Pencil& pencil, bool plus)
{
    // The handle comes first, so that the lens covers its upper end.
    pencil.stroke({{15, 15}, {21.5, 21.5}}, Ink, 3.5);
    // The centre is also the hot spot of the zoom pointers in `cursorOf`; moving one means moving
    // the other.
    pencil.disc({9.5, 9.5}, 8, Sky);
    pencil.stroke({{5.5, 9.5}, {13.5, 9.5}});
    if (plus)
        pencil.stroke({{9.5, 5.5}, {9.5, 13.5}});
}

void drawSheet(Pencil& pencil)
{
    // The slanted edge from (16, 1) to (21, 6) is the cut corner of the page.
    pencil.shape({{3, 1}, {16, 1}, {21, 6}, {21, 23}, {3, 23}}, Paper);
}

void drawGabledHouse(Pencil& pencil)
{
    // The stepped outline mirrors itself about x = 12, as do the windows and the door.
    pencil.shape({{4, 23},
                  {4, 10},
                  {7, 10},
                  {7, 5.5},
                  {10, 5.5},
                  {10, 1},
                  {14, 1},
                  {14, 5.5},
                  {17, 5.5},
                  {17, 10},
                  {20, 10},
                  {20, 23}},
                 Brick);
    // These are the upper left corners. A width of 2.5 from 10.75 ends at 13.25, which puts the
    // middle windows on the axis.
    for (const QPointF window :
         {QPointF(10.75, 7), QPointF(6.5, 12.5), QPointF(10.75, 12.5), QPointF(15, 12.5)})
        pencil.patch({window, QSizeF(2.5, 3)}, Sand);
    pencil.patch({10, 18, 4, 5}, Ink);
}

void draw(Pencil pencil, Picture picture)
{
    switch (picture) {
    case Picture::Town:
    case Picture::Facade:
        return drawGabledHouse(pencil);
    case Picture::ZoomIn:
    case Picture::ZoomOut:
        return drawLens(pencil, picture == Picture::ZoomIn);
    case Picture::Pan:
        // Only the arrow that points up is described; the turns make the other three.
        return pencil.allRound([&] {
            pencil.stroke({{12, 12}, {12, 5}});
            pencil.shape({{12, 0.8}, {15.8, 5.5}, {8.2, 5.5}}, Sky);
        });
    case Picture::Identify:
        pencil.disc({12, 12}, 10.5, Blue);
        pencil.stroke({{12, 11}, {12, 18}}, Paper, 3);
        // A line this short is all round caps, so it shows as a dot 3.4 units wide.
        return pencil.stroke({{12, 6.3}, {12, 6.4}}, Paper, 3.4);
    case Picture::SearchTable:
        pencil.box({1, 2, 19, 16}, Paper);
        pencil.box({1, 2, 19, 4}, Blue);
        pencil.stroke({{4, 10}, {10, 10}}, Grey, 1.5);
        pencil.stroke({{4, 14}, {8, 14}}, Grey, 1.5);
        pencil.stroke({{18, 18}, {22, 22}}, Ink, 3);
        return pencil.disc({15, 15}, 4.8, Gold);
    case Picture::Overview:
        pencil.box({1, 3, 22, 18}, Sand);
        pencil.box({1, 3, 12, 10}, Paper);
        return pencil.stroke({{4, 6}, {10, 6}, {10, 10}, {4, 10}, {4, 6}}, 0xE00000, 1.6);
    case Picture::Legend:
        pencil.shape({{5, 1.5}, {8.3, 7}, {1.7, 7}}, Green);
        pencil.box({2.3, 9.5, 5.4, 5.4}, Gold);
        pencil.disc({5, 20}, 2.9, Brick);
        for (const double y : {4.8, 12.2, 20.0})
            pencil.stroke({{12, y}, {22, y}});
        return;
    case Picture::Printer:
        pencil.box({6, 2, 12, 7}, Paper);
        pencil.box({1.5, 8, 21, 10}, Grey);
        pencil.box({6, 14, 12, 8}, Paper);
        return pencil.stroke({{9, 18}, {15, 18}}, Grey, 1.5);
    case Picture::Bitmap:
        drawSheet(pencil);
        // Nine cells of 4 units, row by row from (6, 8). Each row starts two colours further on,
        // so no two cells that share an edge look alike. Cell 5 is in column 2 of row 1: it lies
        // at (14, 12), and (5 + 3) % 4 = 0 makes it blue.
        for (int cell = 0; cell < 9; ++cell)
            pencil.patch({6.0 + cell % 3 * 4, 8.0 + cell / 3 * 4, 4, 4},
                         std::array{Blue, Gold, Brick, Green}[(cell + cell / 3 * 3) % 4]);
        return;
    case Picture::Metafile:
        drawSheet(pencil);
        // The first point is repeated at the end because a polyline does not close itself.
        pencil.stroke({{7.5, 18.5}, {11, 8}, {16.5, 16}, {7.5, 18.5}}, Blue, 1.5);
        // Half the size of a square is taken off, which centres each on its corner of the line.
        for (const QPointF node : {QPointF(7.5, 18.5), QPointF(11, 8), QPointF(16.5, 16)})
            pencil.patch({node - QPointF(2, 2), QSizeF(4, 4)}, Brick);
        return;
    case Picture::WholeMap:
        pencil.shape({{1, 5}, {8, 2.5}, {8, 19}, {1, 21.5}}, Green);
        pencil.shape({{8, 2.5}, {16, 5}, {16, 21.5}, {8, 19}}, Sand);
        return pencil.shape({{16, 5}, {23, 2.5}, {23, 19}, {16, 21.5}}, Sky);
    case Picture::FullScreen:
        return pencil.allRound([&] {
            // The bracket's corner lies at the outside here, while `NoFullScreen` has it at (9,
            // 9), towards the middle.
            pencil.stroke({{2.5, 8}, {2.5, 2.5}, {8, 2.5}});
            pencil.stroke({{3, 3}, {9, 9}});
        });
    case Picture::NoFullScreen:
        return pencil.allRound([&] {
            pencil.stroke({{3.5, 9}, {9, 9}, {9, 3.5}});
            pencil.stroke({{2.5, 2.5}, {8.5, 8.5}});
        });
    case Picture::Block:
        pencil.shape({{1.5, 3}, {12, 2}, {11, 11}, {2, 12}}, Sand);
        pencil.shape({{15, 2}, {22.5, 3}, {22, 11}, {14, 11}}, Sand);
        return pencil.shape({{2, 15}, {21.5, 14}, {20, 22}, {3, 22}}, Brick);
    }
}

void paintPicture(QPainter& painter, const QRectF& area, Picture picture)
{
    // The scale, pen and brush set below must not leak to the caller, who may go on painting.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    // Widths of strokes scale too: at 16 pixels, a stroke of 2 units is about 1.3 pixels wide. An
    // area that is not square stretches the picture.
    painter.scale(area.width() / Grid, area.height() / Grid);
    draw(Pencil(painter), picture);
    painter.restore();
}

QPixmap blank(QSize size)
{
    QPixmap pixmap(size);
    // A new pixmap holds undefined pixels until it is filled.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Lets `QIcon` ask for a picture at whatever size it needs. The mode and state are ignored, so a
// disabled icon looks like an enabled one.
class PictureEngine : public QIconEngine {
public:
    explicit PictureEngine(Picture picture) : m_picture(picture) {}

    QIconEngine* clone() const override { return new PictureEngine(m_picture); }
    // These sizes are only what the icon reports; painting works at others as well.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {{16, 16}, {32, 32}, {64, 64}}; }

    void paint(QPainter* painter, const QRect& area, QIcon::Mode, QIcon::State) override
    {
        paintPicture(*painter, area, m_picture);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        QPixmap pixmap = blank(size);
        QPainter painter(&pixmap);
        paintPicture(painter, pixmap.rect(), m_picture);
        return pixmap;
    }

private:
    Picture m_picture;
};

} // namespace

QIcon iconOf(Picture picture)
{
    // The icon takes ownership of the engine.
    return QIcon(new PictureEngine(picture));
}

QCursor cursorOf(MapCursor pointer, double devicePixelRatio)
{
    // At 96 dots per inch, 360 twips are 24 pixels, so a unit of the grid is then one pixel. A
    // ratio of 2 gives a pixmap of 48 by 48 that still counts as 24 by 24.
    const int side = toPixels(360_twips);
    const double unit = side / Grid;
    QPixmap pixmap = blank(QSize(side, side) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&pixmap);
    const auto pointingAt = [&](double spot) {
        // Painting must have ended before the cursor takes the pixmap.
        painter.end();
        // On X11 alone, Qt takes the hot spot in the picture's own pixels.
        const int hot =
            qRound(spot * unit * (QGuiApplication::platformName() == "xcb" ? devicePixelRatio : 1));
        return QCursor(pixmap, hot, hot);
    };

    switch (pointer) {
    case MapCursor::ZoomIn:
    case MapCursor::ZoomOut:
        paintPicture(painter, QRect(0, 0, side, side),
                     pointer == MapCursor::ZoomIn ? Picture::ZoomIn : Picture::ZoomOut);
        return pointingAt(9.5);
    case MapCursor::Pan:
        paintPicture(painter, QRect(0, 0, side, side), Picture::Pan);
        return pointingAt(12);
    case MapCursor::Identify:
        // An arrow, whose tip hides nothing of the house it points at.
        painter.setRenderHint(QPainter::Antialiasing);
        // From here on, coordinates are in units of the grid, also for the small picture below,
        // whose own scaling multiplies with this one.
        painter.scale(unit, unit);
        Pencil(painter).shape({{1, 1}, {1, 16}, {5.5, 12}, {11.5, 11.5}}, Paper);
        paintPicture(painter, {11, 11, 13, 13}, Picture::Identify);
        return pointingAt(1);
    case MapCursor::Default:
        break;
    }
    // An empty cursor is the ordinary arrow.
    return {};
}

} // namespace morvek
