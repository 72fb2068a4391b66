#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "equations/model/eqn_layout.h"
#include "equations/model/equation_bank.h"

using namespace equations;

namespace {

// Every character as wide as 6 twips per point: 180 twips at 30 pt.
double measure(const std::string& text, double size) { return text.size() * 6.0 * size; }

EquationLayoutInput input(double scaleWidth, double buttons = 735)
{
    EquationLayoutInput in;
    in.scaleWidth = scaleWidth;
    in.fontSize = 30;
    for (int i = 1; i <= kMaxChemicals; ++i)
        in.reactantButtonWidths(i) = in.productButtonWidths(i) = buttons;
    return in;
}

} // namespace

TEST(EquationLayout, PlacesButtonsFormulasPlusesAndArrowAlongOneCentredLine)
{
    // Mg + O2 -> MgO at 30 pt: "Mg + O2MgO" is 10 characters = 1800; a blank 180.
    Equation e = getEquation(1, 2, 5);
    EquationLayout l = layOutEquation(e, input(15000), measure);
    const double w = 1800 + 3 * 735 + 3 * 180 + 2 * 180 + 720;
    EXPECT_EQ(l.fontSize, 30);
    EXPECT_TRUE(l.fits);
    EXPECT_DOUBLE_EQ(l.width, w);
    EXPECT_DOUBLE_EQ(l.startX, (15000 - w) / 2);

    double x = l.startX;
    EXPECT_DOUBLE_EQ(l.reactants(1).buttonLeft, x);
    EXPECT_DOUBLE_EQ(l.reactants(1).formulaX, x + 735 + 180);
    ASSERT_TRUE(l.reactants(1).plusX.has_value());
    EXPECT_DOUBLE_EQ(*l.reactants(1).plusX, x + 735 + 180 + 360); // after "Mg"
    x = *l.reactants(1).plusX + 540;                                // " + "
    EXPECT_DOUBLE_EQ(l.reactants(2).buttonLeft, x);
    EXPECT_FALSE(l.reactants(2).plusX.has_value());
    x = l.reactants(2).formulaX + 360 + 180;                        // "O2", a blank
    EXPECT_DOUBLE_EQ(l.arrowX1, x);
    EXPECT_DOUBLE_EQ(l.arrowX2, x + 720);
    EXPECT_DOUBLE_EQ(l.headX1, x + 360);
    EXPECT_DOUBLE_EQ(l.products(1).buttonLeft, x + 720 + 180);
    EXPECT_FALSE(l.products(1).plusX.has_value());
    EXPECT_DOUBLE_EQ(l.endX, l.products(1).formulaX + 540);
    // With equal buttons the line ends where the fit said it would.
    EXPECT_DOUBLE_EQ(l.endX - l.startX, w);
}

TEST(EquationLayout, ShrinksToTheLargestWholeSizeThatFitsAndNoFurtherThanTheFloor)
{
    Equation e = getEquation(3, 3, 5); // Cu + HNO3 -> Cu(NO3)2 + NO2 + H2O
    auto needed = [&](double size) {
        EquationLayoutInput in = input(1e9);
        in.fontSize = size;
        return layOutEquation(e, in, measure).width;
    };
    // Just too narrow for 30 and 29 pt: 28 pt is taken.
    EquationLayout l = layOutEquation(e, input(needed(28) + 1), measure);
    EXPECT_EQ(l.fontSize, 28);
    EXPECT_TRUE(l.fits);
    EXPECT_DOUBLE_EQ(l.width, needed(28));
    EXPECT_DOUBLE_EQ(l.restoreFontSize, 30);
    // Exactly the width needed fits.
    EXPECT_EQ(layOutEquation(e, input(needed(30)), measure).fontSize, 30);

    // Far too narrow: stops at 10 pt, laid out centred anyway.
    EquationLayout tiny = layOutEquation(e, input(1000), measure);
    EXPECT_EQ(tiny.fontSize, kMinFontSize);
    EXPECT_FALSE(tiny.fits);
    EXPECT_DOUBLE_EQ(tiny.startX, (1000 - tiny.width) / 2);

    // A page's font of 29.6 pt shrinks in whole steps from there and is put back as 30.
    EquationLayoutInput odd = input(needed(28.6) + 1);
    odd.fontSize = 29.6;
    EquationLayout o = layOutEquation(e, odd, measure);
    EXPECT_DOUBLE_EQ(o.fontSize, 28.6);
    EXPECT_DOUBLE_EQ(o.restoreFontSize, 30);
}

TEST(EquationLayout, FitsByTheFirstButtonButPlacesEachButtonByItsOwnWidth)
{
    Equation e = getEquation(3, 1, 4); // C2H6 + O2 -> CO2 + H2O
    EquationLayoutInput in = input(15000, 735);
    in.productButtonWidths(2) = 975;
    EquationLayout l = layOutEquation(e, in, measure);
    EquationLayout same = layOutEquation(e, input(15000, 735), measure);
    EXPECT_DOUBLE_EQ(l.width, same.width);
    EXPECT_DOUBLE_EQ(l.products(2).formulaX, same.products(2).formulaX + 240);
}

TEST(EquationLayout, AnEmptyEquationIsJustTheArrow)
{
    EquationLayout l = layOutEquation(Equation{}, input(15000), measure);
    EXPECT_DOUBLE_EQ(l.width, 2 * 180 + 720);
    EXPECT_DOUBLE_EQ(l.arrowX1, l.startX + 180);
}
