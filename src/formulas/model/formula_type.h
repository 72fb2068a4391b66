// Formula types: the fourteen shapes an ionic compound's formula takes, from
// the two ions' charges and from whether the ion taken more than once is
// polyatomic, and the formula each shape gives.
//
//  1 C A        NaCl       8 C(A)2     Mg(OH)2
//  2 C A        CaO        9 C A3      AlCl3
//  3 C2 A       Na2O      10 C(A)3     Al(OH)3
//  4 (C)2 A     (NH4)2SO4 11 C2 A3     Al2O3
//  5 C3 A       Na3N      12 C2(A)3    Al2(SO4)3
//  6 (C)3 A     (NH4)3PO4 13 C3 A2     Mg3N2
//  7 C A2       MgCl2     14 C3(A)2    Ca3(PO4)2
#pragma once

#include <string>

#include "chemtext/model/ions.h"

namespace formulas {

// 0 for a pair without a type (a 3+ cation with a 3- anion).
int formulaTypeOf(const chemtext::IonPiece& cation, const chemtext::IonPiece& anion);

// Sets formulaType from the pair; a pair without a type leaves it unchanged.
void getFormulaType(const chemtext::IonPiece& cation, const chemtext::IonPiece& anion,
                    int& formulaType);

// The types written with brackets: 4, 6, 8, 10, 12, 14. Type 2 is even but
// has none, so this is a list and not a parity test.
bool typeHasBrackets(int formulaType);

// The formula of a type built from two symbols; empty for a type outside
// 1 to 14.
std::string expectedFormula(int formulaType, const std::string& cationSymbol,
                            const std::string& anionSymbol);
// Built from the pieces' printed symbols (never their codes: Fe, not Fe11).
std::string expectedFormula(int formulaType, const chemtext::IonPiece& cation,
                            const chemtext::IonPiece& anion);

} // namespace formulas
