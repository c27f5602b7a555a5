/*
 * Checks the drawing of the map, pixel by pixel for symbols and renderers and text by text for
 * labels. The symbol tests write a small shapefile, put it in a layer and draw it at a scale where
 * one symbol unit is one pixel, so sizes can be read off as pixel counts. Map y grows upwards and
 * image rows grow downwards, so y = 49.5 lies in row 50. The label test draws the sample town into
 * a paint device that keeps only the place of each text.
 */
#include "app/base_map.h"
#include "platform/output/export.h"
#include "support/fixtures.h"

#include <QFontMetricsF>
#include <QPaintEngine>

#include <shapefil.h>

namespace morvek::test {
namespace {

/// One record with the value 5, on 100 x 100 pixels of one symbol unit each.
QImage drawn(int shapeType, const sample::Shape& shape, const MapSymbol& symbol,
             const Renderer& renderer = {}, const MapRectangle& extent = {0, 0, 100, 100})
{
    const QTemporaryDir folder;
    sample::writeShapefile(folder.filePath("t"), shapeType, {shape}, numbersIn("Zahl", {"5"}));
    MapLayerList layers;
    layers.AddLayer({std::make_shared<DataSet>(folder.filePath("t")), symbol, "t", true, renderer});
    // The paper is 100 symbol units wide for 100 pixels, which gives the scale of one to one.
    return imageOf({layers, extent, 100 * SymbolUnit}, {100, 100});
}

QImage marker(const MapSymbol& symbol, const Renderer& renderer = {})
{
    // The middle of pixel (50, 50): odd sizes then cover whole pixels on both sides of it.
    return drawn(SHPT_POINT, {QList{QPointF(50.5, 49.5)}}, symbol, renderer);
}

TEST(Drawing, MarkersHaveTheirSizeAndFormAndShowTheirColourHoweverSmall)
{
    // Eleven pixels around pixel 50 run from 45 to 55. The outline takes one on each side, which
    // leaves 9 x 9 in the fill colour, or all 11 x 11 without it.
    EXPECT_EQ(boundsWithout(marker(quadrat(0x0000FF_bgr, 11)), White), QRect(45, 45, 11, 11));
    EXPECT_EQ(countOf(marker(quadrat(0x0000FF_bgr, 11)), Red), 9 * 9);
    EXPECT_EQ(countOf(marker(quadrat(0x0000FF_bgr, 11).withoutOutline()), Red), 11 * 11);
    EXPECT_EQ(colourAt(marker(kreis(0x0000FF_bgr, 11)), {45, 45}), White);
    // The point is at the top: on the left side, column 46 is still empty in row 46 but filled in
    // row 52.
    const QImage triangle = marker(dreieck(0x0000FF_bgr, 11));
    EXPECT_EQ(std::pair(colourAt(triangle, {46, 46}), colourAt(triangle, {46, 52})), std::pair(White, Red));

    for (const auto form : {kreis, quadrat, dreieck}) {
        EXPECT_EQ(coloursOf(marker(form(0x0000FF_bgr, 0))), QSet{White});
        // In so small a marker the outline could swallow the fill. The limits allow for some
        // blending at the edges but demand a centre that is clearly red.
        for (int size = 1; size <= 5; ++size) {
            const QColor centre = marker(form(0x0000FF_bgr, size)).pixelColor(50, 50);
            EXPECT_TRUE(centre.red() > 220 && centre.green() < 130) << size << qPrintable(centre.name());
        }
    }
}

TEST(Drawing, RenderersWithNothingToGoOnFallBack)
{
    const MapSymbol own = quadrat(0x0000FF_bgr, 7), other = quadrat(0x00FF00_bgr, 7);
    // The record has the value 5. An empty field name leads to the symbol for other values, an
    // unknown field without such a symbol draws nothing, and ranges without limits use the symbol
    // of the layer. The limits 9, 1, 3 are taken as they stand: 5 fits under 9 at once, whereas
    // sorted limits would give red.
    const std::pair<Renderer, Rgb> cases[] = {
        {CategoryRenderer{"", {{"5", own}}, other}, Green},
        {CategoryRenderer{"Fehlt", {{"5", own}}}, White},
        {RangeRenderer{"Zahl"}, Red},
        {RangeRenderer{"Zahl", {9, 1, 3}, {other, own, own, own}}, Green}, // the first class that fits
    };
    for (const auto& [renderer, colour] : cases)
        EXPECT_EQ(colourAt(marker(own, renderer), {50, 50}), colour);
}

TEST(Drawing, OfMarkersOnOneSpotTheLastLiesOnTopAndLargerOnesShowAroundIt)
{
    const QTemporaryDir folder;
    // Three records at the same point, told apart only by their values.
    sample::writeShapefile(folder.filePath("t"), SHPT_POINT, {3, {QList{QPointF(50, 50)}}},
                           numbersIn("Zahl", {"1", "2", "3"}));
    const CategoryRenderer renderer{
        "Zahl",
        {{"1", kreis(0x00FFFF_bgr, 13)}, {"2", kreis(0x00FF00_bgr, 7)}, {"3", kreis(0x0000FF_bgr, 7)}}};
    MapLayerList layers;
    layers.AddLayer({std::make_shared<DataSet>(folder.filePath("t")), {}, "t", true, renderer});
    const QImage image = imageOf({layers, {0, 0, 100, 100}, 100 * SymbolUnit}, {100, 100});
    // Red is the last record and hides the green marker of equal size. Five pixels to the right
    // both small ones, which reach about 3.5, have ended, and the yellow one, which reaches 6.5,
    // still shows.
    EXPECT_EQ(std::pair(colourAt(image, {50, 50}), colourAt(image, {55, 50})), std::pair(Red, Yellow));
}

TEST(Drawing, ACategoryRendererKeepsEachOfHundredsOfValuesApart)
{
    // 300 houses, 5 m apart in rows of 20; only the value 300 is red.
    const QTemporaryDir folder;
    std::vector<sample::Shape> houses;
    QStringList values;
    CategoryRenderer renderer{"Zahl"};
    for (int i = 0; i < 300; ++i) {
        // The division by 20 drops the remainder and so gives the row. House 299 is in column 19
        // and row 14, at (97.5, 27.5), which is pixel (97, 72).
        houses.push_back({QList{QPointF(2.5 + 5 * (i % 20), 97.5 - 5 * (i / 20))}});
        values.append(QString::number(i + 1));
        // Of a marker 3 pixels wide the outline leaves one pixel of fill, hence the 1 x 1
        // rectangle expected below.
        renderer.categories.push_back({values.back(), quadrat(i == 299 ? 0x0000FF_bgr : 0x00FF00_bgr, 3)});
    }
    sample::writeShapefile(folder.filePath("t"), SHPT_POINT, houses, numbersIn("Zahl", values));
    MapLayerList layers;
    layers.AddLayer({std::make_shared<DataSet>(folder.filePath("t")), {}, "t", true, renderer});
    const QImage image = imageOf({layers, {0, 0, 100, 100}, 100 * SymbolUnit}, {100, 100});
    EXPECT_EQ(boundsOf(image, Red), QRect(97, 72, 1, 1));
}

TEST(Drawing, HolesStayOpenAtAnyZoom)
{
    const sample::Shape courtyard{QRectF(10, 10, 80, 80), QRectF(40, 40, 20, 20)};
    // The view is centred on the left edge of the hole, so at any width there is wall to the left
    // of the middle and hole to the right. At 0.001 the courtyard would be 8 million pixels wide,
    // with its other edges far outside the image.
    for (const double width : {100.0, 30.0, 0.001}) {
        const QImage image =
            drawn(SHPT_POLYGON, courtyard, {0x0000FF_bgr}, {}, MapRectangle::around({40, 50}, width, width));
        EXPECT_EQ(std::pair(colourAt(image, {40, 50}), colourAt(image, {60, 50})), std::pair(Red, White))
            << width;
    }
}

/// Notes where texts are written.
class TextRecorder : public QPaintDevice, public QPaintEngine {
public:
    // Claiming all features keeps QPainter from replacing what it draws by simpler steps, so the
    // texts arrive as texts with their transformation in the state.
    TextRecorder() : QPaintEngine(AllFeatures) {}

