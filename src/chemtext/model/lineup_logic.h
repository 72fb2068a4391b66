// The arithmetic behind lining labels up into one row of text, fitting a
// label into a shape, and painting captions (chosen words in other colours,
// random letter colours, digits lowered as subscripts). The widget routines
// measure the captions and hand the widths in; these say where things go.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "forms/basic.h"
#include "shell/model/colours.h"

namespace chemtext {

// New places of the labels of a row, in the row's order.
struct RowPlaces {
    std::vector<double> lefts;
    std::vector<double> widths;
};

// The JoinLabels family: lefts and widths are the labels' current ones,
// captionWidths the text widths of their captions in the first label's font.
// Mode 2 centres the row on the middle of the old span (first Left to the
// last label's right edge); mode 0, offered only for three labels, starts the
// row at the first label's Left; any other mode centres the row on 0.
// Centre and start are rounded with CInt, halves to even.
RowPlaces lineUpLabels(const std::vector<double>& lefts, const std::vector<double>& widths,
                       const std::vector<double>& captionWidths, int mode);

// The JoinLabelsInShape family: mode 2 centres the row on the shape's middle,
// mode 0 starts it at the shape's Left, any other mode centres it on 0.
RowPlaces lineUpInShape(double shapeLeft, double shapeWidth, const std::vector<double>& captionWidths, int mode);

// FitLabelInShape: the label becomes as wide as its caption; mode 0 puts it
// at the shape's Left, mode 2 centres it on the shape without rounding, any
// other mode keeps its Left.
struct LabelPlace {
    double left;
    double width;
};
LabelPlace fitLabelInShape(double shapeLeft, double shapeWidth, double labelLeft, double captionWidth, int mode);

// Unhighlighted painted text is cyan.
inline constexpr forms::Colour CaptionCyan = palette::Cyan;

// One character of a painted caption (a whole UTF-8 sequence) and its colour.
struct PaintedChar {
    std::string text;
    forms::Colour colour;
};

// A highlighted word and its colour.
struct Highlight {
    std::string word;
    forms::Colour colour;
};

// Where painting a caption starts: centred over the label's width.
double paintStartX(double labelLeft, double labelWidth, double captionWidth);

// PaintCaptionHighlight with one to three words: the caption split into
// characters, each cyan except those of the first occurrence of a word,
// which take that word's colour. A word not in the caption colours nothing;
// where words overlap the earlier word in the list wins.
std::vector<PaintedChar> highlightPlan(const std::string& caption, const std::vector<Highlight>& words);

// The characters of a text (UTF-8 sequences kept whole).
std::vector<std::string> splitCharacters(const std::string& text);

// PrintWithSubscripts: every digit is printed `offset` lower than the line.
struct SubscriptChar {
    std::string text;
    bool lowered;
};
struct SubscriptPlan {
    int offset; // CInt(text height / 3)
    std::vector<SubscriptChar> chars;
};
SubscriptPlan subscriptPlan(const std::string& text, double textHeight);

// The colours of randomColour, in the order of their draw number.
inline constexpr std::array<forms::Colour, 8> RandomColours = {
    palette::Magenta, palette::Red, palette::Blue, palette::Green, palette::Yellow, palette::White, palette::Pink, palette::Tangerine,
};

// One of the eight colours, drawn with Int(8 * Rnd); repeats are allowed.
forms::Colour randomColour(const forms::RandomFn& rnd);

} // namespace chemtext
