// The arithmetic of the straight-line slide: a picture glides from where it
// stands to a target in a given number of equal moves, one timer tick each.
// Only one slide runs at a time, so the program keeps one shared state that
// pages may read (SlideTick) while their timer drives it.
#pragma once

namespace shell {

// Wide types throughout: twips on a large screen overflow 16 bits.
struct SlideState {
    double SlideFromLeft = 0; // the picture's Left when the slide started
    int SlideFromTop = 0;     // its Top then, rounded to a whole number
    double SlideToLeft = 0;   // target Left, as the caller gave it
    int SlideToTop = 0;       // target Top, rounded to a whole number
    int SlideSteps = 0;       // number of moves the slide takes
    int SlideTick = 0;        // moves done so far (and the stopping tick)
};

// The one slide state of the program.
SlideState& programSlide();

// What one tick asks of the picture and its timer.
struct SlideMove {
    bool stopTimer = false; // the slide is over: disable the timer, move nothing
    int left = 0;           // otherwise move the picture here
    int top = 0;
};

// Starts a slide: remembers the start and the target and resets the tick
// count. Nothing moves until the first tick.
void beginSlide(SlideState& state, double fromLeft, double fromTop, double toLeft, double toTop, int steps);

// One tick: counts it, then either gives the next place on the line (ticks 1
// to SlideSteps, the last one exactly on the target rounded down) or, on the
// tick after the last, says the timer must stop. A slide of no steps stops on
// its first tick.
SlideMove advanceSlide(SlideState& state);

} // namespace shell
