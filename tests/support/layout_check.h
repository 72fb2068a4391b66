// What a student sees of a page, checked for the faults a projector shows
// first: words over words, words cut by their label or by a panel, a caption
// too big for its button, anything off the screen or on the navigation row,
// a clue box over the answer it is about or with OK on its own lines, and a
// picture painted over what should lie in front of it.
#pragma once

#include <QString>
#include <QStringList>

#include "forms/form.h"

namespace layout {

// Every fault of the page as it stands now, with the pop-ups over it. Each
// fault is one line that starts with its rule ("overlap", "cut", "caption",
// "off screen", "navigation", "clue over answer", "OK on text", "order")
// and names the controls.
QStringList faultsOf(forms::Form& page);

// One front-to-back fact: on the page, `front` (a control's name, with
// "(i)" for an element) lies over `back`; "*" as the front means every
// other control the back one meets.
struct Order {
    const char* page;
    const char* front;
    const char* back;
};
const std::vector<Order>& frontToBack();

// A control's name as the faults write it: "Label2(3)" for an element.
QString nameOf(const forms::Control& c);

} // namespace layout
