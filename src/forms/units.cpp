#include "forms/units.h"

#include <QFontMetricsF>
#include <QHash>
#include <cmath>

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

namespace {

const QFontMetricsF& metricsFor(const Font& f)
{
    static QHash<QString, QFontMetricsF*> cache;
    QString key = QStringLiteral("%1|%2|%3%4%5")
                      .arg(f.name())
                      .arg(f.pixelSize())
                      .arg(f.bold())
                      .arg(f.italic())
                      .arg(f.underline());
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, new QFontMetricsF(f.toQFont()));
    return **it;
}

} // namespace

QStringList splitLines(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar('\r'), QChar('\n'));
    return t.split(QChar('\n'));
}

double textWidthPx(const Font& f, const QString& text)
{
    const auto& m = metricsFor(f);
    double w = 0;
    for (const QString& line : splitLines(text))
        w = std::max(w, m.horizontalAdvance(line));
    return w;
}

double lineHeightPx(const Font& f)
{
    return std::ceil(metricsFor(f).height());
}

double textHeightPx(const Font& f, const QString& text)
{
    return lineHeightPx(f) * std::max<qsizetype>(1, splitLines(text).size());
}

} // namespace forms
