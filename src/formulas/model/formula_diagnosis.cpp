/*
 * Compares a typed formula with the expected one and, on a mismatch, walks through numbered rules
 * and returns the clue of the first that fits. The order matters: early rules settle that both
 * symbols are present, in the right order and not repeated, and later ones rely on those places to
 * read the numbers and brackets. The last rule has no condition, so a wrong formula always leaves
 * with a clue. Nothing is kept between calls.
 */
#include "formulas/model/formula_diagnosis.h"

#include <initializer_list>

#include "formulas/model/formula_type.h"

namespace formulas {
namespace {

// Place of x in g at or after the 1-based place `from`; 0 if none.
int findFrom(const std::string& x, const std::string& g, int from)
{
    if (from < 1)
        from = 1;
    // A start one past the last character is still searched, where a non-empty x is simply not
    // found; anything further on gives 0 here.
    if (from > static_cast<int>(g.size()) + 1)
        return 0;
    auto p = g.find(x, static_cast<std::size_t>(from - 1));
    return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

bool oneOf(int t, std::initializer_list<int> types)
{
    for (int x : types)
        if (x == t)
            return true;
    return false;
}

FormulaClue clue(int rule, char box, const std::string& shown = {})
{
    return {rule, box, clueBox(box, shown)};
}

} // namespace

int findInFormula(const std::string& x, const std::string& g) { return findFrom(x, g, 1); }

FormulaClue diagnoseFormula(const std::string& g, const std::string& c, const std::string& a,
                            int t)
{
    const int len = static_cast<int>(g.size());
    const int lenC = static_cast<int>(c.size());
    const int lenA = static_cast<int>(a.size());
    // Places are 1-based, and one outside the formula reads as '\0'. That is not a digit, so a
    // symbol at the very end counts as having no number after it.
    auto at = [&](int n) { return n >= 1 && n <= len ? g[static_cast<std::size_t>(n - 1)] : '\0'; };
    const std::string bracketedC = "(" + c + ")";
    const std::string bracketedA = "(" + a + ")";

    if (g.empty())
        return clue(1, 'a');
    if (g[0] != '(' && !(g[0] >= 'A' && g[0] <= 'Z'))
        return clue(2, 'b');
    const bool hasOpen = g.find('(') != std::string::npos;
    const bool hasClose = g.find(')') != std::string::npos;
    if (typeHasBrackets(t) && (!hasOpen || !hasClose))
        return clue(3, 'c');
    if (oneOf(t, {1, 2, 3, 5, 7, 9, 11, 13}) && (hasOpen || hasClose))
        return clue(4, 'd');

    const int posC = findInFormula(c, g);
    if (posC == 0)
        return clue(5, 'e');
    // Types 4 and 6 are let through because their cation stands behind an opening bracket, at
    // place 2; rule 17 checks their start instead.
    if (!oneOf(t, {4, 6}) && posC != 1)
        return clue(6, 'g', c);

    // The anion's first place that does not start among the cation's letters.
    int posA = findInFormula(a, g);
    // With c "Fe", a "F" and g "FeF2", the first F is at 1, inside Fe (places 1 to 2), so the
    // search resumes at 3 and finds the real anion.
    if (posA >= posC && posA < posC + lenC)
        posA = findFrom(a, g, posC + lenC);
    if (posA == 0)
        return clue(7, 'f');
    if (g.find('1') != std::string::npos)
        return clue(8, 'h');
    if (posA < posC)
        return clue(9, 'i');
    if (findFrom(c, g, posC + 1) != 0)
        return clue(10, 'j');
    // posA is now the anion's first place after the cation.
    if (findFrom(a, g, posA + 1) != 0)
        return clue(11, 'k');

    // The whole symbol is stepped over, so the 4 in "NH4Cl" belongs to the cation and the
    // character read here is C.
    const char afterC = at(posC + lenC);
    if (oneOf(t, {1, 2, 7, 8, 9, 10}) && isDigit(afterC))
        return clue(12, 'l');
    if (oneOf(t, {3, 11, 12})) {
        if (!isDigit(afterC)) return clue(13, 'n');
        if (afterC != '2') return clue(13, 'l');
    }
    // A bracketed cation: the number comes just after its closing bracket.
    const char afterBracketC = at(posC + lenC + 1);
    // The bracket test must come first: rule 10 left a single cation, so finding "(NH4)" proves
    // that the place skipped above is its closing bracket. In "(NH4)2S" posC is 2 and the number
    // is read at 2 + 3 + 1 = 6.
    if (t == 4) {
        if (findInFormula(bracketedC, g) == 0) return clue(14, 'r', "POSITIVE ion.");
        if (!isDigit(afterBracketC)) return clue(14, 'p', bracketedC);
        if (afterBracketC != '2') return clue(14, 'l');
    }
    if (oneOf(t, {5, 13, 14})) {
        if (!isDigit(afterC)) return clue(15, 'n');
        if (afterC != '3') return clue(15, 'm');
    }
    if (t == 6) {
        if (findInFormula(bracketedC, g) == 0) return clue(16, 'r', "POSITIVE ion.");
        if (!isDigit(afterBracketC)) return clue(16, 'p', bracketedC);
        if (afterBracketC != '3') return clue(16, 'l');
    }
    // Rules 14 and 16 have already found the bracketed cation, so what fails here is its place:
    // "((NH4)2S" has it at 2.
    if (oneOf(t, {4, 6}) && findInFormula(bracketedC, g) != 1)
        return clue(17, 'g', bracketedC);

    const char afterA = at(posA + lenA);
    const char afterBracketA = at(posA + lenA + 1);
    if (oneOf(t, {1, 2, 3}) && isDigit(afterA))
        return clue(18, 'q');
    // For "MgCl" with type 7, posA is 3 and place 5 lies past the end, giving box o; "MgCl3" gives
    // box q. Only one character is read, so a further digit is left to rule 23.
    if (oneOf(t, {7, 13})) {
        if (!isDigit(afterA)) return clue(19, 'o');
        if (afterA != '2') return clue(19, 'q');
    }
    if (oneOf(t, {8, 14})) {
        if (findInFormula(bracketedA, g) == 0) return clue(20, 'r', "NEGATIVE ion.");
        if (!isDigit(afterBracketA)) return clue(20, 'p', bracketedA);
        if (afterBracketA != '2') return clue(20, 'q');
    }
    if (oneOf(t, {9, 11})) {
        if (!isDigit(afterA)) return clue(21, 'o');
        if (afterA != '3') return clue(21, 'q');
    }
    if (oneOf(t, {10, 12})) {
        if (findInFormula(bracketedA, g) == 0) return clue(22, 'r', "NEGATIVE ion.");
        if (!isDigit(afterBracketA)) return clue(22, 'p', bracketedA);
        if (afterBracketA != '3') return clue(22, 'q');
    }

    // Without a more precise clue, the length decides: a typed text longer than the answer has
    // something extra, while one of equal or shorter length is shown the answer.
    const std::string expected = expectedFormula(t, c, a);
    if (expected.size() < g.size())
        return clue(23, 's');
    return clue(23, 't', expected);
}

FormulaCheck checkTutorialFormula(const std::string& typed, const std::string& expected,
                                  const std::string& cation, const std::string& anion,
                                  int formulaType)
{
    if (typed == expected)
        return {true, {}};
    return {false, diagnoseFormula(typed, cation, anion, formulaType)};
}

} // namespace formulas
