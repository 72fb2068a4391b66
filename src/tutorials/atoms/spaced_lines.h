// Lines of separately coloured words whose captions carry no blanks of their
// own ("Remember, an" "element" "is a substance"): lined up as the line-up
// routine does, then one blank's width opened between neighbours (none
// before a full stop or comma), the line still centred on its span.
#pragma once

#include "shell/page_design.h"

namespace atoms {

void joinWithBlanks(forms::Form& page, const design::Lines& lines);

} // namespace atoms