    std::vector<std::pair<QString, QPolygonF>> texts;

private:
    void drawTextItem(const QPointF& start, const QTextItem& item) override
    {
        // The rectangle of the visible ink, moved to the start of the baseline. It is mapped as a
        // polygon because street names may be turned, and an upright box around a slanted name
        // would overlap its neighbours.
        const QRectF ink = QFontMetricsF(item.font()).tightBoundingRect(item.text()).translated(start);
        texts.emplace_back(item.text(), state->transform().map(QPolygonF(ink)));
    }

    // The device is its own engine. The base class declares this method const but wants a pointer
    // that is not.
    QPaintEngine* paintEngine() const override { return const_cast<TextRecorder*>(this); }
    int metric(PaintDeviceMetric which) const override
    {
        // Qt expects the scaled ratio as a multiple of 0x10000, so this stands for 1, like the
        // plain ratio. All other questions, resolution included, get 96.
        return which == PdmDevicePixelRatioScaled ? 0x10000 : which == PdmDevicePixelRatio ? 1 : 96;
    }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
};

TEST(Drawing, LabelsNeverOverlapAndStreetNamesLieOnTheirStreets)
{
    const Town town{ProgramFolder(SAMPLE_FOLDER)};
    MapLayerList layers;
    InitializeMap(layers, town, 1);
    layers.Item("Straßennamen").Visible = true;
    layers.Item(HouseLayer).renderer = LabelRenderer{"Nachname", {9}};
    const Column& streetNames = *town.Strassenname->Records().column("Name");

    // Once the whole map and once a section of 30 percent, where other labels find room.
    for (const double share : {1.0, 0.3}) {
        const ViewTransform view(layers.bounds().ScaleRectangle(share), {0, 0, 1900, 1185}, 10773_twips);
        TextRecorder recorder;
        QPainter painter(&recorder);
        drawMap(painter, view, layers, LabelPlacement(view, layers));

        int streets = 0;
        for (const auto& [text, ink] : recorder.texts) {
            // A text is skipped by its address rather than its wording, so two equal names that
            // overlap are still noticed.
            for (const auto& other : recorder.texts)
                EXPECT_TRUE(&other.second == &ink || !other.second.intersects(ink)) << qPrintable(text);
            for (const Figure& street : town.Strassenname->figures())
                if (streetNames[street.record].text == text) {
                    ++streets;
                    // At least one point of the street has to lie within the ink of its name, both
                    // in device coordinates.
                    EXPECT_TRUE(std::ranges::any_of(street.parts[0], [&, &ink = ink](MapPoint point) {
                        return ink.containsPoint(view.toDevice(point), Qt::OddEvenFill);
                    })) << qPrintable(text);
                }
        }
        // Without any labels the checks above would all pass, so enough street names and surnames
        // must have been written.
        EXPECT_GT(streets, 8);
        EXPECT_GT(int(recorder.texts.size()) - streets, 40) << "surnames";
    }
}

} // namespace
} // namespace morvek::test
