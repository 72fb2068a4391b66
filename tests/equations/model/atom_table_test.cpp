/*
 * Exercises the atom table: setUpAtomTable gives each element a row, countAtoms fills both totals,
 * and lightColour and tableBalanced judge the result. Expected rows are written by hand, so both
 * the row order and the sums are pinned. The later tests feed in equations that overflow the
 * table, belong to another table or carry impossible counts. The set-up call has to come before
 * counting, because counting looks for rows that already exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "equations/model/atom_table.h"
#include "equations/model/equation_bank.h"

using namespace equations;

namespace {

// Holds one table row as plain values. The defaulted comparison lets a whole vector of rows be
// checked in one expectation, order included.
struct Row {
    std::string symbol;
    int left, right;
    bool operator==(const Row&) const = default;
};

// Reads just the first NumRows rows, so an extra or missing row changes the vector's length and
// fails the comparison.
std::vector<Row> counted(const Equation& e)
{
    AtomTable t = setUpAtomTable(e);
    countAtoms(e, t);
    std::vector<Row> rows;
    for (int i = 1; i <= t.NumRows; ++i)
        rows.push_back({t.Rows(i).Symbol, t.Rows(i).LeftCount, t.Rows(i).RightCount});
    return rows;
}

// Works on its own copy of the equation. The list runs through the reactants and then the
// products, so with two reactants the first product reads c[2]; it needs one entry for each
// chemical.
Equation withCoefficients(Equation e, std::vector<int> c)
{
    for (int i = 1; i <= e.NumReactants; ++i)
        e.Reactants(i).Coefficient = c[i - 1];
    for (int i = 1; i <= e.NumProducts; ++i)
        e.Products(i).Coefficient = c[e.NumReactants + i - 1];
    return e;
}

} // namespace

TEST(AtomTable, RowsFollowTheReactantsAndCountCoefficientTimesAtoms)
{
    struct { Equation e; std::vector<Row> rows; } cases[] = {
        {getEquation(1, 2, 5), {{"Mg", 1, 1}, {"O ", 2, 1}}},
        {withCoefficients(getEquation(1, 2, 5), {2, 1, 2}), {{"Mg", 2, 2}, {"O ", 2, 2}}},
        {getEquation(1, 1, 5), {{"H ", 1, 2}, {"Cl", 1, 2}, {"Mg", 1, 1}}},
        {getEquation(3, 3, 4), {{"Zn", 1, 3}, {"Cl", 2, 1}, {"Na", 3, 1}, {"P ", 1, 2}, {"O ", 4, 8}}},
        {withCoefficients(getEquation(3, 1, 4), {2, 7, 4, 6}), {{"C ", 4, 4}, {"H ", 12, 12}, {"O ", 14, 14}}},
        {withCoefficients(getEquation(3, 1, 4), {2, 1, 1, 1}), {{"C ", 4, 1}, {"H ", 12, 2}, {"O ", 2, 3}}},
        {Equation{}, {}},
    };
    for (auto& c : cases)
        EXPECT_EQ(counted(c.e), c.rows) << c.e.Reactants(1).Formula;
}

TEST(AtomTable, UnusedRowsStayBlankAndRecountingStartsFromZero)
{
    Equation e = getEquation(1, 1, 2); // CO2 + KOH: four rows
    AtomTable t = setUpAtomTable(e);
    for (int r = 1; r <= kTableRows; ++r) {
        EXPECT_EQ(t.Rows(r).LeftCount, 0);
        EXPECT_EQ(t.Rows(r).Symbol.size(), 2u);
    }
    EXPECT_EQ(t.Rows(5).Symbol, "  ");
    countAtoms(e, t);
    countAtoms(e, t);
    EXPECT_EQ(t.Rows(2).LeftCount, 3); // O: 2 + 1, not doubled by the second count
    e.Reactants(2).Coefficient = 2;
    countAtoms(e, t);
    EXPECT_EQ(t.Rows(2).LeftCount, 4);
    // Symbols are two characters wide, so the unpadded "O" finds nothing. Two blanks must give 0
    // as well, although the unused rows hold exactly that text.
    EXPECT_EQ(findRow(t, "O "), 2);
    EXPECT_EQ(findRow(t, "O"), 0);
    EXPECT_EQ(findRow(t, "  "), 0);
}

TEST(AtomTable, LightsAreGreenForEqualTotalsAndRedOtherwise)
{
    AtomTable t = setUpAtomTable(getEquation(1, 2, 5));
    countAtoms(getEquation(1, 2, 5), t);
    EXPECT_EQ(lightColour(t.Rows(1)), kBalancedLight);
    EXPECT_EQ(lightColour(t.Rows(2)), kUnbalancedLight);
    EXPECT_EQ(kBalancedLight, 0x00FF00u);
    EXPECT_EQ(kUnbalancedLight, 0x0000FFu);
    EXPECT_FALSE(tableBalanced(t));
    // Oxygen stood at 2 against 1; raising the right side to 2 evens the last unequal row.
    t.Rows(2).RightCount = 2;
    EXPECT_TRUE(tableBalanced(t));
    EXPECT_TRUE(tableBalanced(AtomTable{}));
}

// A page's own equation may break the bank's rules; the table must neither
// read past its rows nor report a balance it cannot see.
TEST(AtomTable, AProductOnlyElementGetsARowOfItsOwn)
{
    Equation e = makeEquation({"H2"}, {"H2O"});
    EXPECT_EQ(counted(e), (std::vector<Row>{{"H ", 2, 2}, {"O ", 0, 1}}));
}

TEST(AtomTable, MoreElementsThanRowsMarkTheTableIncomplete)
{
    // Ten distinct elements: two find no row.
    Equation e = makeEquation({"HHeLiBe", "BCNO"}, {"FNe", "H"});
    AtomTable t = setUpAtomTable(e);
    EXPECT_EQ(t.NumRows, kTableRows);
    EXPECT_TRUE(t.Incomplete);
    countAtoms(e, t);
    EXPECT_TRUE(t.Incomplete);
    // With both sides made equal in all rows, the Incomplete flag is the one thing left that can
    // deny the balance.
    for (int r = 1; r <= kTableRows; ++r)
        t.Rows(r).RightCount = t.Rows(r).LeftCount;
    EXPECT_FALSE(tableBalanced(t));

    // A table built for another equation: the unknown element is not counted.
    AtomTable other = setUpAtomTable(getEquation(1, 2, 5));
    countAtoms(getEquation(1, 1, 1), other);
    EXPECT_TRUE(other.Incomplete);
    EXPECT_FALSE(tableBalanced(other));
}

TEST(AtomTable, CountsInRecordsOutOfRangeAreKeptInside)
{
    Equation e = getEquation(1, 2, 5);
    // Nine reactants and seven elements exceed the four slots of each array, and OneBased throws
    // on a bad index, so an unclamped loop would fail here.
    e.NumReactants = 9;
    e.NumProducts = -3;
    e.Reactants(1).NumElements = 7;
    AtomTable t;
    EXPECT_NO_THROW(t = setUpAtomTable(e));
    EXPECT_NO_THROW(countAtoms(e, t));
    EXPECT_EQ(t.Rows(1).Symbol, "Mg");
    t.NumRows = 42;
    EXPECT_NO_THROW(tableBalanced(t));
    EXPECT_NO_THROW(findRow(t, "O "));
}
