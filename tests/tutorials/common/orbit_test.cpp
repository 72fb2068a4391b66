// The orbit arithmetic as tables of angles and places, and the page side:
// electron pictures centred on their circles from a direct call and a tick.
#include <cmath>

#include "support/page_test.h"
#include "tutorials/common/orbit.h"
#include "tutorials/common/model/orbit_logic.h"

using namespace forms;

namespace {

// Gives a state with the test's angle. The angle goes in after setUp because setUp resets it to 0.
// The rotate calls take centre and radii as arguments, so the values stored here don't decide the
// expected places.
orbit::State fresh(double angle = 0)
{
    orbit::State s;
    orbit::setUp(s, 7000, 6030, 1912.5, 0);
    s.gAngle = angle;
    return s;
}

} // namespace

TEST(OrbitLogic, SetUpStoresTheCentreRoundedHalfToEvenAndStartsAtAngleZero)
{
    // Both halves go to the even neighbour, 6030.5 down to 6030 and 6031.5 up to 6032, while
    // 4409.6 simply goes to the nearest whole number.
    const struct { double y; int stored; } cases[] = {{6030, 6030}, {6030.5, 6030}, {6031.5, 6032}, {4409.6, 4410}};
    for (const auto& c : cases) {
        orbit::State s;
        // Start from values that setUp has to overwrite, so the checks for 0 and 0.05 can't pass
        // on defaults.
        s.gAngle = 3;
        s.gAngleStep = 1;
        orbit::setUp(s, 4740.5, c.y, 705, 1410);
        EXPECT_EQ(s.gCenterY, c.stored) << c.y;
        // Across, the half twip survives; only the y centre is rounded.
        EXPECT_EQ(s.gCenterX, 4740.5f);
        EXPECT_EQ(s.gRadius, 705.f);
        EXPECT_EQ(s.gLRadius, 1410.f);
        EXPECT_EQ(s.gAngle, 0);
        EXPECT_EQ(s.gAngleStep, 0.05);
    }
}

TEST(OrbitLogic, TwoElectronsStartAtTheFirstStepAndNeverWrap)
{
    orbit::State s = fresh();
    // A direct call: one step, right of the centre and just below level.
    auto p = orbit::rotate2(s, 1000, 2000, 1912.5);
    // rotate2 steps the angle before placing, so the first picture is at 0.05, not 0.
    EXPECT_DOUBLE_EQ(s.gAngle, 0.05);
    EXPECT_FLOAT_EQ(p[0].left, float(1000 + std::cos(0.05) * 1912.5));
    EXPECT_FLOAT_EQ(p[0].top, float(2000 + std::sin(0.05) * 1912.5));
    // The second electron at 3.1412 radians on, not an exact half turn.
    EXPECT_FLOAT_EQ(p[1].left, float(1000 + std::cos(0.05 + 3.1412) * 1912.5));
    EXPECT_FLOAT_EQ(p[1].top, float(2000 + std::sin(0.05 + 3.1412) * 1912.5));
    // 3.1412 falls about 0.00009 short of pi, which on this radius leaves the two heights some
    // 0.18 twip apart: about 95.58 below the centre against 95.40 above.
    EXPECT_NE(p[0].top - 2000, 2000 - p[1].top);
    // A tick: the handler's step and the routine's.
    for (int tick = 1; tick <= 100; ++tick) {
        // Each tick adds 0.05 here and 0.05 in rotate2. After 100 ticks the angle is 10.05, well
        // past a full turn, which shows that nothing is subtracted.
        orbit::advance(s);
        orbit::rotate2(s, 1000, 2000, 1912.5);
        EXPECT_NEAR(s.gAngle, 0.05 + 0.1 * tick, 1e-9);
    }
}

TEST(OrbitLogic, TwoShellAtomsWrapOncePastTheFullTurn)
{
    // The turn is 6.2824, twice 3.1412, and the test for it comes after the step: 6.25 becomes
    // 6.30 and then 0.0176, while 6.2224 becomes 6.2724 and stays.
    const struct { double before; double after; } cases[] = {
        {0, 0.05}, {6.2, 6.25}, {6.2324 - 0.01, 6.2724}, {6.25, 6.30 - 6.2824}, {6.3324, 0.1}, {6.2824 + 0.05, 0.1},
    };
    for (const auto& c : cases) {
        // Each routine steps the state it is given, so the two need a state of their own.
        orbit::State s6 = fresh(c.before), s10 = fresh(c.before);
        orbit::rotate6(s6, 0, 0, 705, 1410);
        orbit::rotate10(s10, 0, 0, 705, 1410);
        EXPECT_NEAR(s6.gAngle, c.after, 1e-9) << c.before;
        EXPECT_NEAR(s10.gAngle, c.after, 1e-9) << c.before;
    }
}

