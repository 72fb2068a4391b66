/*
 * Builds a large formula, its explanations with arrows, and a small model of the molecule, then
 * reveals them group by group as StepCount rises. The constructor fixes the indices within Label2,
 * Label3, Line1 and Shape1, and ShowStep relies on them. Step 6 hands over to cmdGoFast_Click.
 */
#include "tutorials/atoms/atoms6.h"

#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/atoms/atoms_chain.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmAtoms6);

namespace {

// Black letters stay unseen on the black page until their disc is shown.
void placeLetter(Label& l, const QString& letter, double left, double top, double size, double points)
{
    design::text(l, {letter, top, left, size, size, Alignment::Center, Black, points});
    l.setVisible(true);
}

} // namespace

frmAtoms6::frmAtoms6()
    : SteppedPage(atomsChain(), "frmAtoms6")
{
    design::text(Label1, {"The formula for water is ", 360});

    // The subscript starts where this box ends: 6000 + 1455 = 7455.
    design::text(Label2.add(0), {"H", 1440, 6000, 1455, 2220, Alignment::Left, White, 99.75});
    // Set lower, as a subscript of the H.
    design::text(Label2.add(1), {"2", 2670, 7455, 600, 1065, Alignment::Left, White, 48});
    design::text(Label2.add(2), {"O", 1440, 7935, 1500, 2220, Alignment::Left, Red, 99.75});

    design::text(Label3.add(0), {"H is the symbol for the element Hydrogen", 4080, 480, 6000, 1350, Alignment::Center, White});
    design::text(Label3.add(1), {"O is the symbol for the element Oxygen", 4080, 8790, 6000, 1350, Alignment::Center, Red});
    design::text(Label4.add(0), {"There's 2 hydrogen atoms for every oxygen atom.", 6360, 4135, 7000, 1350});

    // An arrow fills three consecutive elements of Line1 from the given index, so the starts 0, 3
    // and 6 must match the ranges 0 to 2, 3 to 5 and 6 to 8 in ShowStep.
    design::arrow(Line1, 0, {3480, 4020, 6300, 3330});
    design::arrow(Line1, 3, {11790, 4020, 9000, 3360});
    design::arrow(Line1, 6, {6580, 6330, 7695, 3620});

    // The hydrogens go first so that the oxygen lies over them.
    design::box(Shape1.add(1), {11120, 2206, 495, 495, White, White, ShapeKind::Circle});
    design::box(Shape1.add(2), {12160, 2206, 495, 495, White, White, ShapeKind::Circle});
    design::box(Shape1.add(0), {11400, 1560, 975, 975, Red, Red, ShapeKind::Circle});
    // The box is as wide as the disc, which centres the letter sideways. Its top is lowered by
    // half of what a 540 high line leaves free: (975 - 540) / 2 = 217.5, so it starts at 1777.5.
    placeLetter(Label5.add(0), QStringLiteral("O"), 11400, 1560 + (975 - 540) / 2.0, 975, 24);
    placeLetter(Label5.add(1), QStringLiteral("H"), 11120, 2206 + (495 - 330) / 2.0, 495, 14.25);
    placeLetter(Label5.add(2), QStringLiteral("H"), 12160, 2206 + (495 - 330) / 2.0, 495, 14.25);
}

void frmAtoms6::showLines(int first, int last)
{
    for (int i = first; i <= last; ++i)
        Line1[i].setVisible(true);
}

void frmAtoms6::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        break;
    case 1:
        for (Label& l : Label2)
            l.setVisible(true);
        break;
    case 2:
        Label3[0].setVisible(true);
        showLines(0, 2);
        break;
    case 3:
        Label3[1].setVisible(true);
        showLines(3, 5);
        break;
    case 4:
        Label4[0].setVisible(true);
        showLines(6, 8);
        break;
    case 5:
        // The letters in Label5 have been visible since construction, so showing the discs behind
        // them is enough to make them readable.
        for (Shape& s : Shape1)
            s.setVisible(true);
        break;
    case 6:
        cmdGoFast_Click();
        break;
    }
}
