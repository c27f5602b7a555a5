#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>

#include <memory>

namespace morvek {

/// An enhanced metafile (EMF) to paint on; its unit is the twip. It takes what maps are made of: solid
/// polygons, lines, ellipses and text, within one clip rectangle. All colours come out opaque.
class Metafile : public QPaintDevice {
public:
    explicit Metafile(QSize size);
    ~Metafile() override;

    /// The file's content, once the painter has ended.
    QByteArray bytes() const;

    QPaintEngine* paintEngine() const override;

private:
    class Engine;

    int metric(PaintDeviceMetric metric) const override;

    QSize m_size;
    std::unique_ptr<Engine> m_engine;
};

} // namespace morvek
