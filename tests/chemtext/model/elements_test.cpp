// The element table against the facts as taught: every symbol, name and
// category, and where each element stands in the periodic table.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "chemtext/model/elements.h"

using namespace elements;

namespace {

// Written out independently of the table: atomic number, symbol, name.
const char* const kExpected =
    "1 H Hydrogen, 2 He Helium, 3 Li Lithium, 4 Be Beryllium, 5 B Boron, 6 C Carbon, 7 N Nitrogen, 8 O Oxygen, "
    "9 F Fluorine, 10 Ne Neon, 11 Na Sodium, 12 Mg Magnesium, 13 Al Aluminium, 14 Si Silicon, 15 P Phosphorus, "
    "16 S Sulfur, 17 Cl Chlorine, 18 Ar Argon, 19 K Potassium, 20 Ca Calcium, 21 Sc Scandium, 22 Ti Titanium, "
    "23 V Vanadium, 24 Cr Chromium, 25 Mn Manganese, 26 Fe Iron, 27 Co Cobalt, 28 Ni Nickel, 29 Cu Copper, "
    "30 Zn Zinc, 31 Ga Gallium, 32 Ge Germanium, 33 As Arsenic, 34 Se Selenium, 35 Br Bromine, 36 Kr Krypton, "
    "37 Rb Rubidium, 38 Sr Strontium, 39 Y Yttrium, 40 Zr Zirconium, 41 Nb Niobium, 42 Mo Molybdenum, "
    "43 Tc Technetium, 44 Ru Ruthenium, 45 Rh Rhodium, 46 Pd Palladium, 47 Ag Silver, 48 Cd Cadmium, "
    "49 In Indium, 50 Sn Tin, 51 Sb Antimony, 52 Te Tellurium, 53 I Iodine, 54 Xe Xenon, 55 Cs Cesium, "
    "56 Ba Barium, 57 La Lanthanum, 58 Ce Cerium, 59 Pr Praseodymium, 60 Nd Neodymium, 61 Pm Promethium, "
    "62 Sm Samarium, 63 Eu Europium, 64 Gd Gadolinium, 65 Tb Terbium, 66 Dy Dysprosium, 67 Ho Holmium, "
    "68 Er Erbium, 69 Tm Thulium, 70 Yb Ytterbium, 71 Lu Lutetium, 72 Hf Hafnium, 73 Ta Tantalum, "
    "74 W Tungsten, 75 Re Rhenium, 76 Os Osmium, 77 Ir Iridium, 78 Pt Platinum, 79 Au Gold, 80 Hg Mercury, "
    "81 Tl Thallium, 82 Pb Lead, 83 Bi Bismuth, 84 Po Polonium, 85 At Astatine, 86 Rn Radon, 87 Fr Francium, "
    "88 Ra Radium, 89 Ac Actinium, 90 Th Thorium, 91 Pa Protactinium, 92 U Uranium, 93 Np Neptunium, "
    "94 Pu Plutonium, 95 Am Americium, 96 Cm Curium, 97 Bk Berkelium, 98 Cf Californium, 99 Es Einsteinium, "
    "100 Fm Fermium, 101 Md Mendelevium, 102 No Nobelium, 103 Lr Lawrencium, 104 Rf Rutherfordium, "
    "105 Db Dubnium, 106 Sg Seaborgium, 107 Bh Bohrium, 108 Hs Hassium, 109 Mt Meitnerium, "
    "110 Ds Darmstadtium, 111 Rg Roentgenium, 112 Cn Copernicium, 113 Nh Nihonium, 114 Fl Flerovium, "
    "115 Mc Moscovium, 116 Lv Livermorium, 117 Ts Tennessine, 118 Og Oganesson";

// Cuts the list at its commas, then lets stream extraction skip the blank after each comma and
// split number, symbol and name. This relies on names of a single word. A repeated number would
// overwrite its earlier entry and leave the map short, which the size check in the test below
// catches.
std::map<int, std::pair<std::string, std::string>> expectedElements()
{
    std::map<int, std::pair<std::string, std::string>> out;
    std::istringstream in(kExpected);
    std::string entry;
    while (std::getline(in, entry, ',')) {
        std::istringstream e(entry);
        int z;
        std::string symbol, name;
        e >> z >> symbol >> name;
        out[z] = {symbol, name};
    }
    return out;
}

// Both ends are included, so range(57, 71) gives 15 numbers.
std::vector<int> range(int from, int to)
{
    std::vector<int> v;
    for (int z = from; z <= to; ++z)
        v.push_back(z);
    return v;
}

// Joins the lists in the order given and keeps duplicates, so a number listed twice still reaches
// the check that looks for it.
std::vector<int> join(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> v;
    for (const auto& p : parts)
        v.insert(v.end(), p.begin(), p.end());
    return v;
}

} // namespace

TEST(Elements, EverySymbolAndNameIsRight)
{
    const auto expected = expectedElements();
    // Must stop the test here: with a short list the loop below would pass while checking fewer
    // elements.
    ASSERT_EQ(expected.size(), 118u);
    for (const auto& [z, sn] : expected) {
        const Element& e = element(z);
        EXPECT_EQ(e.z, z);
        EXPECT_EQ(e.symbol, sn.first) << z;
        EXPECT_EQ(e.name, sn.second) << z;
    }
    // Valid numbers run from 1 to 118; the neighbours on both sides must throw rather than give
    // some other element.
    EXPECT_THROW(element(0), std::out_of_range);
    EXPECT_THROW(element(119), std::out_of_range);
}

