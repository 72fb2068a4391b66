/*
 * Fills the shells of one atom with electrons while a sentence at the top states how many each can
 * hold, then repeats the three numbers as large digits at the sides. The constructor places
 * everything, and ShowStep() changes visibility and captions by StepCount. The two caption rows
 * are reused with new words, so they are joined again after a change. Electrons shown in steps 1,
 * 3 and 5 stay in view until step 8 clears them for the digits.
 */
#include "tutorials/ions/makeion4.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/layout.h"
#include "shell/page_design.h"
#include "tutorials/ions/ion_atom_page.h"
#include "tutorials/ions/makeion_chain.h"

using namespace forms;
using namespace makeions;

REGISTER_PAGE(frmMakeIon4);

namespace {
constexpr Place kCentre{7635, 6000};
} // namespace

frmMakeIon4::frmMakeIon4()
    : SteppedPage(makeIonChain(), "frmMakeIon4")
{
    design::Lines lines;
    lines.add(Label1, {360, {QStringLiteral("The "), QStringLiteral("1st shell"), QStringLiteral(" can contain")},
                       {palette::Cyan, palette::Yellow, palette::Cyan}});
    lines.add(Label2, {1095, {QStringLiteral("2"), QStringLiteral(" electrons.")}, {palette::Yellow, palette::Cyan}});
    lines.setVisible(true);

    placeNucleus(imgNucleus, kCentre, "18p22n.svg");
    imgNucleus.setVisible(true);
    placeShell(imgShell1, kCentre, 1);
    imgShell1.setVisible(true);
    placeShell(imgShell2, kCentre, 2);
    placeShell(imgShell3, kCentre, 3);
    // The counts 2, 8 and 8 have to agree with the numbers in the captions of ShowStep() and with
    // the digits below.
    placeRing(imgElectron1, 0, kCentre, 1, 2, 90);
    placeRing(imgElectron2, 0, kCentre, 2, 8, 22.5);
    placeRing(imgElectron3, 0, kCentre, 3, 8, 22.5);

    const QString notes[2] = {
        QStringLiteral("In large atoms, the 3rd shell can hold a maximum of 18 electrons."),
        QStringLiteral("However, in the small atoms we are concerned with, the 3rd shell can only hold 8 electrons."),
    };
    for (int k = 0; k < 2; ++k) {
        // The boxes span 300 to 5100 and 10170 to 14970, so the gap between them is centred on
        // 7635, the atom's own x. The text is 300 narrower than its box, 150 on each side.
        const double left = k == 0 ? 300 : 10170;
        design::box(Shape1.add(k), {left, 3300, 4800, 4400, palette::Yellow, palette::Yellow,
                                    ShapeKind::RoundedRectangle});
        design::text(Label4.add(k), {notes[k], 3450, left + 150, 4500, 4100, Alignment::Center, palette::DarkRed,
                                     27.75});
    }
    const char* digits[3] = {"2", "8", "8"};
    // k / 3 picks the side and k % 3 the row: k = 4 is the green "8" at the right, with its top at
    // 2900 + 1900 = 4800.
    for (int k = 0; k < 6; ++k) {
        const bool left = k < 3;
        design::text(Label3.add(k), {QString::fromUtf8(digits[k % 3]), 2900 + (k % 3) * 1900.0,
                                     left ? 1500.0 : 12300.0, 1500, 1800, Alignment::Center,
                                     left ? palette::Orange : palette::Green, 72});
    }
}

// Places the pieces of both rows next to each other again. Call it after changing a caption, since
// a piece of another width would leave a gap or an overlap.
void frmMakeIon4::joinLines()
{
    JoinLabels3(*this, Label1[0], Label1[1], Label1[2], 2);
    JoinLabels2(*this, Label2[0], Label2[1], 2);
}

// Any shell number other than 1 or 2 selects the third ring, so callers must keep to 1 to 3.
void frmMakeIon4::showShellElectrons(int shell, bool visible)
{
    ControlArray<Image>& row = shell == 1 ? imgElectron1 : shell == 2 ? imgElectron2 : imgElectron3;
    for (Image& e : row)
        e.setVisible(visible);
}

void frmMakeIon4::ShowStep()
{
    switch (StepCount) {
    case 0:
        joinLines();
        break;
    case 1:
        showShellElectrons(1, true);
        break;
    case 2:
        Label1[1].setCaption(QStringLiteral("2nd shell"));
        Label2[0].setCaption(QStringLiteral("8"));
        joinLines();
        // Only the ring picture is swapped; the first shell's two electrons stay visible.
        imgShell2.setVisible(true);
        imgShell1.setVisible(false);
        break;
    case 3:
        showShellElectrons(2, true);
        break;
    case 4:
        Label1[1].setCaption(QStringLiteral("3rd shell"));
        // The second row still reads "8 electrons.", which also holds for the 3rd shell, so only
        // the first row is joined again.
        JoinLabels3(*this, Label1[0], Label1[1], Label1[2], 2);
        imgShell3.setVisible(true);
        imgShell2.setVisible(false);
        break;
    case 5:
        showShellElectrons(3, true);
        break;
    case 6:
    case 7:
        Shape1[StepCount - 6].setVisible(true);
        Label4[StepCount - 6].setVisible(true);
        break;
    case 8:
        for (int k = 0; k < 2; ++k) {
            Shape1[k].setVisible(false);
            Label4[k].setVisible(false);
        }
        Label1[0].setCaption(QStringLiteral("These are the "));
        Label1[1].setCaption(QStringLiteral("magic electron numbers "));
        Label1[2].setCaption(QStringLiteral(". . . "));
        JoinLabels3(*this, Label1[0], Label1[1], Label1[2], 2);
        for (Label& l : Label2)
            l.setVisible(false);
        for (int shell = 1; shell <= 3; ++shell)
            showShellElectrons(shell, false);
        break;
    case 9:
    case 10:
    case 11:
        // Step 9 shows digit 0 with shell 1, and step 11 shows digit 2 with shell 3.
        Label3[StepCount - 9].setVisible(true);
        showShellElectrons(StepCount - 8, true);
        break;
    case 12:
        // The electrons go so that they can appear again with the green digits; the orange digits
        // stay.
        for (int shell = 1; shell <= 3; ++shell)
            showShellElectrons(shell, false);
        break;
    case 13:
    case 14:
    case 15:
        // The second pass uses digits 3 to 5: step 13 shows digit 3 with shell 1, and step 15
        // shows digit 5 with shell 3.
        Label3[StepCount - 10].setVisible(true);
        showShellElectrons(StepCount - 12, true);
        break;
    case 16:
        cmdGoFast_Click();
        break;
    }
}
