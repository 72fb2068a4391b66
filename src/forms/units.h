// Units, colours and fonts as the pages are designed with them: places in
// twips (15 to a pixel at 96 dpi), colours as &HBBGGRR, font sizes in points
// that snap to whole pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include "forms/basic.h"

namespace forms {

constexpr double kTwipsPerPixel = 15.0;

enum class ScaleMode { Twips = 1, Pixels = 3 };

inline double unitsPerPixel(ScaleMode m) { return m == ScaleMode::Twips ? kTwipsPerPixel : 1.0; }

// Values with the high bit set name a system colour, as control defaults do
// (&H8000000F is the face of a standard button).
constexpr Colour kButtonFace = 0x8000000F;
constexpr Colour kWindowBackground = 0x80000005;
constexpr Colour kWindowText = 0x80000008;

inline QColor toQColor(Colour c)
{
    if (c & 0x80000000u) {
        switch (c & 0xFF) {
        case 0x05: return QColor(255, 255, 255);
        case 0x08: case 0x12: return QColor(0, 0, 0);
        case 0x0F: default: return QColor(240, 240, 240);
        }
    }
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

inline Colour fromQColor(QColor q)
{
    return Colour(q.red()) | (Colour(q.green()) << 8) | (Colour(q.blue()) << 16);
}

inline Colour fromRgb(QRgb rgb) { return fromQColor(QColor(rgb)); }

// The family every control and drawing starts in, before a page sets its own.
inline const QString DefaultFontFamily = QStringLiteral("Times New Roman");

// A font as the pages set it. The size is kept as a whole number of pixels,
// so a size set in points reads back as the nearest size the screen can show
// (14.25 stays 14.25; 22 reads back as 21.75).
class Font {
public:
    Font() = default;
    Font(const QString& name, double points) : name_(name) { setSize(points); }

    const QString& name() const { return name_; }
    void setName(const QString& n) { name_ = n; }
    double size() const { return pixels_ * 0.75; }
    void setSize(double points);
    int pixelSize() const { return pixels_; }
    bool bold() const { return bold_; }
    void setBold(bool b) { bold_ = b; }
    bool italic() const { return italic_; }
    void setItalic(bool b) { italic_ = b; }
    bool underline() const { return underline_; }
    void setUnderline(bool b) { underline_ = b; }

    QFont toQFont() const;
    bool operator==(const Font&) const = default;

private:
    QString name_ = DefaultFontFamily;
    int pixels_ = 16; // 12 pt
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
};

// A font made ready for painting and measuring: built once per distinct
// font and kept for the life of the program (there are only a few).
struct FontMetrics {
    explicit FontMetrics(const QFont& f);
    QFont font;
    QFontMetricsF metrics;
    double ascent;
    double lineHeight; // whole pixels, as lines are stacked
};
const FontMetrics& fontMetrics(const Font& f);

// Width and line height of a text in a font, in pixels (fractional). Lines
// are split at CR, LF or CRLF; the width is that of the widest line.
double textWidthPx(const Font& f, const QString& text);
double lineHeightPx(const Font& f);
double textHeightPx(const Font& f, const QString& text);

// Splits a caption into its lines at CR, LF or CRLF.
QStringList splitLines(const QString& text);

} // namespace forms
