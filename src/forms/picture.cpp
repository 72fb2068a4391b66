/*
 * Turns SVG resources into pictures that share one parsed renderer per resource name, and paints
 * them through a second cache of finished images. load() fills the first cache, and draw() fills
 * the second, keyed by renderer and pixel size.
 */
#include "forms/picture.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace forms {

Picture Picture::load(const QString& resource)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    Picture p;
    p.source_ = resource;
    auto it = cache.find(resource);
    if (it == cache.end()) {
        auto r = std::make_shared<QSvgRenderer>(resource);
        // A failed load is cached as a null renderer, so the same bad name is not parsed again and
        // its pictures stay empty.
        if (!r->isValid())
            r.reset();
        it = cache.insert(resource, r);
    }
    p.renderer_ = *it;
    return p;
}

QSizeF Picture::naturalSizePx() const
{
    if (!renderer_)
        return {};
    return renderer_->defaultSize();
}

void Picture::draw(QPainter& p, const QRectF& r, bool keepAspect) const
{
    if (!renderer_ || r.isEmpty())
        return;
    QRectF target = r;
    if (keepAspect) {
        QSizeF s = renderer_->viewBoxF().size();
        if (s.isEmpty())
            s = renderer_->defaultSize();
        if (!s.isEmpty()) {
            // A 100 x 50 drawing in a 200 x 200 rectangle becomes 200 x 100, placed 50 below the
            // top.
            s.scale(r.size(), Qt::KeepAspectRatio);
            target = QRectF(r.center() - QPointF(s.width() / 2, s.height() / 2), s);
        }
    }
    // Drawings are rendered once per size and kept: pages repaint often (a
    // welcome-page tick, a blinking cursor) and the pictures rarely change.
    static QHash<QPair<const QSvgRenderer*, QSize>, QImage> rendered;
    const QSize px = target.size().toSize();
    if (px.isEmpty())
        return;
    // The renderer's address can serve as a key because the cache in load() never drops a
    // renderer, so no address is reused.
    auto key = qMakePair(static_cast<const QSvgRenderer*>(renderer_.get()), px);
    auto it = rendered.find(key);
    if (it == rendered.end()) {
        QImage img(px, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter ip(&img);
        ip.setRenderHint(QPainter::Antialiasing, true);
        renderer_->render(&ip, QRectF(QPointF(0, 0), QSizeF(px)));
        ip.end();
        it = rendered.insert(key, img);
    }
    // Drawn at the rounded size the image was made for, so it is not stretched.
    p.drawImage(QRectF(target.topLeft(), QSizeF(px)), *it);
}

} // namespace forms
