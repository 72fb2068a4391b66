/*
 * Runs the drill as a table-driven sequence: naming::drillStep turns StepCount into a kind of
 * step, and ShowStep calls the matching question. An element step stores the element's index,
 * name, colour and right button. The later questions on word position and word ending read that
 * state, so they depend on an element step having run before them. A wrong answer opens a clue
 * over one of three placeholder shapes. askElement also clears whatever the previous question left
 * on the page.
 */
#include "tutorials/naming/naming8.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "shell/page_design.h"
#include "tutorials/naming/naming_chain.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmNCTut8);

frmNCTut8::frmNCTut8()
    : SteppedPage(namingChain(), "frmNCTut8")
{
    showBeforeFirstStep = true;

    design::text(Label1.add(0), {QString(), 240, {}, {}, 1215, Alignment::Center, Cyan, 48});
    // " is a " ends where the buttons begin and the name ends where it begins,
    // so the line reads on into the buttons whatever the element.
    design::text(Label2.add(1), {" is a ", 2040, 6300, 1500, {}, Alignment::Right});
    // The width can be measured only once the label has its font and caption. With a width of
    // 1200, " is a " runs from 6600 to 7800, and the name's box runs from 600 for 6000, so it also
    // ends at 6600.
    const double isA = textWidthPx(Label2[1].font(), Label2[1].Caption()) * kTwipsPerPixel;
    Label2[1].Move(7800 - isA, 2040, isA, 735);
    design::text(Label2.add(0), {QString(), 2040, 600, 7200 - isA, {}, Alignment::Right});
    design::buttons(CmdAnswer, {{"metal", 7920, 1560, 3015, 855, Yellow, 24},
                                {"non-metal", 7920, 2520, 3015, 855, Yellow, 24}});
    CmdAnswer.Click = [this](int index) { CmdAnswer_Click(index); };

    // Centred far enough left that the longest line, "the word POTASSIUM
    // will be", stays clear of the buttons beside it.
    design::placeholder(Shape2, 4560, 3840, 5700, 2205);
    design::text(Label4.add(0), {"In the name of a compound", 3840});
    design::texts(Label5, {{"containing ", 4575}, {QString(), 4575}});
    design::texts(Label6, {{"the word ", 5310}, {QString(), 5310}, {" will be", 5310}});
    design::buttons(CmdMetalAnswer, {{"first", 11880, 3840, 3015, 855, Yellow, 24},
                                     {"second", 11880, 4800, 3015, 855, Yellow, 24}});
    CmdMetalAnswer.Click = [this](int index) { CmdMetalAnswer_Click(index); };

    design::placeholder(Shape1, 600, 3840, 14070, 2205);
    design::texts(Label7, {{QString(), 3840}, {QString(), 4575}, {QString(), 5310}, {QString(), 5310}});
    design::wordBox(txtStringGuess, {4988, 6240});
    design::submitWordButton(cmdSubmitStringGuess, {10560, 6255});
    cmdSubmitStringGuess.Click = [this] { cmdSubmitStringGuess_Click(); };
    design::praise(lblPraise, {5108, 7680});

    // Pictures keep the element's table index, and an element with a null picture gets no control.
    // The indices can therefore have gaps, which is why askElement tests contains() before using
    // one.
    const auto& table = naming::drillElements();
    for (int k = 0; k < naming::DrillElementCount; ++k)
        if (const char* file = table[std::size_t(k)].picture)
            design::picture(imgElement.add(k), {file, 12120, 240, 2400, 2400});

    design::placeholder(ShapeClueBox1, 8520, 4680, 4695, 4215);
    design::placeholder(ShapeClueBox2, 600, 2640, 4695, 5295);
    design::placeholder(ShapeClueBox3, 240, 840, 5295, 4695);
}

void frmNCTut8::beforeFirstStep()
{
    // These captions are the same for every element, so they are set and fitted once. Label7[2] is
    // left for AskIdeEnding, which puts the current element's name there.
    Label7[0].setCaption(QStringLiteral("What will be the second word in the"));
    Label7[1].setCaption(QStringLiteral("name of a compound containing"));
    Label7[3].setCaption(QStringLiteral(" and a metal?"));
    FitLabelInShape(*this, Shape1, Label7[0], 2);
    FitLabelInShape(*this, Shape1, Label7[1], 2);
    Randomize();
}

const naming::DrillElement& frmNCTut8::element() const
{
    return naming::drillElements()[std::size_t(element_)];
}

void frmNCTut8::SetElementLabels()
{
    // The name appears in four labels, two of them in the word-position question, which may still
    // be hidden. Setting them all here means AskWordPosition only has to lay them out and show
    // them.
    for (Label* l : {&Label1[0], &Label2[0], &Label5[1], &Label6[1]}) {
        l->setCaption(ElementName);
        l->setForeColor(ElementColour);
    }
}

