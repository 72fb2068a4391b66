// Driving the writing-formulae tutorial's pages: what the atoms pages' driver
// offers, and whether a piece shows where its placeholder lies.
#pragma once

#include "tutorials/common/tutorial_page_test.h"

class WcftPageTest : public TutorialPageTest {
protected:
    // A piece is drawn at a placeholder when most of the square shows its
    // colour.
    static bool pieceAt(forms::Form& page, const forms::Shape& where, forms::Colour colour)
    {
        const QRect r = where.pixelRect();
        return pixelsOf(page, where, colour) > r.width() * r.height() / 2;
    }
};
