// Numeric and random helpers with the exact behaviour the pages are written
// against. Plain C++: engines use these without pulling in any widget code.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace forms {

// A colour written &HBBGGRR: blue in the high byte, red in the low one.
using Colour = std::uint32_t;
// The toolkit's own defaults: black text and outlines, white behind them.
inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kWhite = 0xFFFFFF;

// A source of uniform numbers in [0, 1). Engines take one of these so tests
// can script exactly which numbers are drawn.
using RandomFn = std::function<double()>;

// Uniform in [0, 1), built from 53 random bits, so it can never return 1.
double Rnd();
// Reseeds the program's generator from a fine clock.
void Randomize();
// Reseeds with a fixed value (tests, benchmarks).
void RandomizeWith(std::uint64_t seed);
// Replaces the program's generator (nullptr puts the real one back). Tests use
// this to script draws; the function must return values in [0, 1).
void SetRandomSource(RandomFn source);
// Rnd as a RandomFn, for handing to engines.
RandomFn ProgramRandom();

// Largest whole number not above x (Int(-3.2) = -4).
long long Int(double x);
// Nearest whole number, halves to the even neighbour (CInt(2.5) = 2).
long long CInt(double x);
// Decimal text of a number with a leading blank for non-negative values.
std::string Str(long long n);
std::string Str(double x);

// The system beep. Goes through a hook so tests can count beeps.
void Beep();
void SetBeepHook(std::function<void()> hook);

} // namespace forms
