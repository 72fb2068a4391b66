/*
 * Holds two fixed tables for drawing a formula as jigsaw pieces. formulaModelPieces maps a formula
 * type to its pieces and their placeholders, and placeholderPlace turns such a placeholder name
 * and index into a square, so the names and indices in both tables must agree.
 */
#include "formulas/model/formula_model.h"

namespace formulas {

std::vector<ModelPiece> formulaModelPieces(int formulaType)
{
    const bool cat = true, an = false;
    switch (formulaType) {
    case 1: return {{cat, 2, "shpA", 0}, {an, 5, "shpA", 1}};
    case 2: return {{cat, 1, "shpA", 0}, {an, 2, "shpA", 1}};
    case 3: case 4:
        // Paired types share a picture, since brackets change the writing but not the number of
        // ions.
        return {{cat, 2, "shpB", 0}, {cat, 1, "shpB", 1}, {an, 2, "shpB", 2}};
    case 5: case 6:
        // The single ion sits where it borders the other three: square 2 here, square 1 for types
        // 9 and 10.
        return {{cat, 3, "shpC", 0}, {cat, 2, "shpC", 1}, {cat, 1, "shpC", 3}, {an, 3, "shpC", 2}};
    case 7: case 8:
        return {{cat, 1, "shpD", 0}, {an, 5, "shpD", 1}, {an, 6, "shpD", 2}};
    case 9: case 10:
        return {{cat, 2, "shpC", 1}, {an, 5, "shpC", 0}, {an, 6, "shpC", 2}, {an, 7, "shpC", 3}};
    case 11: case 12:
        // The two ions of one kind take the middle squares 0 and 1, with the three others to the
        // left, to the right and below.
        return {{cat, 1, "shpE", 0}, {cat, 2, "shpE", 1}, {an, 1, "shpE", 2}, {an, 2, "shpE", 3},
                {an, 3, "shpE", 4}};
    case 13: case 14:
        return {{an, 1, "shpE", 0}, {an, 2, "shpE", 1}, {cat, 1, "shpE", 2}, {cat, 2, "shpE", 3},
                {cat, 3, "shpE", 4}};
    default: return {};
    }
}

SquarePlace placeholderPlace(const std::string& name, int index)
{
    struct Row {
        const char* name;
        int index;
        SquarePlace place;
    };
    static const Row rows[] = {
        {"shpA", 0, {6121, 3630, 1695}}, {"shpA", 1, {7801, 3630, 1695}},
        {"shpB", 0, {6308, 3000, 1500}}, {"shpB", 1, {6308, 4500, 1500}},
        {"shpB", 2, {7808, 3750, 1500}},
        {"shpC", 0, {7808, 3030, 1200}}, {"shpC", 1, {6608, 3630, 1200}},
        {"shpC", 2, {7808, 4230, 1200}}, {"shpC", 3, {6608, 4830, 1200}},
        {"shpD", 0, {6308, 3780, 1500}}, {"shpD", 1, {7808, 3030, 1500}},
        {"shpD", 2, {7808, 4530, 1500}},
        {"shpE", 0, {6308, 3120, 1500}}, {"shpE", 1, {7808, 3120, 1500}},
        {"shpE", 2, {4808, 3120, 1500}}, {"shpE", 3, {9308, 3120, 1500}},
        {"shpE", 4, {7058, 4620, 1500}},
        {"shpCatClue", 0, {4081, 3630, 1695}}, {"shpAnClue", 0, {9841, 3630, 1695}},
    };
    for (const Row& row : rows)
        if (name == row.name && index == row.index)
            return row.place;
    // A miss gives a square of side 0 at the origin, which callers can test for.
    return {};
}

} // namespace formulas