TEST(Elements, EveryElementHasItsCategoryAndColour)
{
    // Colours hold blue in the high byte and red in the low one, so 0xFF0000 for the halogens is
    // blue and 0x0000FF for the alkaline earth metals is red.
    struct Row { Category category; std::uint32_t colour; std::vector<int> zs; };
    const Row rows[] = {
        {Category::NonMetal, 0x00C000, {1, 6, 7, 8, 15, 16, 34}},
        {Category::Halogen, 0xFF0000, {9, 17, 35, 53, 85, 117}},
        {Category::NobleGas, 0xC000C0, {2, 10, 18, 36, 54, 86, 118}},
        {Category::AlkaliMetal, 0x8080FF, {3, 11, 19, 37, 55, 87}},
        {Category::AlkalineEarthMetal, 0x0000FF, {4, 12, 20, 38, 56, 88}},
        {Category::SemiMetal, 0x00FF00, {5, 14, 32, 33, 51, 52, 84}},
        {Category::BasicMetal, 0x00FFFF, {13, 31, 49, 50, 81, 82, 83, 113, 114, 115, 116}},
        {Category::TransitionMetal, 0x0080FF, join({range(21, 30), range(39, 48), range(72, 80), range(104, 112)})},
        {Category::Lanthanide, 0x0040C0, range(57, 71)},
        {Category::Actinide, 0x000080, range(89, 103)},
    };
    // Collects the numbers over all rows. Insertion fails for a number already seen, and a final
    // size of 118 shows that the rows together leave no element out.
    std::set<int> seen;
    for (const Row& r : rows) {
        EXPECT_EQ(categoryColour(r.category), r.colour);
        for (int z : r.zs) {
            EXPECT_EQ(element(z).category, r.category) << z;
            EXPECT_TRUE(seen.insert(z).second) << z << " listed twice";
        }
    }
    EXPECT_EQ(seen.size(), 118u);
}

TEST(Elements, BoxesStandOnTheGridAndNeverShareAPlace)
{
    // Columns and rows both step by 720 twips from a first box at 1148, 1680. Boron in group 13,
    // period 2 therefore stands at 1148 + 720 * 12 = 9788 and 1680 + 720 = 2400. Lanthanides and
    // actinides have group 0 but keep their period, and stand in two separate rows that start at
    // 2708.
    struct Case { int z; int group, period; double left, top; };
    const Case cases[] = {
        {1, 1, 1, 1148, 1680},         {2, 18, 1, 1148 + 720 * 17, 1680},  {5, 13, 2, 1148 + 720 * 12, 2400},
        {11, 1, 3, 1148, 3120},        {21, 3, 4, 1148 + 1440, 3840},      {30, 12, 4, 1148 + 720 * 11, 3840},
        {56, 2, 6, 1148 + 720, 5280},  {72, 4, 6, 1148 + 720 * 3, 5280},   {86, 18, 6, 1148 + 720 * 17, 5280},
        {104, 4, 7, 1148 + 2160, 6000}, {118, 18, 7, 1148 + 720 * 17, 6000}, {57, 0, 6, 2708, 7560},
        {71, 0, 6, 2708 + 720 * 14, 7560}, {89, 0, 7, 2708, 8280},          {103, 0, 7, 2708 + 720 * 14, 8280},
    };
    for (const Case& c : cases) {
        const TablePlace p = placeOf(c.z);
        EXPECT_EQ(p.group, c.group) << c.z;
        EXPECT_EQ(p.period, c.period) << c.z;
        const Box b = boxOf(c.z);
        EXPECT_EQ(b.left, c.left) << c.z;
        EXPECT_EQ(b.top, c.top) << c.z;
        // A box is 15 twips larger than the step of the grid, so neighbours overlap by that much.
        // This is why the check below compares corners and not whole rectangles.
        EXPECT_EQ(b.width, 735);
        EXPECT_EQ(b.height, 735);
    }
    std::set<std::pair<double, double>> places;
    for (int z = 1; z <= 118; ++z)
        EXPECT_TRUE(places.insert({boxOf(z).left, boxOf(z).top}).second) << z;
    // Group 3 is empty in periods 6 and 7: lanthanum and actinium stand below.
    EXPECT_FALSE(places.count({1148 + 1440, 5280}));
    // This corner, 2588 and 6000, is where group 3 would meet period 7. A box here would mean that
    // actinium or a neighbour had slipped into the main grid.
    EXPECT_FALSE(places.count({1148 + 1440, 6000}));
}

TEST(Elements, GroupNumbersStandJustAboveTheTopBoxOfTheirColumn)
{
    // Finds the highest box of the column by search, so the expected place follows from boxOf and
    // not from a second list. Elements with group 0 match no column and cannot disturb the
    // minimum.
    for (int g = 1; g <= 18; ++g) {
        // Larger than any top in the table, so the first box found in the column replaces it.
        double top = 1e9;
        for (int z = 1; z <= 118; ++z)
            if (placeOf(z).group == g)
                top = std::min(top, boxOf(z).top);
        const Box n = groupNumberBoxOf(g);
        EXPECT_EQ(n.left, 1148 + 720 * (g - 1)) << g;
        // The foot of the number touches the top of the column's first box. Group 1 starts at
        // 1680, which puts its number at 1305; group 3 starts with scandium at 3840, which puts
        // its number at 3465.
        EXPECT_EQ(n.top + n.height, top) << g;
        EXPECT_EQ(n.height, 375);
    }
    // A group past 18 is refused with an exception, as atomic numbers out of range are.
    EXPECT_THROW(groupNumberBoxOf(19), std::out_of_range);
}