void frmNCTut8::askElement(int k)
{
    // The step before may have been any of the questions, so their leftovers go before the new
    // element is put up.
    lblPraise.setVisible(false);
    HideWordPosition();
    if (Label7[0].Visible())
        HideIdeQuestion();
    // A value of -1 means that no picture is showing, and it must not be used as an index. It also
    // stays at -1 when the new element has no picture.
    if (pictureShown_ >= 0)
        imgElement[pictureShown_].setVisible(false);
    pictureShown_ = -1;

    // The index comes first because element() reads it for the name, right button and colour
    // below. SetElementLabels in turn needs the name and colour already stored.
    element_ = k;
    if (imgElement.contains(k)) {
        imgElement[k].setVisible(true);
        pictureShown_ = k;
    }
    ElementName = QString::fromUtf8(element().name);
    CorrectAnswer = naming::rightMetalButton(element());
    ElementColour = element().colour;
    SetElementLabels();
    OfferAnswerButtons(*this);
}

void frmNCTut8::ShowStep()
{
    const naming::DrillStep step = naming::drillStep(StepCount);
    switch (step.kind) {
    case naming::DrillStep::Element:
        // The top name and the \"is a\" line are shown once. Later elements only change their
        // captions and colours.
        if (StepCount == 0) {
            Label1[0].setVisible(true);
            Label2[0].setVisible(true);
            Label2[1].setVisible(true);
        }
        askElement(step.element);
        break;
    case naming::DrillStep::WordPosition:
        AskWordPosition();
        break;
    case naming::DrillStep::IdeWord:
        AskIdeEnding();
        break;
    case naming::DrillStep::Leave:
        cmdGoFast_Click();
        break;
    }
}

void frmNCTut8::CmdAnswer_Click(int index)
{
    if (naming::metalAnswerIsRight(element(), index)) {
        lblPraise.setCaption(RandomPraise());
        lblPraise.setVisible(true);
        MarkAnswerButtons(*this, CorrectAnswer);
    } else {
        ShowHelpBoxOver(naming::metalClue(element()), ShapeClueBox1, 30);
    }
}

void frmNCTut8::AskWordPosition()
{
    lblPraise.setVisible(false);
    // Joining is done again for each question, because the width of the element's name changes
    // from one element to the next.
    FitLabelInShape(*this, Shape2, Label4[0], 2);
    JoinLabelsInShape2(*this, Shape2, Label5[0], Label5[1], 2);
    JoinLabelsInShape3(*this, Shape2, Label6[0], Label6[1], Label6[2], 2);
    for (Label* l : {&Label4[0], &Label5[0], &Label5[1], &Label6[0], &Label6[1], &Label6[2]})
        l->setVisible(true);
    for (CommandButton& b : CmdMetalAnswer) {
        b.setVisible(true);
        b.setEnabled(true);
    }
    CmdMetalAnswer[naming::FirstWordButton].SetFocus();
    // Continue stays disabled until CmdMetalAnswer_Click gets the right answer, so the question
    // cannot be passed over with that button.
    cmdContinue.setEnabled(false);
}

void frmNCTut8::HideWordPosition()
{
    // The six labels are shown and hidden as a group, so the first one tells whether the question
    // is up.
    if (!Label4[0].Visible())
        return;
    for (Label* l : {&Label4[0], &Label5[0], &Label5[1], &Label6[0], &Label6[1], &Label6[2]})
        l->setVisible(false);
    for (CommandButton& b : CmdMetalAnswer)
        b.setVisible(false);
    lblPraise.setVisible(false);
}

void frmNCTut8::CmdMetalAnswer_Click(int index)
{
    if (naming::wordPositionIsRight(index)) {
        lblPraise.setCaption(RandomPraise());
        lblPraise.setVisible(true);
        for (CommandButton& b : CmdMetalAnswer)
            b.setEnabled(false);
        cmdContinue.setEnabled(true);
        cmdContinue.SetFocus();
    } else {
        ShowHelpBoxOver(naming::wordPositionClue(), ShapeClueBox2, 26);
    }
}

void frmNCTut8::AskIdeEnding()
{
    lblPraise.setVisible(false);
    // The expected word is worked out once and kept, so the check and the clue in
    // cmdSubmitStringGuess_Click use the same word.
    ExpectedEnding = QString::fromStdString(naming::ideWordFor(ElementName.toStdString()));
    // The caption has to be in place before the join, which lays the name and \" and a metal?\"
    // side by side within Shape1.
    Label7[2].setCaption(ElementName);
    Label7[2].setForeColor(ElementColour);
    JoinLabelsInShape2(*this, Shape1, Label7[2], Label7[3], 2);
    for (Label& l : Label7)
        l.setVisible(true);
    AskText(*this);
}

void frmNCTut8::HideIdeQuestion()
{
    for (Label& l : Label7)
        l.setVisible(false);
    HideTextAnswer(*this);
}

void frmNCTut8::cmdSubmitStringGuess_Click()
{
    if (naming::typedWordIsRight(txtStringGuess.Text().toStdString(), ExpectedEnding.toStdString())) {
        Beep();
        PraiseTextAnswer(*this);
    } else {
        AnswerAgain(txtStringGuess);
        ShowHelpBoxOver(naming::ideClue(ElementName.toStdString(), ExpectedEnding.toStdString()), ShapeClueBox3, 26);
    }
}
