// What the pages of the writing-formulae tutorial share: the colours their
// ion words are written in, the notes beside a formula, the blinks of
// pointers and arrows, and lines whose words carry no blanks of their own.
#pragma once

#include <vector>

#include "forms/form.h"
#include "shell/palette.h"

namespace wcft {

// The words naming an ion take the colour of its piece, near enough.
inline constexpr forms::Colour SodiumWord = palette::Yellow;
inline constexpr forms::Colour ChlorideWord = palette::Green;
inline constexpr forms::Colour MagnesiumWord = palette::LightMagenta;
inline constexpr forms::Colour HydroxideWord = palette::PaleRed;
inline constexpr forms::Colour OxideWord = palette::Red;
inline constexpr forms::Colour AluminiumWord = palette::BrightBlue;
inline constexpr forms::Colour CalciumWord = palette::DarkCyan;
// The question pages write chloride a darker green than the pieces.
inline constexpr forms::Colour ChlorideQuestionWord = palette::DarkGreen;

// One blink: shown becomes hidden and hidden becomes shown.
void blink(forms::Control& control);
// One blink of a set of arrow lines: all hidden if the first is shown,
// otherwise all shown, so the lines never fall out of step.
void blinkLines(forms::ControlArray<forms::Line>& lines);

// A note on a filled rounded rectangle: dark blue text inside its edges,
// both hidden until a step shows them.
struct Place {
    double left, top, width, height;
};
void clueNote(forms::Shape& shape, forms::Label& label, const Place& place, forms::Colour fill, double points,
              const char* text);

// How often the pages' blocks, digits and arrows blink, in ms.
inline constexpr int kBlinkInterval = 300;

// The labels of a line at their design places: side by side, centred on
// where they stand, a blank's width apart, for captions that carry no blank
// of their own.
void spacedOut(forms::Form& page, const std::vector<forms::Label*>& row);

} // namespace wcft
