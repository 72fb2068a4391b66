#include "forms/units.h"

#include <QCoreApplication>
#include <QHash>
#include <cmath>
#include <memory>
#include <unordered_map>

namespace forms {

void Font::setSize(double points)
{
    pixels_ = std::max(1, int(std::lround(points * 4.0 / 3.0)));
}

QFont Font::toQFont() const
{
    QFont f(name_);
    f.setPixelSize(pixels_);
    f.setBold(bold_);
    f.setItalic(italic_);
    f.setUnderline(underline_);
    // Widths must add up: the width of a text is the sum of its parts, so
    // labels set end to end read as one line.
    f.setKerning(false);
    f.setStyleStrategy(QFont::PreferNoShaping);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

FontMetrics::FontMetrics(const QFont& f)
    : font(f), metrics(f), ascent(metrics.ascent()), lineHeight(std::ceil(metrics.height()))
{
}

namespace {

struct FontKey {
    QString name;
    int pixels;
    int style;
    bool operator==(const FontKey&) const = default;
};

struct FontKeyHash {
    size_t operator()(const FontKey& k) const noexcept { return qHash(k.name, size_t(k.pixels * 8 + k.style)); }
};

// The cache owns its entries. It is emptied when the application object goes,
// while the font system they refer to is still there.
using FontCache = std::unordered_map<FontKey, std::unique_ptr<FontMetrics>, FontKeyHash>;

FontCache& fontCache()
{
    static FontCache cache;
    static const bool cleared = [] {
        qAddPostRoutine([] { fontCache().clear(); });
        return true;
    }();
    (void)cleared;
    return cache;
}

bool hasLineBreak(const QString& text)
{
    for (QChar c : text)
        if (c == QChar('\n') || c == QChar('\r'))
            return true;
    return false;
}

} // namespace

const FontMetrics& fontMetrics(const Font& f)
{
    FontCache& cache = fontCache();
    // The key shares the name's data, so looking a font up builds no string.
    FontKey key{f.name(), f.pixelSize(), (f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0)};
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(std::move(key), std::make_unique<FontMetrics>(f.toQFont())).first;
    return *it->second;
}

QStringList splitLines(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar('\r'), QChar('\n'));
    return t.split(QChar('\n'));
}

double textWidthPx(const Font& f, const QString& text)
{
    const QFontMetricsF& m = fontMetrics(f).metrics;
    if (!hasLineBreak(text))
        return m.horizontalAdvance(text);
    double w = 0;
    for (const QString& line : splitLines(text))
        w = std::max(w, m.horizontalAdvance(line));
    return w;
}

double lineHeightPx(const Font& f)
{
    return fontMetrics(f).lineHeight;
}

double textHeightPx(const Font& f, const QString& text)
{
    return lineHeightPx(f) * std::max<qsizetype>(1, splitLines(text).size());
}

} // namespace forms
