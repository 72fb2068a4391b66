/*
 * Supplies random numbers, rounding, number text and a beep in the manner of Basic. The generator,
 * the replacement random source and the beep hook are function-local statics, created on first use
 * and shared by the whole program.
 */
#include "forms/basic.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

namespace forms {
namespace {

std::mt19937_64& engine()
{
    // The fixed seed repeats the same sequence in each run until one of the Randomize functions is
    // called.
    static std::mt19937_64 e(0x5eed5eedULL);
    return e;
}

RandomFn& scripted()
{
    static RandomFn f;
    return f;
}

std::function<void()>& beepHook()
{
    static std::function<void()> h;
    return h;
}

} // namespace

double Rnd()
{
    // A set source takes precedence, and seeding has no effect on it.
    if (scripted())
        return scripted()();
    // 53 bits fill a double's mantissa exactly; the largest value is 1 - 2^-53.
    return static_cast<double>(engine()() >> 11) * 0x1.0p-53;
}

void Randomize()
{
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    engine().seed(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

void RandomizeWith(std::uint64_t seed) { engine().seed(seed); }

void SetRandomSource(RandomFn source) { scripted() = std::move(source); }

RandomFn ProgramRandom()
{
    return [] { return Rnd(); };
}

// Rounds down, not towards zero: -2.5 gives -3.
long long Int(double x) { return static_cast<long long>(std::floor(x)); }

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
long long CInt(double x) { return static_cast<long long>(std::nearbyint(x)); }

std::string Str(long long n)
{
    // The leading blank takes the place of a minus sign.
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

std::string Str(double x)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7g", x);
    std::string s(buf);
    return x < 0 ? s : " " + s;
}

void Beep()
{
    if (beepHook())
        beepHook()();
}

void SetBeepHook(std::function<void()> hook) { beepHook() = std::move(hook); }

} // namespace forms
