/*
 * Presents carbon-13, asks first for its protons and then for its mass number, and ends with its
 * symbol named part by part. ShowStep moves through these stages by StepCount, and both questions
 * share Label4, Label5 and the text box. hideQuestion clears them between uses, so each later
 * stage must show again what it needs. cmdSubmit_Click picks the expected answer and the clue by
 * the step it is called in.
 */
#include "tutorials/isotopes/isotopes9.h"

#include "chemtext/nuclides.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "shell/page_design.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmIsotopes9);

namespace {
// Used both as the cases of ShowStep and by cmdSubmit_Click, so moving a question to another step
// means changing its number here.
constexpr int kProtonQuestion = 2;
constexpr int kMassQuestion = 4;
} // namespace

frmIsotopes9::frmIsotopes9()
    : CarbonSymbolPage("frmIsotopes9")
{
    design::text(Label1.add(0), {QString(), 360});
    design::text(Label2.add(0), {"carbon atoms have", 1095});
    design::text(Label3.add(0), {QString(), 1830});
    // The questions stand on the left, so their clue boxes have the right
    // of the page to themselves.
    design::picture(Image1.add(0), {"nuclei/6p7n.svg", 1500, 2640, 2100, 2100});
    design::picture(Image1.add(1), {"nuclei/6p7n.svg", 6000, 2640, 2100, 2100});
    design::text(Label4.add(0), {QString(), 4920, 600, 9000});
    design::text(Label5, {"do these carbon atoms have?", 5655, 600, 9000});
    design::numberBox(txtNumberGuess, {2400, 6540});
    design::submitButton(cmdSubmit, {4860, 6780, 1575, 1335, QStringLiteral("Click me to submit answer or press Enter"), 9.75});
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
    design::praise(lblPraise, {6540, 6960, 3600});
    design::placeholder(ShapeClueBox1, 9900, 2640, 4800, 5400);
}

void frmIsotopes9::hideQuestion()
{
    HideNumberAnswer(*this);
    // Goes through the whole array because ShowColouredPhrase is given the array, not a single
    // label, for the question's first line.
    for (Label& l : Label4)
        l.setVisible(false);
    Label5.setVisible(false);
}

void frmIsotopes9::ShowStep()
{
    switch (StepCount) {
    case 0:
        ShowColouredPhrase(Label1, QStringLiteral("However, about "), QStringLiteral("1% "), QStringLiteral("of"), Yellow);
        // This middle line has its full text from the constructor and just needs showing, while
        // its neighbours are filled in by ShowColouredPhrase.
        Label2[0].setVisible(true);
        ShowColouredPhrase(Label3, QString(), QStringLiteral("7 neutrons  "), QStringLiteral("in the nucleus."), Yellow);
        break;
    case 1:
        Image1[0].setVisible(true);
        break;
    case kProtonQuestion:
        ShowColouredPhrase(Label4, QStringLiteral("How many "), QStringLiteral("protons"), QString(), Red);
        Label5.setVisible(true);
        AskNumber(*this);
        break;
    case 3:
        Image1[1].setVisible(true);
        hideQuestion();
        break;
    case kMassQuestion:
        // The new question stands centred where the first one did.
        Label4[0].setWidth(textWidthPx(Label4[0].font(), QStringLiteral("How many protons")) * kTwipsPerPixel);
        ShowColouredPhrase(Label4, QStringLiteral("What is the "), QStringLiteral("mass"), QString(), Yellow);
        Label5.setCaption(QStringLiteral("number of these carbon atoms?"));
        // Step 3 hid this label along with the rest of the first question.
        Label5.setVisible(true);
        AskNumber(*this);
        break;
    case 5:
        hideQuestion();
        Label5.setCaption(QStringLiteral("The symbol is . . ."));
        // Runs from 5700 left of Label6[0] for 4800, so it ends 900 short of the symbol.
        Label5.Move(Label6[0].Left() - 5700, Label6[0].Top() + 540, 4800, 735);
        Label5.setAlignment(forms::Alignment::Center);
        // hideQuestion has just hidden Label5, so it must be shown again in its new role.
        Label5.setVisible(true);
        showSymbol(QStringLiteral("13"));
        break;
    case 6:
    case 7:
    case 8:
        // Turns steps 6, 7 and 8 into parts 0, 1 and 2 of the symbol shown in step 5.
        showPart(StepCount - 6);
        break;
    case 9:
        cmdGoFast_Click();
        break;
    }
}

void frmIsotopes9::cmdSubmit_Click()
{
    const bool protons = StepCount == kProtonQuestion;
    // Expects 6 for the protons, or 6 + 7 = 13 for the mass number. Any step but kProtonQuestion
    // counts as the mass question.
    if (CheckNumberAnswer(*this, protons ? QStringLiteral("6") : QStringLiteral("13")))
        return;
    if (protons)
        ShowHelpBoxOver(QStringLiteral("ALL carbon atoms"), QStringLiteral("have 6 PROTONS,"), QString(),
                        QStringLiteral("(otherwise they"), QStringLiteral("wouldn't be"),
                        QStringLiteral("carbon atoms!)"), QString(), QString(), ShapeClueBox1, 30);
    else
        ShowHelpBoxOver(QStringLiteral("The mass number"), QStringLiteral("is the number of"),
                        QStringLiteral("protons (6)"), QStringLiteral("plus the"), QStringLiteral("number of "),
                        QStringLiteral("neutrons (7)."), QString(), QString(), ShapeClueBox1, 30);
}
