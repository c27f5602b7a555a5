/*
 * Draws a map with its labels into an image and keeps that image on the screen. Changes of extent,
 * size or layers end in a request, which queues one drawing for when control is back in the event
 * loop; painting then copies the image and adds the frame, the outline, the drag band and the
 * flash. A mouse press is passed to a handler, which may choose a kind of drag that later moves
 * and the release carry on. Controls lying over the map are watched, since the labels must be
 * placed anew when they cover other places.
 */
#include "platform/ui/map_control.h"

#include "platform/output/export.h"
#include "platform/ui/dialogs.h"

#include <QMouseEvent>
#include <QPainter>

namespace morvek {
namespace {

// From 1 %, which still reads as a percentage, to a town's map at life size.
constexpr double LeastMagnification = 0.01;
constexpr double GreatestMagnification = 10'000;

/// A hand that means to click moves no farther.
constexpr Twips ClickJitter = 60_twips;

constexpr std::chrono::milliseconds FlashPhase(110);

} // namespace

MapControl::MapControl(QWidget* container, const QString& name, Place place) : Control(container, name, place)
{
    // Painting fills the whole surface itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setColour(QPalette::WindowText, 0x4B5257_bgr); // of the frame
    // Without tracking, moves would arrive only while a button is held, and `mouseMoved` would not
    // be emitted for a free pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    m_flashTimer.callOnTimeout([this] {
        if (--m_flashPhasesLeft == 0)
            m_flashTimer.stop();
        update();
    });
    // Labels keep clear of the controls that come, go and move over the map, and of those made later.
    container->installEventFilter(this);
    for (QObject* sibling : container->children())
        if (sibling != this && sibling->isWidgetType())
            sibling->installEventFilter(this);
}

MapRectangle MapControl::FullMapExtent() const
{
    MapRectangle all = m_layers.bounds();
    // Without bounds, the map gets a single point to stand on, which the next step widens.
    if (all.isEmpty())
        all.include(MapPoint());
    // Maps of one point have no size, and the magnification is a quotient of widths. Growing them
    // keeps both widths above zero.
    if (std::max(all.width(), all.height()) < 1e-3)
        all = all.grownBy(1);
    return all.withAspect(double(width()) / height());
}

MapRectangle MapControl::Extent() const
{
    const MapRectangle full = FullMapExtent();
    // A magnification of 4 shows a quarter of the full width and of the full height about the
    // stored centre.
    return m_zoom ? MapRectangle::around(m_zoom->centre, full.width() / m_zoom->magnification,
                                         full.height() / m_zoom->magnification)
                  : full;
}

void MapControl::setExtent(const MapRectangle& extent)
{
    const MapRectangle full = FullMapExtent();
    // Measured after the extent has taken the control's proportions: a full width of 8000 over a
    // widened extent of 2000 gives 4.
    const double magnification = full.width() / extent.withAspect(double(width()) / height()).width();
    m_zoom = Zoom{extent.centre(), std::clamp(magnification, LeastMagnification, GreatestMagnification)};
    Refresh();
}

void MapControl::Refresh()
{
    requestDrawing(Due::Map);
}

void MapControl::requestDrawing(Due due)
{
    // Only the first request queues a call; later ones can just raise what is due. Labels followed
    // by Map gives one drawing for Map. This relies on the order of the enumerators, from Nothing
    // up to Map.
    if (std::exchange(m_due, std::max(m_due, due)) == Due::Nothing)
        QMetaObject::invokeMethod(this, &MapControl::draw, Qt::QueuedConnection);
}

std::span<const LabelPlacement::Label> MapControl::labelsOnScreen() const
{
    return m_labelsOnScreen;
}

void MapControl::draw()
{
    m_image = {}; // a map that cannot be drawn must not pass for the one before it
    m_labelsOnScreen.clear();
    update();
    // While the drawing is due, so that the controls that move for it ask for no other.
    const bool wholeMap = m_due == Due::Map;
    if (wholeMap)
        emit aboutToDraw();
    // Reset before the drawing starts, so that a request made from here on queues another one
    // instead of being lost.
    m_due = Due::Nothing;
    // Kept for the event filter, which asks for new labels only when the covered places differ
    // from these.
    m_covered = coveredPlaces();
    reportingErrors([this] {
        std::optional<Hourglass> hourglass;
        // A pan draws again and again as the mouse moves, and the hourglass would take the place
        // of the pointer each time.
        if (!isPanning())
            hourglass.emplace();
        const MapPicture onScreen = picture(LabelPlacement::For::Screen);
        // The image has the screen's own pixels: a control of 400 by 300 at a ratio of 1.5 gets
        // 600 by 450. With the ratio set on it, the image still covers 400 by 300 when painted.
        m_image = imageOf(onScreen, size() * devicePixelRatio());
        m_image.setDevicePixelRatio(devicePixelRatio());
        m_labelsOnScreen = onScreen.labels->labels();
    });
    // This runs after a drawing that failed with an `Error` too, since that was already reported
    // above.
    for (int index = m_layers.size() - 1; wholeMap && index >= 0; --index)
        emit afterLayerDrawn(index);
}

