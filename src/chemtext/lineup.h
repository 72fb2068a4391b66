// Sentences built from several labels, and captions painted on the page:
// labels shrunk to their captions and set end to end, words in other colours,
// every letter in a random colour, digits lowered as subscripts.
#pragma once

#include <vector>

#include "forms/form.h"

using forms::Form;
using forms::Label;
using forms::Shape;

void JoinLabels2(Form& page, Label& l1, Label& l2, int mode);
void JoinLabels3(Form& page, Label& l1, Label& l2, Label& l3, int mode);
void JoinLabels4(Form& page, Label& l1, Label& l2, Label& l3, Label& l4, int mode);
void JoinLabels5(Form& page, Label& l1, Label& l2, Label& l3, Label& l4, Label& l5, int mode);
void JoinLabels6(Form& page, Label& l1, Label& l2, Label& l3, Label& l4, Label& l5, Label& l6, int mode);
void JoinLabels7(Form& page, Label& l1, Label& l2, Label& l3, Label& l4, Label& l5, Label& l6, Label& l7,
                 int mode);
void JoinLabelsInShape2(Form& page, Shape& shape, Label& l1, Label& l2, int mode);
void JoinLabelsInShape3(Form& page, Shape& shape, Label& l1, Label& l2, Label& l3, int mode);
void JoinLabelsInShape5(Form& page, Shape& shape, Label& l1, Label& l2, Label& l3, Label& l4, Label& l5, int mode);
void FitLabelInShape(Form& page, Shape& shape, Label& label, int mode);

// Prints the label's caption on the page, centred over the label, cyan but
// for the first occurrence of each word, in its colour.
void PaintCaptionHighlight(Form& page, const Label& label, const QString& word, forms::Colour colour);
void PaintCaptionHighlight2(Form& page, const Label& label, const QString& word1, const QString& word2,
                            forms::Colour colour1, forms::Colour colour2);
void PaintCaptionHighlight3(Form& page, const Label& label, const QString& word1, const QString& word2,
                            const QString& word3, forms::Colour colour1, forms::Colour colour2,
                            forms::Colour colour3);
// Clears the label's place and prints its caption there with every letter in
// a random colour.
void PaintRainbowCaption(Form& page, const Label& label);
forms::Colour RandomColour();
// Prints at the page's current point with digits lowered by a third of the
// text height; the point stays on the line after the text.
void PrintWithSubscripts(const QString& text, forms::Surface& page);

// The line-up for any number of labels (the numbered forms call it).
void joinLabels(Form& page, const std::vector<Label*>& row, int mode);
void joinLabelsInShape(Form& page, Shape& shape, const std::vector<Label*>& row, int mode);
