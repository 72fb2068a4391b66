// The bent arrows of the cross-multiplying pages: a few thick lines, one
// control array per arrow, hidden until a step shows them.
#pragma once

#include <array>
#include <initializer_list>

#include "forms/form.h"

// Line(0), Line(1), ... from each (x1, y1, x2, y2) in turn.
void designCrossArrow(forms::ControlArray<forms::Line>& lines, forms::Colour colour,
                      std::initializer_list<std::array<double, 4>> ends);
