// The program's colours and type in one place. Colours are written as the
// pages' designs give them, blue-green-red (0xBBGGRR), not as QRgb.
#pragma once

#include <QString>

#include "forms/units.h"

namespace palette {

using forms::Colour;

inline constexpr Colour Black = 0x000000;
inline constexpr Colour White = 0xFFFFFF;
inline constexpr Colour Cyan = 0xFFFF00;
inline constexpr Colour Yellow = 0x00FFFF;
inline constexpr Colour Red = 0x0000FF;
inline constexpr Colour Green = 0x00FF00;
inline constexpr Colour Blue = 0xFF0000;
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

// Every page is set in Times New Roman (Liberation Serif stands in for it).
inline const QString Times = QStringLiteral("Times New Roman");

inline forms::Font times(double points) { return forms::Font(Times, points); }

// Tutorial sentences: 30 pt cyan, one line 735 twips high across the page
// from 600 to 14670.
inline constexpr double SentencePoints = 30;
inline constexpr Colour SentenceColour = Cyan;
inline constexpr double SentenceLeft = 600;
inline constexpr double SentenceWidth = 14070;
inline constexpr double SentenceHeight = 735;

} // namespace palette
