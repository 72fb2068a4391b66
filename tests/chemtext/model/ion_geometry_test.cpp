#include <gtest/gtest.h>

#include "chemtext/model/ion_geometry.h"

using namespace chemtext;

namespace {

// Code and connector must be set before lookUpIon, which works out the charge and notches from
// them. The place is written straight into the fields, without the rounding done by placeIonPiece.
IonPiece piece(const std::string& code, int connector, int left, int top, int size)
{
    IonPiece p;
    p.Code = code;
    p.Connector = connector;
    lookUpIon(p);
    p.PieceLeft = left;
    p.PieceTop = top;
    p.PieceSize = size;
    return p;
}

// Half a point per character wide, 1.2 points tall.
TextSize fakeMeasure(const std::string& text, double size)
{
    return {0.5 * size * static_cast<double>(text.size()), 1.2 * size};
}

} // namespace

TEST(IonOutline, SodiumHasOneNotchInTheUpperRightHalf)
{
    // The path starts at the top right corner and runs clockwise through corners and side middles
    // back to its start. With a side of 60, the notch spans the upper half of the right side, 0 to
    // 30, and its tip lies a quarter side, 15, inward at half that height.
    IonOutline o = ionOutlineOf(piece("Na", 1, 0, 0, 60));
    std::vector<PiecePoint> expected = {{60, 0}, {45, 15}, {60, 30}, {60, 60}, {30, 60},
                                        {0, 60}, {0, 30}, {0, 0}, {30, 0}, {60, 0}};
    EXPECT_EQ(o.points, expected);
    ASSERT_EQ(o.vees.size(), 1u);
    EXPECT_EQ(o.vees[0].slot, 1);
}

TEST(IonOutline, OxidePointsStickOutOfTheLeftSide)
{
    IonPiece p = piece("O", 2, 100, 200, 60);
    // A negative depth points outward: a quarter of 60 beyond the left edge at 100 puts the tips
    // at x = 85. Slot 5 is the lower half of the side and slot 6 the upper, hence 245 before 215.
    EXPECT_EQ(veeDepth(p), -15);
    IonOutline o = ionOutlineOf(p);
    ASSERT_EQ(o.vees.size(), 2u);
    EXPECT_EQ(o.vees[0].tip, (PiecePoint{85, 245}));
    EXPECT_EQ(o.vees[1].tip, (PiecePoint{85, 215}));
    EXPECT_EQ(o.points.front(), o.points.back());
}

TEST(IonOutline, CationTipsLieInsideAndAnionTipsOutside)
{
    for (const IonFacts& ion : ionTable()) {
        for (int connector = 1; connector <= 3; ++connector) {
            IonPiece p = piece(ion.code, connector, 10, 20, 113);
            IonOutline o = ionOutlineOf(p);
            EXPECT_EQ(static_cast<int>(o.vees.size()), chargeSize(ion.charge)) << ion.code;
            // Four corners, four side middles and the repeated starting point make nine; each
            // notch or point adds its tip.
            EXPECT_EQ(o.points.size(), 9u + o.vees.size());
            for (const IonVee& v : o.vees) {
                bool inside = v.tip.x > 10 && v.tip.x < 123 && v.tip.y > 20 && v.tip.y < 133;
                EXPECT_EQ(inside, ion.isCation) << ion.code << " slot " << v.slot;
            }
        }
    }
}

TEST(IonOutline, PlacementRoundsAndFillStartsAtTheCentre)
{
    IonPiece p = piece("Na", 0, 0, 0, 0);
    placeIonPiece(p, 408.5, 242.07, 113.0);
    EXPECT_EQ(p.PieceLeft, 408); // halves go to the even neighbour
    EXPECT_EQ(p.PieceTop, 242);
    EXPECT_EQ(p.PieceSize, 113);
    // Half of 113 counts as 56 here, giving 408 + 56 and 242 + 56.
    EXPECT_EQ(ionFillPoint(p), (PiecePoint{464, 298}));
    EXPECT_TRUE(ionOutlineOf(p).vees.empty()); // connector 0: a plain square
}

TEST(IonLabel, FontGrowsUntilTheTextIsHalfThePieceWide)
{
    IonPiece p = piece("Na", 1, 0, 0, 100);
    IonLabelLayout l = layOutIonLabel(p, fakeMeasure);
    EXPECT_EQ(l.fontSize, 35); // "Na+" is 52.5 wide at 35 pt, 45 at 30 pt
    // Centred, but moved left out of the notch on the right (25 deep).
    EXPECT_DOUBLE_EQ(l.symbolX, 75 - 52.5);
    EXPECT_DOUBLE_EQ(l.symbolY, 50 - 42.0 / 2);
    EXPECT_DOUBLE_EQ(l.chargeX, l.symbolX + 35);
    EXPECT_DOUBLE_EQ(l.chargeY, l.symbolY - 21);
    EXPECT_EQ(l.subscriptDrop, 14);
    // Already wide enough at the first size.
    EXPECT_EQ(layOutIonLabel(piece("SO4", 1, 0, 0, 40), fakeMeasure).fontSize, 15);
}

// The neighbour's points fill a cation's notches after the cation is drawn,
// so nothing of its label may stand in a notch on the left or right.
TEST(IonLabel, ACationsLabelKeepsOutOfItsSideNotches)
{
    const char* cations[] = {"Al", "NH4", "Ca", "Cu", "H", "Fe11", "Fe111", "Mg", "Na", "K", "Zn"};
    for (const char* code : cations)
        for (int connector = 1; connector <= 8; ++connector)
            for (int size : {40, 60, 67, 100}) {
                IonPiece p = piece(code, connector, 10, 20, size);
                const IonLabelLayout l = layOutIonLabel(p, fakeMeasure);
                const int d = veeDepth(p);
                const double left = 10 + ((p.hasNotch(5) || p.hasNotch(6)) ? d : 0);
                const double right = 10 + size - ((p.hasNotch(1) || p.hasNotch(2)) ? d : 0);
                const double width = fakeMeasure(p.Symbol + printedCharge(p), l.fontSize).width;
                SCOPED_TRACE(testing::Message() << code << " connector " << connector << " size " << size);
                if (width <= right - left) {
                    EXPECT_GE(l.symbolX, left);
                    EXPECT_LE(l.symbolX + width, right);
                } else {
                    EXPECT_EQ(l.fontSize, IonLabelFirstSize); // as small as it goes
                }
            }
}

TEST(IonLabel, FontStopsGrowingForAnEmptyOrUnmeasurableText)
{
    IonPiece empty;
    empty.PieceSize = 100;
    EXPECT_EQ(layOutIonLabel(empty, fakeMeasure).fontSize, IonLabelFirstSize);

    IonPiece p = piece("Na", 1, 0, 0, 100);
    // This measure gives the same answer at any size, so the text never becomes wide enough and
    // the upper limit has to end the growth.
    auto nothing = [](const std::string&, double) { return TextSize{}; };
    EXPECT_LE(layOutIonLabel(p, nothing).fontSize, IonLabelLargestSize);
    // Narrow but tall text stops once it is as tall as the piece.
    auto tall = [](const std::string&, double size) { return TextSize{1, 2 * size}; };
    EXPECT_EQ(layOutIonLabel(p, tall).fontSize, 50);
}
