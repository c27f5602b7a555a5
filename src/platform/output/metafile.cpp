/*
 * Turns painter calls into the records of an enhanced metafile, held in memory. Qt calls `begin`,
 * then the state and drawing methods, then `end`. Shapes are mapped to device units, the tools
 * they need are selected, and `add` appends each record and counts it. `bytes` puts the header in
 * front, which states the totals of both, so it has to wait for the end of painting. Nothing
 * clears the records between painters: one metafile takes one painting.
 */
#include "platform/output/metafile.h"

#include "platform/map/units.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainterPath>
#include <QtEndian>

#include <bit>

namespace morvek {
namespace {

enum RecordType : quint32 {
    Header = 1,
    Polyline = 4,
    PolyPolygon = 8,
    EndOfFile = 14,
    SetBackgroundMode = 18,
    SetFillMode = 19,
    SetTextAlign = 22,
    SetTextColor = 24,
    IntersectClipRect = 30,
    SelectObject = 37,
    CreateBrush = 39,
    DeleteObject = 40,
    Ellipse = 42,
    CreateFont = 82,
    TextOut = 84,
    CreatePen = 95,
};

/// Little-endian data in words of four bytes.
struct Words {
    QByteArray bytes;

    // Keeps the low 32 bits, so negative coordinates are stored in two's complement.
    Words& operator<<(qint64 word)
    {
        const quint32 stored = qToLittleEndian(quint32(word));
        bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
        return *this;
    }

    Words& operator<<(QPoint point) { return *this << point.x() << point.y(); }
    Words& operator<<(QSize size) { return *this << size.width() << size.height(); }
    // `bottomRight` is the last point inside: a size of 100 by 50 at the origin is written as 0,
    // 0, 99, 49.
    Words& operator<<(const QRect& box) { return *this << box.topLeft() << box.bottomRight(); }
    // Red takes the lowest byte, as in a Windows COLORREF, and the alpha is dropped.
    Words& operator<<(const QColor& c) { return *this << (c.red() | c.green() << 8 | c.blue() << 16); }

    Words& operator<<(const QPolygon& points)
    {
        for (const QPoint point : points)
            *this << point;
        return *this;
    }

    /// UTF-16, filled with zeros to a whole word.
    Words& operator<<(const QString& text)
    {
        // The earlier letter takes the low half: "abc" becomes one word of a and b, and one of c
        // and zero.
        for (qsizetype i = 0; i < text.size(); i += 2)
            *this << (text[i].unicode() | (i + 1 < text.size() ? qint64(text[i + 1].unicode()) << 16 : 0));
        return *this;
    }
};

int hundredthsOfMillimetre(int twips)
{
    return qRound(twips * 2540.0 / TwipsPerInch);
}

} // namespace

class Metafile::Engine : public QPaintEngine {
public:
    // With all features claimed, Qt hands over shapes untransformed, so the drawing methods apply
    // the transform themselves.
    Engine() : QPaintEngine(AllFeatures) {}

    QByteArray file(QSize size) const
    {
        constexpr int HeaderSize = 88, Signature = 0x464D4520, Version = 0x10000;
        const QPoint frame(hundredthsOfMillimetre(size.width()), hundredthsOfMillimetre(size.height()));
        const QSize tenInches(10 * TwipsPerInch, 10 * TwipsPerInch);
        Words header;
        // These 22 words make up the 88 bytes of `HeaderSize`. Size and record count include the
        // header itself. The last two pairs say that 14400 units span 254 millimetres, which makes
        // the unit a twip.
        header << Header << HeaderSize << QRect({}, size) << QRect({}, frame) << Signature << Version
               << HeaderSize + m_records.size() << 1 + m_recordCount << HandleCount << 0 << 0
               << 0 /* no description, no palette */ << tenInches << QSize(254, 254);
        return header.bytes + m_records;
    }

    Type type() const override { return User; }

