/*
 * Helpers that flip pointers, lay out a note and space out words; they keep no state of their own,
 * and a blink reads what is shown from the controls themselves.
 */
#include "tutorials/formulae/wcft_common.h"

#include <algorithm>

#include "chemtext/lineup.h"
#include "shell/page_design.h"

using namespace forms;

namespace wcft {

void blink(Control& control) { control.setVisible(!control.Visible()); }

void blinkLines(ControlArray<forms::Line>& lines)
{
    // An empty array has no first line to take the state from.
    if (lines.Count() == 0)
        return;
    const bool show = !lines[lines.LBound()].Visible();
    for (forms::Line& l : lines)
        l.setVisible(show);
}

void clueNote(Shape& shape, Label& label, const Place& place, Colour fill, double points, const char* text)
{
    design::box(shape, {place.left, place.top, place.width, place.height, fill, fill, ShapeKind::RoundedRectangle});
    // Clear of the rounded corners: a line at the top or bottom of the note
    // would otherwise run into the curve.
    const double margin = std::min(place.width, place.height) / 6 * 0.3;
    // For a note 4455 units square the margin is 4455 / 6 * 0.3 = 222.75, which leaves 4009.5 each
    // way for the text.
    design::text(label, {QString::fromUtf8(text), place.top + margin, place.left + margin, place.width - 2 * margin,
                         place.height - 2 * margin, Alignment::Center, palette::DarkBlue, points});
}

void spacedOut(Form& page, const std::vector<Label*>& row)
{
    joinLabels(page, row, 2);
    // The row must hold at least one label, whose font gives the width of the blank. Moving left
    // by half the sum of the gaps keeps the row centred: three labels with a gap of 100 move by
    // -100, 0 and +100.
    const double gap = textWidthPx(row.front()->font(), QStringLiteral(" ")) * unitsPerPixel(page.scaleMode());
    const double shift = gap * double(row.size() - 1) / 2;
    for (std::size_t k = 0; k < row.size(); ++k)
        row[k]->setLeft(row[k]->Left() - shift + gap * double(k));
}

} // namespace wcft
