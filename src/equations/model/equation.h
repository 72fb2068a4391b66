// One chemical equation as plain value records: the bank fills them, the
// worked-example pages write their own, and the coefficient keys change the
// coefficients in place.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "equations/model/one_based.h"

namespace equations {

inline constexpr int kMaxChemicals = 4; // on each side
inline constexpr int kMaxElements = 4;  // in one formula

// One element of one formula.
struct ElementCount {
    std::string Symbol = "  "; // always two characters: "H ", "Cl"
    int Count = 0;             // atoms in one formula unit, brackets multiplied out
    bool operator==(const ElementCount&) const = default;
};

// One reactant or product.
struct Chemical {
    std::string Formula;  // as printed, e.g. "Ca3(PO4)2"; its digits are drawn as subscripts
    int Coefficient = 0;  // 1 when handed out, then the digit the student typed
    int NumElements = 0;  // entries of Elements in use
    OneBased<ElementCount, kMaxElements> Elements;
    bool operator==(const Chemical&) const = default;
};

// Reactants(1..NumReactants) -> Products(1..NumProducts); the entries beyond
// are empty and never read.
struct Equation {
    int NumReactants = 0;
    OneBased<Chemical, kMaxChemicals> Reactants;
    int NumProducts = 0;
    OneBased<Chemical, kMaxChemicals> Products;
    bool operator==(const Equation&) const = default;
};

// A symbol as stored: a one-letter symbol gets a trailing blank ("H" -> "H ").
std::string padSymbol(std::string_view symbol);

// The chemical of a formula with Coefficient 1 and its elements listed once
// each, in order of first occurrence, brackets multiplied out:
// "Ca(OH)2" -> Ca 1, O 2, H 2. Characters other than element symbols, digits
// and round brackets are skipped; elements beyond the fourth are dropped, as
// the record holds four.
Chemical makeChemical(std::string_view formula);

// An equation of the given formulas, every coefficient 1. Formulas beyond
// the fourth on a side are dropped.
Equation makeEquation(std::initializer_list<std::string_view> reactants,
                      std::initializer_list<std::string_view> products);

// The two sides of an equation, for the coefficient buttons.
enum class CoefficientSide { Reactant, Product };

// Reactant or product i (1-based).
Chemical& chemicalAt(Equation& equation, CoefficientSide side, int i);
const Chemical& chemicalAt(const Equation& equation, CoefficientSide side, int i);

// The coefficient a key on a coefficient button stands for: the digits 1 to 9.
// Any other key, 0 included, gives nothing (the page beeps).
std::optional<int> coefficientFromKey(int keyAscii);

} // namespace equations
