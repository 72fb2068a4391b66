/*
 * Turns formula text into chemical and equation records. readGroup walks a formula with a position
 * shared by reference with readNumber and with its own recursive calls, so each continues where
 * the last one stopped. The element list it returns is copied by makeChemical into the fixed
 * record, and makeEquation does this for each formula of both sides.
 */
#include "equations/model/equation.h"

#include <cctype>
#include <utility>
#include <vector>

namespace equations {
namespace {

using ElementList = std::vector<std::pair<std::string, int>>;

// The cast matters: the ctype functions are undefined for negative char values.
bool isUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool isLower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Merges repeats into the first entry, so the list stays in order of first occurrence: in CH3COOH
// the second C raises the first to 2.
void add(ElementList& list, const std::string& symbol, int count)
{
    for (auto& [s, n] : list) {
        if (s == symbol) {
            n += count;
            return;
        }
    }
    list.emplace_back(symbol, count);
}

// The number behind a symbol or bracket; 1 when there is none. Capped so a
// runaway digit string cannot overflow.
int readNumber(std::string_view f, std::size_t& pos)
{
    if (pos >= f.size() || !isDigit(f[pos]))
        return 1;
    int n = 0;
    while (pos < f.size() && isDigit(f[pos])) {
        // Beyond the cap digits are still consumed but no longer change n, which stays at or below
        // 99999; otherwise they would be left behind for the caller.
        if (n < 10000)
            n = n * 10 + (f[pos] - '0');
        ++pos;
    }
    return n;
}

// Reads up to the closing bracket of this group (or the end), keeping the
// order in which each element first appears.
ElementList readGroup(std::string_view f, std::size_t& pos, bool inBracket)
{
    ElementList list;
    while (pos < f.size()) {
        char c = f[pos];
        if (isUpper(c)) {
            std::string symbol(1, c);
            ++pos;
            if (pos < f.size() && isLower(f[pos]))
                symbol += f[pos++];
            add(list, symbol, readNumber(f, pos));
        } else if (c == '(') {
            ++pos;
            // In Ca3(PO4)2 the inner call returns P 1, O 4 with pos behind the bracket; readNumber
            // then gives 2, and P 2, O 8 join Ca 3.
            ElementList inner = readGroup(f, pos, true);
            int times = readNumber(f, pos);
            for (auto& [s, n] : inner)
                add(list, s, n * times);
        } else if (c == ')' && inBracket) {
            // Only a nested call ends here. A stray closing bracket at the top level falls to the
            // branch below and is skipped.
            ++pos;
            return list;
        } else {
            ++pos;
        }
    }
    return list;
}

} // namespace

std::string padSymbol(std::string_view symbol)
{
    // Longer text is cut to two characters and empty text becomes two blanks, so symbols can be
    // compared exactly.
    std::string s(symbol.substr(0, 2));
    s.resize(2, ' ');
    return s;
}

Chemical makeChemical(std::string_view formula)
{
    Chemical c;
    c.Formula = std::string(formula);
    c.Coefficient = 1;
    std::size_t pos = 0;
    for (auto& [symbol, count] : readGroup(formula, pos, false)) {
        if (c.NumElements == kMaxElements)
            break;
        ++c.NumElements;
        c.Elements(c.NumElements) = {padSymbol(symbol), count};
    }
    return c;
}

Equation makeEquation(std::initializer_list<std::string_view> reactants,
                      std::initializer_list<std::string_view> products)
{
    Equation e;
    for (auto f : reactants) {
        if (e.NumReactants == kMaxChemicals)
            break;
        e.Reactants(++e.NumReactants) = makeChemical(f);
    }
    for (auto f : products) {
        if (e.NumProducts == kMaxChemicals)
            break;
        e.Products(++e.NumProducts) = makeChemical(f);
    }
    return e;
}

Chemical& chemicalAt(Equation& equation, CoefficientSide side, int i)
{
    return side == CoefficientSide::Reactant ? equation.Reactants(i) : equation.Products(i);
}

const Chemical& chemicalAt(const Equation& equation, CoefficientSide side, int i)
{
    return side == CoefficientSide::Reactant ? equation.Reactants(i) : equation.Products(i);
}

std::optional<int> coefficientFromKey(int keyAscii)
{
    // Digit codes are consecutive, so '3' - '0' gives 3.
    if (keyAscii >= '1' && keyAscii <= '9')
        return keyAscii - '0';
    return std::nullopt;
}

} // namespace equations
