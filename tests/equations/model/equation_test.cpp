/*
 * Tests the building blocks of an equation: parsing a formula into element counts, assembling two
 * sides, reading a coefficient key and indexing from one. Valid formulas are checked element by
 * element, while malformed or oversized input must still leave a record within its fixed limits.
 * OneBased is tested last; it throws on a bad index rather than reading outside its storage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "equations/model/equation.h"

using namespace equations;

namespace {

// Copies just the used slots, so a wrong NumElements shows up as a vector of the wrong length.
std::vector<ElementCount> elements(const Chemical& c)
{
    std::vector<ElementCount> v;
    for (int i = 1; i <= c.NumElements; ++i)
        v.push_back(c.Elements(i));
    return v;
}

} // namespace

TEST(makeChemical, ListsElementsInFirstOccurrenceWithBracketsMultipliedOut)
{
    // Bracket factors multiply through each level: in K4(Fe(CN)6) the 6 applies to C and N but not
    // to Fe, which keeps 1. Repeats are merged into the first entry, so CH3COOH has 3 + 1 = 4
    // hydrogen.
    struct { const char* formula; std::vector<ElementCount> elements; } cases[] = {
        {"Ca(OH)2", {{"Ca", 1}, {"O ", 2}, {"H ", 2}}},
        {"Zn(NO3)2", {{"Zn", 1}, {"N ", 2}, {"O ", 6}}},
        {"Al2(SO4)3", {{"Al", 2}, {"S ", 3}, {"O ", 12}}},
        {"K2CO3", {{"K ", 2}, {"C ", 1}, {"O ", 3}}},
        {"Mg", {{"Mg", 1}}},
        {"P4", {{"P ", 4}}},
        {"C6H12", {{"C ", 6}, {"H ", 12}}},
        {"NaOH", {{"Na", 1}, {"O ", 1}, {"H ", 1}}},
        {"CH3COOH", {{"C ", 2}, {"H ", 4}, {"O ", 2}}},      // a repeated element adds up
        {"Ca3(PO4)2", {{"Ca", 3}, {"P ", 2}, {"O ", 8}}},
        {"K4(Fe(CN)6)", {{"K ", 4}, {"Fe", 1}, {"C ", 6}, {"N ", 6}}}, // nested brackets
        {"", {}},
    };
    for (auto& c : cases) {
        Chemical chem = makeChemical(c.formula);
        EXPECT_EQ(chem.Formula, c.formula);
        EXPECT_EQ(chem.Coefficient, 1);
        EXPECT_EQ(elements(chem), c.elements) << c.formula;
    }
}

TEST(makeChemical, MalformedFormulasStayInsideTheRecord)
{
    // Five elements: the fifth has no room and is dropped.
    Chemical five = makeChemical("HCNOS");
    EXPECT_EQ(five.NumElements, 4);
    EXPECT_EQ(five.Elements(4), (ElementCount{"O ", 1}));
    // Stray characters, an unclosed and an unopened bracket, a huge number.
    EXPECT_EQ(elements(makeChemical("H2 O)")), (std::vector<ElementCount>{{"H ", 2}, {"O ", 1}}));
    // Without a closing bracket the contents count once, as if the bracket were not there.
    EXPECT_EQ(elements(makeChemical("(OH")), (std::vector<ElementCount>{{"O ", 1}, {"H ", 1}}));
    // The count stops at 99999 instead of overflowing an int.
    EXPECT_EQ(makeChemical("H99999999999").Elements(1).Count, 99999);
}

TEST(makeEquation, FillsBothSidesAndDropsAFifthFormula)
{
    Equation e = makeEquation({"C2H6", "O2"}, {"CO2", "H2O"});
    EXPECT_EQ(e.NumReactants, 2);
    EXPECT_EQ(e.NumProducts, 2);
    EXPECT_EQ(e.Products(2).Formula, "H2O");
    EXPECT_EQ(e.Products(2).Elements(2), (ElementCount{"O ", 1}));

    // The first four formulas are kept in order, and an empty list leaves that side with a count
    // of zero.
    Equation big = makeEquation({"A", "B", "C", "D", "E"}, {});
    EXPECT_EQ(big.NumReactants, 4);
    EXPECT_EQ(big.Reactants(4).Formula, "D");
    EXPECT_EQ(big.NumProducts, 0);
}

TEST(coefficientFromKey, AcceptsOnlyTheDigitsOneToNine)
{
    for (char k = '1'; k <= '9'; ++k)
        EXPECT_EQ(coefficientFromKey(k), k - '0');
    // Zero is refused along with the non-digits, so a coefficient taken from a key is at least 1.
    // The values are ints, so -1 and 255 arrive unchanged.
    for (int k : {int('0'), int('a'), int(' '), int('\r'), 0, 255, -1})
        EXPECT_EQ(coefficientFromKey(k), std::nullopt) << k;
}

TEST(OneBased, IndexesFromOneAndRejectsOthers)
{
    OneBased<int, 4> a;
    a(1) = 7;
    a(4) = 9;
    EXPECT_EQ(a(1), 7);
    EXPECT_EQ(a(4), 9);
    // Zero is the index a zero-based loop would start with, and 5 is the first one past the end.
    EXPECT_THROW(a(0), std::out_of_range);
    EXPECT_THROW(a(5), std::out_of_range);
}
