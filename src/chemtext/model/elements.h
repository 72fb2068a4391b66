// The 118 elements: symbol, name, category and place in the periodic table.
// Plain C++ with no Qt, so quizzes, tool tips and tests all read the same
// facts from one table.
#pragma once

#include <cstdint>
#include <string_view>

namespace elements {

inline constexpr int kFirstZ = 1;
inline constexpr int kLastZ = 118;
inline constexpr int kGroupCount = 18;

// The colour families the table is drawn in.
enum class Category {
    NonMetal,
    Halogen,
    NobleGas,
    AlkaliMetal,
    AlkalineEarthMetal,
    SemiMetal, // metalloids
    BasicMetal,
    TransitionMetal,
    Lanthanide,
    Actinide,
};

struct Element {
    int z;
    std::string_view symbol;
    std::string_view name;
    Category category;
};

// Element z, for z from kFirstZ to kLastZ; anything else is a programming
// error and throws std::out_of_range.
const Element& element(int z);

// The box colour of a category, written 0xBBGGRR as the pages' colours are.
std::uint32_t categoryColour(Category c);

// Where an element stands. Lanthanum to lutetium and actinium to lawrencium
// stand in the two rows below the main table, so group 3 has no element in
// periods 6 and 7; for them group is 0 and row is 8 (lanthanides) or 9
// (actinides), column their place along that row from 0.
struct TablePlace {
    int group;  // 1 to 18, or 0 in the rows below
    int period; // 1 to 7
    int row;    // 1 to 7 in the main table, 8 and 9 below it
    int column; // 0 to 17 in the main table (group - 1), 0 to 14 below it
};
TablePlace placeOf(int z);

// The table as drawn, in twips: each element's box (735 square, on a 720
// grid so neighbours share their edge pixel) and each group number above the
// top box of its column.
inline constexpr double kBoxSize = 735;
inline constexpr double kGroupNumberHeight = 375;
struct Box {
    double left, top, width, height;
};
Box boxOf(int z);
Box groupNumberBoxOf(int group);

} // namespace elements
