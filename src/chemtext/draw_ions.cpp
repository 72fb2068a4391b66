/*
 * Draws an ion as a filled jigsaw piece with its formula and charge on it. DrawIon switches the
 * page to pixels, completes the caller's record from the shape and the ion table, then draws
 * outline, fill and label in that order: the fill needs a border to stop at, and the letters must
 * lie on top of it. The two helpers expect a page already in pixels.
 */
#include "chemtext/draw_ions.h"

#include "chemtext/lineup.h"
#include "chemtext/model/ion_geometry.h"
#include "shell/palette.h"

namespace chemtext {

void DrawIonOutline(forms::Surface& page, const IonPiece& piece)
{
    const IonOutline outline = ionOutlineOf(piece);
    if (outline.points.empty())
        return;
    page.CurrentX = outline.points.front().x;
    page.CurrentY = outline.points.front().y;
    for (std::size_t i = 1; i < outline.points.size(); ++i)
        page.LineTo(outline.points[i].x, outline.points[i].y);
}

void DrawIonLabel(forms::Surface& page, const IonPiece& piece)
{
    const QString name = page.FontName();
    const double size = static_cast<double>(forms::CInt(page.FontSize()));
    const forms::Colour colour = page.ForeColor();

    page.setFontName(QString::fromLatin1(IonLabelFont));
    page.setForeColor(palette::Black);
    const TextMeasure measure = [&page](const std::string& text, double points) {
        page.setFontSize(points);
        const QString t = QString::fromStdString(text);
        return TextSize{page.TextWidth(t), page.TextHeight(t)};
    };
    const IonLabelLayout label = layOutIonLabel(piece, measure);
    // Each call of measure leaves its own font size on the page, so the chosen size has to be set
    // again before printing.
    page.setFontSize(label.fontSize);
    page.CurrentX = label.symbolX;
    page.CurrentY = label.symbolY;
    PrintWithSubscripts(QString::fromStdString(piece.Symbol), page);
    // Only the height changes here: CurrentX still stands just after the symbol, which is where
    // the charge belongs.
    page.CurrentY = label.chargeY;
    page.Print(QString::fromStdString(printedCharge(piece)), false);

    page.setFontName(name);
    page.setFontSize(size);
    page.setForeColor(colour);
}

void DrawIon(forms::Form& page, IonPiece& piece, const forms::Shape& shape)
{
    const forms::ScaleMode scale = page.scaleMode();
    const forms::Colour foreColour = page.ForeColor();
    const forms::Colour fillColour = page.FillColor();
    const int fillStyle = page.FillStyle();
    page.setScaleMode(forms::ScaleMode::Pixels);

    placeIonPiece(piece, shape.Left(), shape.Top(), shape.Width());
    lookUpIon(piece);
    // The outline must have the same colour that FloodFill is given below as its border, or the
    // fill would run past the piece.
    page.setForeColor(IonOutlineColour);
    DrawIonOutline(page, piece);

    page.setFillStyle(0);
    page.setFillColor(piece.Colour);
    const PiecePoint centre = ionFillPoint(piece);
    page.FloodFill(static_cast<int>(centre.x), static_cast<int>(centre.y), IonOutlineColour);

    DrawIonLabel(page, piece);

    // A page that draws a box or circle after a piece must not find it
    // filled with the piece's colour.
    page.setFillStyle(fillStyle);
    page.setFillColor(fillColour);
    page.setForeColor(foreColour);
    page.setScaleMode(scale);
}

} // namespace chemtext
