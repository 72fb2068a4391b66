// The atom table of an equation: one row per element with the atoms on each
// side counted from the coefficients, and the row lights that compare them.
#pragma once

#include <string>

#include "equations/model/equation.h"
#include "forms/basic.h"
#include "shell/model/colours.h"

namespace equations {

inline constexpr int kTableRows = 8; // room in the record
inline constexpr int kShownRows = 5; // rows a page has labels and lights for

inline constexpr forms::Colour kBalancedLight = palette::Green;   // green
inline constexpr forms::Colour kUnbalancedLight = palette::Red; // red

struct AtomTableRow {
    std::string Symbol = "  "; // as stored in the equation; two blanks when not in use
    int LeftCount = 0;         // sum over the reactants of Coefficient x Count
    int RightCount = 0;        // the same over the products
    bool operator==(const AtomTableRow&) const = default;
};

struct AtomTable {
    int NumRows = 0;
    OneBased<AtomTableRow, kTableRows> Rows;
    // Set when some element of the equation found no row (all rows taken):
    // its atoms are not counted, so the table must never read as balanced.
    bool Incomplete = false;
    bool operator==(const AtomTable&) const = default;
};

// The rows of an equation, all counts 0: the elements of the reactants in
// order of first occurrence (reactant 1's in stored order, then the new ones
// of reactant 2, ...). An element found only among the products, which no
// well-formed equation has, gets a row after them, so its imbalance shows
// instead of going uncounted.
AtomTable setUpAtomTable(const Equation& equation);

// The row holding `symbol` (compared as the exact two characters), or 0.
int findRow(const AtomTable& table, const std::string& symbol);

// Recounts LeftCount and RightCount of every row from the coefficients.
// An element without a row is skipped and marks the table Incomplete.
void countAtoms(const Equation& equation, AtomTable& table);

// A row's light: green when its two totals are equal, red when not.
bool rowBalanced(const AtomTableRow& row);
forms::Colour lightColour(const AtomTableRow& row);

// The lights' verdict: every row 1..NumRows equal (and nothing left uncounted).
bool tableBalanced(const AtomTable& table);

} // namespace equations
