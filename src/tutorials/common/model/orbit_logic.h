// The arithmetic of electrons orbiting a nucleus, without any window: one
// shared angle advanced tick by tick, and where each electron picture stands.
// Plain C++; the page side is tutorials/common/orbit.h.
//
// Angles grow clockwise on the screen (Top grows downward): at angle 0 an
// electron is right of the centre, a quarter turn later below it. Every place
// is the top-left corner of an electron picture; the centre handed in is
// where that corner would be for an electron centred on the nucleus.
#pragma once

#include <array>
#include <cstdint>

namespace orbit {

// The orbit state the program shares: only one orbit runs at any time, and
// every orbit page's set-up resets all of it.
struct State {
    float gCenterX = 0;     // twips
    std::int16_t gCenterY = 0; // twips, rounded half to even when set
    float gRadius = 0;      // twips; the inner shell on two-shell atoms
    float gLRadius = 0;     // twips; the second shell
    double gAngle = 0;      // radians
    double gAngleStep = 0.05;
};

// The one state of the program.
State& shared();

// A fresh orbit: centre and radii, angle 0, step 0.05.
void setUp(State& s, double centerX, double centerY, double radius, double lRadius = 0);

// A timer tick's own advance, made before it places the electrons (which
// advance once more), so a tick turns the atom by twice the step.
void advance(State& s);

struct Place {
    float left;
    float top;
};

// One shell of two: angle a and a + 3.1412 (that number, not an exact half
// turn). Adds the step first; the angle is never wrapped.
std::array<Place, 2> rotate2(State& s, double lCenterX, double lCenterY, double lRadius);

// Carbon, 2 + 4: adds the step, wraps once past 6.2824, then places by whole
// twips rounded down (toward minus infinity); opposite electrons use the
// same offsets with the sign changed, the quarter turns the offsets swapped.
std::array<Place, 6> rotate6(State& s, double lCenterX, double lCenterY, double lKRadius, double lLRadius);

// Neon, 2 + 8: the same advance and wrap; the inner pair at a and a + 3.1412,
// the eight outer ones at a + 3.1412 * k / 4, placed without rounding.
std::array<Place, 10> rotate10(State& s, double lCenterX, double lCenterY, double lKRadius, double lLRadius);

} // namespace orbit
