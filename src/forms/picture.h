// A picture compiled into the program (an SVG resource), shared by value:
// copying a picture from one control to another shares the drawing.
//
// A drawing lives while a picture holds it, and a while longer among the
// drawings used last (up to a bound), so a page visited again finds its
// drawings parsed and rendered; the rest go with the pages that used them.
#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>

class QPainter;

namespace forms {

class Picture {
public:
    Picture() = default;
    // Loads a compiled-in picture, e.g. ":/assets/tiles/tile00.svg". A name
    // that is not compiled in gives an empty picture.
    static Picture load(const QString& resource);

    bool isEmpty() const { return !drawing_; }
    const QString& source() const { return source_; }
    // The drawing's own size in pixels.
    QSizeF naturalSizePx() const;
    // Draws the picture into a rectangle; with keepAspect it is centred at
    // its own proportions inside it.
    void draw(QPainter& p, const QRectF& r, bool keepAspect = true) const;
    bool operator==(const Picture& o) const { return drawing_ == o.drawing_; }

    // The parsed drawing and its renderings at the sizes it is drawn at.
    struct Drawing;
    // Bytes of renderings kept for drawings no picture holds any more.
    static constexpr long long kRecentBytes = 2 * 1024 * 1024;
    // Renderings of all drawings alive now, for tests.
    static long long renderedBytes();

private:
    std::shared_ptr<Drawing> drawing_;
    QString source_;
};

} // namespace forms
