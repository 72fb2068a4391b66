/*
 * Sets each tick's dots at the strip's present place and only then moves it on, until finished()
 * finds it outside the box.
 */
#include "tutorials/naming/model/gas_strip.h"

namespace naming {

GasStrip::GasStrip(double left, double width, int height, double move, double boxWidth)
    : GasLeft(left)
    , GasWidth(width)
    , GasHeight(height)
    , move_(move)
    , boxWidth_(boxWidth)
{
}

// A move of zero is tested against the right edge.
bool GasStrip::finished() const { return move_ < 0 ? GasLeft + GasWidth <= 0 : GasLeft >= boxWidth_; }

bool GasStrip::tick(const forms::RandomFn& rnd, std::array<GasDot, DotsPerTick>& dots)
{
    if (finished())
        return false;
    for (GasDot& d : dots) {
        d.x = GasLeft + double(forms::Int(rnd() * GasWidth));
        d.y = double(forms::Int(GasHeight * rnd()));
    }
    GasLeft += move_;
    return true;
}

} // namespace naming
