#include "forms/picture.h"

#include <QHash>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <utility>
#include <vector>

namespace forms {

struct Picture::Drawing {
    explicit Drawing(const QString& resource) : source(resource), parsed(std::make_unique<QSvgRenderer>(resource))
    {
        natural = parsed->defaultSize();
        viewBox = parsed->viewBoxF().size();
    }
    QSvgRenderer& renderer()
    {
        if (!parsed)
            parsed = std::make_unique<QSvgRenderer>(source);
        return *parsed;
    }
    QString source;
    // Parsed to render a size not kept. A drawing seen at one size only
    // gives its parsed form up once rendered; one drawn at more sizes (as a
    // picture growing on a page) keeps it while a picture holds it.
    std::unique_ptr<QSvgRenderer> parsed;
    bool resized = false;
    QSize natural;
    QSizeF viewBox;
    int users = 0;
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

QImage paintedToKeep(QSize size, const std::function<void(QPainter&)>& paint)
{
    constexpr auto format = QImage::Format_ARGB32_Premultiplied;
    const qsizetype bpl = qsizetype(size.width()) * 4;
    void* data = size.isEmpty() ? nullptr : std::malloc(size_t(bpl) * size_t(size.height()));
    if (!data) {
        QImage img(size, format);
        img.fill(Qt::transparent);
        QPainter p(&img);
        paint(p);
        return img;
    }
    {
        QImage canvas(static_cast<uchar*>(data), size.width(), size.height(), bpl, format);
        canvas.fill(Qt::transparent);
        QPainter p(&canvas);
        paint(p);
    }
    return QImage(static_cast<uchar*>(data), size.width(), size.height(), bpl, format, [](void* d) { std::free(d); },
                  data);
}

struct Picture::Use {
    explicit Use(std::shared_ptr<Drawing> d) : drawing(std::move(d)) { ++drawing->users; }
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    std::shared_ptr<Drawing> drawing;
};

namespace {

// A picture that moves through sizes (one growing on a page) keeps only its
// last few renderings.
constexpr size_t kSizesKept = 4;
// However small their renderings, no more drawings than this are kept once
// their pages have gone.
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

// Drops the drawings no picture holds that were used longest ago, down to
// the bound; the ones pictures hold stay among the recent, to be kept when
// their pages go.
void trimRecent()
{
    auto& r = recent();
    qsizetype bytes = 0;
    size_t count = 0;
    for (const auto& d : r)
        if (d->users == 0) {
            bytes += d->renderedBytes();
            ++count;
        }
    for (auto it = r.begin(); it != r.end() && (bytes > Picture::kRecentBytes || count > kRecentDrawings);) {
        if ((*it)->users != 0) {
            ++it;
            continue;
        }
        bytes -= (*it)->renderedBytes();
        --count;
        it = r.erase(it);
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

Picture::Use::~Use()
{
    if (--drawing->users == 0) {
        drawing->parsed.reset();
        trimRecent();
    }
}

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
        if (!d->parsed->isValid()) {
            missing.insert(resource);
            return p;
        }
        alive().insert(resource, d);
    }
    useRecent(d);
    p.use_ = std::make_shared<Use>(std::move(d));
    return p;
}

bool Picture::operator==(const Picture& o) const
{
    return use_ && o.use_ ? use_->drawing == o.use_->drawing : use_ == o.use_;
}

int Picture::parsedDrawings()
{
    int n = 0;
    for (const auto& w : alive())
        if (auto d = w.lock(); d && d->parsed)
            ++n;
    return n;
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
    if (!use_)
        return {};
    return use_->drawing->natural;
}

void Picture::draw(QPainter& p, const QRectF& r, bool keepAspect) const
{
    if (!use_ || r.isEmpty())
        return;
    Drawing& drawing = *use_->drawing;
    QRectF target = r;
    if (keepAspect) {
        QSizeF s = drawing.viewBox;
        if (s.isEmpty())
            s = drawing.natural;
        if (!s.isEmpty()) {
            s.scale(r.size(), Qt::KeepAspectRatio);
            target = QRectF(r.center() - QPointF(s.width() / 2, s.height() / 2), s);
        }
    }
    // Rendered once per size and kept with the drawing.
    const QSize px = target.size().toSize();
    if (px.isEmpty())
        return;
    auto& kept = drawing.rendered;
    auto it = std::find_if(kept.begin(), kept.end(), [&](const auto& k) { return k.first == px; });
    if (it == kept.end()) {
        QImage img = paintedToKeep(px, [&](QPainter& ip) {
            ip.setRenderHint(QPainter::Antialiasing, true);
            drawing.renderer().render(&ip, QRectF(QPointF(0, 0), QSizeF(px)));
        });
        if (!kept.empty())
            drawing.resized = true;
        if (!drawing.resized)
            drawing.parsed.reset();
        if (kept.size() >= kSizesKept)
            kept.erase(kept.begin());
        kept.emplace_back(px, std::move(img));
        it = kept.end() - 1;
        trimRecent();
    }
    p.drawImage(QRectF(target.topLeft(), QSizeF(px)), it->second);
}

} // namespace forms
