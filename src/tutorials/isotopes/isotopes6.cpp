/*
 * Leads from the two protons and two neutrons of helium to the mass number, with one typed
 * question on the way. ShowStep adds text and pictures stage by stage, asks for the particle count
 * in step 2, then turns the question label into the start of the definition. cmdSubmit_Click
 * checks the answer and gives a clue when it is wrong. Both the clue and the later note on
 * electrons are placed by placeholder shapes on the right.
 */
#include "tutorials/isotopes/isotopes6.h"

#include "chemtext/nuclides.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "shell/page_design.h"
#include "tutorials/isotopes/isotopes_chain.h"
#include "tutorials/common/helium_clue.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmIsotopes6);

frmIsotopes6::frmIsotopes6()
    : SteppedPage(isotopesChain(), "frmIsotopes6")
{
    design::texts(Label1, {{"The nucleus of a helium atom has", 360}, {"2 protons", 1095, {}, {}, {}, Alignment::Center, Red}});
    design::text(Label2.add(0), {QString(), 1830});
    // The question and what follows it stand on the left, so the clue
    // boxes have the right of the page to themselves.
    design::picture(Image1.add(0), {"nuclei/2p.svg", 3900, 2640, 2400, 2400, true});
    // Same square as the protons above, which are on view from the start; step 1 swaps the two
    // pictures.
    design::picture(Image1.add(1), {"nuclei/2p2n.svg", 3900, 2640, 2400, 2400});
    design::text(Label3, {"What is the total number of particles in the nucleus?", 5160, 600, 9000, 1350});
    design::text(Label4.add(0), {QString(), 6600, 600, 9000});
    design::text(Label5, {"because it tells us how heavy the atom is.", 7335, 600, 9000, 1350});
    design::numberBox(txtNumberGuess, {2400, 6660});
    design::submitButton(cmdSubmit, {4860, 6900, 1575, 1335, QStringLiteral("   Click me to   submit answer or press Enter"), 9.75});
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
    design::praise(lblPraise, {6540, 7080, 3600});
    // The left column ends at 600 + 9000 = 9600, so boxes starting at 9900 leave its text clear.
    // The two placeholders can share one rectangle because the clue belongs to step 2 and the
    // electron note to step 5.
    design::placeholder(ShapeClueBox1, 9900, 2400, 4800, 5400);
    design::placeholder(ShapeClueBox2, 9900, 2400, 4800, 5400);
}

void frmIsotopes6::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1[0].setVisible(true);
        Label1[1].setVisible(true);
        break;
    case 1:
        ShowColouredPhrase(Label2, QStringLiteral("and "), QStringLiteral("2 neutrons"), QStringLiteral("."), Green);
        Image1[0].setVisible(false);
        Image1[1].setVisible(true);
        break;
    case 2:
        Label3.setVisible(true);
        AskNumber(*this);
        break;
    case 3:
        // The text box and button go first, because the "Mass Number" line and the one after it
        // take up the same space under Label3.
        txtNumberGuess.setVisible(false);
        cmdSubmit.setVisible(false);
        lblPraise.setVisible(false);
        // The label that held the question now begins the definition, which Label4 and then Label5
        // carry on.
        Label3.setCaption(QStringLiteral("The total number of particles in the nucleus is called the"));
        ShowColouredPhrase(Label4, QString(), QStringLiteral("Mass Number"), QStringLiteral(","), Yellow);
        break;
    case 4:
        Label5.setVisible(true);
        break;
    case 5:
        ShowHelpBoxOver(QStringLiteral("Electrons are "), QStringLiteral("so light that"),
                        QStringLiteral("they don't make"), QStringLiteral("any difference"),
                        QStringLiteral("to the mass "), QStringLiteral("of an atom."), QString(), QString(),
                        ShapeClueBox2, 30);
        break;
    case 6:
        cmdGoFast_Click();
        break;
    }
}

void frmIsotopes6::cmdSubmit_Click()
{
    // The answer is 2 protons + 2 neutrons = 4. A wrong answer brings up the clue over the first
    // placeholder.
    if (!CheckNumberAnswer(*this, QStringLiteral("4")))
        common::showHeliumParticlesClue(ShapeClueBox1);
}
