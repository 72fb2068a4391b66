/*
 * Runs one round of typing for each entry of ateElements(). ShowStep picks the element,
 * AskAteEnding looks up its word and colour and puts the question, and the submit handler judges
 * the typed word. ElementName, ExpectedEnding and ElementColour carry the current round from one
 * to the next.
 */
#include "tutorials/naming/naming13.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "tutorials/naming/naming_chain.h"
#include "tutorials/naming/model/naming_drills.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmNCTut13);

frmNCTut13::frmNCTut13()
    : SteppedPage(namingChain(), "frmNCTut13")
{
    showBeforeFirstStep = true;
    design::text(Label1.add(0), {QString(), 480, {}, {}, 1215, Alignment::Center, Cyan, 48, true});
    question.add(Label3, {2160, {"What will be the ", "second ", "word in the"}, {Cyan, Magenta, Cyan}});
    design::text(Label4.add(0), {"name of a compound containing", 2895, {}, {}, {}, Alignment::Center, Cyan, 30, true});
    // The first piece is empty because AskAteEnding writes the element's name into it.
    question.add(Label5, {3630, {"", ", ", "oxygen ", "and a ", "metal", "?"}, {Cyan, Cyan, Red, Cyan, Magenta, Cyan}});
    design::wordBox(txtStringGuess, {4988, 4680});
    design::submitWordButton(cmdSubmitStringGuess, {10560, 4695});
    cmdSubmitStringGuess.Click = [this] { cmdSubmitStringGuess_Click(); };
    design::praise(lblPraise, {5108, 6120});
}

void frmNCTut13::ShowStep()
{
    // Four elements take steps 0 to 3 and step 4 leaves. The test also keeps the table index below
    // in range.
    if (StepCount >= naming::AteElementCount) {
        cmdGoFast_Click();
        return;
    }
    // The question stands from the start; each element only changes its name.
    if (StepCount == 0)
        question.joinAndShow(*this);
    ElementName = QString::fromUtf8(naming::ateElements()[std::size_t(StepCount)].name);
    AskAteEnding();
}

void frmNCTut13::AskAteEnding()
{
    // A name missing from the table would leave the previous round's word and colour in place.
    for (const naming::AteElement& e : naming::ateElements())
        if (ElementName == QString::fromUtf8(e.name)) {
            ExpectedEnding = QString::fromUtf8(e.word);
            ElementColour = e.colour;
        }
    lblPraise.setVisible(false);
    for (Label* l : {&Label1[0], &Label5[0]}) {
        l->setCaption(ElementName);
        l->setForeColor(ElementColour);
    }
    // The names differ in width, so the line is joined again once the new caption is set.
    JoinLabels6(*this, Label5[0], Label5[1], Label5[2], Label5[3], Label5[4], Label5[5], 2);
    AskText(*this);
}

void frmNCTut13::cmdSubmitStringGuess_Click()
{
    // For SULFUR this accepts both SULFATE and SULPHATE, in any letter case.
    if (naming::typedWordIsRight(txtStringGuess.Text().toStdString(), ExpectedEnding.toStdString())) {
        Beep();
        PraiseTextAnswer(*this);
    } else {
        AnswerAgain(txtStringGuess);
        ShowHelpBox(naming::ateClue(ElementName.toStdString(), ExpectedEnding.toStdString()));
    }
}
