/*
 * Counts protons up from one element to the next. The constructor creates all 92 pictures hidden;
 * steps 0 to 2 show the introduction, and steps 3 to 7 call example, which rewrites one line of
 * text and reveals only the protons that element adds. No step hides a proton again, so each
 * example relies on the earlier ones having run.
 */
#include "tutorials/atoms/atoms12.h"

#include "forms/pages.h"
#include "shell/palette.h"
#include "tutorials/atoms/atoms_chain.h"
#include "tutorials/atoms/spaced_lines.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmAtoms12);

namespace {
constexpr double kProton = 570;
constexpr double kRowOfEightLeft = 5400;
constexpr double kRowOfEightTop = 4005;
constexpr double kRowPitch = 660; // 21 across the page
// A row spans 20 pitches and one proton, 13200 + 570 = 13770. That leaves 300 of the 14070, half
// on each side, so the first proton stands at 750.
constexpr double kRowLeft = 600 + (14070 - 20 * kRowPitch - kProton) / 2;
constexpr double kLineTop = 6300;
constexpr double kRowTops[4] = {4860, 5460, 7110, 7710};
} // namespace

frmAtoms12::frmAtoms12()
    : SteppedPage(atomsChain(), "frmAtoms12")
{
    remember.add(Label1, {240, {"Remember, an", "element", "is a substance"}, {Cyan, Yellow, Cyan}});
    remember.add(Label1, {975, {"which is made up of only", "one"}, {Cyan, Yellow}});
    remember.add(Label1, {1710, {"type of", "atom", "."}, {Cyan, Yellow, Cyan}});
    identity.add(Label2, {2565, {"The number of", "protons", "determines"}, {Cyan, Red, Cyan}});
    identity.add(Label2, {3300, {"the identity of the atom."}});
    design::text(Label3, {"For example . . .", 4005, 1200, 4000, {}, Alignment::Left});
    example_.add(Label4, {kLineTop, {"", "atoms have ", "", ""}});

    for (int i = 0; i < 8; ++i)
        design::picture(imgProton.add(i),
                        {"atoms/proton.svg", kRowOfEightLeft + i * kRowPitch, kRowOfEightTop + 80, kProton, kProton});
    for (int i = 8; i < 92; ++i) {
        // Proton 29 gives 21, so row 1, column 0; proton 91 gives 83, so row 3, column 20, the
        // last place kRowTops provides for.
        const int row = (i - 8) / 21, column = (i - 8) % 21;
        design::picture(imgProton.add(i),
                        {"atoms/proton.svg", kRowLeft + column * kRowPitch, kRowTops[row], kProton, kProton});
    }
}

void frmAtoms12::example(const char* name, const char* number, const char* protons, Colour colour, int firstProton,
                         int lastProton)
{
    Label4[0].setCaption(QString::fromUtf8(name));
    Label4[2].setCaption(QString::fromUtf8(number));
    Label4[3].setCaption(QString::fromUtf8(protons));
    Label4[0].setForeColor(colour);
    Label4[2].setForeColor(colour);
    // Joined only after the captions change, since the labels' places depend on the widths of the
    // new words.
    example_.joinAndShow(*this);
    for (int i = firstProton; i <= lastProton; ++i)
        imgProton[i].setVisible(true);
}

void frmAtoms12::ShowStep()
{
    switch (StepCount) {
    case 0:
        atoms::joinWithBlanks(*this, remember);
        break;
    case 1:
        atoms::joinWithBlanks(*this, identity);
        break;
    case 2:
        Label3.setVisible(true);
        break;
    case 3:
        example("Hydrogen ", "1 ", "proton.", White, 0, 0);
        break;
    case 4:
        example("Helium ", "2 ", "protons.", Yellow, 1, 1);
        break;
    case 5:
        // Protons 2 to 5 join 0 and 1 from the steps before, which makes 6.
        example("Carbon ", "6 ", "protons.", Grey, 2, 5);
        break;
    case 6:
        example("Oxygen ", "8 ", "protons.", Red, 6, 7);
        break;
    case 7:
        example("Uranium ", "92 ", "protons.", palette::Tangerine, 8, 91);
        break;
    case 8:
        cmdGoFast_Click();
        break;
    }
}
