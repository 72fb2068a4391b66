/*
 * Works out the mass number of neptunium on top of the finished decay picture, which
 * showWholeDecay prepares in the constructor. The parent symbol stays as drawn at step 0. The new
 * nucleus keeps a question mark for its mass number until step 3, when the answer, 241 - 4 = 237,
 * appears with its sentence.
 */
#include "tutorials/radioactivity/radio12.h"

#include "chemtext/nuclides.h"
#include "forms/pages.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmRadio12);

frmRadio12::frmRadio12()
    : AlphaDecayPage("frmRadio12")
{
    design::text(Label1, {"What is the mass number of the new nucleus?", 7080});
    design::text(Label2, {"Americium had a mass number of  241, but has lost 4,", 7815});
    design::text(Label3, {"so the mass number of the new neptunium nucleus is 237.", 8550});
    showWholeDecay();
}

void frmRadio12::ShowStep()
{
    switch (StepCount) {
    case 0:
        ShowNuclideSymbol(Label6, QStringLiteral("Am"), QStringLiteral("95"), QStringLiteral("241"), 90, Yellow);
        ShowNuclideSymbol(Label7, QStringLiteral("Np"), QStringLiteral("93"), QStringLiteral("?"), 90, Yellow);
        break;
    case 1:
        Label1.setVisible(true);
        break;
    case 2:
        Label2.setVisible(true);
        break;
    case 3:
        Label3.setVisible(true);
        ShowNuclideSymbol(Label7, QStringLiteral("Np"), QStringLiteral("93"), QStringLiteral("237"), 90, Yellow);
        break;
    case 4:
        cmdGoFast_Click();
        break;
    }
}
