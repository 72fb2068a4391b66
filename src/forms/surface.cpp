#include "forms/surface.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <vector>

namespace forms {

namespace {

QSize screenPx()
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(1920, 1080);
}

} // namespace

Surface::Surface() { font_ = Font(QStringLiteral("Times New Roman"), 12); }

void Surface::ensureLayers() const
{
    QSize want = screenPx().expandedTo(surfaceSizePx());
    if (persistent_.size() == want)
        return;
    auto grow = [&](QImage& img) {
        QImage n(want, QImage::Format_ARGB32_Premultiplied);
        n.fill(Qt::transparent);
        if (!img.isNull()) {
            QPainter p(&n);
            p.drawImage(0, 0, img);
        }
        img = n;
    };
    grow(persistent_);
    grow(transient_);
}

QImage& Surface::target()
{
    ensureLayers();
    return autoRedraw_ ? persistent_ : transient_;
}

void Surface::setScaleMode(ScaleMode m)
{
    if (m == scaleMode_)
        return;
    double f = unitsPerPixel(m) / unitsPerPixel(scaleMode_);
    CurrentX *= f;
    CurrentY *= f;
    scaleMode_ = m;
}

double Surface::ScaleWidth() const { return surfaceSizePx().width() * unitsPerPixel(scaleMode_); }
double Surface::ScaleHeight() const { return surfaceSizePx().height() * unitsPerPixel(scaleMode_); }

void Surface::Cls()
{
    ensureLayers();
    transient_.fill(Qt::transparent);
    if (autoRedraw_)
        persistent_.fill(Qt::transparent);
    CurrentX = 0;
    CurrentY = 0;
    surfaceChanged();
}

double Surface::TextWidth(const QString& text) const
{
    return textWidthPx(font_, text) * unitsPerPixel(scaleMode_);
}

double Surface::TextHeight(const QString& text) const
{
    return textHeightPx(font_, text) * unitsPerPixel(scaleMode_);
}

void Surface::Print(const QString& text, bool newLine)
{
    QImage& img = target();
    QPainter p(&img);
    QFont qf = font_.toQFont();
    p.setFont(qf);
    p.setPen(toQColor(foreColor_));
    QFontMetricsF m(qf);
    const QStringList lines = splitLines(text);
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        double x = toPx(CurrentX), y = toPx(CurrentY);
        double w = m.horizontalAdvance(line);
        double h = lineHeightPx(font_);
        if (!fontTransparent_)
            p.fillRect(QRectF(x, y, w, h), toQColor(surfaceBackColor()));
        p.drawText(QPointF(x, y + m.ascent()), line);
        bool last = i == lines.size() - 1;
        if (last && !newLine) {
            CurrentX += w * unitsPerPixel(scaleMode_);
        } else {
            CurrentX = 0;
            CurrentY += h * unitsPerPixel(scaleMode_);
        }
    }
    surfaceChanged();
}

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
    QPainter p(&img);
    setupPen(p, c);
    QPointF a(toPx(x1), toPx(y1)), b(toPx(x2), toPx(y2));
    if (box == BoxStyle::None) {
        if (a == b)
            p.drawPoint(a);
        else
            p.drawLine(a, b);
    } else {
        QRectF r = QRectF(a, b).normalized();
        if (box == BoxStyle::BF) {
            p.fillRect(QRectF(std::round(r.left()), std::round(r.top()), std::round(r.width()) + 1,
                              std::round(r.height()) + 1),
                       toQColor(c));
        } else {
            if (fillStyle_ == 0)
                p.setBrush(toQColor(fillColor_));
            p.drawRect(r);
        }
    }
    CurrentX = x2;
    CurrentY = y2;
    surfaceChanged();
}

