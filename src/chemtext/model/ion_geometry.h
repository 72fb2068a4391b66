// Where a jigsaw ion piece's lines and label go, worked out without a window:
// the drawing code only draws the polyline, fills from the centre and prints
// the label at the places given here. All values are in pixels.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "chemtext/model/ions.h"

namespace chemtext {

// Near black, so the flood fill stops at the outline on a black page.
inline constexpr forms::Colour IonOutlineColour = 0x101010;
inline constexpr const char* IonLabelFont = "times new roman";
inline constexpr double IonLabelFirstSize = 15;  // points
inline constexpr double IonLabelSizeStep = 5;
// However the measuring goes, the label font stops growing here.
inline constexpr double IonLabelLargestSize = 400;

struct PiecePoint {
    double x = 0;
    double y = 0;
    bool operator==(const PiecePoint&) const = default;
};

// One V of a piece: a notch (tip inside) or a point (tip outside).
struct IonVee {
    int slot = 0;
    PiecePoint tip;
};

struct IonOutline {
    // Closed polyline clockwise from the top-right corner; the last point is
    // the first again.
    std::vector<PiecePoint> points;
    std::vector<IonVee> vees; // in slot order
};

// Takes a square placeholder's Left, Top and Width in pixels, rounded as the
// piece fields are whole pixels. The placeholder's height is not read.
void placeIonPiece(IonPiece& piece, double left, double top, double width);

// How deep a V cuts: a quarter of the side, inwards for a cation (positive)
// and outwards for an anion (negative).
int veeDepth(const IonPiece& piece);

IonOutline ionOutlineOf(const IonPiece& piece);

// The point the fill starts from: the square's centre.
PiecePoint ionFillPoint(const IonPiece& piece);

struct TextSize {
    double width = 0;
    double height = 0;
};
// Measures a text in the label font at a point size, in pixels.
using TextMeasure = std::function<TextSize(const std::string& text, double pointSize)>;

struct IonLabelLayout {
    double fontSize = IonLabelFirstSize;
    double symbolX = 0;      // print point of the symbol
    double symbolY = 0;
    double subscriptDrop = 0; // how far the symbol's digits go down
    double chargeX = 0;      // print point of the charge, raised half a line
    double chargeY = 0;
};

// The label grows from 15 pt in steps of 5 pt until symbol and charge are at
// least half as wide as the piece. It stays at 15 pt for an empty text and
// stops growing once the text is as tall as the piece.
IonLabelLayout layOutIonLabel(const IonPiece& piece, const TextMeasure& measure);

} // namespace chemtext
