/*
 * Lays out three labels of one array as a nuclide symbol or as a phrase with a coloured middle.
 * Both functions first make sure that elements 1 and 2 exist, then set captions, measure them and
 * place the labels relative to element 0. Measuring comes after the captions are set, and the side
 * labels are placed from the measured sizes.
 */
#include "chemtext/nuclides.h"

#include "forms/basic.h"
#include "shell/palette.h"

using namespace forms;

namespace {

// Adds whichever of elements 1 and 2 is missing, as hidden copies of the
// lowest element.
void ensureThree(ControlArray<Label>& labels)
{
    labels.Load(1);
    labels.Load(2);
}

// Text is measured in pixels but labels are placed in the form's scale unit, so measured sizes are
// multiplied by this.
double unitsPerPx(const Label& l) { return unitsPerPixel(l.form()->scaleMode()); }

double widthIn(const Font& f, const Label& l, const QString& text) { return textWidthPx(f, text) * unitsPerPx(l); }
double heightIn(const Font& f, const Label& l, const QString& text)
{
    return textHeightPx(f, text) * unitsPerPx(l);
}

} // namespace

void ShowNuclideSymbol(ControlArray<Label>& labels, const QString& symbol, const QString& atomicNumber,
                       const QString& massNumber, int fontSize, Colour colour)
{
    ensureThree(labels);
    // Taken only after ensureThree, when all three elements exist.
    Label* l[3] = {&labels[0], &labels[1], &labels[2]};
    const QString captions[3] = {symbol, atomicNumber, massNumber};
    for (int i = 0; i < 3; ++i) {
        l[i]->setFontName(palette::Times);
        l[i]->setForeColor(colour);
        l[i]->setBackStyle(0);
        l[i]->setCaption(captions[i]);
    }
    l[0]->setFontSize(fontSize);
    for (int i : {1, 2}) {
        l[i]->setAlignment(Alignment::Right);
        // Dividing by 2.0 keeps half points: 15 gives 7.5.
        l[i]->setFontSize(fontSize / 2.0);
    }
    for (Label* x : l) {
        x->setWidth(widthIn(x->font(), *x, x->Caption()));
        x->setHeight(heightIn(x->font(), *x, x->Caption()));
    }
    // Needs the new widths: a symbol at 200 and a number 30 wide give a left of 170, so the number
    // ends at 200.
    for (int i : {1, 2})
        l[i]->setLeft(l[0]->Left() - l[i]->Width());
    l[1]->setTop(l[0]->Top() + l[1]->Height());
    l[2]->setTop(l[0]->Top());
    for (Label* x : l)
        x->setVisible(true);
}

void ShowColouredPhrase(ControlArray<Label>& labels, const QString& text1, const QString& text2,
                        const QString& text3, Colour colour)
{
    labels[0].setAlignment(Alignment::Center);
    ensureThree(labels);
    Label* l[3] = {&labels[0], &labels[1], &labels[2]};
    l[0]->setCaption(text1);
    l[1]->setCaption(text2);
    l[2]->setCaption(text3);
    const Font font = l[0]->font();
    // Must use element 0's width before the loop below changes it. Left 100, width 200 and a
    // phrase of 120 give a start of 140.
    const double start =
        double(CInt(l[0]->Left() + l[0]->Width() / 2 - widthIn(font, *l[0], text1 + text2 + text3) / 2));
    // Left alignment keeps text1 at the start of the phrase when element 0 is widened at the end.
    for (Label* x : l) {
        x->setAlignment(Alignment::Left);
        x->setWidth(widthIn(font, *x, x->Caption()));
        x->setHeight(heightIn(font, *x, x->Caption()));
    }
    l[0]->setLeft(start);
    l[1]->setLeft(l[0]->Left() + l[0]->Width());
    l[2]->setLeft(l[1]->Left() + l[1]->Width());
    l[1]->setForeColor(colour);
    for (Label* x : l)
        x->setVisible(true);
    // Comes last, because element 1 was placed by the width of text1 alone. Widths 40, 50 and 30
    // from 140 make 120, so the middle is still 200 for the next call.
    l[0]->setWidth(l[0]->Width() + l[1]->Width() + l[2]->Width());
}
