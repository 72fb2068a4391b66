/*
 * Sums up the tutorial: five sentences appear one by one, then three panels for alpha, beta and
 * gamma, each with its letter and a picture. Panel parts share one index across four control
 * arrays, so ShowStep can reveal a whole panel with a single k.
 */
#include "tutorials/radioactivity/radio19.h"

#include "forms/pages.h"
#include "tutorials/radioactivity/radio_chain.h"
#include "tutorials/radioactivity/radio_common.h"

using namespace forms;
using namespace palette;
using radio::Greek;

REGISTER_PAGE(frmRadio19);

frmRadio19::frmRadio19()
    : SteppedPage(radioChain(), "frmRadio19")
{
    design::texts(Label1, {{"So remember . . .", 240},
                           {"Unstable isotopes are said to be radioactive.", 975},
                           {"They decay (split apart) to release energy.", 1710},
                           {"The time taken for half the nuclei to decay is called the 'half-life' of the isotope.", 2445,
                            {}, {}, 1350},
                           {"The 3 types of radiation that may be produced in radioactive decay are", 3795, {}, {},
                            1350}});
    const char* names[3] = {"alpha-particles", "beta-particles", "gamma-rays"};
    const Greek letters[3] = {Greek::Alpha, Greek::Beta, Greek::Gamma};
    const char* particles[3] = {"nuclei/2p2n.svg", "atoms/electron.svg", "radio/wave.svg"};
    for (int k = 0; k < 3; ++k) {
        // Left edges fall at 720, 5535 and 10350; with panels 4200 wide, that leaves 615 between
        // them.
        const double left = 720 + k * 4815.0;
        radio::panel(ShapeClue, LabelClue, k,
                     {QString::fromUtf8(names[k]), left, 5280, 4200, 3720, Black, Yellow, false, Magenta, 4});
        // The panel is 3720 high, but its label is cut to 735 so that the name stays at the top,
        // clear of the letter and picture below.
        LabelClue[k].setHeight(735);
        radio::letter(ImageGreek.add(k), letters[k]).Move(left + 600, 6480, 1500, 1500);
        // The wave is wider and much flatter than the other two pictures, so it starts lower to
        // sit at about the same mid-height, near 7200.
        const bool wave = k == 2;
        design::picture(ImageParticle.add(k), {particles[k], left + 2280, wave ? 6960.0 : 6600.0, wave ? 1500.0 : 1200.0,
                                               wave ? 420.0 : 1200.0});
    }
}

void frmRadio19::ShowStep()
{
    switch (StepCount) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        // The first five steps use StepCount directly as the sentence's index.
        Label1[StepCount].setVisible(true);
        break;
    case 5:
    case 6:
    case 7: {
        const int k = StepCount - 5;
        radio::showPanel(ShapeClue[k], LabelClue[k], true);
        ImageGreek[k].setVisible(true);
        ImageParticle[k].setVisible(true);
        break;
    }
    case 8:
        makeContinueReturnToMenu();
        break;
    case 9:
        cmdGoFast_Click();
        break;
    }
}