TEST(OrbitLogic, CarbonPlacesByWholeTwipsRoundedDownAndMirrorsExactly)
{
    for (double a : {0.05, 1.0, 2.0, 3.5, 5.0}) {
        // Start one step back, because rotate6 adds 0.05 before it places anything.
        orbit::State s = fresh(a - 0.05);
        const auto p = orbit::rotate6(s, 3000, 4000, 705, 1410);
        // The offsets are rounded, not the finished places. Negating a whole offset gives the
        // opposite electron, which is why the pairs mirror exactly.
        const double kx = std::floor(std::cos(a) * 705), ky = std::floor(std::sin(a) * 705);
        const double lx = std::floor(std::cos(a) * 1410), ly = std::floor(std::sin(a) * 1410);
        // Inner pair, outer pair, then the outer pair turned a quarter by swapping the rounded lx
        // and ly, with no further cosine or sine.
        const double want[6][2] = {{kx, ky}, {-kx, -ky}, {lx, ly}, {-lx, -ly}, {ly, -lx}, {-ly, lx}};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(p[i].left, 3000 + want[i][0]) << a << " image " << i;
            EXPECT_EQ(p[i].top, 4000 + want[i][1]) << a << " image " << i;
        }
        // Each pair is mirrored exactly about the centre, and an image stands
        // at most one twip inside its exact place (rounding down).
        EXPECT_EQ(p[0].left + p[1].left, 6000);
        EXPECT_EQ(p[2].top + p[3].top, 8000);
        // Rounding down loses less than one twip on each axis, so the straight-line error stays
        // below the square root of 2.
        EXPECT_LE(std::hypot(p[2].left - 3000 - std::cos(a) * 1410, p[2].top - 4000 - std::sin(a) * 1410),
                  std::sqrt(2.0));
    }
    // Int rounds toward minus infinity: cos(2) x 705 = -293.4 gives -294.
    orbit::State s = fresh(1.95);
    // Cutting off the fraction instead would give -293.
    EXPECT_EQ(orbit::rotate6(s, 0, 0, 705, 1410)[0].left, -294);
}

TEST(OrbitLogic, NeonSpreadsEightElectronsByEighthsOf3Point1412)
{
    orbit::State s = fresh(0.95);
    const auto p = orbit::rotate10(s, 3000, 4000, 705, 1410);
    const double a = 1.0;
    // The first two entries are the inner pair. The other eight rise by 0.7853, a quarter of
    // 3.1412 and so an eighth of the 6.2824 turn.
    const double offsets[10] = {0, 3.1412, 0, 0.7853, 1.5706, 2.3559, 3.1412, 3.9265, 4.7118, 5.4971};
    for (int i = 0; i < 10; ++i) {
        const double r = i < 2 ? 705 : 1410;
        // These places are not rounded to whole twips; the small tolerance leaves room for float
        // precision.
        EXPECT_NEAR(p[i].left, 3000 + std::cos(a + offsets[i]) * r, 1e-3) << i;
        EXPECT_NEAR(p[i].top, 4000 + std::sin(a + offsets[i]) * r, 1e-3) << i;
    }
}

namespace {

class OrbitPage : public Form {
public:
    OrbitPage() : Form(QStringLiteral("OrbitPage"))
    {
        for (int i = 0; i < 10; ++i)
            imgElectron.add(i).Move(0, 0, 255, 255);
    }
    ControlArray<Image> imgElectron{this, "imgElectron"};
};

class OrbitOnAPage : public PageTest {};

// Left and Top are the picture's corner, so half its size is added to reach the middle that should
// lie on the circle.
double distanceFromCentre(const Image& e, double cx, double cy)
{
    return std::hypot(e.Left() + e.Width() / 2 - cx, e.Top() + e.Height() / 2 - cy);
}

} // namespace

TEST_F(OrbitOnAPage, ElectronPicturesAreCentredOnTheirCircles)
{
    OrbitPage page;
    // The page functions share one state, read back through OrbitState(), so each SetUpOrbit also
    // restarts the angle for the checks after it.
    SetUpOrbit(7000, 6030, 1912.5);
    PlaceElectrons(page.imgElectron, Electrons::Two);
    EXPECT_DOUBLE_EQ(OrbitState().gAngle, 0.05);
    for (int i : {0, 1})
        EXPECT_NEAR(distanceFromCentre(page.imgElectron[i], 7000, 6030), 1912.5, 0.01) << i;
    // The limits allow for half a picture, 127.5: the left edges come to about 8783 and 4962.
    EXPECT_GT(page.imgElectron[0].Left(), 7000 + 1700); // right of the nucleus
    EXPECT_LT(page.imgElectron[1].Left(), 7000 - 1900); // left of it
    const double before = page.imgElectron[0].Top();
    OrbitTimerTick(page.imgElectron, Electrons::Two);
    EXPECT_NEAR(OrbitState().gAngle, 0.15, 1e-12);
    EXPECT_GT(page.imgElectron[0].Top(), before); // clockwise: downward on the right

    SetUpOrbit(5000, 5000.5, 705, 1410);
    EXPECT_EQ(OrbitState().gCenterY, 5000);
    PlaceElectrons(page.imgElectron, Electrons::Six);
    // Six electrons are placed by whole twips and may be off by up to 1.42, hence 1.5 here against
    // 0.01 for two or ten.
    EXPECT_NEAR(distanceFromCentre(page.imgElectron[1], 5000, 5000), 705, 1.5);
    EXPECT_NEAR(distanceFromCentre(page.imgElectron[5], 5000, 5000), 1410, 1.5);
    SetUpOrbit(5000, 5000, 705, 1410);
    OrbitTimerTick(page.imgElectron, Electrons::Ten);
    EXPECT_NEAR(OrbitState().gAngle, 0.1, 1e-12);
    // Pictures 0 and 1 are on the inner circle, so the outer radius is checked from 2 on.
    for (int i = 2; i < 10; ++i)
        EXPECT_NEAR(distanceFromCentre(page.imgElectron[i], 5000, 5000), 1410, 0.01) << i;
}
