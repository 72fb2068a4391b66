/*
 * Answers questions about the elements from one constant table, and works out where each stands
 * and is drawn. Only symbol, name and category are stored; placeOf derives group and period from
 * the last atomic number of each period, and boxOf turns that place into twips. groupNumberBoxOf
 * uses the same grid, so the numbers stay above their columns when the table's origin moves. A bad
 * atomic number throws in element, which placeOf calls first, so boxOf is covered as well.
 */
#include "chemtext/model/elements.h"
#include "shell/model/colours.h"

#include <array>
#include <stdexcept>

namespace elements {

namespace {

using C = Category;

// Element z is found at index z - 1, so the rows must stay in order without gaps; nothing compares
// the z field with the position. A missing row would still compile and leave an empty element at
// the end. The string views point at literals and so stay valid for the whole run.
constexpr std::array<Element, kLastZ> kTable{{
    {1, "H", "Hydrogen", C::NonMetal},
    {2, "He", "Helium", C::NobleGas},
    {3, "Li", "Lithium", C::AlkaliMetal},
    {4, "Be", "Beryllium", C::AlkalineEarthMetal},
    {5, "B", "Boron", C::SemiMetal},
    {6, "C", "Carbon", C::NonMetal},
    {7, "N", "Nitrogen", C::NonMetal},
    {8, "O", "Oxygen", C::NonMetal},
    {9, "F", "Fluorine", C::Halogen},
    {10, "Ne", "Neon", C::NobleGas},
    {11, "Na", "Sodium", C::AlkaliMetal},
    {12, "Mg", "Magnesium", C::AlkalineEarthMetal},
    {13, "Al", "Aluminium", C::BasicMetal},
    {14, "Si", "Silicon", C::SemiMetal},
    {15, "P", "Phosphorus", C::NonMetal},
    {16, "S", "Sulfur", C::NonMetal},
    {17, "Cl", "Chlorine", C::Halogen},
    {18, "Ar", "Argon", C::NobleGas},
    {19, "K", "Potassium", C::AlkaliMetal},
    {20, "Ca", "Calcium", C::AlkalineEarthMetal},
    {21, "Sc", "Scandium", C::TransitionMetal},
    {22, "Ti", "Titanium", C::TransitionMetal},
    {23, "V", "Vanadium", C::TransitionMetal},
    {24, "Cr", "Chromium", C::TransitionMetal},
    {25, "Mn", "Manganese", C::TransitionMetal},
    {26, "Fe", "Iron", C::TransitionMetal},
    {27, "Co", "Cobalt", C::TransitionMetal},
    {28, "Ni", "Nickel", C::TransitionMetal},
    {29, "Cu", "Copper", C::TransitionMetal},
    {30, "Zn", "Zinc", C::TransitionMetal},
    {31, "Ga", "Gallium", C::BasicMetal},
    {32, "Ge", "Germanium", C::SemiMetal},
    {33, "As", "Arsenic", C::SemiMetal},
    {34, "Se", "Selenium", C::NonMetal},
    {35, "Br", "Bromine", C::Halogen},
    {36, "Kr", "Krypton", C::NobleGas},
    {37, "Rb", "Rubidium", C::AlkaliMetal},
    {38, "Sr", "Strontium", C::AlkalineEarthMetal},
    {39, "Y", "Yttrium", C::TransitionMetal},
    {40, "Zr", "Zirconium", C::TransitionMetal},
    {41, "Nb", "Niobium", C::TransitionMetal},
    {42, "Mo", "Molybdenum", C::TransitionMetal},
    {43, "Tc", "Technetium", C::TransitionMetal},
    {44, "Ru", "Ruthenium", C::TransitionMetal},
    {45, "Rh", "Rhodium", C::TransitionMetal},
    {46, "Pd", "Palladium", C::TransitionMetal},
    {47, "Ag", "Silver", C::TransitionMetal},
    {48, "Cd", "Cadmium", C::TransitionMetal},
    {49, "In", "Indium", C::BasicMetal},
    {50, "Sn", "Tin", C::BasicMetal},
    {51, "Sb", "Antimony", C::SemiMetal},
    {52, "Te", "Tellurium", C::SemiMetal},
    {53, "I", "Iodine", C::Halogen},
    {54, "Xe", "Xenon", C::NobleGas},
    {55, "Cs", "Cesium", C::AlkaliMetal},
    {56, "Ba", "Barium", C::AlkalineEarthMetal},
    {57, "La", "Lanthanum", C::Lanthanide},
    {58, "Ce", "Cerium", C::Lanthanide},
    {59, "Pr", "Praseodymium", C::Lanthanide},
    {60, "Nd", "Neodymium", C::Lanthanide},
    {61, "Pm", "Promethium", C::Lanthanide},
    {62, "Sm", "Samarium", C::Lanthanide},
    {63, "Eu", "Europium", C::Lanthanide},
    {64, "Gd", "Gadolinium", C::Lanthanide},
    {65, "Tb", "Terbium", C::Lanthanide},
    {66, "Dy", "Dysprosium", C::Lanthanide},
    {67, "Ho", "Holmium", C::Lanthanide},
    {68, "Er", "Erbium", C::Lanthanide},
    {69, "Tm", "Thulium", C::Lanthanide},
    {70, "Yb", "Ytterbium", C::Lanthanide},
    {71, "Lu", "Lutetium", C::Lanthanide},
    {72, "Hf", "Hafnium", C::TransitionMetal},
    {73, "Ta", "Tantalum", C::TransitionMetal},
    {74, "W", "Tungsten", C::TransitionMetal},
    {75, "Re", "Rhenium", C::TransitionMetal},
    {76, "Os", "Osmium", C::TransitionMetal},
    {77, "Ir", "Iridium", C::TransitionMetal},
    {78, "Pt", "Platinum", C::TransitionMetal},
    {79, "Au", "Gold", C::TransitionMetal},
    {80, "Hg", "Mercury", C::TransitionMetal},
    {81, "Tl", "Thallium", C::BasicMetal},
    {82, "Pb", "Lead", C::BasicMetal},
    {83, "Bi", "Bismuth", C::BasicMetal},
    {84, "Po", "Polonium", C::SemiMetal},
    {85, "At", "Astatine", C::Halogen},
    {86, "Rn", "Radon", C::NobleGas},
    {87, "Fr", "Francium", C::AlkaliMetal},
    {88, "Ra", "Radium", C::AlkalineEarthMetal},
    {89, "Ac", "Actinium", C::Actinide},
    {90, "Th", "Thorium", C::Actinide},
    {91, "Pa", "Protactinium", C::Actinide},
    {92, "U", "Uranium", C::Actinide},
    {93, "Np", "Neptunium", C::Actinide},
    {94, "Pu", "Plutonium", C::Actinide},
    {95, "Am", "Americium", C::Actinide},
    {96, "Cm", "Curium", C::Actinide},
    {97, "Bk", "Berkelium", C::Actinide},
    {98, "Cf", "Californium", C::Actinide},
    {99, "Es", "Einsteinium", C::Actinide},
    {100, "Fm", "Fermium", C::Actinide},
    {101, "Md", "Mendelevium", C::Actinide},
    {102, "No", "Nobelium", C::Actinide},
    {103, "Lr", "Lawrencium", C::Actinide},
    {104, "Rf", "Rutherfordium", C::TransitionMetal},
    {105, "Db", "Dubnium", C::TransitionMetal},
    {106, "Sg", "Seaborgium", C::TransitionMetal},
    {107, "Bh", "Bohrium", C::TransitionMetal},
    {108, "Hs", "Hassium", C::TransitionMetal},
    {109, "Mt", "Meitnerium", C::TransitionMetal},
    {110, "Ds", "Darmstadtium", C::TransitionMetal},
    {111, "Rg", "Roentgenium", C::TransitionMetal},
    {112, "Cn", "Copernicium", C::TransitionMetal},
    {113, "Nh", "Nihonium", C::BasicMetal},
    {114, "Fl", "Flerovium", C::BasicMetal},
    {115, "Mc", "Moscovium", C::BasicMetal},
    {116, "Lv", "Livermorium", C::BasicMetal},
    {117, "Ts", "Tennessine", C::Halogen},
    {118, "Og", "Oganesson", C::NobleGas},
}};

// The last atomic number of each period.
constexpr std::array<int, 7> kPeriodEnds{2, 10, 18, 36, 54, 86, 118};

// The main table's grid and the two rows below it, as drawn.
constexpr double kGrid = 720;
constexpr double kTableLeft = 1148;
constexpr double kTableTop = 1680;
// Group 3 starts at 1148 + 2 * 720 = 2588, so the lower rows begin 120 twips to the right of it
// and do not line up with the columns above.
constexpr double kLowerRowsLeft = 2708;
// Period 7 ends at 1680 + 6 * 720 + 735 = 6735, which leaves a gap of 825 twips above this row.
constexpr double kLanthanideTop = 7560;
// One grid step below the lanthanides, so these two rows share their edge as neighbours in the
// main table do.
constexpr double kActinideTop = 8280;

} // namespace

const Element& element(int z)
{
    // Checked before the cast below, where z = 0 would turn into a huge unsigned index.
    if (z < kFirstZ || z > kLastZ)
        throw std::out_of_range("no element with atomic number " + std::to_string(z));
    return kTable[std::size_t(z - 1)];
}

std::uint32_t categoryColour(Category c)
{
    switch (c) {
    case C::NonMetal: return palette::DarkGreen;
    case C::Halogen: return palette::Blue;
    case C::NobleGas: return palette::DarkMagenta;
    case C::AlkaliMetal: return palette::LightRed;
    case C::AlkalineEarthMetal: return palette::Red;
    case C::SemiMetal: return palette::Green;
    case C::BasicMetal: return palette::Yellow;
    case C::TransitionMetal: return palette::Orange;
    // Blue comes first in these values: 0x0040C0 has red C0 and green 40, and 0x000080 is a dark
    // red, not a navy blue.
    case C::Lanthanide: return 0x0040C0;
    case C::Actinide: return 0x000080;
    }
    // Reached only by a value outside the enumeration. With no default case above, compilers can
    // warn when a new category is not handled.
    return 0;
}

TablePlace placeOf(int z)
{
    // Without this check a z above 118 would run the loop below past the end of kPeriodEnds.
    element(z); // range check
    int period = 1;
    while (z > kPeriodEnds[std::size_t(period - 1)])
        ++period;
    // These two ranges must leave before the group is worked out: lanthanum would otherwise get 18
    // - (86 - 57) = -11.
    if (z >= 57 && z <= 71)
        return {0, 6, 8, z - 57};
    if (z >= 89 && z <= 103)
        return {0, 7, 9, z - 89};
    // Period 1 has no earlier period end to count from, hence its own case.
    const int periodStart = period == 1 ? 1 : kPeriodEnds[std::size_t(period - 2)] + 1;
    const int k = z - periodStart; // place along the period, from 0
    const int fromEnd = kPeriodEnds[std::size_t(period - 1)] - z;
    // Counting from the end skips the gap in the short periods: boron (5) is 5 before neon, so
    // group 13. It also holds after the lanthanides: hafnium (72) is 14 before radon, so group 4.
    // Helium is second in its period but is kept out of the s block, and gets 18.
    int group;
    if (k < 2 && !(period == 1 && z == 2))
        group = k + 1;      // s block
    else
        group = 18 - fromEnd; // counted back from the noble gas
    return {group, period, period, group - 1};
}

Box boxOf(int z)
{
    const TablePlace p = placeOf(z);
    // The lower rows are told apart by row and placed by column, because their group is 0 and the
    // main formula would put them one step left of the table.
    if (p.row == 8)
        return {kLowerRowsLeft + kGrid * p.column, kLanthanideTop, kBoxSize, kBoxSize};
    if (p.row == 9)
        return {kLowerRowsLeft + kGrid * p.column, kActinideTop, kBoxSize, kBoxSize};
    // Iron (26) is in group 8, period 4: left 1148 + 7 * 720 = 6188, top 1680 + 3 * 720 = 3840.
    return {kTableLeft + kGrid * (p.group - 1), kTableTop + kGrid * (p.period - 1), kBoxSize, kBoxSize};
}

// The number sits directly on the topmost box of its column, so its height depends on the period
// in which the column starts: 1 for groups 1 and 18, 2 for groups 2 and 13 to 17, 4 for groups 3
// to 12.
Box groupNumberBoxOf(int group)
{
    if (group < 1 || group > kGroupCount)
        throw std::out_of_range("no group " + std::to_string(group));
    // The period of the column's top box.
    const int topPeriod = group == 1 || group == 18 ? 1 : group == 2 || group >= 13 ? 2 : 4;
    // For group 13 the top is 1680 + 720 - 375 = 2025, and the number ends at 2400, where boron's
    // box begins.
    return {kTableLeft + kGrid * (group - 1), kTableTop + kGrid * (topPeriod - 1) - kGroupNumberHeight, kBoxSize,
            kGroupNumberHeight};
}

} // namespace elements