void Surface::LineTo(double x2, double y2, Colour c, BoxStyle box)
{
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
    if (aspect > 1.0) {
        ry = toPx(radius);
        rx = ry / aspect;
    }
    QRectF r(toPx(x) - rx, toPx(y) - ry, 2 * rx, 2 * ry);
    if (fillStyle_ == 0)
        p.setBrush(toQColor(fillColor_));
    bool arc = !std::isnan(start) || !std::isnan(end);
    if (!arc) {
        p.drawEllipse(r);
    } else {
        double s = std::isnan(start) ? 0 : start;
        double e = std::isnan(end) ? 2 * M_PI : end;
        bool pie = s < 0 || e < 0 || (s == 0 && std::signbit(s)) || (e == 0 && std::signbit(e));
        s = std::fabs(s);
        e = std::fabs(e);
        double span = e - s;
        if (span <= 0)
            span += 2 * M_PI;
        int a16 = int(std::lround(s * 180.0 / M_PI * 16));
        int span16 = int(std::lround(span * 180.0 / M_PI * 16));
        if (pie)
            p.drawPie(r, a16, span16);
        else
            p.drawArc(r, a16, span16);
    }
    CurrentX = x;
    CurrentY = y;
    surfaceChanged();
}

void Surface::PSet(double x, double y, Colour c)
{
    if (c == kCurrent)
        c = foreColor_;
    QImage& img = target();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    int px = int(std::floor(toPx(x))), py = int(std::floor(toPx(y)));
    if (drawWidth_ <= 1)
        p.fillRect(px, py, 1, 1, toQColor(c));
    else
        p.fillRect(px - drawWidth_ / 2, py - drawWidth_ / 2, drawWidth_, drawWidth_, toQColor(c));
    CurrentX = x;
    CurrentY = y;
    surfaceChanged();
}

QImage Surface::composed() const
{
    ensureLayers();
    QImage out(persistent_.size(), QImage::Format_RGB32);
    out.fill(toQColor(surfaceBackColor()));
    QPainter p(&out);
    p.drawImage(0, 0, persistent_);
    p.drawImage(0, 0, transient_);
    return out;
}

Colour Surface::Point(double x, double y) const
{
    QImage img = composed();
    int px = int(std::floor(toPx(x))), py = int(std::floor(toPx(y)));
    if (!img.rect().contains(px, py))
        return 0xFFFFFFFFu;
    return fromRgb(img.pixel(px, py));
}

void Surface::paintLayers(QPainter& p, const QRect& clip) const
{
    ensureLayers();
    p.drawImage(clip, persistent_, clip);
    p.drawImage(clip, transient_, clip);
}

void Surface::FloodFill(int xPx, int yPx, Colour boundary)
{
    if (fillStyle_ != 0)
        return;
    QImage view = composed();
    QImage& img = target();
    const QRect bounds = view.rect().intersected(QRect(QPoint(0, 0), surfaceSizePx()));
    if (!bounds.contains(xPx, yPx))
        return;
    const QRgb edge = toQColor(boundary).rgb() & 0xFFFFFF;
    const QRgb fill = toQColor(fillColor_).rgb();
    auto isEdge = [&](int x, int y) { return (view.pixel(x, y) & 0xFFFFFF) == edge; };
    if (isEdge(xPx, yPx))
        return;
    // Iterative scanline fill, with the filled pixels kept apart from the
    // picture so no colour already on it can be mistaken for a visited one.
    std::vector<QPoint> stack{QPoint(xPx, yPx)};
    const int w = view.width();
    std::vector<unsigned char> visited(size_t(w) * view.height(), 0);
    auto done = [&](int x, int y) { return visited[size_t(y) * w + x] || isEdge(x, y); };
    while (!stack.empty()) {
        QPoint pt = stack.back();
        stack.pop_back();
        int x = pt.x(), y = pt.y();
        if (done(x, y))
            continue;
        int l = x, r = x;
        while (l - 1 >= bounds.left() && !done(l - 1, y))
            --l;
        while (r + 1 <= bounds.right() && !done(r + 1, y))
            ++r;
        for (int i = l; i <= r; ++i) {
            visited[size_t(y) * w + i] = 1;
            img.setPixel(i, y, fill);
        }
        for (int ny : {y - 1, y + 1}) {
            if (ny < bounds.top() || ny > bounds.bottom())
                continue;
            bool inRun = false;
            for (int i = l; i <= r; ++i) {
                bool open = !done(i, ny);
                if (open && !inRun)
                    stack.push_back(QPoint(i, ny));
                inRun = open;
            }
        }
    }
    surfaceChanged();
}

} // namespace forms