    bool begin(QPaintDevice*) override
    {
        // Even-odd filling lets an inner ring cut a hole, and the baseline setting fits the start
        // point that Qt gives for text.
        constexpr int Transparent = 1, EvenOdd = 1, OnBaseline = 24;
        add(SetFillMode, Words() << EvenOdd);
        add(SetBackgroundMode, Words() << Transparent);
        add(SetTextAlign, Words() << OnBaseline);
        return true;
    }

    bool end() override
    {
        add(EndOfFile, Words() << 0 << 16 << 20); // no palette; the record's own size comes last
        return true;
    }

    // Only the clip is written when it changes; pen, brush, font and transform are read anew for
    // each shape. The clip record can only narrow the clip in force.
    void updateState(const QPaintEngineState& changed) override
    {
        if (changed.state() & (DirtyClipPath | DirtyClipRegion))
            add(IntersectClipRect, Words() << painter()->clipBoundingRect().toRect());
    }

    // Curves become short straight lines, and all subpaths go into one record so that holes stay
    // holes.
    void drawPath(const QPainterPath& path) override { fill(path.toSubpathPolygons(state->transform())); }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        const QPolygonF shape = state->transform().map(QPolygonF(QList(points, points + count)));
        if (mode != PolylineMode)
            return fill({shape});
        usePenAndBrush();
        // A polyline stays open and is drawn with the pen alone.
        add(Polyline, Words() << shape.boundingRect().toRect() << count << shape.toPolygon());
    }

    void drawEllipse(const QRectF& box) override
    {
        usePenAndBrush();
        // The record knows only upright boxes, for which `mapRect` is exact as long as the
        // transform just moves and scales.
        const QRectF placed = state->transform().mapRect(box);
        add(Ellipse, Words() << placed.topLeft().toPoint() << placed.bottomRight().toPoint());
    }

