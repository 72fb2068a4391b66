#include "shell/model/slide_logic.h"

#include "forms/basic.h"

namespace shell {

SlideState& programSlide()
{
    static SlideState state;
    return state;
}

void beginSlide(SlideState& state, double fromLeft, double fromTop, double toLeft, double toTop, int steps)
{
    state.SlideFromLeft = fromLeft;
    state.SlideFromTop = static_cast<int>(forms::CInt(fromTop));
    state.SlideToLeft = toLeft;
    state.SlideToTop = static_cast<int>(forms::CInt(toTop));
    state.SlideSteps = steps;
    state.SlideTick = 0;
}

SlideMove advanceSlide(SlideState& state)
{
    state.SlideTick += 1;
    const long long t = state.SlideTick;
    const long long n = state.SlideSteps;
    // Checked before dividing: a slide of no steps has nowhere to go.
    if (t > n)
        return {true, 0, 0};
    // The weighted sum is taken before the one division, so whole-numbered
    // places land exactly on the points of the line (200, not 199.999...)
    // before Int rounds down.
    const double left = (state.SlideToLeft * t + state.SlideFromLeft * (n - t)) / n;
    const double top = static_cast<double>(t * state.SlideToTop + (n - t) * state.SlideFromTop) / n;
    return {false, static_cast<int>(forms::Int(left)), static_cast<int>(forms::Int(top))};
}

} // namespace shell
