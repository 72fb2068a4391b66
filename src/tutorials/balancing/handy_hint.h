// What the handy-hint pages share: a yellow title at the top left and
// centred 30 pt lines, 855 twips high, some joined end to end by a step.
#pragma once

#include "shell/page_design.h"

// The page's title, "Handy Hint n", shown from the start.
void designHandyHintTitle(forms::Label& title, const QString& caption, double left);

// One line of a hint, shown from the start or hidden until its step.
forms::Label& designHintLine(forms::Label& label, const QString& caption, forms::Colour colour, double left,
                             double top, double width, bool shown);
