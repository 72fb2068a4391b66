/*
 * Measures and draws labels, pictures, shapes and lines straight onto the painter they are given,
 * without widgets of their own. Places are kept in twips and turned into whole client pixels for
 * painting. Setters store a value and ask for a repaint; paintBoundsPx gives the area a drawing
 * may touch, so it has to cover whatever paint draws. Label also caches its wrapped lines, and a
 * change to its text, font or wrapping has to call relayout before autoSizeNow, which may measure
 * from that cache.
 */
#include "forms/lightweight.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace forms {

// ---- Label -------------------------------------------------------------

Label::Label(Form* form, const QString& name, int index) : Control(form, name, index)
{
    width_ = 1215;
    height_ = 255;
    boundsSettled();
}

// A label paints inside its rectangle only.
QRect Label::paintBoundsPx() const { return pixelRect(); }

void Label::setCaption(const QString& c)
{
    if (c == caption_)
        return;
    caption_ = c;
    // The order matters: with word wrap on, autoSizeNow takes the height from layout(), and since
    // the width is unchanged the old lines would still pass as current. A caption growing from one
    // line to three would keep the height of one.
    relayout();
    autoSizeNow();
    requestRepaint();
}

void Label::setForeColor(Colour c) { foreColor_ = c; requestRepaint(); }
void Label::setBackColor(Colour c) { backColor_ = c; requestRepaint(); }
void Label::setBackStyle(int s) { backStyle_ = s; requestRepaint(); }
void Label::setAlignment(Alignment a) { alignment_ = a; requestRepaint(); }
void Label::setBorderStyle(int s) { borderStyle_ = s; requestRepaint(); }
// Turning this off leaves the size as it stands, but the lines are still redone, because wrapLines
// depends on the flag.
void Label::setAutoSize(bool a) { autoSize_ = a; relayout(); autoSizeNow(); requestRepaint(); }
void Label::setWordWrap(bool w) { wordWrap_ = w; relayout(); autoSizeNow(); requestRepaint(); }
void Label::fontChanged() { relayout(); autoSizeNow(); requestRepaint(); }

// Builds the lines, their widths and the font on first need and keeps them until relayout is
// called or the width differs. The returned reference is to the cache itself, so a later rebuild
// changes what the caller holds.
const Label::Layout& Label::layout() const
{
    // A change of width (from any of the ways a control is moved) re-wraps.
    if (layout_.valid && layout_.forWidth == width_)
        return layout_;
    layout_.font = &fontMetrics(font_);
    layout_.lines = wrapLines();
    layout_.widths.clear();
    // One width for each line at the same index; paint relies on the two lists matching.
    for (const QString& line : layout_.lines)
        layout_.widths.push_back(layout_.font->metrics.horizontalAdvance(line));
    layout_.forWidth = width_;
    layout_.valid = true;
    return layout_;
}

QStringList Label::wrapLines() const
{
    QStringList out;
    // A label of fixed size wraps even with wordWrap_ off; only AutoSize without word wrap keeps
    // each paragraph on one line.
    const bool wrap = !(autoSize_ && !wordWrap_);
    // The label's own width, not its rounded pixel rectangle: a label made
    // exactly as wide as its caption (as the line-up routines make them)
    // must not wrap its last word when its edges happen to round inwards.
    const double widthPx = width_ / kTwipsPerPixel;
    for (const QString& para : splitLines(caption_)) {
        // The hundredth of a pixel absorbs rounding in the twips arithmetic: text 40 pixels wide
        // still fits a label that works out at 39.995. An empty paragraph passes here too and
        // keeps its blank line.
        if (!wrap || textWidthPx(font_, para) <= widthPx + 0.01) {
            out << para;
            continue;
        }
        // Greedy wrap at blanks; the blank at a break is dropped, blanks at
        // the paragraph's end stay (they count for alignment).
        QString line;
        int i = 0;
        const int n = int(para.size());
        // Each pass takes the blanks from i to j and the word from j to k as one piece. With room
        // for five equal characters, "aa bb cc" grows to "aa bb"; adding " cc" is too wide, so "aa
        // bb" goes out and the next line starts with "cc". A piece is never empty, so i moves on
        // each time.
        while (i < n) {
            int j = i;
            while (j < n && para[j] == ' ')
                ++j;
            int k = j;
            while (k < n && para[k] != ' ')
                ++k;
            QString candidate = line + para.mid(i, k - i);
            // A first word wider than the label is taken whole instead of leaving an empty line
            // before it; paint clips what sticks out.
            if (!line.isEmpty() && textWidthPx(font_, candidate) > widthPx + 0.01) {
                out << line;
                line = para.mid(j, k - j);
            } else {
                line = candidate;
            }
            i = k;
        }
        // The loop puts out a line only when the next piece overflows it, so the last one is still
        // waiting here.
        out << line;
    }
    return out;
}

