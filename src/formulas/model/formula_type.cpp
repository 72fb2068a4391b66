/*
 * Turns the charges of two ions, and whether the multiplied ion is polyatomic, into a type number,
 * and that number into the text of a formula. The number is the only link between the two halves,
 * so the charge tests and the switches must keep the same numbering. Nothing is stored between
 * calls.
 */
#include "formulas/model/formula_type.h"

namespace formulas {

int formulaTypeOf(const chemtext::IonPiece& cation, const chemtext::IonPiece& anion)
{
    // Charges are compared as text with the number before the sign, so a single charge must be "+"
    // and not "1+", which would match no branch and give 0.
    const std::string& c = cation.Charge;
    const std::string& a = anion.Charge;
    // Of each pair of types the even one is for a polyatomic multiplied ion.
    auto pair = [](int odd, bool polyatomic) { return polyatomic ? odd + 1 : odd; };
    if (c == "+") {
        if (a == "-") return 1;
        // Two cations balance one 2- anion, so the cation's flag decides: ammonium with sulfate
        // gives pair(3, true), which is 4.
        if (a == "2-") return pair(3, cation.IsPolyatomic);
        if (a == "3-") return pair(5, cation.IsPolyatomic);
    } else if (c == "2+") {
        if (a == "-") return pair(7, anion.IsPolyatomic);
        // Equal charges need one of each ion, so a polyatomic anion makes no difference here.
        if (a == "2-") return 2;
        if (a == "3-") return pair(13, anion.IsPolyatomic);
    } else if (c == "3+") {
        if (a == "-") return pair(9, anion.IsPolyatomic);
        if (a == "2-") return pair(11, anion.IsPolyatomic);
    }
    return 0;
}

void getFormulaType(const chemtext::IonPiece& cation, const chemtext::IonPiece& anion,
                    int& formulaType)
{
    if (int type = formulaTypeOf(cation, anion))
        formulaType = type;
}

bool typeHasBrackets(int formulaType)
{
    switch (formulaType) {
    case 4: case 6: case 8: case 10: case 12: case 14:
        return true;
    default:
        return false;
    }
}

std::string expectedFormula(int formulaType, const std::string& c, const std::string& a)
{
    switch (formulaType) {
    case 1: case 2: return c + a;
    case 3: return c + "2" + a;
    case 4: return "(" + c + ")2" + a;
    case 5: return c + "3" + a;
    case 6: return "(" + c + ")3" + a;
    case 7: return c + a + "2";
    case 8: return c + "(" + a + ")2";
    case 9: return c + a + "3";
    case 10: return c + "(" + a + ")3";
    case 11: return c + "2" + a + "3";
    case 12: return c + "2(" + a + ")3";
    case 13: return c + "3" + a + "2";
    case 14: return c + "3(" + a + ")2";
    default: return {};
    }
}

std::string expectedFormula(int formulaType, const chemtext::IonPiece& cation,
                            const chemtext::IonPiece& anion)
{
    return expectedFormula(formulaType, cation.Symbol, anion.Symbol);
}

} // namespace formulas
