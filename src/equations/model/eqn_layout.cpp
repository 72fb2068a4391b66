/*
 * Fits an equation on one line and works out the x position of each piece. The font size is
 * settled first, from an estimated width that takes the first reactant button as typical. A single
 * cursor x then runs from left to right over reactants, arrow and products, so the order of the
 * steps is the order on the page.
 */
#include "equations/model/eqn_layout.h"

#include <algorithm>

#include "forms/basic.h"

namespace equations {
namespace {

const std::string kBlank = " ";
const std::string kPlus = " + ";

std::string joined(const OneBased<Chemical, kMaxChemicals>& side, int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += (i > 1 ? kPlus : "") + side(i).Formula;
    return text;
}

} // namespace

EquationLayout layOutEquation(const Equation& equation, const EquationLayoutInput& input,
                              const MeasureFn& measure)
{
    const int nr = std::clamp(equation.NumReactants, 0, kMaxChemicals);
    const int np = std::clamp(equation.NumProducts, 0, kMaxChemicals);
    const int n = nr + np;
    // Nothing stands between the two sides in the fitted text: the arrow and
    // its blanks are counted apart.
    const std::string text = joined(equation.Reactants, nr) + joined(equation.Products, np);
    const double fitButton = input.reactantButtonWidths(1);

    EquationLayout out;
    out.restoreFontSize = static_cast<double>(forms::CInt(input.fontSize));
    double size = input.fontSize;
    auto needed = [&](double at) {
        double blank = measure(kBlank, at);
        // For two reactants and one product: the text, 3 buttons with a blank after each, 2 blanks
        // around the arrow, and the 720 of its shaft.
        return measure(text, at) + n * fitButton + n * blank + 2 * blank + kArrowLength;
    };
    double width = needed(size);
    const double smallest = std::max(input.minFontSize, 1.0);
    // Tests the size after the step, so from 30 with a minimum of 10 the last size tried is 10. A
    // size already below the minimum is left as it is.
    while (width > input.scaleWidth && size - 1 >= smallest) {
        size -= 1;
        width = needed(size);
    }
    out.fontSize = size;
    out.width = width;
    out.fits = width <= input.scaleWidth;
    // Negative when the line does not fit, so it overhangs both edges equally.
    out.startX = (input.scaleWidth - width) / 2;

    const double blank = measure(kBlank, size);
    const double plus = measure(kPlus, size);
    double x = out.startX;
    auto placeSide = [&](const OneBased<Chemical, kMaxChemicals>& side, int count,
                         const OneBased<double, kMaxChemicals>& buttonWidths,
                         OneBased<PlacedChemical, kMaxChemicals>& placed) {
        for (int i = 1; i <= count; ++i) {
            PlacedChemical& p = placed(i);
            p.buttonLeft = x;
            // Uses the button's own width, so endX can differ from startX + width when the buttons
            // are not all alike.
            x += buttonWidths(i) + blank;
            p.formulaX = x;
            x += measure(side(i).Formula, size);
            if (i < count) {
                p.plusX = x;
                x += plus;
            }
        }
    };
    placeSide(equation.Reactants, nr, input.reactantButtonWidths, out.reactants);
    // This blank and the one after the arrow are the 2 * blank in needed().
    x += blank;
    out.arrowX1 = x;
    out.arrowX2 = x + kArrowLength;
    out.headX1 = out.arrowX2 - kArrowHead;
    x = out.arrowX2 + blank;
    placeSide(equation.Products, np, input.productButtonWidths, out.products);
    out.endX = x;
    return out;
}

} // namespace equations
