// The program's named colours, written as the pages' designs give them,
// blue-green-red (0xBBGGRR), not as QRgb. Plain C++, so the engines that
// colour what they describe (ions, elements, drills) name them too.
#pragma once

#include "forms/basic.h"

namespace palette {

using forms::Colour;

inline constexpr Colour Black = forms::kBlack;
inline constexpr Colour White = forms::kWhite;
inline constexpr Colour Cyan = 0xFFFF00;
inline constexpr Colour Yellow = 0x00FFFF;
inline constexpr Colour Red = 0x0000FF;
inline constexpr Colour Green = 0x00FF00;
inline constexpr Colour Blue = 0xFF0000;
// Blue words on the black page: pure blue reads there at 2.4:1 only, this
// blue of the same hue at 3.9:1 (and at 3:1 on the dark plum panels).
inline constexpr Colour BrightBlue = 0xFF5050;
inline constexpr Colour Magenta = 0xFF00FF;
inline constexpr Colour Orange = 0x0080FF;
inline constexpr Colour Grey = 0x888888;
inline constexpr Colour PanelGrey = 0x808080;
inline constexpr Colour LightGrey = 0xC0C0C0;
inline constexpr Colour Pink = 0xD098FF;
inline constexpr Colour LightBlue = 0xFF8080;
inline constexpr Colour LightMagenta = 0xFF80FF;
inline constexpr Colour LightOrange = 0x80C0FF;
inline constexpr Colour PaleBlue = 0xFFC0C0;
inline constexpr Colour PaleMagenta = 0xFFC0FF;
inline constexpr Colour LightYellow = 0x80FFFF;
inline constexpr Colour DarkRed = 0x0000C0;
inline constexpr Colour DarkGreen = 0x00C000;
inline constexpr Colour DarkBlue = 0xC00000;
inline constexpr Colour DarkCyan = 0xC0C000;
inline constexpr Colour DarkMagenta = 0xC000C0;
inline constexpr Colour PaleRed = 0xC0C0FF;
// The navigation buttons: Continue green, the others dark red (bright red
// on pages that ask for it).
inline constexpr Colour ContinueGreen = DarkGreen;
inline constexpr Colour NavigationRed = DarkRed;
inline constexpr Colour NavigationBrightRed = Red;

// Colours a few pages and engines share beyond the basic ones.
inline constexpr Colour Tangerine = 0x0088FF;
inline constexpr Colour Ochre = 0x0099CC;
inline constexpr Colour Bronze = 0x336699;
inline constexpr Colour Crimson = 0x6600FF;
inline constexpr Colour Teal = 0x999900;
inline constexpr Colour PaleGreen = 0x99FF99;
inline constexpr Colour Silver = 0xB2B2B2;
inline constexpr Colour Purple = 0xCC00CC;
inline constexpr Colour Azure = 0xFF9900;
inline constexpr Colour Lime = 0x33FFCC;
inline constexpr Colour Navy = 0x400000;
inline constexpr Colour Plum = 0x400040;
inline constexpr Colour Salmon = 0x6699FF;
inline constexpr Colour LightRed = 0x8080FF;
inline constexpr Colour LightGreen = 0x80FF80;
inline constexpr Colour Periwinkle = 0xFFCC99;
inline constexpr Colour Violet = 0xFF66CC;

} // namespace palette
