/*
 * Builds up the carbon-12 atom in text and pictures, asks for its mass number, then shows its
 * symbol and names the parts. ShowStep drives all this from StepCount, with showSymbol and
 * showPart from the base page doing the last stages. cmdSubmit_Click checks the answer typed in
 * step 4 and gives a clue if it is wrong.
 */
#include "tutorials/isotopes/isotopes8.h"

#include "chemtext/nuclides.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "shell/page_design.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmIsotopes8);

frmIsotopes8::frmIsotopes8()
    : CarbonSymbolPage("frmIsotopes8")
{
    // These four lines start empty; ShowColouredPhrase gives them their words in steps 0 and 2.
    design::text(Label1.add(0), {QString(), 360});
    design::text(Label2.add(0), {QString(), 1095});
    design::text(Label3.add(0), {QString(), 1830});
    design::text(Label4.add(0), {QString(), 2565});
    // The question stands on the left, so its clue box has the right of
    // the page to itself.
    design::picture(Image1.add(0), {"nuclei/6p.svg", 1500, 3120, 2100, 2100});
    // Placed beside the first nucleus, not over it, so the six protons stay on view for
    // comparison.
    design::picture(Image1.add(1), {"nuclei/6p6n.svg", 6000, 3120, 2100, 2100});
    design::text(Label5, {"What is the mass number of these carbon atoms?", 5400, 600, 9000, 1350});
    design::numberBox(txtNumberGuess, {2400, 6840});
    design::submitButton(cmdSubmit, {4860, 7080, 1575, 1335, QStringLiteral("   Click me to submit answer or press Enter"), 9.75});
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
    design::praise(lblPraise, {6540, 7260, 3600});
    design::placeholder(ShapeClueBox1, 9900, 2880, 4800, 5400);
}

void frmIsotopes8::ShowStep()
{
    switch (StepCount) {
    case 0:
        ShowColouredPhrase(Label1, QString(), QStringLiteral("ALL "), QStringLiteral("carbon atoms have"), Yellow);
        ShowColouredPhrase(Label2, QString(), QStringLiteral("6 "), QStringLiteral("protons in the nucleus."), Yellow);
        break;
    case 1:
        Image1[0].setVisible(true);
        break;
    case 2:
        ShowColouredPhrase(Label3, QString(), QStringLiteral("Most "), QStringLiteral("carbon atoms have"), Yellow);
        ShowColouredPhrase(Label4, QString(), QStringLiteral("6 "), QStringLiteral("neutrons also."), Yellow);
        break;
    case 3:
        Image1[1].setVisible(true);
        break;
    case 4:
        Label5.setVisible(true);
        AskNumber(*this);
        break;
    case 5:
        HideNumberAnswer(*this);
        Label5.setCaption(QStringLiteral("The       \r\nsymbol    \r\nis . . .     "));
        // Places the reworded label from where Label6[0] now stands. Starting 5400 to its left and
        // 3600 wide, it ends 1800 short of it. The label is still visible from step 4.
        Label5.Move(Label6[0].Left() - 5400, Label6[0].Top() - 180, 3600, 2205);
        showSymbol(QStringLiteral("12"));
        break;
    case 6:
    case 7:
    case 8:
        // Steps 6, 7 and 8 become parts 0, 1 and 2. They come after step 5, which puts up the
        // symbol whose parts they name.
        showPart(StepCount - 6);
        break;
    case 9:
        cmdGoFast_Click();
        break;
    }
}

void frmIsotopes8::cmdSubmit_Click()
{
    // The mass number is 6 protons + 6 neutrons = 12. The clue for a wrong answer gives this sum
    // without its total.
    if (CheckNumberAnswer(*this, QStringLiteral("12")))
        return;
    ShowHelpBoxOver(QStringLiteral("What is the total"), QStringLiteral("number of particles"),
                    QStringLiteral("in the nucleus?"), QString(), QStringLiteral("(ie. 6 protons and"),
                    QStringLiteral("6 neutrons)"), QString(), QString(), ShapeClueBox1, 30);
}
