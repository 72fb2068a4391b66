// A picture compiled into the program (an SVG resource), shared by value:
// copying a picture from one control to another shares the drawing.
#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>

class QPainter;
class QSvgRenderer;

namespace forms {

class Picture {
public:
    Picture() = default;
    // Loads a compiled-in picture, e.g. ":/assets/tiles/tile00.svg". A name
    // that is not compiled in gives an empty picture.
    static Picture load(const QString& resource);

    bool isEmpty() const { return !renderer_; }
    const QString& source() const { return source_; }
    // The drawing's own size in pixels.
    QSizeF naturalSizePx() const;
    // Draws the picture into a rectangle; with keepAspect it is centred at
    // its own proportions inside it.
    void draw(QPainter& p, const QRectF& r, bool keepAspect = true) const;
    bool operator==(const Picture& o) const { return renderer_ == o.renderer_; }

private:
    std::shared_ptr<QSvgRenderer> renderer_;
    QString source_;
};

} // namespace forms