    void drawTextItem(const QPointF& start, const QTextItem& item) override
    {
        // A unit along the baseline, which gives the angle and the scale.
        const QLineF baseline = state->transform().map(QLineF(start, start + QPointF(1, 0)));
        // Both `QLineF::angle` and the font record count counter-clockwise, the record in tenths:
        // text rising at 45 degrees gets 450.
        useFont(item.font(), baseline.length(), qRound(10 * baseline.angle()));
        add(SetTextColor, Words() << state->pen().color());

        constexpr int Compatible = 1, TextOffset = 76;
        const QString text = item.text();
        const QRect none(0, 0, 0, 0);
        // Hundredths of a millimetre per twip, about 1.764, passed as the bits of a float because
        // `Words` takes whole numbers.
        const auto scale = std::bit_cast<quint32>(2540.0F / TwipsPerInch);
        Words record;
        // Offsets count from the start of the record, its type and size included. Five letters
        // fill three words, so their advances start at 76 + 12 = 88.
        record << none << Compatible << scale << scale << baseline.p1().toPoint() << text.size() << TextOffset
               << 0 << none << TextOffset + (text.size() + 1) / 2 * 4 << text;
        const QFontMetricsF metrics(item.font(), paintDevice());
        // The record needs one advance per UTF-16 unit. They fix the spacing, whatever font the
        // reader of the file has.
        for (const QChar letter : text)
            record << qRound(baseline.length() * metrics.horizontalAdvance(letter));
        add(TextOut, record);
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override
    {
        // `qFatal` ends the program, so no pixmap may be painted on this device.
        qFatal("A metafile takes shapes only");
    }

private:
    // Two handles each for pen, brush and font, and handle 0, which the format reserves.
    static constexpr int HandleCount = 7;

    /// The pen, the brush or the font. It takes turns on two handles, as the selected object cannot be
    /// deleted.
    struct Tool {
        RecordType creation;
        int firstHandle;
        // Zero until the first use, when there is no former object to delete.
        int handle = 0;
        QByteArray definition;
    };

    void add(RecordType type, const Words& body)
    {
        // The size counts the eight bytes of type and size too.
        m_records += (Words() << type << 8 + body.bytes.size()).bytes + body.bytes;
        ++m_recordCount;
    }

    void use(Tool& tool, const Words& definition)
    {
        if (definition.bytes == tool.definition)
            return;
        const int former = tool.handle;
        // The pen's handle runs 0, 1, 2, 1, 2. The new object is selected before the former is
        // deleted, which frees that handle for the next change.
        tool.handle = tool.firstHandle + (former == tool.firstHandle);
        tool.definition = definition.bytes;
        add(tool.creation, {(Words() << tool.handle).bytes + definition.bytes});
        add(SelectObject, Words() << tool.handle);
        if (former)
            add(DeleteObject, Words() << former);
    }

    void usePenAndBrush()
    {
        constexpr int NoPen = 5, Geometric = 0x10000, FlatCap = 0x200, Solid = 0, NoBrush = 1;
        const QPen pen = state->pen();
        // The width is written without the transform's scale, so it must already be in twips.
        use(m_pen, Words() << 0 << 0 << 0 << 0 /* no pattern */
                           << (pen.style() == Qt::NoPen ? NoPen : Geometric | FlatCap) << qRound(pen.widthF())
                           << Solid << pen.color() << 0 << 0 /* no hatch, no dashes */ << 0);
        const QBrush brush = state->brush();
        use(m_brush, Words() << (brush.style() == Qt::NoBrush ? NoBrush : Solid) << brush.color() << 0);
    }

    void useFont(const QFont& font, double scale, int tenthsOfDegree)
    {
        constexpr int DefaultCharset = 1 << 24, SansSerif = 0x22 << 24, FaceLength = 32, Extension = 228;
        Words definition;
        // The negative height asks for the size of the letters, not of the line, and comes from a
        // font set in pixels. Charset and family are each the last of four one-byte fields in a
        // word, hence their shift by 24. The name is padded or cut to 32 letters to keep the
        // record's length fixed.
        definition << -qRound(scale * font.pixelSize()) << 0 << tenthsOfDegree << tenthsOfDegree
                   << int(font.weight()) << DefaultCharset << SansSerif
                   << font.family().leftJustified(FaceLength, u'\0', true);
        definition.bytes.append(Extension, '\0');
        use(m_font, definition);
    }

    void fill(const QList<QPolygonF>& rings)
    {
        QPolygon points;
        for (const QPolygonF& ring : rings)
            points << ring.toPolygon();
        // An empty path leaves no record, not even a change of tools.
        if (points.isEmpty())
            return;
        usePenAndBrush();
        Words record;
        // The points follow only after the counts of all rings: a square with a square hole, both
        // closed, gives 2, 10, 5, 5 and then ten points.
        record << points.boundingRect() << rings.size() << points.size();
        for (const QPolygonF& ring : rings)
            record << ring.size();
        add(PolyPolygon, record << points);
    }

    QByteArray m_records;
    int m_recordCount = 0;
    Tool m_pen{CreatePen, 1};
    Tool m_brush{CreateBrush, 3};
    Tool m_font{CreateFont, 5};
};

Metafile::Metafile(QSize size) : m_size(size), m_engine(std::make_unique<Engine>()) {}

// Defined here because destroying `m_engine` needs the complete `Engine`.
Metafile::~Metafile() = default;

QByteArray Metafile::bytes() const
{
    return m_engine->file(m_size);
}

QPaintEngine* Metafile::paintEngine() const
{
    return m_engine.get();
}

int Metafile::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return hundredthsOfMillimetre(m_size.width()) / 100;
    case PdmHeightMM:
        return hundredthsOfMillimetre(m_size.height()) / 100;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        // Makes a device unit one twip, so a font of 10 points is 200 units high.
        return TwipsPerInch;
    case PdmDepth:
        return 24;
    case PdmNumColors:
        return 1 << 24;
    case PdmDevicePixelRatio:
        return 1;
    default:
        return QPaintDevice::metric(metric);
    }
}

} // namespace morvek
