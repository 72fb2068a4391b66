/*
 * Compares the atoms of each element on the two sides of an equation. setUpAtomTable must run
 * first, because it fixes which row belongs to which element; countAtoms then finds those rows by
 * symbol and fills in the totals. The lights and tableBalanced only read these totals, and until
 * countAtoms has run each row is 0 against 0 and counts as equal.
 */
#include "equations/model/atom_table.h"

#include <algorithm>

namespace equations {
namespace {

// Entries in use, kept inside the record so a page's own equation with a
// wrong count cannot read past the arrays.
int inUse(int n, int room) { return std::clamp(n, 0, room); }

template <class Fn>
void forEachElement(const OneBased<Chemical, kMaxChemicals>& side, int count, Fn fn)
{
    for (int c = 1; c <= inUse(count, kMaxChemicals); ++c) {
        const Chemical& chem = side(c);
        for (int e = 1; e <= inUse(chem.NumElements, kMaxElements); ++e)
            fn(chem, chem.Elements(e));
    }
}

// Gives the element a row unless it has one; false when no row is free.
bool placeRow(AtomTable& table, const std::string& symbol)
{
    // An element met again, in another formula or on the other side, keeps its first row.
    if (findRow(table, symbol) != 0)
        return true;
    // Tested before the increment, since Rows(9) would throw.
    if (table.NumRows == kTableRows)
        return false;
    table.Rows(++table.NumRows).Symbol = symbol;
    return true;
}

} // namespace

AtomTable setUpAtomTable(const Equation& equation)
{
    AtomTable table;
    auto place = [&](const Chemical&, const ElementCount& el) {
        if (!placeRow(table, el.Symbol))
            table.Incomplete = true;
    };
    forEachElement(equation.Reactants, equation.NumReactants, place);
    forEachElement(equation.Products, equation.NumProducts, place);
    return table;
}

int findRow(const AtomTable& table, const std::string& symbol)
{
    for (int r = 1; r <= inUse(table.NumRows, kTableRows); ++r) {
        if (table.Rows(r).Symbol == symbol)
            return r;
    }
    return 0;
}

void countAtoms(const Equation& equation, AtomTable& table)
{
    // The passes below add to the totals, so a recount has to start from 0.
    for (int r = 1; r <= kTableRows; ++r)
        table.Rows(r).LeftCount = table.Rows(r).RightCount = 0;
    table.Incomplete = false;
    // The member pointer lets one lambda fill either column; `side` is captured by value because
    // it is gone once counter returns. With coefficient 2, H2O adds 2 x 2 = 4 to the row of H and
    // 2 x 1 = 2 to that of O.
    auto counter = [&](int AtomTableRow::*side) {
        return [&table, side](const Chemical& chem, const ElementCount& el) {
            if (int r = findRow(table, el.Symbol))
                table.Rows(r).*side += chem.Coefficient * el.Count;
            else
                table.Incomplete = true;
        };
    };
    forEachElement(equation.Reactants, equation.NumReactants, counter(&AtomTableRow::LeftCount));
    forEachElement(equation.Products, equation.NumProducts, counter(&AtomTableRow::RightCount));
}

bool rowBalanced(const AtomTableRow& row) { return row.LeftCount == row.RightCount; }

forms::Colour lightColour(const AtomTableRow& row)
{
    return rowBalanced(row) ? kBalancedLight : kUnbalancedLight;
}

bool tableBalanced(const AtomTable& table)
{
    if (table.Incomplete)
        return false;
    for (int r = 1; r <= inUse(table.NumRows, kTableRows); ++r) {
        if (!rowBalanced(table.Rows(r)))
            return false;
    }
    return true;
}

} // namespace equations
