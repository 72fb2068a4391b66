// The glide of a particle picture on the page of the three particles: a
// straight line from where the picture stood at load to the right edge of
// its name, in a fixed number of equal moves, one timer tick each.
#pragma once

namespace glide {

struct GlideMove {
    bool stopTimer = false; // the glide is over: stop the timer, move nothing
    double x = 0;           // otherwise move the picture here
    int y = 0;
};

// The move for tick t (counted from 1) of a glide of `steps` moves.
// x = fromX + Int(t (toX - fromX) / steps), y likewise and then rounded to a
// whole number; Int rounds down, so a picture moving left or up stands up to
// one unit beyond the exact point on the way. On tick `steps` the picture is
// exactly on the target; any later tick only stops the timer.
GlideMove glideMove(int t, int steps, double fromX, double fromY, double toX, int toY);

// The Top that lines a picture's middle up with its name label's middle,
// rounded to a whole number (halves to even).
int glideTargetTop(double labelTop, double labelHeight, double pictureHeight);

} // namespace glide
