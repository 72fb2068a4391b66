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
            s.scale(r.size(), Qt::KeepAspectRatio);
            target = QRectF(r.center() - QPointF(s.width() / 2, s.height() / 2), s);
        }
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    renderer_->render(&p, target);
    p.restore();
}

} // namespace forms