// Without word wrap both width and height follow the caption; with it the width stays and only the
// height follows the wrapped lines.
void Label::autoSizeNow()
{
    if (!autoSize_)
        return;
    const double lh = lineHeightPx(font_);
    if (!wordWrap_) {
        double w = 0;
        const QStringList lines = splitLines(caption_);
        for (const QString& l : lines)
            w = std::max(w, textWidthPx(font_, l));
        // Rounded up to whole pixels so that the widest line fits: lines of 30.2 and 44.6 pixels
        // give a width of 45.
        width_ = std::ceil(w) * kTwipsPerPixel;
        height_ = lh * lines.size() * kTwipsPerPixel;
    } else {
        // At least one line high, even if the layout holds no lines.
        height_ = lh * std::max<qsizetype>(1, layout().lines.size()) * kTwipsPerPixel;
    }
    geometryChanged();
}

void Label::paint(QPainter& p)
{
    const QRect r = pixelRect();
    if (r.isEmpty())
        return;
    p.save();
    // Keeps overlong words and lines below the bottom edge inside the area paintBoundsPx reports.
    p.setClipRect(r);
    if (backStyle_ != 0)
        p.fillRect(r, toQColor(backColor_));
    if (borderStyle_ == 1) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so without
        // the -1 the right and bottom edges would be clipped away.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    const Layout& lay = layout();
    p.setFont(lay.font->font);
    p.setPen(toQColor(enabled_ ? foreColor_ : 0x808080));
    const double lh = lay.font->lineHeight;
    const double ascent = lay.font->ascent;
    double y = r.top();
    for (qsizetype i = 0; i < lay.lines.size(); ++i) {
        const QString& line = lay.lines[i];
        const double w = lay.widths[size_t(i)];
        double x = r.left();
        if (alignment_ == Alignment::Center)
            x = r.left() + (r.width() - w) / 2.0;
        else if (alignment_ == Alignment::Right)
            x = r.left() + r.width() - w;
        // drawText takes the baseline, not the top of the line, hence the ascent.
        p.drawText(QPointF(x, y + ascent), line);
        y += lh;
    }
    p.restore();
}

void Label::copyFrom(const Control& other)
{
    Control::copyFrom(other);
    // The cast is unchecked: the caller must pass another Label.
    const auto& o = static_cast<const Label&>(other);
    caption_ = o.caption_;
    foreColor_ = o.foreColor_;
    backColor_ = o.backColor_;
    backStyle_ = o.backStyle_;
    alignment_ = o.alignment_;
    borderStyle_ = o.borderStyle_;
    autoSize_ = o.autoSize_;
    wordWrap_ = o.wordWrap_;
    font_ = o.font_;
    // The cache is rebuilt, not copied; its width test alone would miss a new caption or font at
    // the same width.
    relayout();
    requestRepaint();
}

// ---- Image -------------------------------------------------------------

Image::Image(Form* form, const QString& name, int index) : Control(form, name, index)
{
    width_ = 1215;
    height_ = 1215;
    boundsSettled();
}

// A picture is placed at fractional pixels inside the rectangle: a pixel more
// on every side holds its antialiased edge.
QRect Image::paintBoundsPx() const { return pixelRect().adjusted(-1, -1, 1, 1); }

