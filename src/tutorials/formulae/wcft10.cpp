/*
 * Lets the reader build aluminium oxide from one ion of each kind, then asks for its formula. Step
 * 0 draws the first pair and disables Continue; clicks on CmdAnswer add pieces and raise AlCount
 * and OxideCount until both are full, which enables Continue again for the formula step. The
 * counts start at 1 to match the pair drawn by step 0, so the drawing and the counts must change
 * together.
 */
#include "tutorials/formulae/wcft10.h"

#include "forms/pages.h"
#include "formulas/formula_entry.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "tutorials/formulae/wcft_common.h"

using namespace forms;
using namespace palette;
using namespace wcft;

REGISTER_PAGE(frmWCFT10);

frmWCFT10::frmWCFT10()
    : WcftFormulaPage("frmWCFT10", {{"O", 1}, {"O", 3}, {"O", 2}, {"Al", 1}, {"Al", 2}}, {"Al2O3", "Al", "O", 11},
                      {3008, 6420, 4935, 6600, 7800, 9608, 6780})
{
    design::praise(lblPraise, {8520, 7800, 5055, 975});
    title.add(Label1, {360, {"To make ", "aluminium ", "oxide ", "we need to"},
                       {Cyan, AluminiumWord, OxideWord, Cyan}});
    design::text(Label3, {"What is the formula?", 5640});

    // One row: oxide, aluminium, aluminium, oxide, and the second oxide
    // below where the two aluminium pieces meet.
    squares(OShape, {{4628, 2400}, {6878, 3900}, {9128, 2400}});
    // Neighbours in the row are 1500 apart (4628, 6128, 7628, 9128); the lower oxide's 6878 is
    // midway between the two aluminium places.
    squares(alShape, {{6128, 2400}, {7628, 2400}});

    design::buttons(CmdAnswer, {{"add another aluminium ion", 360, 6000, 7200, 855, Yellow, 30, true},
                                {"add another oxide ion", 7710, 6000, 7200, 855, Yellow, 30, true}});
    CmdAnswer.Click = [this](int i) { CmdAnswer_Click(i); };

    design::placeholder(ShapeClueBox1, 120, 4680, 3615, 4455);
    design::placeholder(ShapeClueBox2, 11400, 4800, 3615, 4335);
}

// A click either draws the next piece of its kind or, when that kind is full, opens a clue. The
// clues can appear only while the other kind is still short, since both buttons vanish on
// completion.
void frmWCFT10::CmdAnswer_Click(int index)
{
    if (index == 0) {
        if (AlCount == 1) {
            drawIon(Ion5, alShape[1]);
            AlCount = 2;
        } else {
            ShowHelpBoxOver(QStringLiteral("There's"), QStringLiteral("already  "), QStringLiteral("enough "),
                            QStringLiteral("aluminium"), QStringLiteral("ions!"), {}, {}, {}, ShapeClueBox1, 30);
        }
    } else if (OxideCount == 1) {
        drawIon(Ion2, OShape[1]);
        OxideCount = 2;
    } else if (OxideCount == 2) {
        drawIon(Ion3, OShape[2]);
        OxideCount = 3;
    } else {
        ShowHelpBoxOver(QStringLiteral("There's"), QStringLiteral("already  "), QStringLiteral("enough"),
                        QStringLiteral("oxide ions!"), {}, {}, {}, {}, ShapeClueBox2, 30);
    }
    // Tested after either button, so the order of clicks is free: oxide, aluminium, oxide gives
    // the counts 1 and 2, 2 and 2, then 2 and 3. The charges then cancel, 2 x 3 positive against 3
    // x 2 negative.
    if (AlCount == FullAl && OxideCount == FullOxide) {
        lblPraise.setCaption(RandomPraise());
        lblPraise.setVisible(true);
        for (CommandButton& b : CmdAnswer)
            b.setVisible(false);
        cmdContinue.setEnabled(true);
        // Continue must be enabled before it can take the focus.
        cmdContinue.SetFocus();
    }
}

void frmWCFT10::ShowStep()
{
    switch (StepCount) {
    case 0:
        cmdContinue.setEnabled(false);
        title.joinAndShow(*this);
        drawIons({{Ion1, OShape[0]}, {Ion4, alShape[0]}});
        break;
    case 1:
        lblPraise.setVisible(false);
        Label3.setVisible(true);
        formulas::PrepareFormulaEntry(*this);
        break;
    case 2:
        cmdGoFast_Click();
        break;
    }
}
