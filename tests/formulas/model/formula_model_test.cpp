/*
 * Builds the joined model of each ion pair the quiz allows and checks that its pieces fit
 * together. The formula type gives the list of pieces, each piece is placed in its placeholder
 * square, and its outline gives the tips that are compared. The same checks run at three page
 * shifts, so the fit may not depend on where the page lies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "chemtext/model/ion_geometry.h"
#include "formulas/model/formula_model.h"
#include "formulas/model/formula_quiz_logic.h"
#include "formulas/model/formula_type.h"

using namespace formulas;

namespace {

struct Placed {
    chemtext::IonPiece piece;
    chemtext::IonOutline outline;
};

// The model of a type drawn with the page shifted by (dx, dy) twips.
std::vector<Placed> model(FormulaQuiz& quiz, int ci, int ai, double dx, double dy)
{
    std::vector<Placed> pieces;
    for (const ModelPiece& m : formulaModelPieces(formulaTypeOf(quiz.cationAt(ci), quiz.anionAt(ai)))) {
        // A copy is placed, so the connector set next does not change the quiz's own ion.
        chemtext::IonPiece p = m.isCation ? quiz.cationAt(ci) : quiz.anionAt(ai);
        p.Connector = m.connector;
        SquarePlace place = placeholderPlace(m.placeholder, m.index);
        // An unknown placeholder has side 0, as the last check of the test shows, and would give a
        // piece without size.
        EXPECT_GT(place.side, 0) << m.placeholder << m.index;
        chemtext::placeIonPiece(p, (place.left + dx) / 15, (place.top + dy) / 15, place.side / 15.0);
        chemtext::lookUpIon(p);
        pieces.push_back({p, chemtext::ionOutlineOf(p)});
    }
    return pieces;
}

} // namespace

// In every joined model each cation notch takes an anion point and no point
// is left over; the pieces' charges cancel.
TEST(FormulaModel, EveryNotchMeetsAPoint)
{
    FormulaQuiz quiz;
    quiz.fillIonTables();
    // At 15 twips to the pixel these are no shift, 131 by 161.5 pixels, and 0.5 by 1.5 pixels; the
    // fractions bring rounding into play.
    const double shifts[][2] = {{0, 0}, {1965, 2422.5}, {7.5, 22.5}};
    std::set<int> typesSeen;
    for (int ci = 1; ci <= quiz.CationCount; ++ci) {
        for (int ai = 1; ai <= quiz.AnionCount; ++ai) {
            if (!quizAllowsPair(quiz.cationAt(ci), quiz.anionAt(ai)))
                continue;
            typesSeen.insert(formulaTypeOf(quiz.cationAt(ci), quiz.anionAt(ai)));
            for (auto& shift : shifts) {
                std::vector<Placed> pieces = model(quiz, ci, ai, shift[0], shift[1]);
                std::vector<chemtext::PiecePoint> notches, points;
                int charge = 0;
                for (const Placed& p : pieces) {
                    int size = chemtext::chargeSize(p.piece.Charge);
                    // Cations add and anions subtract, so Al2O3 gives 2 * 3 - 3 * 2 = 0.
                    charge += p.piece.IsCation ? size : -size;
                    for (const chemtext::IonVee& v : p.outline.vees)
                        (p.piece.IsCation ? notches : points).push_back(v.tip);
                }
                SCOPED_TRACE(quiz.cationAt(ci).Code + " " + quiz.anionAt(ai).Code);
                EXPECT_EQ(charge, 0);
                ASSERT_EQ(notches.size(), points.size());
                // Without this an empty model would pass, with charge 0 and equal counts of 0.
                ASSERT_FALSE(notches.empty());
                for (const auto& n : notches) {
                    // Tips meet when they differ by at most 2 on both axes, and exactly one point
                    // may do so.
                    int met = 0;
                    for (const auto& p : points)
                        met += std::abs(n.x - p.x) <= 2 && std::abs(n.y - p.y) <= 2 ? 1 : 0;
                    EXPECT_EQ(met, 1) << "notch at " << n.x << ", " << n.y;
                }
            }
        }
    }
    EXPECT_EQ(typesSeen.size(), 14u);
    EXPECT_TRUE(formulaModelPieces(0).empty());
    EXPECT_EQ(placeholderPlace("shpAnClue").left, 9841);
    EXPECT_EQ(placeholderPlace("shpE", 5).side, 0);
}
