// The periodic table a page carries: 118 boxes with their atomic numbers,
// 118 symbols and 18 group numbers, built by one design row and then lit,
// coloured and hidden element by element.
//
// A table page declares the three arrays under these names, so the routines
// below find them through the page:
//
//     forms::ControlArray<forms::Label> LabelPTBox{this, "LabelPTBox"};
//     forms::ControlArray<forms::Label> LabelSymbol{this, "LabelSymbol"};
//     forms::ControlArray<forms::Label> LabelPTGroupNumber{this, "LabelPTGroupNumber"};
//
// and fills them in its constructor with
//
//     design::periodicTable(LabelPTBox, LabelSymbol, LabelPTGroupNumber);
//
// Element names, symbols and category colours come from chemtext/elements.h;
// no page spells them out.
#pragma once

#include "forms/form.h"

namespace design {

// Where the table stands: its design place, shifted as a whole by dx, dy
// twips when a page wants it a little elsewhere.
struct PeriodicTable {
    double dx = 0;
    double dy = 0;
};

// Builds the three arrays, all hidden:
// - LabelPTBox(1..118): 735 x 735 twips on a 720 twip grid, opaque in the
//   element's category colour, Times New Roman, left-aligned, no caption yet;
// - LabelSymbol(1..118): the symbol, Times New Roman 18, centred,
//   transparent, in the lower part of its box;
// - LabelPTGroupNumber(1..18): "1" to "18", Times New Roman 12, white,
//   centred, transparent, 735 x 375 just above the top box of each column.
// Symbols are made after the boxes, so they lie over them. No tool tips
// until PreparePeriodicTable runs.
void periodicTable(forms::ControlArray<forms::Label>& LabelPTBox, forms::ControlArray<forms::Label>& LabelSymbol,
                   forms::ControlArray<forms::Label>& LabelPTGroupNumber, const PeriodicTable& row = {});

} // namespace design

// Every routine takes the page that carries the table (built as above); Z is
// an atomic number 1 to 118; colours are 0xBBGGRR. None of them touches more
// than it says, so a page calls them in any order.

// Gives each box its atomic number (Times New Roman 9, top-left) and the
// element's name as tool tip on box and symbol, and fits each symbol into the
// lower part of its box: from a third of the way down to the box's foot, so
// hovering anywhere in a box names that box's element. Visibility and colours
// are left alone. Running it again repeats the same settings.
void PreparePeriodicTable(forms::Form& page);

// PreparePeriodicTable, then every box visible with a transparent background
// and its number in black (unseen on a black page until coloured one by one
// with SetBoxNumberColour) or in white.
void ShowTableBlackNumbers(forms::Form& page);
void ShowTableWhiteNumbers(forms::Form& page);

// The group numbers 1 to 18 shown.
void ShowGroupNumbers(forms::Form& page);

// The number of box Z in the colour.
void SetBoxNumberColour(forms::Form& page, int Z, forms::Colour colour);

// Symbol Z in the colour, shown.
void ShowSymbolInColour(forms::Form& page, int Z, forms::Colour colour);

// Box Z opaque in its category colour with its number and symbol shown in
// white, or in black where white would not read on that colour (the basic
// metals' yellow, the semi-metals' light green and the other light ones).
void HighlightElement(forms::Form& page, int Z);

// Box Z transparent again (its number stays, white if it was lit in black)
// and its symbol hidden.
void HideElement(forms::Form& page, int Z);
