/*
 * Tells the americium decay as a sequence of steps that redraw two nuclide symbols, the parent in
 * Label6 and the new nucleus in Label7. Numbers are filled in only after the sentence or count
 * that explains them. The constructor prepares the texts and clue panels, and ShowStep reveals
 * them in order. Much of the picture comes from AlphaDecayPage, whose helpers put up the new
 * nucleus and the alpha particle.
 */
#include "tutorials/radioactivity/radio10.h"

#include "chemtext/nuclides.h"
#include "forms/pages.h"

using namespace forms;
using namespace palette;
using radio::Greek;

REGISTER_PAGE(frmRadio10);

frmRadio10::frmRadio10()
    : AlphaDecayPage("frmRadio10")
{
    // Beside americium until its decay takes their place.
    protons.add(Label1, {1920, {"Americium ", "has 95 protons"}, {Yellow, Cyan}, 3600, 11070});
    design::text(Label2, {"and 146 neutrons.", 2655, 3600, 11070});
    decays.add(Label3, {360, {"Americium ", "decays to form a new nucleus"}, {Yellow, Cyan}});
    design::text(Label4, {"and an    -particle.", 1095});
    radio::letterInGap(ImageGap, Greek::Alpha, Label4);
    design::text(Label5, {"Americium had 95 protons, but it has lost 2.", 7080});
    design::text(Label8, {"So the new nucleus has 93 protons.", 7815});
    const char* clues[2] = {"So what element is this new nucleus?",
                            "Let's look at the Periodic Table to find out what it is."};
    // The first panel runs from 1440 to 2760 and the second from 2880 to 4740. The gap of 120 lets
    // both stay up together after step 11.
    for (int k = 0; k < 2; ++k)
        // Right of the helium nucleus, above the alpha particle's symbol.
        radio::panel(ShapeClue, LabelClue, k, {QString::fromUtf8(clues[k]), 10200, k == 0 ? 1440.0 : 2880.0, 4470,
                                               k == 0 ? 1320.0 : 1860.0});
}

void frmRadio10::ShowStep()
{
    switch (StepCount) {
    case 0:
        radio::showAll(Image1, true);
        protons.joinAndShow(*this);
        break;
    case 1:
        ShowNuclideSymbol(Label6, QStringLiteral("Am"), QStringLiteral("95"), QString(), 90, Yellow);
        break;
    case 2:
        Label2.setVisible(true);
        break;
    case 3:
        // The mass number follows the neutron count of the step before: 95 + 146 = 241.
        ShowNuclideSymbol(Label6, QStringLiteral("Am"), QStringLiteral("95"), QStringLiteral("241"), 90, Yellow);
        break;
    case 4:
        protons.setVisible(false);
        Label2.setVisible(false);
        decays.joinAndShow(*this);
        showNewNucleus();
        break;
    case 5:
        radio::showLines(Line1, 3, 3, true);
        ShowNuclideSymbol(Label7, QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?"), 90, Yellow);
        break;
    case 6:
        Label4.setVisible(true);
        ImageGap.setVisible(true);
        showAlphaPicture();
        break;
    case 7:
        showAlphaSymbol();
        break;
    case 8:
        radio::showPanel(ShapeClue[0], LabelClue[0], true);
        break;
    case 9:
        Label5.setVisible(true);
        break;
    case 10:
        Label8.setVisible(true);
        // Only the proton number is known so far, 95 - 2 = 93. The element and its mass number
        // remain question marks.
        ShowNuclideSymbol(Label7, QStringLiteral("?"), QStringLiteral("93"), QStringLiteral("?"), 90, Yellow);
        break;
    case 11:
        radio::showPanel(ShapeClue[1], LabelClue[1], true);
        break;
    case 12:
        cmdGoFast_Click();
        break;
    }
}
