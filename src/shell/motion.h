// Moving controls: a place set at once, a straight-line slide driven by a
// page's timer (one slide at a time for the whole program), and copying the
// look of one button onto another.
#pragma once

#include "forms/form.h"
#include "shell/model/slide_logic.h"

void MoveControlTo(forms::Control& control, double left, double top);
// Starts a slide of the control to (toLeft, toTop) in the given number of
// moves; the page's timer handler calls SlideStep on every tick.
void StartSlide(forms::Form& page, forms::Control& image, double toLeft, double toTop, forms::Timer& timer,
                int steps);
void SlideStep(forms::Control& image, forms::Timer& timer);
// Moves done so far by the running slide.
int SlideTick();
void CopyButtonLook(forms::CommandButton& target, const forms::CommandButton& source);
