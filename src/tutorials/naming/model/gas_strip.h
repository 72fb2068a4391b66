// A cloud of gas drawn as dots: on every tick a few dots are set at random
// inside a strip, and the strip moves on a little, so the dots left behind
// spread into a cloud that drifts across a picture box. Plain C++; the page
// sets the dots.
#pragma once

#include <array>

#include "forms/basic.h"

namespace naming {

struct GasDot {
    double x, y;
};

class GasStrip {
public:
    // The strip's left edge, its width and height, how far it moves each tick
    // (negative to the left) and the width of the box it crosses. Sizes are
    // in the page's scale unit.
    GasStrip(double left, double width, int height, double move, double boxWidth);

    static constexpr int DotsPerTick = 5;

    // Whether the strip has wholly left the box: past its left edge when it
    // moves left, past its right edge when it moves right.
    bool finished() const;
    // Draws the dots of one tick and moves the strip; false, drawing nothing,
    // once the strip has left the box.
    bool tick(const forms::RandomFn& rnd, std::array<GasDot, DotsPerTick>& dots);

    double GasLeft;
    double GasWidth;
    int GasHeight;

private:
    double move_;
    double boxWidth_;
};

} // namespace naming
