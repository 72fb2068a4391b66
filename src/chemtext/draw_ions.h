// Ions drawn as jigsaw pieces on a page: a square in the ion's colour with
// V-shaped notches (cations) or points (anions), one per unit of charge, and
// the ion's formula and charge printed in the middle.
#pragma once

#include "chemtext/model/ions.h"
#include "forms/form.h"

namespace chemtext {

// Draws the piece where the square placeholder shape lies on the page, and
// completes the caller's record on the way: place and size from the shape
// (its height is not read), the rest from the ion table. The page's scale
// unit, colours, fill and font are as they were afterwards.
void DrawIon(forms::Form& page, IonPiece& piece, const forms::Shape& shape);

// The closed outline, clockwise from the top-right corner, in the page's
// ForeColor. The page must be in pixels.
void DrawIonOutline(forms::Surface& page, const IonPiece& piece);

// The symbol with its digits lowered and the charge (unless the piece is an
// atom of a molecule) raised half a line, in
// black, the font grown until the text is at least half as wide as the
// piece. The page must be in pixels; its font and ForeColor are put back.
void DrawIonLabel(forms::Surface& page, const IonPiece& piece);

} // namespace chemtext
