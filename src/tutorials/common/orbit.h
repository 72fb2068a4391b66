// Electrons orbiting a nucleus on a page: the program's one orbit state and
// the routines that place a page's electron pictures on their circles. Free
// functions, so any page runs an orbit without creating another page; the
// arithmetic is orbit_logic.h's.
//
// An orbit page carries its electron pictures as
//
//     forms::ControlArray<forms::Image> imgElectron{this, "imgElectron"};
//
// and does three things:
//   1. set-up, after the layout has moved its controls (in Form_Load or in a
//      step): SetUpOrbit(centre x, centre y, radius [, second radius]);
//   2. to place the electrons before showing them: PlaceElectrons(...), which
//      is one direct call of the Rotate routine (so they start at angle 0.05);
//   3. on each tick of its timer: OrbitTimerTick(...), which advances the
//      angle and then calls the Rotate routine (0.1 radian a tick in all).
// Only one orbit runs at a time: a page stops its timer before another
// orbit's set-up.
#pragma once

#include <array>

#include "forms/form.h"
#include "tutorials/common/model/orbit_logic.h"

// The shared state (gCenterX, gCenterY, gRadius, gLRadius, gAngle,
// gAngleStep), for pages and tests that read it.
orbit::State& OrbitState();

// Resets the shared state: centre in twips (Y rounded half to even), the
// radius (the inner shell's on two-shell atoms) and the second shell's.
void SetUpOrbit(double centerX, double centerY, double radius, double lRadius = 0);

// Advance the shared angle by its step and place the images; lCenterX and
// lCenterY are where an image's top-left corner stands when it is centred on
// the nucleus. They touch nothing but the shared state and these images.
void Rotate2Electrons(double lCenterX, double lCenterY, double lRadius, forms::Image& lImg0, forms::Image& lImg1);
void Rotate6Electrons(double lCenterX, double lCenterY, double lKRadius, double lLRadius,
                      const std::array<forms::Image*, 6>& images);
void Rotate10Electrons(double lCenterX, double lCenterY, double lKRadius, double lLRadius,
                       const std::array<forms::Image*, 10>& images);

// How many electrons an orbit page turns: helium 2 on one shell, carbon 2 + 4,
// neon 2 + 8.
enum class Electrons { Two = 2, Six = 6, Ten = 10 };

// The Rotate routine for that many electrons, on imgElectron(0), (1), ... in
// index order, centred on the shared centre less half of imgElectron(0)'s
// size (read anew on each call), with the shared radii.
void PlaceElectrons(forms::ControlArray<forms::Image>& imgElectron, Electrons count);

// An orbit timer's tick: the shared angle advanced by its step, then
// PlaceElectrons.
void OrbitTimerTick(forms::ControlArray<forms::Image>& imgElectron, Electrons count);
