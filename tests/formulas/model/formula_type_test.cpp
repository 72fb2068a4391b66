/*
 * Checks how a pair of ions is sorted into one of 14 formula types and how the type and ions give
 * the written formula. Each ion is looked up from its code first, since the type is worked out
 * from the filled piece.
 */
#include <gtest/gtest.h>

#include "formulas/model/formula_type.h"

using namespace formulas;

namespace {

chemtext::IonPiece ion(const std::string& code)
{
    chemtext::IonPiece p;
    p.Code = code;
    p.Connector = 1;
    // The lookup goes by the code, so that has to be set before it.
    chemtext::lookUpIon(p);
    return p;
}

} // namespace

TEST(FormulaType, EachTypeFromItsIonsAndItsFormula)
{
    // A group such as SO4 gets brackets only when taken more than once: CaSO4 has none, Fe2(SO4)3
    // does. Codes may differ from the printed symbol, as Fe111 and Fe do.
    struct { const char* cation; const char* anion; int type; const char* formula; } cases[] = {
        {"Na", "Cl", 1, "NaCl"},       {"NH4", "NO3", 1, "NH4NO3"},  {"Ca", "O", 2, "CaO"},
        {"Ca", "SO4", 2, "CaSO4"},     {"Na", "O", 3, "Na2O"},       {"NH4", "SO4", 4, "(NH4)2SO4"},
        {"Na", "N", 5, "Na3N"},        {"NH4", "PO4", 6, "(NH4)3PO4"}, {"Mg", "Cl", 7, "MgCl2"},
        {"Mg", "OH", 8, "Mg(OH)2"},    {"Al", "Cl", 9, "AlCl3"},     {"Al", "OH", 10, "Al(OH)3"},
        {"Al", "O", 11, "Al2O3"},      {"Al", "SO4", 12, "Al2(SO4)3"}, {"Mg", "N", 13, "Mg3N2"},
        {"Ca", "PO4", 14, "Ca3(PO4)2"}, {"Fe11", "F", 7, "FeF2"},    {"Fe111", "SO4", 12, "Fe2(SO4)3"},
    };
    for (auto& c : cases) {
        chemtext::IonPiece cat = ion(c.cation), an = ion(c.anion);
        int type = formulaTypeOf(cat, an);
        EXPECT_EQ(type, c.type) << c.cation << " " << c.anion;
        EXPECT_EQ(expectedFormula(type, cat, an), c.formula);
        EXPECT_EQ(typeHasBrackets(type), std::string(c.formula).find('(') != std::string::npos);
    }
}

TEST(FormulaType, ThreePlusWithThreeMinusHasNoTypeAndLeavesTheVariable)
{
    EXPECT_EQ(formulaTypeOf(ion("Al"), ion("N")), 0);
    int type = 9;
    getFormulaType(ion("Fe111"), ion("PO4"), type);
    // With no matching type the variable keeps its old 9, so a caller must set it beforehand;
    // formulaTypeOf gives 0 instead.
    EXPECT_EQ(type, 9);
    getFormulaType(ion("K"), ion("PO4"), type);
    EXPECT_EQ(type, 5);
    EXPECT_EQ(expectedFormula(0, "Na", "Cl"), "");
    // Types outside 1 to 14 give an empty formula.
    EXPECT_EQ(expectedFormula(15, "Na", "Cl"), "");
}
