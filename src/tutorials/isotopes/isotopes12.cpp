/*
 * A closing summary is built up over steps 0 to 2, each adding rows and hiding none. The
 * constructor fixes the positions and leaves the rows of mixed colour empty for ShowStep to write
 * with ShowColouredPhrase. Step 4 calls cmdGoFast_Click.
 */
#include "tutorials/isotopes/isotopes12.h"

#include "chemtext/nuclides.h"
#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/isotopes/isotopes_chain.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmIsotopes12);

frmIsotopes12::frmIsotopes12()
    : SteppedPage(isotopesChain(), "frmIsotopes12")
{
    design::text(Label1, {"So remember,", 960});
    design::text(Label2.add(0), {QString(), 2400});
    // This row has a single colour, so its caption is set now and step 1 just makes it visible.
    design::text(Label3, {"same", 3135, {}, {}, {}, Alignment::Center, Red});
    design::text(Label4.add(0), {QString(), 3870});
    design::text(Label5.add(0), {QString(), 5040});
    design::text(Label6.add(0), {QString(), 5775});
}

void frmIsotopes12::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        break;
    case 1:
        // Label2, Label3 and Label4 read as one sentence down three rows, so they appear in the
        // same step.
        ShowColouredPhrase(Label2, QString(), QStringLiteral("Isotopes "), QStringLiteral("are atoms with the"), Yellow);
        Label3.setVisible(true);
        ShowColouredPhrase(Label4, QStringLiteral("number of "), QStringLiteral("protons"), QStringLiteral(","), Red);
        break;
    case 2:
        ShowColouredPhrase(Label5, QStringLiteral("but "), QStringLiteral("different "), QString(), Green);
        ShowColouredPhrase(Label6, QStringLiteral("numbers of "), QStringLiteral("neutrons"), QStringLiteral("."), Green);
        makeContinueReturnToMenu();
        break;
    case 3:
        makeContinueReturnToMenu();
        break;
    case 4:
        cmdGoFast_Click();
        break;
    }
}
