/*
 * Compares the whole equation bank with a hand-written table and then proves facts about each
 * entry. The table supplies the expected formulas, atom rows and balancing digits; getEquation
 * supplies the real equation, which goes through setUpAtomTable, countAtoms and the balance
 * checks. One test tries all digit combinations to show that a single answer is accepted per
 * equation. Others check the stored records, their unused slots and the handling of bad keys.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "equations/model/atom_table.h"
#include "equations/model/balance_check.h"
#include "equations/model/equation_bank.h"

using namespace equations;

namespace {

// One expected entry, found by level, set and number. The row symbols are two characters wide,
// padded with a blank, and are compared exactly.
struct BankCase {
    int level, set, number;
    const char* reactants;
    const char* products;
    std::vector<std::string> rows; // atom-table rows, top first
    std::vector<int> balanced;     // reactants then products; kept here, not in the bank
};

// Entries must stay sorted by level, set and number, because the first test walks the bank and
// this list side by side. Rows follow the first occurrence in the equation: HCl + CaO gives H, Cl,
// Ca, O. The digits can be checked by hand: for C6H12 with 1, 9, 6, 6, oxygen is 9 x 2 = 18 on the
// left and 6 x 2 + 6 = 18 on the right.
const std::vector<BankCase> kCases = {
    {1, 1, 1, "H2 + Cl2", "HCl", {"H ", "Cl"}, {1, 1, 2}},
    {1, 1, 2, "CO2 + KOH", "K2CO3 + H2O", {"C ", "O ", "K ", "H "}, {1, 2, 1, 1}},
    {1, 1, 3, "Na2O + H2O", "NaOH", {"Na", "O ", "H "}, {1, 1, 2}},
    {1, 1, 4, "HCl + CaO", "CaCl2 + H2O", {"H ", "Cl", "Ca", "O "}, {2, 1, 1, 1}},
    {1, 1, 5, "HCl + Mg", "MgCl2 + H2", {"H ", "Cl", "Mg"}, {2, 1, 1, 1}},
    {1, 2, 1, "H2 + I2", "HI", {"H ", "I "}, {1, 1, 2}},
    {1, 2, 2, "MgO + HCl", "MgCl2 + H2O", {"Mg", "O ", "H ", "Cl"}, {1, 2, 1, 1}},
    {1, 2, 3, "Br2 + H2", "HBr", {"Br", "H "}, {1, 1, 2}},
    {1, 2, 4, "NaOH + CO2", "Na2CO3 + H2O", {"Na", "O ", "H ", "C "}, {2, 1, 1, 1}},
    {1, 2, 5, "Mg + O2", "MgO", {"Mg", "O "}, {2, 1, 2}},
    {1, 3, 1, "H2O + K2O", "KOH", {"H ", "O ", "K "}, {1, 1, 2}},
    {1, 3, 2, "Ca + H2O", "Ca(OH)2 + H2", {"Ca", "H ", "O "}, {1, 2, 1, 1}},
    {1, 3, 3, "P4 + O2", "P4O6", {"P ", "O "}, {1, 3, 1}},
    {1, 3, 4, "F2 + H2", "HF", {"F ", "H "}, {1, 1, 2}},
    {1, 3, 5, "Zn + HNO3", "Zn(NO3)2 + H2", {"Zn", "H ", "N ", "O "}, {1, 2, 1, 1}},
    {2, 1, 1, "Na + Cl2", "NaCl", {"Na", "Cl"}, {2, 1, 2}},
    {2, 1, 2, "CO + O2", "CO2", {"C ", "O "}, {2, 1, 2}},
    {2, 1, 3, "H2SO4 + KOH", "K2SO4 + H2O", {"H ", "S ", "O ", "K "}, {1, 2, 1, 2}},
    {2, 1, 4, "HCl + Mg(OH)2", "MgCl2 + H2O", {"H ", "Cl", "Mg", "O "}, {2, 1, 1, 2}},
    {2, 1, 5, "C3H8 + O2", "CO2 + H2O", {"C ", "H ", "O "}, {1, 5, 3, 4}},
    {2, 2, 1, "NaOH + H2SO4", "Na2SO4 + H2O", {"Na", "O ", "H ", "S "}, {2, 1, 1, 2}},
    {2, 2, 2, "C4H8 + O2", "CO2 + H2O", {"C ", "H ", "O "}, {1, 6, 4, 4}},
    {2, 2, 3, "Cl2 + K", "KCl", {"Cl", "K "}, {1, 2, 2}},
    {2, 2, 4, "SO2 + O2", "SO3", {"S ", "O "}, {2, 1, 2}},
    {2, 2, 5, "Ca + O2", "CaO", {"Ca", "O "}, {2, 1, 2}},
    {2, 3, 1, "Ca(OH)2 + HCl", "CaCl2 + H2O", {"Ca", "O ", "H ", "Cl"}, {1, 2, 1, 2}},
    {2, 3, 2, "Na + I2", "NaI", {"Na", "I "}, {2, 1, 2}},
    {2, 3, 3, "NO + O2", "NO2", {"N ", "O "}, {2, 1, 2}},
    {2, 3, 4, "H3PO4 + NaOH", "Na3PO4 + H2O", {"H ", "P ", "O ", "Na"}, {1, 3, 1, 3}},
    {2, 3, 5, "C2H4 + O2", "CO2 + H2O", {"C ", "H ", "O "}, {1, 3, 2, 2}},
    {2, 4, 1, "N2 + H2", "NH3", {"N ", "H "}, {1, 3, 2}},
    {2, 4, 2, "AgNO3 + Hg", "Hg(NO3)2 + Ag", {"Ag", "N ", "O ", "Hg"}, {2, 1, 1, 2}},
    {2, 4, 3, "CH4 + O2", "CO2 + H2O", {"C ", "H ", "O "}, {1, 2, 1, 2}},
    {2, 4, 4, "K + Br2", "KBr", {"K ", "Br"}, {2, 1, 2}},
    {2, 4, 5, "Zn + AgNO3", "Zn(NO3)2 + Ag", {"Zn", "Ag", "N ", "O "}, {1, 2, 1, 2}},
    {2, 5, 1, "Zn + O2", "ZnO", {"Zn", "O "}, {2, 1, 2}},
    {2, 5, 2, "C6H12 + O2", "CO2 + H2O", {"C ", "H ", "O "}, {1, 9, 6, 6}},
    {2, 5, 3, "HCl + Na2CO3", "CO2 + H2O + NaCl", {"H ", "Cl", "Na", "C ", "O "}, {2, 1, 1, 1, 2}},
    {2, 5, 4, "K + I2", "KI", {"K ", "I "}, {2, 1, 2}},
    {2, 5, 5, "KOH + H3PO4", "K3PO4 + H2O", {"K ", "O ", "H ", "P "}, {3, 1, 1, 3}},
    {3, 1, 1, "Al + Cl2", "AlCl3", {"Al", "Cl"}, {2, 3, 2}},
    {3, 1, 2, "Pb(NO3)2", "PbO + NO2 + O2", {"Pb", "N ", "O "}, {2, 2, 4, 1}},
    {3, 1, 3, "H2S + SO2", "H2O + S", {"H ", "S ", "O "}, {2, 1, 2, 3}},
    {3, 1, 4, "C2H6 + O2", "CO2 + H2O", {"C ", "H ", "O "}, {2, 7, 4, 6}},
    {3, 1, 5, "Na3PO4 + CaCl2", "Ca3(PO4)2 + NaCl", {"Na", "P ", "O ", "Ca", "Cl"}, {2, 3, 1, 6}},
    {3, 2, 1, "Na + H2O", "NaOH + H2", {"Na", "H ", "O "}, {2, 2, 2, 1}},
    {3, 2, 2, "H2S + O2", "H2O + SO2", {"H ", "S ", "O "}, {2, 3, 2, 2}},
    {3, 2, 3, "Ca(NO3)2 + Na3PO4", "Ca3(PO4)2 + NaNO3", {"Ca", "N ", "O ", "Na", "P "}, {3, 2, 1, 6}},
    {3, 2, 4, "Al + O2", "Al2O3", {"Al", "O "}, {4, 3, 2}},
    {3, 2, 5, "NH3 + O2", "N2 + H2O", {"N ", "H ", "O "}, {4, 3, 2, 6}},
    {3, 3, 1, "Fe + O2", "Fe2O3", {"Fe", "O "}, {4, 3, 2}},
    {3, 3, 2, "Al + Br2", "AlBr3", {"Al", "Br"}, {2, 3, 2}},
    {3, 3, 3, "K + H2O", "KOH + H2", {"K ", "H ", "O "}, {2, 2, 2, 1}},
    {3, 3, 4, "ZnCl2 + Na3PO4", "NaCl + Zn3(PO4)2", {"Zn", "Cl", "Na", "P ", "O "}, {3, 2, 6, 1}},
    {3, 3, 5, "Cu + HNO3", "Cu(NO3)2 + NO2 + H2O", {"Cu", "H ", "N ", "O "}, {1, 4, 1, 2, 2}},
    {3, 4, 1, "Al + I2", "AlI3", {"Al", "I "}, {2, 3, 2}},
    {3, 4, 2, "C3H6 + O2", "CO2 + H2O", {"C ", "H ", "O "}, {2, 9, 6, 6}},
    {3, 4, 3, "Na + O2", "Na2O", {"Na", "O "}, {4, 1, 2}},
    {3, 4, 4, "Pb(NO3)2 + Na3PO4", "Pb3(PO4)2 + NaNO3", {"Pb", "N ", "O ", "Na", "P "}, {3, 2, 1, 6}},
    {3, 4, 5, "CuSO4 + Al", "Al2(SO4)3 + Cu", {"Cu", "S ", "O ", "Al"}, {3, 2, 1, 3}},
};

// Puts the plus sign before each formula but the first, so a side with one chemical has none and
// the text matches the table's spelling.
std::string side(const OneBased<Chemical, kMaxChemicals>& chems, int n)
{
    std::string s;
    for (int i = 1; i <= n; ++i)
        s += (i > 1 ? " + " : "") + chems(i).Formula;
    return s;
}

// Collects the symbols from the top row down, leaving out the blank rows after NumRows.
std::vector<std::string> rows(const AtomTable& t)
{
    std::vector<std::string> r;
    for (int i = 1; i <= t.NumRows; ++i)
        r.push_back(t.Rows(i).Symbol);
    return r;
}

int chemicals(const Equation& e) { return e.NumReactants + e.NumProducts; }


// Changes the caller's equation in place, which lets the search below reuse one trial equation.
// The list must hold a digit for each chemical, since the index is not checked.
void setCoefficients(Equation& e, const std::vector<int>& c)
{
    for (int i = 1; i <= e.NumReactants; ++i)
        e.Reactants(i).Coefficient = c[i - 1];
    for (int i = 1; i <= e.NumProducts; ++i)
        e.Products(i).Coefficient = c[e.NumReactants + i - 1];
}

// Takes the equation by value, so the caller's coefficients stay as they were. It looks at the
// totals alone: a multiple such as 4, 2, 4 for Mg + O2 passes here too.
bool balances(Equation e, const std::vector<int>& c)
{
    setCoefficients(e, c);
    AtomTable t = setUpAtomTable(e);
    countAtoms(e, t);
    return tableBalanced(t);
}

} // namespace

TEST(EquationBank, HoldsEverySetOfEveryLevel)
{
    // Three, five and four sets of five equations make 15 + 25 + 20 = 60.
    ASSERT_EQ(kCases.size(), 60u);
    size_t k = 0;
    for (int level = 1; level <= kLevels; ++level)
        for (int set = 1; set <= setsInLevel(level); ++set)
            for (int number = 1; number <= kEquationsPerSet; ++number, ++k) {
                // Stops the test before the list is read past its end, should the bank hold more
                // sets than the list.
                ASSERT_LT(k, kCases.size());
                // Folds the key into one number for a single comparison, for example 2.5.3 into
                // 253. Set and number stay below ten, so different keys cannot collide.
                EXPECT_EQ(kCases[k].level * 100 + kCases[k].set * 10 + kCases[k].number,
                          level * 100 + set * 10 + number);
            }
    // Catches the opposite case, a bank with fewer sets than the list, which the check inside the
    // loop would not notice.
    EXPECT_EQ(k, 60u);
}

TEST(EquationBank, FormulasRowsAndTheOneBalancingSet)
{
    for (const BankCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.level << "." << c.set << "." << c.number);
        Equation e = getEquation(c.level, c.set, c.number);
        EXPECT_EQ(side(e.Reactants, e.NumReactants), c.reactants);
        EXPECT_EQ(side(e.Products, e.NumProducts), c.products);
        EXPECT_EQ(rows(setUpAtomTable(e)), c.rows);
        // Must hold before going on, because setCoefficients reads one digit per chemical from
        // lists of this size.
        ASSERT_EQ(static_cast<size_t>(chemicals(e)), c.balanced.size());

        EXPECT_TRUE(balances(e, c.balanced));
        // Stored coefficients start at 1, so an equation that balanced with all ones would be
        // solved before the first key press.
        EXPECT_FALSE(balances(e, std::vector<int>(c.balanced.size(), 1)));

        // Every digit combination that balances and passes the lowest-terms
        // test: exactly the held one.
        std::vector<int> digits(c.balanced.size(), 1);
        int accepted = 0;
        Equation trial = e;
        // One table serves all combinations: the rows depend on the elements, not on the
        // coefficients, and countAtoms starts its totals from zero each time.
        AtomTable t = setUpAtomTable(e);
        for (;;) {
            setCoefficients(trial, digits);
            countAtoms(trial, t);
            // Asks for lowest terms too, otherwise 4, 2, 4 would count beside 2, 1, 2. A fivefold
            // multiple, which the divisor test does not look for, cannot turn up: each held set
            // has a digit of at least 2, and five times that exceeds 9.
            if (checkQuizBalance(t, trial).balanced) {
                ++accepted;
                EXPECT_EQ(digits, c.balanced);
            }
            // Counts up like an odometer whose first digit turns fastest: nines at the front fall
            // back to 1 and the next digit goes up, so 9, 9, 1 becomes 1, 1, 2.
            size_t i = 0;
            while (i < digits.size() && digits[i] == 9)
                digits[i++] = 1;
            // All digits were 9 and have wrapped, so each combination has been tried once. Without
            // this exit the increment below would write past the end.
            if (i == digits.size())
                break;
            ++digits[i];
        }
        EXPECT_EQ(accepted, 1);
    }
}

TEST(EquationBank, KeepsTheRulesOfAStoredEquation)
{
    int oneReactant = 0, threeProducts = 0, largest = 0;
    std::vector<std::string> largestAt;
    for (const BankCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.level << "." << c.set << "." << c.number);
        Equation e = getEquation(c.level, c.set, c.number);
        // The comparison adds 1 when true and 0 when false.
        oneReactant += e.NumReactants == 1;
        threeProducts += e.NumProducts == 3;
        EXPECT_LE(e.NumReactants, 2);
        EXPECT_LE(e.NumProducts, 3);
        // Visits all slots, not just the first n, so leftovers behind the used ones are found. The
        // running maximum is captured by reference and carries on across sides and equations.
        auto check = [&](const OneBased<Chemical, kMaxChemicals>& chems, int n) {
            for (int i = 1; i <= kMaxChemicals; ++i) {
                const Chemical& ch = chems(i);
                if (i > n) {
                    EXPECT_EQ(ch, Chemical{});
                    continue;
                }
                EXPECT_EQ(ch.Coefficient, 1);
                EXPECT_GE(ch.NumElements, 1);
                EXPECT_LE(ch.NumElements, 3);
                for (int j = 1; j <= kMaxElements; ++j) {
                    const ElementCount& el = ch.Elements(j);
                    if (j > ch.NumElements) {
                        EXPECT_EQ(el, ElementCount{});
                        continue;
                    }
                    // A failure here leaves only the lambda, but that is enough to protect the two
                    // character reads that follow.
                    ASSERT_EQ(el.Symbol.size(), 2u);
                    // The cast is needed because the character functions are undefined for
                    // negative values, which a plain char may hold.
                    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(el.Symbol[0])));
                    EXPECT_TRUE(el.Symbol[1] == ' ' || std::islower(static_cast<unsigned char>(el.Symbol[1])));
                    // A new maximum empties the list, and the next test then records it; an equal
                    // count is just appended. The list therefore ends up holding all ties in bank
                    // order.
                    if (el.Count > largest) {
                        largest = el.Count;
                        largestAt.clear();
                    }
                    if (el.Count == largest)
                        largestAt.push_back(ch.Formula + " " + el.Symbol);
                }
            }
        };
        check(e.Reactants, e.NumReactants);
        check(e.Products, e.NumProducts);
        AtomTable t = setUpAtomTable(e);
        EXPECT_LE(t.NumRows, kShownRows);
        EXPECT_FALSE(t.Incomplete);
    }
    // The single one is Pb(NO3)2 at 3.1.2.
    EXPECT_EQ(oneReactant, 1);
    EXPECT_EQ(threeProducts, 3); // 2.5.3, 3.1.2 and 3.3.5
    EXPECT_EQ(largest, 12);
    EXPECT_EQ(largestAt, (std::vector<std::string>{"C6H12 H ", "Al2(SO4)3 O "}));
}

TEST(EquationBank, FillsTheRecordsElementByElement)
{
    Equation mg = getEquation(1, 2, 5);
    // The comparison covers entire records, so unused chemical and element slots must match their
    // defaults as well.
    Equation expected;
    expected.NumReactants = 2;
    expected.Reactants(1) = {"Mg", 1, 1, {}};
    expected.Reactants(1).Elements(1) = {"Mg", 1};
    expected.Reactants(2) = {"O2", 1, 1, {}};
    expected.Reactants(2).Elements(1) = {"O ", 2};
    expected.NumProducts = 1;
    expected.Products(1) = {"MgO", 1, 2, {}};
    expected.Products(1).Elements(1) = {"Mg", 1};
    expected.Products(1).Elements(2) = {"O ", 1};
    EXPECT_EQ(mg, expected);

    // The bracket factor reaches both elements inside: (NO3)2 gives 2 nitrogen and 3 x 2 = 6
    // oxygen.
    Chemical pb = getEquation(3, 1, 2).Reactants(1);
    EXPECT_EQ(pb.NumElements, 3);
    EXPECT_EQ(pb.Elements(1), (ElementCount{"Pb", 1}));
    EXPECT_EQ(pb.Elements(2), (ElementCount{"N ", 2}));
    EXPECT_EQ(pb.Elements(3), (ElementCount{"O ", 6}));

    Chemical al = getEquation(3, 4, 5).Products(1);
    EXPECT_EQ(al.Elements(1), (ElementCount{"Al", 2}));
    EXPECT_EQ(al.Elements(2), (ElementCount{"S ", 3}));
    EXPECT_EQ(al.Elements(3), (ElementCount{"O ", 12}));

    EXPECT_EQ(getEquation(1, 1, 1).Reactants(1).Elements(1).Symbol, "H ");
}

TEST(EquationBank, KeysOutOfRangeOrNotWholeGiveAnEmptyEquation)
{
    // The limit on sets depends on the level: set 4 is refused in level 1 and set 5 in level 3,
    // while level 2 has a set 5 but no set 6. The keys are doubles so that fractions, NaN and a
    // value far beyond the range of int can be passed.
    const double keys[][3] = {
        {0, 1, 1}, {4, 1, 1}, {1, 4, 1}, {3, 5, 1}, {2, 1, 6}, {2, 6, 1}, {1, 1, 0},
        {-1, 1, 1}, {1, 2.5, 1}, {1.5, 1, 1}, {1, 1, 1.01}, {1e300, 1, 1}, {std::nan(""), 1, 1},
    };
    for (auto& k : keys)
        EXPECT_EQ(getEquation(k[0], k[1], k[2]), Equation{}) << k[0] << " " << k[1] << " " << k[2];
    // Whole numbers passed as doubles must find the same entry as integers.
    EXPECT_EQ(getEquation(1.0, 2.0, 5.0), getEquation(1, 2, 5));
    EXPECT_EQ(getEquation(2, 5, 5).Products(1).Formula, "K3PO4");
}
