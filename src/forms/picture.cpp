#include "forms/picture.h"

#include <QHash>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

namespace forms {

struct Picture::Drawing {
    explicit Drawing(const QString& resource) : renderer(resource) {}
    QSvgRenderer renderer;
    // Rendered at the sizes it was last drawn at, the newest last: pages
    // repaint often (a welcome-page tick, a blinking cursor) and pictures
    // rarely change size.
    std::vector<std::pair<QSize, QImage>> rendered;
    qsizetype renderedBytes() const
    {
        qsizetype n = 0;
        for (const auto& [size, img] : rendered)
            n += img.sizeInBytes();
        return n;
    }
};

namespace {

// A picture that moves through sizes (one growing on a page) keeps only its
// last few renderings.
constexpr size_t kSizesKept = 4;
// However small their renderings, no more parsed drawings than this are kept
// once their pages have gone.
constexpr size_t kRecentDrawings = 48;

QHash<QString, std::weak_ptr<Picture::Drawing>>& alive()
{
    static QHash<QString, std::weak_ptr<Picture::Drawing>> drawings;
    return drawings;
}

std::deque<std::shared_ptr<Picture::Drawing>>& recent()
{
    static std::deque<std::shared_ptr<Picture::Drawing>> drawings;
    return drawings;
}

// Drops the drawings used longest ago from the recent ones, down to the bound.
void trimRecent()
{
    auto& r = recent();
    qsizetype bytes = 0;
    for (const auto& d : r)
        bytes += d->renderedBytes();
    while (r.size() > 1 && (bytes > Picture::kRecentBytes || r.size() > kRecentDrawings)) {
        bytes -= r.front()->renderedBytes();
        r.pop_front();
    }
}

void useRecent(const std::shared_ptr<Picture::Drawing>& d)
{
    auto& r = recent();
    auto it = std::find(r.begin(), r.end(), d);
    if (it != r.end())
        r.erase(it);
    r.push_back(d);
    trimRecent();
}

} // namespace

Picture Picture::load(const QString& resource)
{
    static QSet<QString> missing;
    Picture p;
    p.source_ = resource;
    if (missing.contains(resource))
        return p;
    std::shared_ptr<Drawing> d = alive().value(resource).lock();
    if (!d) {
        d = std::make_shared<Drawing>(resource);
        if (!d->renderer.isValid()) {
            missing.insert(resource);
            return p;
        }
        alive().insert(resource, d);
    }
    useRecent(d);
    p.drawing_ = std::move(d);
    return p;
}

long long Picture::renderedBytes()
{
    long long n = 0;
    for (const auto& w : alive())
        if (auto d = w.lock())
            n += d->renderedBytes();
    return n;
}

QSizeF Picture::naturalSizePx() const
{
    if (!drawing_)
        return {};
    return drawing_->renderer.defaultSize();
}

void Picture::draw(QPainter& p, const QRectF& r, bool keepAspect) const
{
    if (!drawing_ || r.isEmpty())
        return;
    QSvgRenderer& renderer = drawing_->renderer;
    QRectF target = r;
    if (keepAspect) {
        QSizeF s = renderer.viewBoxF().size();
        if (s.isEmpty())
            s = renderer.defaultSize();
        if (!s.isEmpty()) {
            s.scale(r.size(), Qt::KeepAspectRatio);
            target = QRectF(r.center() - QPointF(s.width() / 2, s.height() / 2), s);
        }
    }
    // Rendered once per size and kept with the drawing.
    const QSize px = target.size().toSize();
    if (px.isEmpty())
        return;
    auto& kept = drawing_->rendered;
    auto it = std::find_if(kept.begin(), kept.end(), [&](const auto& k) { return k.first == px; });
    if (it == kept.end()) {
        QImage img(px, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter ip(&img);
        ip.setRenderHint(QPainter::Antialiasing, true);
        renderer.render(&ip, QRectF(QPointF(0, 0), QSizeF(px)));
        ip.end();
        if (kept.size() >= kSizesKept)
            kept.erase(kept.begin());
        kept.emplace_back(px, std::move(img));
        it = kept.end() - 1;
        trimRecent();
    }
    p.drawImage(QRectF(target.topLeft(), QSizeF(px)), it->second);
}

} // namespace forms
