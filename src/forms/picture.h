// A picture compiled into the program (an SVG resource), shared by value:
// copying a picture from one control to another shares the drawing.
//
// A drawing lives while a picture holds it, and a while longer among the
// drawings used last (up to a bound), so a page visited again finds its
// drawings rendered; the rest go with the pages that used them. Only the
// renderings stay that while: a drawing's parsed form goes with the last
// picture holding it, and is parsed again only to render a size not kept.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>

class QPainter;

namespace forms {

// A clear image painted once and kept: the painting engine an image keeps
// for being painted on goes once this one is done, so only the pixels stay.
QImage paintedToKeep(QSize size, const std::function<void(QPainter&)>& paint);

class Picture {
public:
    Picture() = default;
    // Loads a compiled-in picture, e.g. ":/assets/tiles/tile00.svg". A name
    // that is not compiled in gives an empty picture.
    static Picture load(const QString& resource);

    bool isEmpty() const { return !use_; }
    const QString& source() const { return source_; }
    // The drawing's own size in pixels.
    QSizeF naturalSizePx() const;
    // Draws the picture into a rectangle; with keepAspect it is centred at
    // its own proportions inside it.
    void draw(QPainter& p, const QRectF& r, bool keepAspect = true) const;
    bool operator==(const Picture& o) const;

    // The drawing and its renderings at the sizes it is drawn at.
    struct Drawing;
    // One load's hold on a drawing, shared by the pictures copied from it.
    struct Use;
    // Bytes of renderings kept for drawings no picture holds any more.
    static constexpr long long kRecentBytes = 1024 * 1024;
    // Renderings of all drawings alive now, for tests.
    static long long renderedBytes();
    // Drawings kept in parsed form now, for tests.
    static int parsedDrawings();

private:
    std::shared_ptr<Use> use_;
    QString source_;
};

} // namespace forms
