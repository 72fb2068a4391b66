#include "chemtext/model/ion_geometry.h"

#include <algorithm>

namespace chemtext {

void placeIonPiece(IonPiece& piece, double left, double top, double width)
{
    piece.PieceLeft = static_cast<int>(forms::CInt(left));
    piece.PieceTop = static_cast<int>(forms::CInt(top));
    piece.PieceSize = static_cast<int>(forms::CInt(width));
}

int veeDepth(const IonPiece& piece)
{
    // A side of 102 gives 25.5, cut to 25: a cation gets 25 and an anion -25.
    int quarter = static_cast<int>(forms::Int(piece.PieceSize / 4.0));
    return piece.IsCation ? quarter : -quarter;
}

IonOutline ionOutlineOf(const IonPiece& piece)
{
    const double l = piece.PieceLeft, t = piece.PieceTop, s = piece.PieceSize;
    const double r = l + s, b = t + s;
    const double cx = l + static_cast<double>(forms::Int(s / 2));
    const double cy = t + static_cast<double>(forms::Int(s / 2));
    // One signed depth serves both kinds: with l = t = 0 and s = 100, the tip of slot 1 is (75,
    // 25) on a cation and (125, 25) on an anion.
    const double d = veeDepth(piece);

    struct Half {
        PiecePoint end;
        PiecePoint tip;
    };
    // Each half edge in drawing order; slot n is halves[n - 1].
    const Half halves[NotchSlots] = {
        {{r, cy}, {r - d, (t + cy) / 2}},
        {{r, b}, {r - d, (cy + b) / 2}},
        {{cx, b}, {(cx + r) / 2, b - d}},
        {{l, b}, {(cx + l) / 2, b - d}},
        {{l, cy}, {l + d, (cy + b) / 2}},
        {{l, t}, {l + d, (t + cy) / 2}},
        {{cx, t}, {(cx + l) / 2, t + d}},
        {{r, t}, {(cx + r) / 2, t + d}},
    };

    IonOutline outline;
    outline.points.push_back({r, t});
    for (int slot = 1; slot <= NotchSlots; ++slot) {
        const Half& half = halves[slot - 1];
        // The tip goes in before the end of its half edge, so a V takes up the whole half; a plain
        // slot adds its end alone.
        if (piece.hasNotch(slot)) {
            outline.points.push_back(half.tip);
            outline.vees.push_back({slot, half.tip});
        }
        outline.points.push_back(half.end);
    }
    return outline;
}

PiecePoint ionFillPoint(const IonPiece& piece)
{
    const double half = static_cast<double>(forms::Int(piece.PieceSize / 2.0));
    return {piece.PieceLeft + half, piece.PieceTop + half};
}

IonLabelLayout layOutIonLabel(const IonPiece& piece, const TextMeasure& measure)
{
    const std::string text = piece.Symbol + printedCharge(piece);
    IonLabelLayout label;
    if (!text.empty()) {
        // Without the height and size limits a text that measures nothing
        // would make the font grow for ever.
        for (;;) {
            TextSize size = measure(text, label.fontSize);
            if (size.width >= piece.PieceSize / 2.0 || size.height >= piece.PieceSize
                || label.fontSize + IonLabelSizeStep > IonLabelLargestSize)
                break;
            label.fontSize += IonLabelSizeStep;
        }
    }
    // A cation's notches on its left and right sides take the points of the
    // anion beside it, and that piece is drawn later, over them: the label
    // keeps out of the notches, a size smaller if it must, so that the
    // charge is not hidden under the neighbour.
    double roomLeft = piece.PieceLeft;
    double roomRight = piece.PieceLeft + piece.PieceSize;
    if (piece.IsCation) {
        const double depth = veeDepth(piece);
        if (piece.hasNotch(5) || piece.hasNotch(6))
            roomLeft += depth;
        if (piece.hasNotch(1) || piece.hasNotch(2))
            roomRight -= depth;
    }
    double textWidth = measure(text, label.fontSize).width;
    while (textWidth > roomRight - roomLeft && label.fontSize - IonLabelSizeStep >= IonLabelFirstSize) {
        label.fontSize -= IonLabelSizeStep;
        textWidth = measure(text, label.fontSize).width;
    }
    const TextSize symbol = measure(piece.Symbol, label.fontSize);
    const double centred = piece.PieceLeft + piece.PieceSize / 2.0 - textWidth / 2;
    label.symbolX = textWidth > roomRight - roomLeft ? (roomLeft + roomRight - textWidth) / 2
                                                     : std::clamp(centred, roomLeft, roomRight - textWidth);
    label.symbolY = piece.PieceTop + piece.PieceSize / 2.0 - symbol.height / 2;
    label.subscriptDrop = static_cast<double>(forms::CInt(symbol.height / 3));
    label.chargeX = label.symbolX + symbol.width;
    label.chargeY = label.symbolY - symbol.height / 2;
    return label;
}

} // namespace chemtext
