// Pictures set into gaps of blanks inside a label's caption (the Greek letters
// of "An     -particle"), placed from the label's own layout: the same lines,
// alignment and font metrics it is drawn with, so a picture never drifts from
// its words at any screen size.
#pragma once

#include <QRectF>

#include "forms/form.h"

// The place of the nth gap (a run of two or more blanks; n from 0) of the
// label's caption as drawn, in the page's scale unit: as wide as the blanks,
// one line high. An empty rectangle when the caption has no such gap.
QRectF GapInCaption(const forms::Label& label, int n = 0);

// Centres the picture in that gap, its height the line's height less a
// little, as wide as it is high; shows nothing itself.
void PlacePictureInGap(forms::Image& picture, const forms::Label& label, int n = 0);
