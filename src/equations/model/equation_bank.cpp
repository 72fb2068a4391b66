/*
 * Holds the quiz equations as text and builds the one asked for. getEquation checks its three
 * keys, turns them into one index into the flat table, splits both sides into formulas and has
 * makeChemical parse each. Nothing is cached, so each call hands out a fresh record.
 */
#include "equations/model/equation_bank.h"

#include <cmath>
#include <iterator>
#include <vector>

namespace equations {
namespace {

// A side may hold at most four formulas: getEquation does not check the number, and a fifth would
// make OneBased throw.
struct Entry {
    const char* reactants; // formulas joined by " + "
    const char* products;
};

// In level, set and number order. The order of the formulas on each side is
// part of the data: it fixes the coefficient buttons and the atom-table rows.
constexpr Entry kBank[] = {
    // Level 1 (easy)
    {"H2 + Cl2", "HCl"},
    {"CO2 + KOH", "K2CO3 + H2O"},
    {"Na2O + H2O", "NaOH"},
    {"HCl + CaO", "CaCl2 + H2O"},
    {"HCl + Mg", "MgCl2 + H2"},

    {"H2 + I2", "HI"},
    {"MgO + HCl", "MgCl2 + H2O"},
    {"Br2 + H2", "HBr"},
    {"NaOH + CO2", "Na2CO3 + H2O"},
    {"Mg + O2", "MgO"},

    {"H2O + K2O", "KOH"},
    {"Ca + H2O", "Ca(OH)2 + H2"},
    {"P4 + O2", "P4O6"},
    {"F2 + H2", "HF"},
    {"Zn + HNO3", "Zn(NO3)2 + H2"},

    // Level 2 (medium)
    {"Na + Cl2", "NaCl"},
    {"CO + O2", "CO2"},
    {"H2SO4 + KOH", "K2SO4 + H2O"},
    {"HCl + Mg(OH)2", "MgCl2 + H2O"},
    {"C3H8 + O2", "CO2 + H2O"},

    {"NaOH + H2SO4", "Na2SO4 + H2O"},
    {"C4H8 + O2", "CO2 + H2O"},
    {"Cl2 + K", "KCl"},
    {"SO2 + O2", "SO3"},
    {"Ca + O2", "CaO"},

    {"Ca(OH)2 + HCl", "CaCl2 + H2O"},
    {"Na + I2", "NaI"},
    {"NO + O2", "NO2"},
    {"H3PO4 + NaOH", "Na3PO4 + H2O"},
    {"C2H4 + O2", "CO2 + H2O"},

    {"N2 + H2", "NH3"},
    {"AgNO3 + Hg", "Hg(NO3)2 + Ag"},
    {"CH4 + O2", "CO2 + H2O"},
    {"K + Br2", "KBr"},
    {"Zn + AgNO3", "Zn(NO3)2 + Ag"},

    {"Zn + O2", "ZnO"},
    {"C6H12 + O2", "CO2 + H2O"},
    {"HCl + Na2CO3", "CO2 + H2O + NaCl"},
    {"K + I2", "KI"},
    {"KOH + H3PO4", "K3PO4 + H2O"},

    // Level 3 (difficult)
    {"Al + Cl2", "AlCl3"},
    {"Pb(NO3)2", "PbO + NO2 + O2"},
    {"H2S + SO2", "H2O + S"},
    {"C2H6 + O2", "CO2 + H2O"},
    {"Na3PO4 + CaCl2", "Ca3(PO4)2 + NaCl"},

    {"Na + H2O", "NaOH + H2"},
    {"H2S + O2", "H2O + SO2"},
    {"Ca(NO3)2 + Na3PO4", "Ca3(PO4)2 + NaNO3"},
    {"Al + O2", "Al2O3"},
    {"NH3 + O2", "N2 + H2O"},

    {"Fe + O2", "Fe2O3"},
    {"Al + Br2", "AlBr3"},
    {"K + H2O", "KOH + H2"},
    {"ZnCl2 + Na3PO4", "NaCl + Zn3(PO4)2"},
    {"Cu + HNO3", "Cu(NO3)2 + NO2 + H2O"},

    {"Al + I2", "AlI3"},
    {"C3H6 + O2", "CO2 + H2O"},
    {"Na + O2", "Na2O"},
    {"Pb(NO3)2 + Na3PO4", "Pb3(PO4)2 + NaNO3"},
    {"CuSO4 + Al", "Al2(SO4)3 + Cu"},
};

// Stops the build when an entry is added or lost, which would shift the equations after it. The 3,
// 5 and 4 repeat setsInLevel, so the two must change together.
static_assert(std::size(kBank) == (3 + 5 + 4) * kEquationsPerSet);

// The parts are views into the given text, not copies, so that text must outlive them; the string
// literals of kBank do.
std::vector<std::string_view> splitSide(std::string_view side)
{
    std::vector<std::string_view> parts;
    constexpr std::string_view plus = " + ";
    // "CO2 + H2O + NaCl" is cut at 3 and then at 3 again, and the rest, NaCl, is added after the
    // loop. A side without a separator comes back as one part.
    for (std::size_t at; (at = side.find(plus)) != std::string_view::npos;) {
        parts.push_back(side.substr(0, at));
        side.remove_prefix(at + plus.size());
    }
    parts.push_back(side);
    return parts;
}

// The key as a whole number, or 0 when it is not one.
int wholeKey(double key)
{
    // The limit of 100 keeps the cast within int. 2.0 gives 2, while 2.5, infinity and NaN give 0,
    // which the range test in getEquation rejects.
    return (std::isfinite(key) && key == std::floor(key) && std::abs(key) < 100)
        ? static_cast<int>(key) : 0;
}

} // namespace

Equation getEquation(double level, double set, double number)
{
    int l = wholeKey(level), s = wholeKey(set), n = wholeKey(number);
    if (l < 1 || l > kLevels || s < 1 || s > setsInLevel(l) || n < 1 || n > kEquationsPerSet)
        return {};
    int index = 0;
    // Skips the lower levels, then the earlier sets. Level 2, set 3, number 4 gives 15 + 10 + 3 =
    // 28, the entry H3PO4 + NaOH.
    for (int below = 1; below < l; ++below)
        index += setsInLevel(below) * kEquationsPerSet;
    index += (s - 1) * kEquationsPerSet + (n - 1);

    Equation e;
    for (auto f : splitSide(kBank[index].reactants))
        e.Reactants(++e.NumReactants) = makeChemical(f);
    for (auto f : splitSide(kBank[index].products))
        e.Products(++e.NumProducts) = makeChemical(f);
    return e;
}

} // namespace equations
