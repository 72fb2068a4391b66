#include "forms/surface.h"

#include "forms/picture.h"

#include <QHash>
#include <QPainter>
#include <QRegion>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

namespace forms {

Surface::Surface() { font_ = Font(DefaultFontFamily, 12); }

namespace {

// A clear layer whose memory is only touched where something is drawn: the
// system hands out zeroed pages, and zero is a transparent pixel.
QImage clearLayer(QSize size, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    const qsizetype bpl = qsizetype(size.width()) * 4;
    void* data = std::calloc(size_t(bpl) * size_t(size.height()), 1);
    if (!data) {
        QImage img(size, format);
        img.fill(0);
        return img;
    }
    return QImage(static_cast<uchar*>(data), size.width(), size.height(), bpl, format,
                  [](void* d) { std::free(d); }, data);
}

// The smallest rectangle holding every pixel of an area of a layer that is
// not already this opaque colour. Rows are compared whole against a row of
// the colour: the first and last that differ give the top and bottom, and
// the rows between are looked at only outside the columns already known.
QRect differingFrom(const QImage& img, const QRect& area, QRgb colour)
{
    const QRect a = area.intersected(img.rect());
    if (a.isEmpty())
        return QRect();
    const std::vector<QRgb> plain(size_t(a.width()), colour);
    auto row = [&](int y) { return reinterpret_cast<const QRgb*>(img.constScanLine(y)); };
    auto same = [&](int y, int from, int to) {
        return from > to || std::memcmp(row(y) + from, plain.data(), size_t(to - from + 1) * sizeof(QRgb)) == 0;
    };
    int top = a.top();
    while (top <= a.bottom() && same(top, a.left(), a.right()))
        ++top;
    if (top > a.bottom())
        return QRect();
    int bottom = a.bottom();
    while (same(bottom, a.left(), a.right()))
        --bottom;
    int left = a.right() + 1, right = a.left() - 1;
    for (int y = top; y <= bottom && (left > a.left() || right < a.right()); ++y) {
        const QRgb* r = row(y);
        if (!same(y, a.left(), left - 1)) {
            int x = a.left();
            while (r[x] == colour)
                ++x;
            left = x;
        }
        if (!same(y, right + 1, a.right())) {
            int x = a.right();
            while (r[x] == colour)
                --x;
            right = x;
        }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

QImage& Surface::layer(bool persistent)
{
    QImage& img = persistent ? persistent_ : transient_;
    // A layer grows in each direction but never shrinks: one of 300 x 200 on a surface now 250 x
    // 400 becomes 300 x 400. The 1 x 1 minimum keeps the image valid for a painter when the
    // surface has no size.
    const QSize want = surfaceSizePx().expandedTo(img.size()).expandedTo(QSize(1, 1));
    if (img.size() != want) {
        QImage n = clearLayer(want);
        if (!img.isNull()) {
            QPainter p(&n);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, img);
        }
        img = std::move(n);
    }
    return img;
}

QImage& Surface::target() { return layer(autoRedraw_); }

void Surface::drew(const QRectF& px)
{
    const QRect r = px.toAlignedRect().intersected(QRect(QPoint(0, 0), target().size()));
    if (r.isEmpty())
        return;
    QRect& drawn = autoRedraw_ ? drawnPersistent_ : drawnTransient_;
    drawn |= r;
    (autoRedraw_ ? solidPersistent_ : solidTransient_).drawnSince |= r;
    surfaceChanged(r);
}

void Surface::setScaleMode(ScaleMode m)
{
    if (m == scaleMode_)
        return;
    // Going from twips to pixels gives 1/15, so a CurrentX of 1500 becomes 100 and stays at the
    // same place. The layers hold pixels and need no change.
    double f = unitsPerPixel(m) / unitsPerPixel(scaleMode_);
    CurrentX *= f;
    CurrentY *= f;
    scaleMode_ = m;
}

double Surface::ScaleWidth() const { return surfaceSizePx().width() * unitsPerPixel(scaleMode_); }
double Surface::ScaleHeight() const { return surfaceSizePx().height() * unitsPerPixel(scaleMode_); }

void Surface::Cls()
{
    CurrentX = 0;
    CurrentY = 0;
    // Only what was drawn needs clearing and repainting; a surface never
    // drawn on has nothing to clear.
    auto clear = [](QImage& img, QRect& drawn) {
        if (drawn.isEmpty())
            return;
        QPainter p(&img);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(drawn, Qt::transparent);
        drawn = QRect();
    };
    QRect cleared = drawnTransient_;
    clear(transient_, drawnTransient_);
    opaqueTransient_ = QRect();
    solidTransient_ = SolidBox();
    if (autoRedraw_) {
        cleared |= drawnPersistent_;
        clear(persistent_, drawnPersistent_);
        opaquePersistent_ = QRect();
        solidPersistent_ = SolidBox();
    }
    if (!cleared.isEmpty())
        surfaceChanged(cleared);
}


double Surface::TextHeight(const QString& text) const
{
    return textHeightPx(font_, text) * unitsPerPixel(scaleMode_);
}

namespace {

// The width of a text in a font, measured once: captions are printed letter
// by letter over and over (a rainbow title every tick).
double advanceOf(const FontMetrics& fm, const QString& text)
{
    static QHash<QPair<const FontMetrics*, QString>, double> measured;
    const auto key = qMakePair(&fm, text);
    auto it = measured.constFind(key);
    if (it != measured.constEnd())
        return *it;
    if (measured.size() >= 1024)
        measured.clear();
    return *measured.insert(key, fm.metrics.horizontalAdvance(text));
}

} // namespace

double Surface::TextWidth(const QString& text) const
{
    // A caption is measured to place it again on every tick it is painted.
    const bool oneLine = !text.contains(QChar('\n')) && !text.contains(QChar('\r'));
    const double px = !oneLine ? textWidthPx(font_, text) : advanceOf(fontMetrics(font_), text);
    return px * unitsPerPixel(scaleMode_);
}

void Surface::Print(const QString& text, bool newLine)
{
    QImage& img = target();
    const FontMetrics& fm = fontMetrics(font_);
    const QColor pen = toQColor(foreColor_);
    // The painter is begun only when something is painted: a letter taken
    // from a picture of it is copied into the layer without one.
    std::optional<QPainter> painter;
    auto paint = [&]() -> QPainter& {
        if (!painter) {
            painter.emplace(&img);
            painter->setFont(fm.font);
            painter->setPen(pen);
        }
        return *painter;
    };
    SolidBox& solid = autoRedraw_ ? solidPersistent_ : solidTransient_;
    // Most texts are one line: they are printed as they are, not split.
    const bool oneLine = !text.contains(QChar('\n')) && !text.contains(QChar('\r'));
    const QStringList lines = oneLine ? QStringList() : splitLines(text);
    const int count = oneLine ? 1 : int(lines.size());
    QRectF touched;
    for (int i = 0; i < count; ++i) {
        const QString& line = oneLine ? text : lines[i];
        double x = toPx(CurrentX), y = toPx(CurrentY);
        double w = advanceOf(fm, line);
        double h = fm.lineHeight;
        if (!fontTransparent_) {
            paint().fillRect(QRectF(x, y, w, h), toQColor(surfaceBackColor()));
            touched |= QRectF(x, y, w, h);
        }
        solid.drawnSince |= touched.toAlignedRect();
        const QRect exact = drawTextAt(img, paint, pen, fm, QPointF(x, y + fm.ascent), line);
        // Glyphs may reach past their advance (italics, overhangs) and below
        // the line: unless their place is known exactly, a margin of half a
        // line holds them.
        touched |= !exact.isEmpty() ? QRectF(exact) : QRectF(x, y, w, h).adjusted(-h / 2, -1, h / 2, h / 2);
        solid.drawnSince |= touched.toAlignedRect();
        bool last = i == count - 1;
        if (last && !newLine) {
            CurrentX += w * unitsPerPixel(scaleMode_);
        } else {
            CurrentX = 0;
            CurrentY += h * unitsPerPixel(scaleMode_);
        }
    }
    painter.reset();
    drew(touched);
}

namespace {

// Large glyphs are drawn from their outlines every time, which is most of a
// welcome-page tick. A text printed again in the same font, colour and
// place within its pixel is taken from a picture of it instead: drawn once
// onto a clear image and laid over the layer, it blends to the same pixels
// as drawing it there.
constexpr int kOutlineGlyphPx = 64;

// Identifies a kept picture by all that affects its pixels. The font is compared by address, which
// works because fontMetrics() returns the same object for equal fonts. The position holds only the
// offset inside the picture, so a text at x = 10.25 and again at 50.25 shares one picture, while
// 10.5 needs another.
struct PrintedText {
    const FontMetrics* font;
    QString text;
    QRgb colour;
    QPointF at; // baseline start inside the picture
    QSize size;
    bool operator==(const PrintedText&) const = default;
};

size_t qHash(const PrintedText& k, size_t seed = 0) noexcept
{
    return qHashMulti(seed, k.font, k.text, k.colour, k.at.x(), k.at.y(), k.size.width(), k.size.height());
}

// A picture of a printed text holds only the pixels its glyphs reached:
// the rest would blend to nothing, and a smaller picture is laid over the
// layer, repainted and sent to the screen faster.
struct TextPicture {
    QImage image;
    QPoint at; // its place in the measured box
    // The picture already laid over a plain opaque colour: where the text
    // lands on nothing but that colour (a caption printed over the box that
    // cleared it), it is copied into the layer instead of blended there.
    QImage onPlain;
    QRgb plain = 0;
};

// Lays a picture over a plain opaque colour as it would be laid over a layer
// holding only that colour: each pixel blends the same way there.
QImage laidOver(const QImage& picture, QRgb colour)
{
    QImage out = paintedToKeep(picture.size(), [&](QPainter& ip) {
        ip.setCompositionMode(QPainter::CompositionMode_Source);
        ip.fillRect(picture.rect(), QColor::fromRgba(colour));
        ip.setCompositionMode(QPainter::CompositionMode_SourceOver);
        ip.drawImage(QPoint(0, 0), picture);
    });
    return out;
}

// Copies an image of the same format into another at a place it lies wholly
// inside.
void copyInto(QImage& dst, QPoint at, const QImage& src)
{
    const size_t bytes = size_t(src.width()) * 4;
    // The rows are reached from the start of each image: asking for each
    // row of the layer would check it is not shared every time.
    uchar* to = dst.bits() + qsizetype(at.y()) * dst.bytesPerLine() + qsizetype(at.x()) * 4;
    const uchar* from = src.constBits();
    for (int y = 0; y < src.height(); ++y, to += dst.bytesPerLine(), from += src.bytesPerLine())
        std::memcpy(to, from, bytes);
}

// The smallest rectangle holding every pixel that is not fully transparent.
QRect inkedBounds(const QImage& img)
{
    int top = img.height(), bottom = -1, left = img.width(), right = -1;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (row[x] == 0)
                continue;
            top = std::min(top, y);
            bottom = y;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

struct Surface::PrintedTexts {
    QHash<PrintedText, TextPicture> pictures;
    qsizetype bytes = 0;
};

Surface::~Surface() = default;

qsizetype Surface::keptTextBytes() const { return printed_ ? printed_->bytes : 0; }

QRect Surface::drawTextAt(QImage& img, const std::function<QPainter&()>& painter, const QColor& pen,
                          const FontMetrics& fm, QPointF baseline, const QString& text)
{
    if (fm.font.pixelSize() < kOutlineGlyphPx || text.trimmed().isEmpty()) {
        painter().drawText(baseline, text);
        return QRect();
    }
    // The picture holds every pixel the glyphs cover (their measured ink and
    // an eighth of the size around it, as outlines reach a little past the
    // measure), and lies whole pixels away from where they are drawn, so
    // they fall on the same subpixel positions.
    const int m = fm.font.pixelSize() / 8;
    static QHash<QPair<const FontMetrics*, QString>, QRectF> measured;
    auto ext = measured.find(qMakePair(&fm, text));
    if (ext == measured.end()) {
        if (measured.size() >= 1024)
            measured.clear();
        ext = measured.insert(qMakePair(&fm, text), fm.metrics.boundingRect(text));
    }
    const QRect ink = ext->translated(baseline).toAlignedRect().adjusted(-m, -m, m, m);
    PrintedText key{&fm, text, pen.rgba(), baseline - QPointF(ink.topLeft()), ink.size()};
    if (!printed_)
        printed_ = std::make_unique<PrintedTexts>();
    auto& kept = printed_->pictures;
    auto it = kept.find(key);
    TextPicture made;
    if (it == kept.end()) {
        QImage img = paintedToKeep(key.size, [&](QPainter& ip) {
            ip.setFont(fm.font);
            ip.setPen(pen);
            ip.drawText(key.at, text);
        });
        // The picture keeps only the pixels the glyphs reached: the rest
        // would blend to nothing, and a smaller picture is laid over the
        // layer, repainted and sent to the screen faster.
        const QRect inked = inkedBounds(img);
        made = TextPicture{inked.isEmpty() ? QImage() : img.copy(inked), inked.topLeft(), QImage(), 0};
        // Within the bound: when a new picture would pass it, the ones kept
        // so far make room (a page's animation prints the same few again and
        // again, so they come back at once); one larger than the bound is
        // not kept.
        const qsizetype bytes = made.image.sizeInBytes();
        if (bytes <= kKeptTextBytes) {
            if (printed_->bytes + bytes > kKeptTextBytes) {
                kept.clear();
                printed_->bytes = 0;
            }
            printed_->bytes += bytes;
            it = kept.insert(key, made);
        }
    }
    TextPicture& pic = it != kept.end() ? *it : made;
    // Glyphs that reach no pixel (as a font may draw a character it lacks)
    // leave the layer as it was.
    if (pic.image.isNull())
        return ink;
    const QPoint at = ink.topLeft() + pic.at;
    const QRect place(at, pic.image.size());
    // Where the text lands on nothing but the solid box filled last (and
    // nothing drawn on it since), the picture laid over that box's colour
    // gives the same pixels as blending it there.
    const SolidBox& solid = autoRedraw_ ? solidPersistent_ : solidTransient_;
    if (solid.area.contains(place) && !solid.drawnSince.intersects(place) &&
        img.format() == QImage::Format_ARGB32_Premultiplied) {
        if (pic.onPlain.isNull() || pic.plain != solid.colour) {
            const qsizetype before = pic.onPlain.sizeInBytes();
            QImage laid = laidOver(pic.image, solid.colour);
            // Kept only within the bound the pictures share.
            if (it != kept.end() && printed_->bytes - before + laid.sizeInBytes() <= kKeptTextBytes) {
                printed_->bytes += laid.sizeInBytes() - before;
                pic.onPlain = std::move(laid);
                pic.plain = solid.colour;
            } else {
                copyInto(img, at, laid);
                return place;
            }
        }
        copyInto(img, at, pic.onPlain);
        return place;
    }
    painter().drawImage(at, pic.image);
    return QRect(at, pic.image.size());
}

// The pen width is in pixels whatever the scale mode. Miter joins keep the corners of boxes
// square.
void Surface::setupPen(QPainter& p, Colour c) const
{
    QPen pen(toQColor(c));
    pen.setWidth(drawWidth_);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    // Outlines are drawn without antialiasing so that a boundary fill finds
    // a closed edge of one exact colour.
    p.setRenderHint(QPainter::Antialiasing, false);
}

void Surface::Line(double x1, double y1, double x2, double y2, Colour c, BoxStyle box)
{
    if (c == kCurrent)
        c = foreColor_;
    QImage& img = target();
    QPointF a(toPx(x1), toPx(y1)), b(toPx(x2), toPx(y2));
    if (box == BoxStyle::BF) {
        const QRectF r = QRectF(a, b).normalized();
        const QRect area(int(std::round(r.left())), int(std::round(r.top())), int(std::round(r.width())) + 1,
                         int(std::round(r.height())) + 1);
        const QColor colour = toQColor(c);
        if (colour.alpha() == 255) {
            // A solid box painted over the same box (as a caption is cleared
            // before it is painted again) changes only the pixels that held
            // something else: only their rectangle is filled and repainted,
            // and they are looked for only where something was drawn since.
            const QRect inLayer = area.intersected(img.rect());
            SolidBox& last = autoRedraw_ ? solidPersistent_ : solidTransient_;
            const bool again = last.colour == colour.rgba() && last.area.contains(inLayer);
            const QRect changed =
                differingFrom(img, again ? inLayer.intersected(last.drawnSince) : inLayer, colour.rgba());
            if (!changed.isEmpty())
                QPainter(&img).fillRect(changed, colour);
            noteOpaque(inLayer);
            CurrentX = x2;
            CurrentY = y2;
            drew(changed);
            last = SolidBox{inLayer, colour.rgba(), QRect()};
            return;
        }
    }
    QPainter p(&img);
    setupPen(p, c);
    QRectF touched = penBounds(QRectF(a, b).normalized());
    if (box == BoxStyle::None) {
        if (a == b)
            p.drawPoint(a);
        else
            p.drawLine(a, b);
    } else {
        QRectF r = QRectF(a, b).normalized();
        if (box == BoxStyle::BF) {
            const QRect area(int(std::round(r.left())), int(std::round(r.top())), int(std::round(r.width())) + 1,
                             int(std::round(r.height())) + 1);
            p.fillRect(area, toQColor(c));
        } else {
            if (fillStyle_ == 0)
                p.setBrush(toQColor(fillColor_));
            p.drawRect(r);
        }
    }
    CurrentX = x2;
    CurrentY = y2;
    p.end();
    drew(touched);
}

void Surface::LineTo(double x2, double y2, Colour c, BoxStyle box)
{
    // Line() leaves the current point at its end, so repeated calls draw a connected path.
    Line(CurrentX, CurrentY, x2, y2, c, box);
}

void Surface::Circle(double x, double y, double radius, Colour c, double start, double end, double aspect)
{
    if (c == kCurrent)
        c = foreColor_;
    QImage& img = target();
    QPainter p(&img);
    setupPen(p, c);
    double rx = toPx(radius), ry = rx * aspect;
    // The radius is the longer half-axis. A radius of 10 pixels with aspect 2 gives 5 across and
    // 10 down; with aspect 0.5 it gives 10 across and 5 down.
    if (aspect > 1.0) {
        ry = toPx(radius);
        rx = ry / aspect;
    }
    QRectF r(toPx(x) - rx, toPx(y) - ry, 2 * rx, 2 * ry);
    if (fillStyle_ == 0)
        p.setBrush(toQColor(fillColor_));
    // NaN marks an angle not given, and it never equals itself, so it must be tested with isnan().
    // One given angle is enough to make an arc.
    bool arc = !std::isnan(start) || !std::isnan(end);
    if (!arc) {
        p.drawEllipse(r);
    } else {
        double s = std::isnan(start) ? 0 : start;
        double e = std::isnan(end) ? 2 * M_PI : end;
        // signbit() tells -0.0 from 0, which a comparison cannot, so a start of minus zero also
        // makes a pie.
        bool pie = s < 0 || e < 0 || (s == 0 && std::signbit(s)) || (e == 0 && std::signbit(e));
        s = std::fabs(s);
        e = std::fabs(e);
        double span = e - s;
        // The arc runs counter-clockwise past zero: from 270 to 90 degrees, -180 becomes 180.
        // Equal angles give a full turn.
        if (span <= 0)
            span += 2 * M_PI;
        // Qt takes angles in sixteenths of a degree, so a quarter turn is 1440.
        int a16 = int(std::lround(s * 180.0 / M_PI * 16));
        int span16 = int(std::lround(span * 180.0 / M_PI * 16));
        if (pie)
            p.drawPie(r, a16, span16);
        else
            p.drawArc(r, a16, span16);
    }
    CurrentX = x;
    CurrentY = y;
    p.end();
    drew(penBounds(r));
}

void Surface::PSet(double x, double y, Colour c)
{
    if (c == kCurrent)
        c = foreColor_;
    QImage& img = target();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    // floor() keeps positions left of or above the origin outside: -0.5 gives -1, where a plain
    // cast would give 0 and mark the edge.
    int px = int(std::floor(toPx(x))), py = int(std::floor(toPx(y)));
    // A width of 4 covers px - 2 to px + 1, as an even square has no middle pixel.
    const QRect dot = drawWidth_ <= 1 ? QRect(px, py, 1, 1)
                                      : QRect(px - drawWidth_ / 2, py - drawWidth_ / 2, drawWidth_, drawWidth_);
    p.fillRect(dot, toQColor(c));
    CurrentX = x;
    CurrentY = y;
    p.end();
    drew(dot);
}

QImage Surface::composed() const
{
    // Layers do not shrink with the owner, so the picture may be larger than the present drawing
    // area. The format has no alpha, so a pixel read from it is the final colour.
    QImage out(surfaceSizePx().expandedTo(persistent_.size()).expandedTo(transient_.size()).expandedTo(QSize(1, 1)),
               QImage::Format_RGB32);
    out.fill(toQColor(surfaceBackColor()));
    QPainter p(&out);
    if (!persistent_.isNull())
        p.drawImage(0, 0, persistent_);
    if (!transient_.isNull())
        p.drawImage(0, 0, transient_);
    return out;
}

Colour Surface::Point(double x, double y) const
{
    QImage img = composed();
    int px = int(std::floor(toPx(x))), py = int(std::floor(toPx(y)));
    // The result for a point outside cannot be mistaken for a colour, as fromRgb() sets only the
    // low 24 bits.
    if (!img.rect().contains(px, py))
        return 0xFFFFFFFFu;
    return fromRgb(img.pixel(px, py));
}

void Surface::paintLayers(QPainter& p, const QRegion& region) const
{
    // Only where something was drawn: the rest of each layer is clear.
    const QRegion onPersistent = region.intersected(drawnPersistent_);
    const QRegion onTransient = region.intersected(drawnTransient_);
    // Source and target rectangles are the same, so pixels are copied unscaled. The transient
    // layer comes second to lie on top, as in composed().
    for (const QRect& r : onPersistent)
        p.drawImage(r, persistent_, r);
    for (const QRect& r : onTransient)
        p.drawImage(r, transient_, r);
}

void Surface::noteOpaque(const QRect& area)
{
    QRect& opaque = autoRedraw_ ? opaquePersistent_ : opaqueTransient_;
    if (area.isEmpty() || opaque.contains(area))
        return;
    // One rectangle is kept: the two joined where they make one, else the
    // larger of them.
    const QRect both = opaque | area;
    const bool joined = opaque.isEmpty() || area.contains(opaque) ||
                        (opaque.left() == area.left() && opaque.right() == area.right() &&
                         area.top() <= opaque.bottom() + 1 && opaque.top() <= area.bottom() + 1) ||
                        (opaque.top() == area.top() && opaque.bottom() == area.bottom() &&
                         area.left() <= opaque.right() + 1 && opaque.left() <= area.right() + 1);
    if (joined)
        opaque = both;
    else if (qint64(area.width()) * area.height() > qint64(opaque.width()) * opaque.height())
        opaque = area;
}

void Surface::paintArea(QPainter& p, const QRect& r, const QColor& back) const
{
    // Opaque pixels read the same without their alpha, and a picture without
    // alpha is copied rather than blended; blending them would give the
    // same pixels.
    auto copy = [&](const QImage& layerImg) {
        const QImage solid(layerImg.constBits(), layerImg.width(), layerImg.height(), layerImg.bytesPerLine(),
                           QImage::Format_RGB32);
        p.drawImage(r, solid, r);
    };
    if (opaqueTransient_.contains(r)) {
        copy(transient_);
        return;
    }
    if (opaquePersistent_.contains(r)) {
        copy(persistent_);
    } else {
        p.fillRect(r, back);
        const QRect onPersistent = r.intersected(drawnPersistent_);
        if (!onPersistent.isEmpty())
            p.drawImage(onPersistent, persistent_, onPersistent);
    }
    const QRect onTransient = r.intersected(drawnTransient_);
    if (!onTransient.isEmpty())
        p.drawImage(onTransient, transient_, onTransient);
}

void Surface::FloodFill(int xPx, int yPx, Colour boundary)
{
    if (fillStyle_ != 0)
        return;
    QImage& img = target();
    const QSize viewSize = img.size().expandedTo(persistent_.size()).expandedTo(transient_.size());
    const QRect bounds = QRect(QPoint(0, 0), viewSize).intersected(QRect(QPoint(0, 0), surfaceSizePx()));
    if (!bounds.contains(xPx, yPx))
        return;
    // The boundary is looked for in what the surface shows, both layers over
    // the background as composed() gives it; but only the tiles the fill
    // reaches are composed, so a fill costs what it covers, not the surface.
    // The view's memory comes zeroed from the system and is touched only
    // where a tile is composed.
    constexpr int kTileShift = 6; // tiles of 64 x 64 pixels
    constexpr int kTile = 1 << kTileShift;
    QImage view = clearLayer(viewSize, QImage::Format_RGB32);
    auto* const viewBits = reinterpret_cast<QRgb*>(view.bits());
    const qsizetype viewStride = view.bytesPerLine() / 4;
    const int tilesAcross = (viewSize.width() + kTile - 1) / kTile;
    std::vector<unsigned char> tileReady(size_t(tilesAcross) * size_t((viewSize.height() + kTile - 1) / kTile), 0);
    QPainter vp(&view);
    const QColor back = toQColor(surfaceBackColor());
    auto composeTile = [&](int tx, int ty) {
        tileReady[size_t(ty) * size_t(tilesAcross) + size_t(tx)] = 1;
        const QRect tile = QRect(tx * kTile, ty * kTile, kTile, kTile).intersected(view.rect());
        vp.fillRect(tile, back);
        for (const QImage* layerImg : {&persistent_, &transient_}) {
            const QRect part = tile.intersected(layerImg->rect());
            if (!part.isEmpty())
                vp.drawImage(part.topLeft(), *layerImg, part);
        }
    };
    auto ensureTile = [&](int x, int y) {
        const int tx = x >> kTileShift, ty = y >> kTileShift;
        if (!tileReady[size_t(ty) * size_t(tilesAcross) + size_t(tx)])
            composeTile(tx, ty);
    };
    // A composed pixel's alpha byte is always full; the fill clears it where
    // it has been, so no colour already on the picture can be mistaken for a
    // visited pixel.
    const QRgb edge = toQColor(boundary).rgb() & 0xFFFFFF;
    const QRgb fill = toQColor(fillColor_).rgb();
    auto open = [edge](QRgb v) { return (v >> 24) != 0 && (v & 0xFFFFFF) != edge; };
    auto viewRow = [&](int y) { return viewBits + y * viewStride; };
    ensureTile(xPx, yPx);
    if (!open(viewRow(yPx)[xPx]))
        return;
    auto* const outBits = reinterpret_cast<QRgb*>(img.bits());
    const qsizetype outStride = img.bytesPerLine() / 4;
    constexpr int kLast = kTile - 1;
    // Iterative scanline fill. Tiles are composed as a run or a scan first
    // steps into them.
    std::vector<QPoint> stack{QPoint(xPx, yPx)};
    QRect filled;
    while (!stack.empty()) {
        const QPoint pt = stack.back();
        stack.pop_back();
        const int x = pt.x(), y = pt.y();
        QRgb* const row = viewRow(y);
        ensureTile(x, y);
        if (!open(row[x]))
            continue;
        int l = x, r = x;
        while (l > bounds.left()) {
            const int n = l - 1;
            if ((n & kLast) == kLast)
                ensureTile(n, y);
            if (!open(row[n]))
                break;
            l = n;
        }
        while (r < bounds.right()) {
            const int n = r + 1;
            if ((n & kLast) == 0)
                ensureTile(n, y);
            if (!open(row[n]))
                break;
            r = n;
        }
        QRgb* const out = outBits + y * outStride;
        for (int i = l; i <= r; ++i) {
            row[i] &= 0x00FFFFFF;
            out[i] = fill;
        }
        filled |= QRect(l, y, r - l + 1, 1);
        for (int ny : {y - 1, y + 1}) {
            if (ny < bounds.top() || ny > bounds.bottom())
                continue;
            QRgb* const next = viewRow(ny);
            ensureTile(l, ny);
            bool inRun = false;
            for (int i = l; i <= r; ++i) {
                if ((i & kLast) == 0)
                    ensureTile(i, ny);
                const bool o = open(next[i]);
                if (o && !inRun)
                    stack.push_back(QPoint(i, ny));
                inRun = o;
            }
        }
    }
    vp.end();
    drew(filled);
}

} // namespace forms
