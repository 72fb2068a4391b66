/*
 * Adds two notes to the page that IonPairPage provides: the constructor hands the base the code,
 * words and colour of the second ion, and showOwnStep reacts to steps 5 to 8 only. The notes come
 * up one by one, stand together, and are put away at step 7 before step 8 calls cmdGoFast_Click.
 */
#include "tutorials/formulae/wcft5.h"

#include "forms/pages.h"
#include "tutorials/formulae/wcft_common.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmWCFT5);

frmWCFT5::frmWCFT5()
    : IonPairPage("frmWCFT5", {"Cl", "chloride ", "chloride", "Cl", wcft::ChlorideWord})
{
    // Each note's shape first, so that its text is painted over it.
    for (int note : {0, 1}) {
        ShapeClue.add(note);
        LabelClue.add(note);
    }
    wcft::clueNote(ShapeClue[0], LabelClue[0], {-105, 4200, 4455, 4455}, PaleBlue, 24,
                   "Sodium chloride is still made up of positive and negative ions, but the + and - signs are not "
                   "included in the formula.");
    wcft::clueNote(ShapeClue[1], LabelClue[1], {10695, 4200, 4455, 4455}, PaleBlue, 27.75,
                   "The symbol of the POSITIVE ion is always written FIRST.");
}

void frmWCFT5::showOwnStep()
{
    switch (StepCount) {
    case 5:
    case 6: {
        // Step 5 gives note 0 and step 6 gives note 1, an index shared by the shape and its text.
        const int note = StepCount - 5;
        ShapeClue[note].setVisible(true);
        LabelClue[note].setVisible(true);
        break;
    }
    case 7:
        for (int note : {0, 1}) {
            ShapeClue[note].setVisible(false);
            LabelClue[note].setVisible(false);
        }
        break;
    case 8:
        cmdGoFast_Click();
        break;
    }
}
