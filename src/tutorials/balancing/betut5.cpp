/*
 * Draws the reaction as jigsaw pieces straight onto the page, while its sentences are ordinary
 * labels. beforeFirstStep prepares the pieces that ShowStep then draws into the placeholder
 * shapes, so it has to run before step 0. The reactants build up over two steps, and are wiped
 * before the products are drawn.
 */
#include "tutorials/balancing/betut5.h"

#include "chemtext/draw_ions.h"
#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "tutorials/balancing/betut_chain.h"
#include "tutorials/balancing/betut_common.h"

using namespace forms;
using namespace palette;
using namespace betut;

REGISTER_PAGE(frmBETut5);

frmBETut5::frmBETut5()
    : SteppedPage(beTutChain(), "frmBETut5")
{
    // Step 0 draws on the page, which keeps what is drawn.
    showBeforeFirstStep = true;
    setAutoRedraw(true);

    lines.add(Label1, {1410, {"When ", "hydrogen ", "combines with ", "chlorine"}, {Cyan, White, Cyan, Green}});
    lines.add(Label2, {7290, {"hydrogen ", "chloride ", "is formed."}, {White, Green, Cyan}});

    // Pieces overlap by 15 where they join: the reactants vertically, being 1800 apart and 1815
    // high, and the products horizontally, as 5948 + 1815 is 7763 and chlorine starts at 7748.
    for (int i = 0; i < 2; ++i) {
        design::placeholder(shpH1.add(i), 5468, 2970 + i * 1800.0, 1815, 1815);
        design::placeholder(shpCl1.add(i), 8228, 2970 + i * 1800.0, 1815, 1815);
        design::placeholder(shpH2.add(i), 5948, i ? 5250 : 2490, 1815, 1815);
        design::placeholder(shpCl2.add(i), 7748, i ? 5250 : 2490, 1815, 1815);
    }
}

void frmBETut5::beforeFirstStep()
{
    for (int i = 0; i < 2; ++i) {
        ReactantH[i] = piece("H", 0);
        ReactantCl[i] = piece("Cl", 0);
        ProductH[i] = moleculeAtom("H", 2);
        ProductCl[i] = moleculeAtom("Cl", 5);
    }
}

void frmBETut5::ShowStep()
{
    switch (StepCount) {
    case 0:
        // The whole line is laid out now though only half of it shows, so the first words do not
        // move when the rest appears.
        joinLabels(*this, lines[0], 2);
        Label1[0].setVisible(true);
        Label1[1].setVisible(true);
        for (int i = 0; i < 2; ++i)
            chemtext::DrawIon(*this, ReactantH[i], shpH1[i]);
        break;
    case 1:
        Label1[2].setVisible(true);
        Label1[3].setVisible(true);
        for (int i = 0; i < 2; ++i)
            chemtext::DrawIon(*this, ReactantCl[i], shpCl1[i]);
        break;
    case 2:
        // Clears the reactants, whose places overlap those of the products.
        Cls();
        joinLabels(*this, lines[1], 2);
        showAll(lines[1]);
        for (int i = 0; i < 2; ++i) {
            chemtext::DrawIon(*this, ProductH[i], shpH2[i]);
            chemtext::DrawIon(*this, ProductCl[i], shpCl2[i]);
        }
        break;
    case 3:
        cmdGoFast_Click();
        break;
    }
}
