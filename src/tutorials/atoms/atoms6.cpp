#include "tutorials/atoms/atoms6.h"

#include <cmath>

#include "forms/pages.h"
#include "tutorials/atoms/atoms_chain.h"
#include "tutorials/atoms/atoms_common.h"

using namespace forms;
using namespace atoms;

REGISTER_PAGE(frmAtoms6);

namespace {

// An arrow of three lines: the shaft from (x1, y1) to the tip (x2, y2) and
// two short strokes back from the tip.
void placeArrow(ControlArray<forms::Line>& lines, int first, double x1, double y1, double x2, double y2)
{
    const double angle = std::atan2(y1 - y2, x1 - x2);
    const double spread = 0.45, length = 300;
    const double ends[3][4] = {
        {x1, y1, x2, y2},
        {x2, y2, x2 + length * std::cos(angle + spread), y2 + length * std::sin(angle + spread)},
        {x2, y2, x2 + length * std::cos(angle - spread), y2 + length * std::sin(angle - spread)},
    };
    for (int k = 0; k < 3; ++k) {
        forms::Line& l = lines.add(first + k);
        l.setEnds(ends[k][0], ends[k][1], ends[k][2], ends[k][3]);
        l.setBorderColor(Yellow);
        l.setBorderWidth(3);
        l.setVisible(false);
    }
}

void placeDisc(Shape& s, double left, double top, double size, Colour colour)
{
    s.setShape(ShapeKind::Circle);
    s.Move(left, top, size, size);
    s.setFillStyle(0);
    s.setFillColor(colour);
    s.setBorderColor(colour);
    s.setVisible(false);
}

// Black letters stay unseen on the black page until their disc is shown.
void placeLetter(Label& l, const QString& letter, double left, double top, double size, double points)
{
    styleSentence(l, letter, left, top, size, size, Alignment::Center, 0x000000, points);
    l.setVisible(true);
}

} // namespace

frmAtoms6::frmAtoms6()
    : SteppedPage(atomsChain(), "frmAtoms6")
{
    styleSentence(Label1, QStringLiteral("The formula for water is "), 600, 360, 14070, 735);

    styleSentence(Label2.add(0), QStringLiteral("H"), 6000, 1440, 1455, 2220, Alignment::Left, White, 99.75);
    // Set lower, as a subscript of the H.
    styleSentence(Label2.add(1), QStringLiteral("2"), 7455, 2670, 600, 1065, Alignment::Left, White, 48);
    styleSentence(Label2.add(2), QStringLiteral("O"), 7935, 1440, 1500, 2220, Alignment::Left, Red, 99.75);

    styleSentence(Label3.add(0), QStringLiteral("H is the symbol for the element Hydrogen"), 480, 4080, 6000, 1350,
                  Alignment::Center, White);
    styleSentence(Label3.add(1), QStringLiteral("O is the symbol for the element Oxygen"), 8790, 4080, 6000, 1350,
                  Alignment::Center, Red);
    styleSentence(Label4.add(0), QStringLiteral("There's 2 hydrogen atoms for every oxygen atom."), 4135, 6360, 7000,
                  1350);

    placeArrow(Line1, 0, 3480, 4020, 6300, 3330);
    placeArrow(Line1, 3, 11790, 4020, 9000, 3360);
    placeArrow(Line1, 6, 6580, 6330, 7695, 3620);

    // The hydrogens go first so that the oxygen lies over them.
    placeDisc(Shape1.add(1), 11120, 2206, 495, White);
    placeDisc(Shape1.add(2), 12160, 2206, 495, White);
    placeDisc(Shape1.add(0), 11400, 1560, 975, Red);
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
        for (Shape& s : Shape1)
            s.setVisible(true);
        break;
    case 6:
        cmdGoFast_Click();
        break;
    }
}
