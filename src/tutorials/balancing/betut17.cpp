#include "tutorials/balancing/betut17.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/page_design.h"
#include "shell/palette.h"
#include "tutorials/balancing/betut_chain.h"
#include "tutorials/balancing/betut_common.h"

using namespace forms;
using namespace palette;
using namespace betut;

REGISTER_PAGE(frmBETut17);

namespace {
constexpr Colour kLightGreen = palette::LightGreen;
constexpr Colour kLightRed = palette::LightRed;

// One example ion. Its labels take consecutive Label2 indexes from first, and parts and scripts
// must have the same length, one script for each part.
struct Ion {
    int first;
    std::vector<const char*> parts;
    std::vector<Script> scripts;
    double left, top;
};
} // namespace

frmBETut17::frmBETut17()
    : SteppedPage(beTutChain(), "frmBETut17")
{
    design::text(Label1, {"Handy Hint 2", 1350, 1868, 6000, {}, Alignment::Left, Yellow});
    design::texts(Label2, {{"When the equation contains", 2190}, {"compounds made up of ions . . . ", 2910}});
    design::placeholder(Shape1, 2228, 3750, 5055, 495);
    design::placeholder(Shape2, 8108, 3750, 5055, 495);
    const struct {
        const char* caption;
        double top;
        Colour colour;
    } column[12] = {{"The ions with ", 3750, Cyan}, {"large", 3750, Yellow}, {"charges should be ", 4470, Cyan},
                    {"balanced ", 5190, Cyan},      {"FIRST", 5190, Yellow}, {".", 5190, Cyan},
                    {"Ions with ", 3750, Cyan},     {"single", 3750, Yellow}, {"charges can be", 4470, Cyan},
                    {"left until ", 5190, Cyan},    {"LAST", 5190, Yellow},   {".", 5190, Cyan}};
    // The first six entries belong to the left frame and the rest to the right. Indexes start at 2
    // because the opening lines hold 0 and 1.
    for (int i = 0; i < 12; ++i) {
        const double left = i < 6 ? 2228 : 8108;
        design::text(Label2.add(2 + i),
                     {column[i].caption, column[i].top, left, 5055, {}, Alignment::Left, column[i].colour});
    }

    const Script L = Script::Line, D = Script::Lowered, U = Script::Raised;
    const Ion ions[] = {
        {14, {"Al", "3+"}, {L, U}, 3068, 6150},          {16, {"PO", "4", "3-"}, {L, D, U}, 4868, 6150},
        {19, {"Ca", "2+"}, {L, U}, 2948, 7350},          {21, {"SO", "4", "2-"}, {L, D, U}, 4988, 7350},
        {24, {"Na", "+"}, {L, U}, 9428, 6150},           {26, {"K", "+"}, {L, U}, 11108, 6150},
        {28, {"Cl", "-"}, {L, U}, 8588, 7350},           {30, {"Br", "-"}, {L, U}, 10148, 7350},
        {32, {"NO", "3", "-"}, {L, D, U}, 11348, 7350},
    };
    // The symbol is 30 pt, its subscript and charge 24 pt. The ion's left edge also picks its
    // colour: Al at 3068 is below 8000 and green, Na at 9428 is red.
    for (const Ion& ion : ions) {
        std::vector<Label*> row;
        for (std::size_t k = 0; k < ion.parts.size(); ++k)
            row.push_back(&formulaLabel(Label2.add(ion.first + int(k)), QString::fromLatin1(ion.parts[k]), 0,
                                        ion.top, k == 0 ? 30 : 24, ion.left < 8000 ? kLightGreen : kLightRed));
        layFormula(row, ion.scripts, ion.left);
    }
    design::text(Label2.add(35), {"eg.", 6150, 1988, 900, {}, Alignment::Left});
    design::text(Label2.add(36), {"eg.", 6150, 8228, 900, {}, Alignment::Left});
}

// Fits six labels into the frame as lines of two, one and three, then shows them. Both columns
// must keep this 2-1-3 pattern.
void frmBETut17::layColumn(Shape& frame, int first)
{
    JoinLabelsInShape2(*this, frame, Label2[first], Label2[first + 1], 2);
    FitLabelInShape(*this, frame, Label2[first + 2], 2);
    JoinLabelsInShape3(*this, frame, Label2[first + 3], Label2[first + 4], Label2[first + 5], 2);
    showAll(span(Label2, first, first + 5));
}

void frmBETut17::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        showAll(span(Label2, 0, 1));
        break;
    case 1:
        layColumn(Shape1, 2);
        break;
    case 2:
        Label2[35].setVisible(true);
        showAll(span(Label2, 14, 18));
        break;
    case 3:
        showAll(span(Label2, 19, 23));
        break;
    case 4:
        // The left "eg." goes, but its ions stay on show beside the second column.
        Label2[35].setVisible(false);
        layColumn(Shape2, 8);
        break;
    case 5:
        Label2[36].setVisible(true);
        showAll(span(Label2, 24, 27));
        break;
    case 6:
        showAll(span(Label2, 28, 34));
        break;
    case 7:
        cmdGoFast_Click();
        break;
    }
}
