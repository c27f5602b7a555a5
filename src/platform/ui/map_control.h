#pragma once

#include "platform/map/drawing.h"
#include "platform/ui/controls.h"

#include <QTimer>

namespace morvek {

class Printer;

/// A press of a mouse button on a map; `position` is in the control's own pixels.
struct MousePress {
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    QPointF position;

    bool isLeftAlone() const { return buttons == Qt::LeftButton && modifiers == Qt::NoModifier; }
    bool isLeftWithShift() const { return buttons == Qt::LeftButton && modifiers == Qt::ShiftModifier; }
};

/// A map in a window. It is drawn into a backing image, which painting only copies. A frame lies
/// over the map's edge.
class MapControl : public Control<QFrame> {
    Q_OBJECT

public:
    MapControl(QWidget* container, const QString& name, Place place);

    /// Changes show after the next `Refresh`.
    MapLayerList& layers() { return m_layers; }

    /// Both have the control's proportions. The extent survives new layers and a new size.
    MapRectangle FullMapExtent() const;
    MapRectangle Extent() const;

    /// Shows at least `extent`, as far as the limits of zooming allow.
    void setExtent(const MapRectangle& extent);

    /// All requests of one handler become one drawing, after the handler has ended.
    void Refresh();

    /// As the screen shows them, clear of every control that lies over the map. Paper and files hold the same
    /// labels in the same places, and add those that the controls kept off the screen.
    std::span<const LabelPlacement::Label> labelsOnScreen() const;

    void setMapCursor(MapCursor pointer);

    /// For a `mouseDown` handler: each goes on until the button is released.
    void DragRectangle() { m_drag = Drag::Rectangle; }
    void PanInteractive() { m_drag = Drag::Pan; }
    bool isPanning() const { return m_drag == Drag::Pan; }

    MapPoint ControlToMapPoint(QPointF position) const { return view().toMap(position); }
    double ControlToMapDistance(Twips length) const { return view().toMap(length); }

    /// Returns at once; the flashes follow.
    void FlashShape(MapPoint point, int times);

    /// Outlines `rectangle` on the surface only, in place of the one outlined before.
    void DrawShape(const MapRectangle& rectangle, Colour outline);

    /// Into `file`, or on the current printer if that is empty.
    void PrintMap(Printer& printer, const QString& file, bool landscape) const;
    void ExportMetafile(const QString& file, double scale) const;
    void ExportBitmap(const QString& file, double scale) const;

signals:
    /// Before a drawing, so that the controls that lie over the map can take their places for it.
    void aboutToDraw();

    void mouseDown(const morvek::MousePress& press);
    void mouseMoved();
    void doubleClicked();

    /// The end of a `DragRectangle` that was more than a click.
    void rectangleDragged(const morvek::MapRectangle& rectangle);

    /// After a drawing, for every layer from the bottom up, hidden ones included; so index 0 comes last.
    void afterLayerDrawn(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Drag { None, Rectangle, Pan };

    /// What the next drawing is for. One for the labels alone draws the same map, and so reports nothing.
    enum class Due { Nothing, Labels, Map };

    /// The extent, in terms that do not depend on the control's size.
    struct Zoom {
        MapPoint centre;
        double magnification;
    };

    struct Outline {
        MapRectangle rectangle;
        Colour colour;
    };

    /// With the labels placed as on screen.
    MapPicture picture(LabelPlacement::For device) const;
    ViewTransform view() const;
    std::vector<MapRectangle> coveredPlaces() const;
    void requestDrawing(Due due);
    void draw();
    void endDrag();
    void paintOverlays(QPainter& painter) const;

    MapLayerList m_layers;
    std::optional<Zoom> m_zoom; ///< none: the full extent
    QImage m_image;
    Due m_due = Due::Nothing;
    std::vector<MapRectangle> m_covered; ///< by controls, in the last drawing
    std::vector<LabelPlacement::Label> m_labelsOnScreen;

    MapCursor m_pointer = MapCursor::Default;
    Drag m_drag = Drag::None;
    QPointF m_pressed;
    QPointF m_dragged;

    std::optional<Outline> m_outline;
    MapPoint m_flashed;
    int m_flashPhasesLeft = 0; ///< lit while it is odd
    QTimer m_flashTimer;
};

} // namespace morvek