void Image::setPicture(const Picture& pic)
{
    // The same picture again changes nothing on the page (the welcome page's
    // tiles are often given the one they show), and nothing repaints.
    bool changed = !(pic == picture_ && pic.source() == picture_.source());
    picture_ = pic;
    // Unless stretched, the control takes the picture's natural size. An empty picture leaves the
    // size alone. A control resized since then snaps back here, which counts as a change even when
    // the picture is the same.
    if (!stretch_ && !pic.isEmpty()) {
        QSizeF s = pic.naturalSizePx();
        if (width_ != s.width() * kTwipsPerPixel || height_ != s.height() * kTwipsPerPixel) {
            width_ = s.width() * kTwipsPerPixel;
            height_ = s.height() * kTwipsPerPixel;
            changed = true;
        }
    }
    if (changed)
        requestRepaint();
}

// Turning stretch off brings back the natural size; turning it on changes neither picture nor
// size, so nothing repaints. setPicture receives its own field here and has to cope with assigning
// it to itself.
void Image::setStretch(bool s) { stretch_ = s; setPicture(picture_); }
void Image::setBorderStyle(int s) { borderStyle_ = s; requestRepaint(); }

void Image::paint(QPainter& p)
{
    const QRect r = pixelRect();
    picture_.draw(p, r, true);
    // Drawn after the picture, which would otherwise cover it.
    if (borderStyle_ == 1) {
        p.save();
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.restore();
    }
}

void Image::copyFrom(const Control& other)
{
    Control::copyFrom(other);
    const auto& o = static_cast<const Image&>(other);
    stretch_ = o.stretch_;
    borderStyle_ = o.borderStyle_;
    // Assigned directly, not through setPicture, so the natural size is not applied again.
    picture_ = o.picture_;
    requestRepaint();
}

// ---- Shape -------------------------------------------------------------

Shape::Shape(Form* form, const QString& name, int index) : Control(form, name, index)
{
    width_ = 1215;
    height_ = 1215;
    boundsSettled();
}

// The border lies inside the box, so its width does not count here; the extra pixel is for
// antialiasing.
QRect Shape::paintBoundsPx() const { return pixelRect().adjusted(-1, -1, 1, 1); }

void Shape::setShape(ShapeKind k) { shape_ = k; requestRepaint(); }
void Shape::setBorderColor(Colour c) { borderColor_ = c; requestRepaint(); }
void Shape::setBorderWidth(int w) { borderWidth_ = std::max(0, w); requestRepaint(); }
void Shape::setBorderStyle(int s) { borderStyle_ = s; requestRepaint(); }
void Shape::setFillColor(Colour c) { fillColor_ = c; requestRepaint(); }
void Shape::setFillStyle(int s) { fillStyle_ = s; requestRepaint(); }
void Shape::setBackColor(Colour c) { backColor_ = c; requestRepaint(); }
void Shape::setBackStyle(int s) { backStyle_ = s; requestRepaint(); }