MapPicture MapControl::picture(LabelPlacement::For device) const
{
    const MapRectangle extent = Extent();
    // The labels are placed for the screen's pixels even when the picture goes to paper, which
    // keeps them in the same places there.
    const ViewTransform screen(extent, QRect({}, size() * devicePixelRatio()), toTwips(width()));
    return {m_layers, extent, toTwips(width()), LabelPlacement(screen, m_layers, coveredPlaces(), device)};
}

ViewTransform MapControl::view() const
{
    return {Extent(), rect(), toTwips(width())};
}

std::vector<MapRectangle> MapControl::coveredPlaces() const
{
    const ViewTransform seen = view();
    // The siblings that come after the map lie over it.
    const QObjectList& siblings = parentWidget()->children();
    std::vector<MapRectangle> places;
    for (qsizetype above = siblings.indexOf(this) + 1; above < siblings.size(); ++above) {
        const auto* control = qobject_cast<const QWidget*>(siblings[above]);
        // Windows of their own do not lie within the container. `isHidden` speaks of the control
        // itself, so one that merely waits for its window to be shown still counts.
        if (!control || control->isWindow() || control->isHidden())
            continue;
        // From the container's coordinates to the map's, cut to the map: with the map at (10, 20),
        // a control at (30, 50) lies at (20, 30).
        const QRectF place = QRectF(control->geometry().translated(-pos())) & QRectF(rect());
        if (place.isEmpty())
            continue;
        MapRectangle& covered = places.emplace_back();
        covered.include(seen.toMap(place.topLeft()));
        covered.include(seen.toMap(place.bottomRight()));
    }
    return places;
}

void MapControl::setMapCursor(MapCursor pointer)
{
    // A cursor is painted anew each time it is made, so the same pointer set twice costs nothing.
    if (std::exchange(m_pointer, pointer) != pointer)
        setCursor(cursorOf(pointer, devicePixelRatio()));
}

void MapControl::FlashShape(MapPoint point, int times)
{
    m_flashed = point;
    // Lit and dark phases alternate and the last is lit: 3 flashes take 5 phases, counted down 5,
    // 4, 3, 2, 1. At 0 the timer stops. A new call replaces a flash still running.
    m_flashPhasesLeft = 2 * times - 1;
    m_flashTimer.start(FlashPhase);
    update();
}

void MapControl::DrawShape(const MapRectangle& rectangle, Colour outline)
{
    m_outline = {rectangle, outline};
    update();
}

void MapControl::PrintMap(Printer& printer, const QString& file, bool landscape) const
{
    const PrintJob job = mapJob(picture(LabelPlacement::For::Paper), landscape);
    if (file.isEmpty())
        return printOn(printer, job);
    const Hourglass hourglass;
    printer.printToFile(job, file);
}

void MapControl::ExportMetafile(const QString& file, double scale) const
{
    const Hourglass hourglass;
    writeMetafile(picture(LabelPlacement::For::Paper), file, scale);
}

void MapControl::ExportBitmap(const QString& file, double scale) const
{
    const Hourglass hourglass;
    // For a control of 400 by 300 at a ratio of 1.5, a scale of 2 gives a bitmap of 1200 by 900.
    writeBitmap(picture(LabelPlacement::For::Paper), file, size() * devicePixelRatio() * scale);
}

void MapControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The white shows wherever the image does not reach: after a failed drawing, or while a larger
    // control waits for its new one.
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, m_image);
    drawFrame(&painter);
    paintOverlays(painter);
    if (!m_image.isNull() && m_image.devicePixelRatio() != devicePixelRatio())
        Refresh(); // the window has moved to another screen
}

