// A drawing surface under all of a container's controls, as pages and
// picture boxes have one: text printed at a current point, lines, boxes,
// circles and arcs, points and a boundary flood fill.
//
// Two layers, sized to the owner's drawing area and made on the first drawing
// (grown if the owner grows): what is drawn with AutoRedraw on goes to the
// persistent layer, what is drawn with it off to a second layer. Both survive
// repaints (a word painted with AutoRedraw off must not vanish when a help
// box closes over it); Cls clears the layer of the current mode, and with
// AutoRedraw on it clears both. Each drawing repaints only the pixels it
// touched.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "forms/units.h"

class QColor;
class QPainter;
class QRegion;
class QWidget;

namespace forms {

enum class BoxStyle { None, B, BF };

class Surface {
public:
    Surface();
    virtual ~Surface();

    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on) { autoRedraw_ = on; }
    Colour ForeColor() const { return foreColor_; }
    void setForeColor(Colour c) { foreColor_ = c; }
    Colour FillColor() const { return fillColor_; }
    void setFillColor(Colour c) { fillColor_ = c; }
    // 0 solid, 1 transparent (the default).
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int s) { fillStyle_ = s; }
    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int w) { drawWidth_ = std::max(1, w); }
    bool FontTransparent() const { return fontTransparent_; }
    void setFontTransparent(bool t) { fontTransparent_ = t; }

    // The font that Print and TextWidth use.
    Font& drawFont() { return font_; }
    const Font& drawFont() const { return font_; }
    void setDrawFont(const Font& f) { font_ = f; }
    QString FontName() const { return font_.name(); }
    void setFontName(const QString& n) { font_.setName(n); }
    double FontSize() const { return font_.size(); }
    void setFontSize(double s) { font_.setSize(s); }
    bool FontBold() const { return font_.bold(); }
    void setFontBold(bool b) { font_.setBold(b); }

    ScaleMode scaleMode() const { return scaleMode_; }
    // Switching the unit converts the current point with it.
    void setScaleMode(ScaleMode m);
    double ScaleWidth() const;
    double ScaleHeight() const;

    double CurrentX = 0;
    double CurrentY = 0;

    void Cls();
    // Prints at the current point. With newLine the point moves to the start
    // of the next line; without, it stays on the line after the text.
    void Print(const QString& text, bool newLine = true);
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    static constexpr Colour kCurrent = 0xFFFFFFFFu;
    void Line(double x1, double y1, double x2, double y2, Colour c = kCurrent, BoxStyle box = BoxStyle::None);
    // Line -(x, y): from the current point.
    void LineTo(double x2, double y2, Colour c = kCurrent, BoxStyle box = BoxStyle::None);
    static constexpr double kNoAngle = std::numeric_limits<double>::quiet_NaN();
    // Radius in the scale unit, measured across; aspect is height over width.
    // Angles in radians from three o'clock, counter-clockwise; a negative
    // angle also draws the radius to that end.
    void Circle(double x, double y, double radius, Colour c = kCurrent, double start = kNoAngle,
                double end = kNoAngle, double aspect = 1.0);
    void PSet(double x, double y, Colour c = kCurrent);
    Colour Point(double x, double y) const;
    // Fills outward from the pixel (x, y) with FillColor up to pixels of the
    // boundary colour. x and y are pixels, as a device call takes them.
    void FloodFill(int xPx, int yPx, Colour boundary);

    // What the surface shows without its controls, for tests and snapshots.
    QImage composed() const;
    // Draws the layers inside a region of the drawing area.
    void paintLayers(QPainter& p, const QRegion& region) const;
    // Paints one rectangle of the drawing area whole: the background colour
    // and the layers over it. Where a layer is known to be opaque, what lies
    // under it is not painted and the layer is copied rather than blended.
    void paintArea(QPainter& p, const QRect& r, const QColor& back) const;
    bool hasLayers() const { return !persistent_.isNull() || !transient_.isNull(); }

    // Texts in large type printed on this surface are kept as pictures, so
    // printing one again (a caption animated letter by letter) does not draw
    // its glyphs from their outlines anew. They go with the surface, and
    // while it lives they take at most this many bytes.
    static constexpr qsizetype kKeptTextBytes = 4 * 1024 * 1024;
    qsizetype keptTextBytes() const;

protected:
    // The container's background colour and pixel size of its drawing area.
    virtual Colour surfaceBackColor() const = 0;
    virtual QSize surfaceSizePx() const = 0;
    // These pixels of the drawing area have changed.
    virtual void surfaceChanged(const QRect& px) = 0;

private:
    QImage& target();
    // The layer, made or grown to the drawing area as needed.
    QImage& layer(bool persistent);
    // Marks what a drawing touched in the current layer and repaints it.
    void drew(const QRectF& px);
    // A shape's box with room for the pen on either side of its outline and
    // a pixel more for antialiasing.
    QRectF penBounds(const QRectF& r) const
    {
        const double m = drawWidth_ / 2.0 + 2;
        return r.adjusted(-m, -m, m, m);
    }
    double toPx(double v) const { return v / unitsPerPixel(scaleMode_); }
    void setupPen(QPainter& p, Colour c) const;
    // Draws a line of text with its baseline starting at a point; gives the
    // pixels it may have touched when it knows them exactly, or an empty
    // rectangle when the glyphs were drawn straight from the font.
    // The painter is asked for only when the text is painted with it; a
    // picture of the text may be copied into the layer without one.
    QRect drawTextAt(QImage& img, const std::function<QPainter&()>& painter, const QColor& pen,
                     const FontMetrics& fm, QPointF baseline, const QString& text);

    bool autoRedraw_ = false;
    Colour foreColor_ = kBlack;
    Colour fillColor_ = kBlack;
    int fillStyle_ = 1;
    int drawWidth_ = 1;
    bool fontTransparent_ = true;
    Font font_;
    ScaleMode scaleMode_ = ScaleMode::Twips;
    QImage persistent_;
    QImage transient_;
    // What has been drawn on each layer since it was last cleared.
    QRect drawnPersistent_;
    QRect drawnTransient_;
    // A part of each layer known to hold only opaque pixels: a solid box was
    // filled there, and every drawing since blends over it, which keeps a
    // pixel opaque. Only clearing the layer undoes it.
    QRect opaquePersistent_;
    QRect opaqueTransient_;
    void noteOpaque(const QRect& area);
    // The last solid box filled on each layer and what has been drawn on it
    // since: the same box filled again in the same colour (a caption cleared
    // before it is painted again) can differ from it only there.
    struct SolidBox {
        QRect area;
        unsigned colour = 0;
        QRect drawnSince;
    };
    SolidBox solidPersistent_;
    SolidBox solidTransient_;
    struct PrintedTexts;
    std::unique_ptr<PrintedTexts> printed_;
};

} // namespace forms
