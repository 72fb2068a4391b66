/*
 * Builds up a question about magnesium and fluorine over three steps, then judges the name chosen.
 * Step 2 shows the question and offers the buttons, and their Click handler leads to
 * CmdAnswer_Click. The right button brings praise and marks the answers; each wrong one opens a
 * clue about the rule it breaks, over its own unseen shape.
 */
#include "tutorials/naming/naming6.h"

#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "shell/palette.h"
#include "tutorials/naming/naming_chain.h"

using namespace palette;

REGISTER_PAGE(frmNCTut6);

namespace {
// Colours the word "fluorine"; the metal in the line above it is in Magenta.
constexpr forms::Colour kFluorinePink = palette::PaleMagenta;
} // namespace

frmNCTut6::frmNCTut6()
    : SteppedPage(namingChain(), "frmNCTut6")
{
    whenTheMetal.add(Label1, {1080, {"When the metal ", "magnesium"}, {Cyan, Magenta}});
    combinesWith.add(Label2, {1815, {"combines with the gas ", "fluorine"}, {Cyan, kFluorinePink}});
    design::picture(imgMagnesium, {"compounds/magnesium.svg", 12360, 240, 2400, 2400});
    design::text(Label3.add(0), {"the name of the compound formed is", 2880});

    // "fluorine magneside" is meant to be wrong twice over: the metal comes
    // second and the wrong element's ending is changed.
    // Below the two clue places, so neither clue hides an answer.
    design::buttons(CmdAnswer, {{"magnesium fluorine", 4628, 4560, 6015, 855, Yellow, 24},
                                {"fluorine magneside", 4628, 5520, 6015, 855, Yellow, 24},
                                {"magnesium fluoride", 4628, 6480, 6015, 855, Yellow, 24}});
    CmdAnswer.Click = [this](int index) { CmdAnswer_Click(index); };
    design::praise(lblPraise, {5108, 7560});

    design::placeholder(ShapeClueBox1, 360, 240, 4695, 4215);
    // This place takes in the area of the magnesium picture, which starts at 12360, 240.
    design::placeholder(ShapeClueBox2, 10200, 240, 4695, 4215);
}

void frmNCTut6::ShowStep()
{
    switch (StepCount) {
    case 0:
        whenTheMetal.joinAndShow(*this);
        imgMagnesium.setVisible(true);
        break;
    case 1:
        combinesWith.joinAndShow(*this);
        break;
    case kQuestionStep:
        Label3[0].setVisible(true);
        OfferAnswerButtons(*this);
        break;
    case 3:
        cmdGoFast_Click();
        break;
    }
}

void frmNCTut6::CmdAnswer_Click(int index)
{
    switch (index) {
    // The cases 0 and 1 below are tied to the order of the captions in the constructor. Reordering
    // the buttons means changing kRightAnswer and these cases together.
    case kRightAnswer:
        lblPraise.setCaption(RandomPraise());
        lblPraise.setVisible(true);
        MarkAnswerButtons(*this, kRightAnswer);
        break;
    case 0:
        // "magnesium fluorine" has the metal first but leaves the ending alone, so the clue is
        // about -IDE.
        ShowHelpBoxOver(QStringLiteral("Remember,"), QStringLiteral("the ending of"), QStringLiteral("the name of the"),
                        QStringLiteral("NON-METAL"), QStringLiteral("must be changed to"), QStringLiteral("-IDE"),
                        QString(), QString(), ShapeClueBox1, 24);
        break;
    case 1:
        // "fluorine magneside" breaks both rules; the clue speaks just of the word order.
        ShowHelpBoxOver(QStringLiteral("Remember!"), QString(), QStringLiteral("The name of the"),
                        QStringLiteral("METAL"), QStringLiteral("is always first."), QString(), QString(), QString(),
                        ShapeClueBox2, 24);
        break;
    }
}
