/*
 * Turns one running angle into the places of 2, 6 or 10 electrons around a centre. setUp must come
 * first, as it sets the angle and its step; each rotate call then moves the angle on before it
 * places anything, so the first places stand at 0.05, not 0. Centre and radii come from the
 * arguments, not from the State.
 */
#include "tutorials/common/model/orbit_logic.h"

#include <cmath>

namespace orbit {

namespace {

// The half turn as the animation has always used it; the full turn is twice
// that, so the wrap and the electrons' offsets agree.
constexpr double kHalfTurn = 3.1412;
constexpr double kFullTurn = 2 * kHalfTurn;

// Halves go to the even neighbour, as the centre is rounded when stored.
std::int16_t roundHalfEven(double v) { return std::int16_t(std::nearbyint(v)); }

Place at(double cx, double cy, double radius, double angle)
{
    return {float(cx + std::cos(angle) * radius), float(cy + std::sin(angle) * radius)};
}

// One subtraction is enough while the step is smaller than a full turn: 6.30 becomes 0.0176.
void advanceAndWrap(State& s)
{
    s.gAngle += s.gAngleStep;
    if (s.gAngle > kFullTurn)
        s.gAngle -= kFullTurn;
}

} // namespace

State& shared()
{
    static State state;
    return state;
}

void setUp(State& s, double centerX, double centerY, double radius, double lRadius)
{
    s.gCenterX = float(centerX);
    s.gCenterY = roundHalfEven(centerY);
    s.gRadius = float(radius);
    s.gLRadius = float(lRadius);
    s.gAngle = 0;
    s.gAngleStep = 0.05;
}

void advance(State& s) { s.gAngle += s.gAngleStep; }

std::array<Place, 2> rotate2(State& s, double lCenterX, double lCenterY, double lRadius)
{
    s.gAngle += s.gAngleStep;
    return {at(lCenterX, lCenterY, lRadius, s.gAngle), at(lCenterX, lCenterY, lRadius, s.gAngle + kHalfTurn)};
}

std::array<Place, 6> rotate6(State& s, double lCenterX, double lCenterY, double lKRadius, double lLRadius)
{
    advanceAndWrap(s);
    const double a = s.gAngle;
    // Rounding comes before the sign is flipped, so opposite electrons mirror each other exactly:
    // -10.5 becomes -11, and its partner gets 11.
    const double kx = std::floor(std::cos(a) * lKRadius);
    const double ky = std::floor(std::sin(a) * lKRadius);
    const double lx = std::floor(std::cos(a) * lLRadius);
    const double ly = std::floor(std::sin(a) * lLRadius);
    auto p = [&](double dx, double dy) { return Place{float(lCenterX + dx), float(lCenterY + dy)}; };
    // Swapping lx and ly with one sign changed gives an exact quarter turn.
    return {p(kx, ky), p(-kx, -ky), p(lx, ly), p(-lx, -ly), p(ly, -lx), p(-ly, lx)};
}

std::array<Place, 10> rotate10(State& s, double lCenterX, double lCenterY, double lKRadius, double lLRadius)
{
    advanceAndWrap(s);
    const double a = s.gAngle;
    std::array<Place, 10> out;
    out[0] = at(lCenterX, lCenterY, lKRadius, a);
    out[1] = at(lCenterX, lCenterY, lKRadius, a + kHalfTurn);
    // Eight electrons stand an eighth of a turn apart, so k = 4 is opposite k = 0.
    for (int k = 0; k < 8; ++k)
        out[std::size_t(2 + k)] = at(lCenterX, lCenterY, lLRadius, a + kHalfTurn * k / 4);
    return out;
}

} // namespace orbit
