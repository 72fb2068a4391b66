// How well one colour reads on another: the contrast ratio of their relative
// luminances, 1:1 for the same colour up to 21:1 for black on white. Text on
// a projector needs at least 3:1 to be read from the back of a room.
#pragma once

#include <algorithm>
#include <cmath>

#include "forms/basic.h"
#include "shell/model/colours.h"

namespace palette {

inline constexpr double MinTextContrast = 3.0;

// Relative luminance of a 0xBBGGRR colour, 0 for black to 1 for white.
inline double luminance(forms::Colour c)
{
    auto channel = [](unsigned v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) + 0.0722 * channel((c >> 16) & 0xFF);
}

inline double contrastRatio(forms::Colour a, forms::Colour b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// White text where it reads on the background, black where white would
// fall under the projector's 3:1.
inline forms::Colour textColourOn(forms::Colour back)
{
    return contrastRatio(0xFFFFFF, back) >= MinTextContrast ? 0xFFFFFF : 0x000000;
}

// The colour words take on the black page when they are written in a
// colour given for something else (an ion's piece): pure blue, which reads
// there at 2.4:1 only, gives way to the lighter blue of the same hue.
inline forms::Colour wordColourOnBlack(forms::Colour c) { return c == Blue ? BrightBlue : c; }

} // namespace palette
