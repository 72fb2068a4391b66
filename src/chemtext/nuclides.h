// Nuclide symbols (the symbol large, its mass number small at the upper left
// and its atomic number small at the lower left, both ending at the symbol's
// left edge) and three-part phrases with a coloured middle that stay centred
// where the page designed them.
//
// Both work on a label array of the page with at least element 0, placed at
// design where the symbol or the phrase is to stand; elements 1 and 2 are
// added when missing, as hidden copies of element 0. Texts are measured with
// the font metrics the labels themselves draw with, in the page's scale unit,
// so what is measured is exactly what shows. Elements beyond 2 are not
// touched.
#pragma once

#include "forms/form.h"

// Element 0 the symbol at fontSize points; element 1 the atomic number and
// element 2 the mass number, right-aligned at half that size. Each element is
// sized to its caption (an empty mass number is no width, one line high), all
// three in Times New Roman, transparent, in the colour, and shown. The mass
// number's top is the symbol's top; the atomic number stands one of its own
// line heights lower. Element 0 keeps its place, so calling again with other
// numbers (or "?" while they are unknown) redraws the symbol where it stood.
void ShowNuclideSymbol(forms::ControlArray<forms::Label>& labels, const QString& symbol,
                       const QString& atomicNumber, const QString& massNumber, int fontSize, forms::Colour colour);

// text1, text2 and text3 side by side in element 0's font, text2 in the
// colour (the others keep theirs), centred on the middle of element 0 as it
// stood, all three shown. Blanks at either end of a text count in its width.
// Element 0 is left spanning the whole phrase, so a later call with other
// texts centres the new phrase on the same point.
void ShowColouredPhrase(forms::ControlArray<forms::Label>& labels, const QString& text1, const QString& text2,
                        const QString& text3, forms::Colour colour);
