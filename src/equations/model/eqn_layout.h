// Where the pieces of an equation line go: a coefficient button before every
// formula, " + " between formulas, an arrow between the sides, the whole line
// centred and its font shrunk a point at a time until it fits. The page only
// places its controls and prints at the positions given here.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "equations/model/equation.h"
#include "equations/model/one_based.h"

namespace equations {

inline constexpr double kArrowLength = 720; // twips, shaft of the arrow
inline constexpr double kArrowHead = 360;   // twips, horizontal reach of each head stroke
inline constexpr double kMinFontSize = 10;  // the line never shrinks below this

// Width in twips of a text printed in the page's font at the given point size.
using MeasureFn = std::function<double(const std::string& text, double fontSize)>;

struct EquationLayoutInput {
    double scaleWidth = 0;                   // the page's ScaleWidth, twips
    double fontSize = 30;                    // the page's font size now
    OneBased<double, kMaxChemicals> reactantButtonWidths; // Width of cmdRNum(1..4)
    OneBased<double, kMaxChemicals> productButtonWidths;  // Width of cmdPNum(1..4)
    double minFontSize = kMinFontSize;
};

struct PlacedChemical {
    double buttonLeft = 0;           // Left of the chemical's coefficient button
    double formulaX = 0;             // CurrentX at which its formula is printed
    std::optional<double> plusX;     // CurrentX of the " + " after it, if one follows
};

struct EquationLayout {
    double fontSize = 0;        // point size the formulas are printed at
    double restoreFontSize = 0; // the page's size, rounded to a whole point, to put back afterwards
    double width = 0;           // the width the line was fitted by
    bool fits = false;          // false only when even minFontSize is too wide
    double startX = 0;          // (ScaleWidth - width) / 2
    OneBased<PlacedChemical, kMaxChemicals> reactants; // 1..NumReactants used
    OneBased<PlacedChemical, kMaxChemicals> products;  // 1..NumProducts used
    double arrowX1 = 0;         // Line1(0) from arrowX1 to arrowX2
    double arrowX2 = 0;
    double headX1 = 0;          // Line1(1) and Line1(2) from headX1 to arrowX2
    double endX = 0;            // CurrentX after the last formula
};

// The line is fitted with the width of cmdRNum(1) standing for every button,
// then each button is placed by its own width. Blanks, " + " and formulas are
// measured with `measure` at the chosen size; a formula's digits are printed
// level in width, only lowered, so its width is that of its text.
EquationLayout layOutEquation(const Equation& equation, const EquationLayoutInput& input,
                              const MeasureFn& measure);

} // namespace equations
