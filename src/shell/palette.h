// The program's colours and type in one place: the named colours, the
// family every page is set in and the tutorial sentence's defaults.
#pragma once

#include <QString>

#include "forms/units.h"
#include "shell/model/colours.h"

namespace palette {

// Every page is set in Times New Roman (Liberation Serif stands in for it).
inline const QString Times = forms::DefaultFontFamily;

inline forms::Font times(double points) { return forms::Font(Times, points); }

// Tutorial sentences: 30 pt cyan, one line 735 twips high across the page
// from 600 to 14670.
inline constexpr double SentencePoints = 30;
inline constexpr Colour SentenceColour = Cyan;
inline constexpr double SentenceLeft = 600;
inline constexpr double SentenceWidth = 14070;
inline constexpr double SentenceHeight = 735;

} // namespace palette
