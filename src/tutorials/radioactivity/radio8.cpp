/*
 * Runs a lesson on the alpha particle in which ShowStep turns prepared controls on and off. The
 * constructor sets texts before placing letters, because each letter is positioned from the
 * sentence it belongs to. Step 6 asks for a number, cmdSubmit_Click checks it, and step 7 clears
 * the question away so that the same area and Label6 can serve the symbol. The two arrows are
 * drawn only at their own steps, from the positions of the labels they join.
 */
#include "tutorials/radioactivity/radio8.h"

#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "tutorials/common/helium_clue.h"
#include "tutorials/radioactivity/radio_chain.h"
#include "tutorials/radioactivity/radio_common.h"

using namespace forms;
using namespace palette;
using radio::Greek;

REGISTER_PAGE(frmRadio8);

namespace {
constexpr int kQuestion = 6;
} // namespace

frmRadio8::frmRadio8()
    : SteppedPage(radioChain(), "frmRadio8")
{
    radio::heading(ImageHeading, LabelHeading, Greek::Alpha, QStringLiteral("-decay"), 120);
    // The caption's leading spaces are the gap that the first alpha picture fills.
    radio::panel(ShapeClue, LabelClue, {QStringLiteral("          (alpha) is the first letter of the Greek alphabet"),
                                        1200, 2040, 12870, 1080, Black, Cyan, false, Blue, 8});
    LabelClue.setWordWrap(false);
    radio::letterInGap(ImageAlpha.add(0), Greek::Alpha, LabelClue);

    design::text(Label3, {"An     -particle is a helium nucleus.", 2040});
    radio::letterInGap(ImageAlpha.add(1), Greek::Alpha, Label3);
    particles.add(Label4, {2775, {"It contains ", " 2 protons"}, {Cyan, Red}, 600, 10200});
    particles.add(Label5, {3510, {"and ", "2 neutrons."}, {Cyan, Green}, 600, 10200});
    design::picture(ImageTwoProtons, {"nuclei/2p.svg", 11400, 2640, 1500, 1500});
    // Both pictures have the same place and size, so step 5 hides the first as it shows the
    // second, and the neutrons seem to join the protons.
    design::picture(ImageHelium, {"nuclei/2p2n.svg", 11400, 2640, 1500, 1500});

    design::text(Label6, {"What is the mass number of an      -particle?", 4560});
    radio::letterInGap(ImageAlpha.add(2), Greek::Alpha, Label6);
    design::numberBox(txtNumberGuess, {6000, 5520, 2175, 1755});
    design::submitButton(cmdSubmit, {8400, 5850, 1575, 1095, QStringLiteral("   Click me to   submit answer or press Enter"), 9.75});
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
    design::praise(lblPraise, {10200, 5910, 4335});
    design::placeholder(ShapeClueBox1, 360, 360, 5535, 5175);

    radio::particleSymbol(ImageSymbol, LabelMass, LabelAtomic, Greek::Alpha, QStringLiteral("4"), QStringLiteral("2"),
                          {8400, 5460});
    design::text(Label7, {"atomic number", 8280, 2400, 4200, {}, Alignment::Right, Yellow});
    design::text(Label8, {"mass number", 4200, 10200, 4200, {}, Alignment::Left, Yellow});
}

void frmRadio8::ShowStep()
{
    // Step 0 has no case: the heading is visible from the start and is all that ShowStep leaves on
    // the page then.
    switch (StepCount) {
    case 1:
        radio::showPanel(ShapeClue, LabelClue, true);
        ImageAlpha[0].setVisible(true);
        break;
    case 2:
        // The panel must go before step 3, because Label3 has the same top, 2040.
        radio::showPanel(ShapeClue, LabelClue, false);
        ImageAlpha[0].setVisible(false);
        break;
    case 3:
        Label3.setVisible(true);
        ImageAlpha[1].setVisible(true);
        break;
    case 4:
        particles.joinAndShowRow(*this, 0);
        ImageTwoProtons.setVisible(true);
        break;
    case 5:
        particles.joinAndShowRow(*this, 1);
        ImageTwoProtons.setVisible(false);
        ImageHelium.setVisible(true);
        break;
    case kQuestion:
        Label6.setVisible(true);
        ImageAlpha[2].setVisible(true);
        AskNumber(*this);
        break;
    case 7:
        HideNumberAnswer(*this);
        // The button covers part of the square where step 8 shows the symbol, so it has to be
        // hidden first.
        cmdSubmit.setVisible(false);
        Label6.setVisible(false);
        ImageAlpha[2].setVisible(false);
        break;
    case 8:
        // The caption ends where the symbol's numbers begin.
        Label6.setCaption(QStringLiteral("The symbol is "));
        Label6.setAlignment(Alignment::Right);
        // With the symbol's left at 8400 the label runs from 600 to 7200, and 7200 is where
        // particleSymbol starts its number labels (8400 - 1200).
        Label6.Move(ImageSymbol.Left() - 7800, ImageSymbol.Top() + 300, 6600, 735);
        Label6.setVisible(true);
        for (Control* c : std::initializer_list<Control*>{&ImageSymbol, &LabelMass, &LabelAtomic})
            c->setVisible(true);
        break;
    case 9:
        radio::arrow(Line1, 0, Label7.Left() + Label7.Width(), Label7.Top() + 360, LabelAtomic.Left() + 840,
                     LabelAtomic.Top() + LabelAtomic.Height(), true);
        Label7.setVisible(true);
        break;
    case 10:
        // An arrow takes three lines, so the first one owns elements 0 to 2 and this one starts at
        // 3. It runs leftwards, from the caption at 10200 to the mass number's right edge at 8400.
        radio::arrow(Line1, 3, Label8.Left(), Label8.Top() + 360, LabelMass.Left() + LabelMass.Width(),
                     LabelMass.Top() + 300, true);
        Label8.setVisible(true);
        break;
    case 11:
        cmdGoFast_Click();
        break;
    }
}

void frmRadio8::cmdSubmit_Click()
{
    // The expected 4 is the two protons plus the two neutrons of steps 4 and 5. When the check
    // returns false, the particles clue is put into the box reserved for it.
    if (!CheckNumberAnswer(*this, QStringLiteral("4")))
        common::showHeliumParticlesClue(ShapeClueBox1);
}