void MapControl::paintOverlays(QPainter& painter) const
{
    const int stroke = toPixels(25_twips);
    if (m_outline) {
        // Kept within the map and no smaller than a dot, so that it is seen at every zoom.
        const MapRectangle& r = m_outline->rectangle;
        const QRectF box(view().toDevice(MapPoint{r.left, r.top}),
                         view().toDevice(MapPoint{r.right, r.bottom}));
        // The union with a small square at the centre keeps a tiny rectangle visible. The cut by
        // half a stroke keeps the pen's full width inside the control; a rectangle wholly outside
        // leaves nothing to draw.
        const QRectF seen = (box | QRectF(box.center(), QSizeF()).marginsAdded(QMarginsF() + 1)) &
                            QRectF(rect()).marginsRemoved(QMarginsF() + stroke / 2.0);
        painter.setPen(QPen(QColor(m_outline->colour), stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        if (!seen.isEmpty())
            painter.drawRect(seen);
    }
    if (m_drag == Drag::Rectangle) {
        // Dragging up or to the left gives negative sizes, which `normalized` turns round.
        const QRectF band = QRectF(m_pressed, m_dragged).normalized();
        QColor veil = palette().highlight().color();
        painter.setPen(QPen(veil, stroke));
        painter.drawRect(band);
        // The pen has taken its copy of the colour, so only the filling becomes translucent.
        veil.setAlpha(40);
        painter.fillRect(band, veil);
    }
    if (m_flashPhasesLeft % 2 == 1) {
        const int radius = toPixels(110_twips);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().highlight(), 2 * stroke));
        painter.drawEllipse(view().toDevice(m_flashed), radius, radius);
    }
}

void MapControl::resizeEvent(QResizeEvent*)
{
    Refresh();
}

void MapControl::mousePressEvent(QMouseEvent* event)
{
    // Another button pressed during a drag does not disturb it.
    if (event->buttons() != event->button() && m_drag != Drag::None)
        return;
    // Cleared before the signal, because the handler of `mouseDown` is what chooses the next drag.
    m_drag = Drag::None;
    m_pressed = m_dragged = event->position();
    const auto keys = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    emit mouseDown({event->buttons(), event->modifiers() & keys, event->position()});
}

// The second of two quick clicks is a click too.
void MapControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this event in place of the second press, so listeners get `mouseDown` first and
    // `doubleClicked` after it.
    mousePressEvent(event);
    emit doubleClicked();
}

void MapControl::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag == Drag::None) {
        emit mouseMoved();
    } else if (event->buttons() == Qt::NoButton) {
        m_drag = Drag::None; // a message has taken the release
        update();
    } else {
        const QPointF before = std::exchange(m_dragged, event->position());
        if (isPanning()) {
            const MapRectangle extent = Extent();
            // The centre moves against the hand: a drag of 10 pixels to the right takes the point
            // 10 pixels left of the middle as the new centre, so the map follows the pointer. The
            // zoom changes at once, so each step builds on the last even before a drawing.
            const MapPoint centre = ControlToMapPoint(QRectF(rect()).center() + before - m_dragged);
            setExtent(MapRectangle::around(centre, extent.width(), extent.height()));
        }
        update();
    }
}

void MapControl::mouseReleaseEvent(QMouseEvent* event)
{
    // With several buttons down, the drag ends when the last is released.
    if (event->buttons() == Qt::NoButton)
        endDrag();
}

bool MapControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent()) {
        // The child may still be under construction here, so nothing is asked of it beyond being a
        // widget.
        if (event->type() == QEvent::ChildAdded)
            if (QObject* control = static_cast<QChildEvent*>(event)->child(); control->isWidgetType())
                control->installEventFilter(this);
        return false;
    }
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ZOrderChange:
        // A drawing already due will read the places itself. False is returned in any case, so the
        // watched controls still get their events.
        if (m_due == Due::Nothing && coveredPlaces() != m_covered)
            requestDrawing(Due::Labels);
        break;
    default:
        break;
    }
    return false;
}

void MapControl::endDrag()
{
    // The drag is over before any handler runs, so `isPanning` is false in the drawing that
    // follows a pan.
    const Drag ended = std::exchange(m_drag, Drag::None);
    update();
    if (ended == Drag::Pan && m_dragged != m_pressed)
        Refresh();
    // The distance counts, not the sides. At 96 dots per inch, 60 twips are 4 pixels.
    if (ended == Drag::Rectangle && QLineF(m_pressed, m_dragged).length() > toPixels(ClickJitter)) {
        MapRectangle rectangle;
        rectangle.include(ControlToMapPoint(m_pressed));
        rectangle.include(ControlToMapPoint(m_dragged));
        emit rectangleDragged(rectangle);
    }
}

} // namespace morvek