QRectF Shape::outlineRectPx() const
{
    QRectF r = pixelRect();
    // These kinds use the largest square centred in the box: a box of 80 by 50 gives a side of 50,
    // starting 15 pixels from the left.
    if (shape_ == ShapeKind::Square || shape_ == ShapeKind::Circle || shape_ == ShapeKind::RoundedSquare) {
        double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    return r;
}

void Shape::paint(QPainter& p)
{
    QRectF r = outlineRectPx();
    if (r.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The pen straddles its path, so the path moves in by half the width: a border of 4 is inset
    // by 2 and its outer edge meets the box. With no border the fill reaches the full box.
    const double bw = borderStyle_ != 0 ? borderWidth_ : 0;
    // The border is drawn inside the box.
    QRectF inner = r.adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
    const double radius = std::min(r.width(), r.height()) / 6.0;
    // Background, fill and border share this one outline, so their edges coincide.
    auto drawIt = [&](const QRectF& rr) {
        switch (shape_) {
        case ShapeKind::Oval:
        case ShapeKind::Circle: p.drawEllipse(rr); break;
        case ShapeKind::RoundedRectangle:
        case ShapeKind::RoundedSquare: p.drawRoundedRect(rr, radius, radius); break;
        default: p.drawRect(rr); break;
        }
    };
    // Without this the two fills would be outlined by whatever pen the painter holds.
    p.setPen(Qt::NoPen);
    if (backStyle_ == 1) {
        p.setBrush(toQColor(backColor_));
        drawIt(inner);
    }
    // Only style 0 fills. It comes after the background and covers the same area.
    if (fillStyle_ == 0) {
        p.setBrush(toQColor(fillColor_));
        drawIt(inner);
    }
    if (bw > 0) {
        QPen pen(toQColor(borderColor_));
        pen.setWidthF(bw);
        // Qt's default join is bevelled and would cut the corners of a rectangle.
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        drawIt(inner);
    }
    p.restore();
}

void Shape::copyFrom(const Control& other)
{
    Control::copyFrom(other);
    const auto& o = static_cast<const Shape&>(other);
    shape_ = o.shape_;
    borderColor_ = o.borderColor_;
    borderWidth_ = o.borderWidth_;
    borderStyle_ = o.borderStyle_;
    fillColor_ = o.fillColor_;
    fillStyle_ = o.fillStyle_;
    backColor_ = o.backColor_;
    backStyle_ = o.backStyle_;
    requestRepaint();
}

// ---- Line --------------------------------------------------------------

Line::Line(Form* form, const QString& name, int index) : Control(form, name, index) { boundsSettled(); }

QRect Line::paintBoundsPx() const
{
    // Rounded exactly as in paint, so the bounds surround the line as drawn.
    const QPoint a(int(std::round(x1_ / kTwipsPerPixel)), int(std::round(y1_ / kTwipsPerPixel)));
    const QPoint b(int(std::round(x2_ / kTwipsPerPixel)), int(std::round(y2_ / kTwipsPerPixel)));
    // Half the pen on either side of the path, and a pixel for antialiasing.
    const int m = borderWidth_ / 2 + 2;
    // The second end may lie left of or above the first; normalized() puts the corners in order
    // before the margin is added. A pen of 5 gives a margin of 4.
    return QRect(a, b).normalized().adjusted(-m, -m, m, m);
}

// The ends are stored in twips; scale() converts on the way out and back on the way in. At a scale
// of 15, an X1 of 10 is stored as 150.
double Line::X1() const { return x1_ / scale(); }
double Line::Y1() const { return y1_ / scale(); }
double Line::X2() const { return x2_ / scale(); }
double Line::Y2() const { return y2_ / scale(); }
void Line::setX1(double v) { x1_ = v * scale(); requestRepaint(); }
void Line::setY1(double v) { y1_ = v * scale(); requestRepaint(); }
void Line::setX2(double v) { x2_ = v * scale(); requestRepaint(); }
void Line::setY2(double v) { y2_ = v * scale(); requestRepaint(); }

void Line::setEnds(double x1, double y1, double x2, double y2)
{
    const double s = scale();
    x1_ = x1 * s;
    y1_ = y1 * s;
    x2_ = x2 * s;
    y2_ = y2 * s;
    // One request after all four values, so the line is not shown with only some of them moved.
    requestRepaint();
}

// Takes twips, so scale() does not apply; both ends shift alike and the line keeps its length and
// slope.
void Line::moveByTwips(double dx, double dy)
{
    x1_ += dx;
    x2_ += dx;
    y1_ += dy;
    y2_ += dy;
    requestRepaint();
}

void Line::setBorderColor(Colour c) { borderColor_ = c; requestRepaint(); }
// At least 1, since a Qt pen of width 0 means a hairline that ignores scaling.
void Line::setBorderWidth(int w) { borderWidth_ = std::max(1, w); requestRepaint(); }

void Line::paint(QPainter& p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(toQColor(borderColor_));
    pen.setWidth(borderWidth_);
    // Ends the stroke at its end points; Qt's default square cap would add half the pen width at
    // either end.
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPointF(std::round(x1_ / kTwipsPerPixel), std::round(y1_ / kTwipsPerPixel)),
               QPointF(std::round(x2_ / kTwipsPerPixel), std::round(y2_ / kTwipsPerPixel)));
    p.restore();
}

void Line::copyFrom(const Control& other)
{
    Control::copyFrom(other);
    const auto& o = static_cast<const Line&>(other);
    x1_ = o.x1_;
    y1_ = o.y1_;
    x2_ = o.x2_;
    y2_ = o.y2_;
    borderColor_ = o.borderColor_;
    borderWidth_ = o.borderWidth_;
    requestRepaint();
}

} // namespace forms
