/*
 * Walks the learner from a neutral chlorine atom to the chloride ion, one StepCount value at a
 * time. The constructor lays out the pictures and ties questions to step numbers, with the right
 * answer, a clue and, where something must move, a callback; ShowStep then reveals or asks the
 * part for the current step. Those step numbers tie the two halves together, so moving a step
 * means changing the constants, the literal cases and the first argument of shellQuestions in one
 * go.
 */
#include "tutorials/ions/makeion10.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/palette.h"

using namespace forms;
using namespace makeions;

REGISTER_PAGE(frmMakeIon10);

frmMakeIon10::frmMakeIon10()
    : IonAtomPage("frmMakeIon10", true)
{
    designTexts(1710, true);
    designAtom({3900, 6000}, 3, "17p18n.svg");
    // A second copy of the 3rd shell stays when the outline takes the first.
    placeShell(imgShell3.add(1), {3900, 6000}, 3);
    // The position in this list is the answer number that buttons() uses: kDoStep expects 1,
    // receiving an electron. Swapping the two texts would make the wrong one count as right.
    designAnswers({QStringLiteral("give its outer 7 electrons away"), QStringLiteral("receive one extra electron")},
                  24, true);
    // The counts in braces are protons, electrons after the change and the smaller of the two: 17,
    // 18 and 17, so one electron is left without a partner.
    designRows(17, 18, {17, 18, 17});
    designSymbol(QStringLiteral("Cl"), QStringLiteral("-"), palette::Green, 72, 12400, 7500);
    // The outline's inner arc stays 2 pixels inside the 2nd ring.
    designOutline({&imgShell2, 2 * kTwipsPerPixel, &imgShell3[0], 0, 0.7853982, &imgShell3[0], &imgShell2}, 4,
                  imgShell3[0], 3);
    designMarkers();
    designRuleBox({QStringLiteral("When atoms form NEGATIVE ions, we change the ending of the element name to ~IDE."),
                   QStringLiteral("Chlorine atoms form chloride ions Cl-")},
                  {0, 1});

    // Covers steps 2 and 3, where ShowStep calls askShell(1) and askShell(2).
    shellQuestions(2, 2, magicNumbersClue());
    // A shell with 7 of its 8 places taken is not full, so the right answer is 1, no; the next
    // question expects 0, yes.
    buttons(kFullStep, 1,
            clue({"", "The 3rd shell", "can hold 8 electrons.", "", "This chlorine atom has", "only 7 electrons.",
                  "", ""}));
    buttons(kWantStep, 0,
            clue({"", "ALL atoms want to", "have a full outer", "electron shell", "like the", "Noble Gases", "", ""}));
    // The callback brings in electron 1 of the 3rd shell, the one that step 5 leaves hidden.
    buttons(kDoStep, 1,
            clue({"", "", "It would be very", "difficult for", "chlorine to give", "away as many as", "7 electrons.",
                  ""}),
            // From 240 pixels lower: level with its place, its way in would
            // run behind the answer buttons for more than half the slide.
            [this] { slideInFromRight(imgElectron3[1], 40, 240); });
    // The nucleus does not change, so the two counting questions expect 17 protons and 17 + 1 = 18
    // electrons.
    countCharges({kProtonStep, kElectronStep, kCancelStep,
                  QStringLiteral("How many protons are in the chlorine nucleus?"),
                  QStringLiteral("How many electrons does the chlorine atom have now?"),
                  QStringLiteral("Do the positive protons cancel out all the negative electrons now?"), 17, 18,
                  protonsClue("chlorine", 17), electronsClue("chlorine", 17, "gained an extra one."),
                  chargesClue("chlorine", 17, "and 18"), {}});
    finishDesign();
}

void frmMakeIon10::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setCaption(QStringLiteral("Now let's look at"));
        Label1.setVisible(true);
        Label2[0].setCaption(QStringLiteral("Chlorine"));
        Label2[0].setVisible(true);
        break;
    case 1:
        showNeutralAtom(QStringLiteral("chlorine"), 17);
        break;
    case 2:
        askShell(1);
        break;
    case 3:
        askShell(2);
        break;
    case 4:
        // The first two shells take 2 + 8 = 10 electrons, which leaves 7 of the 17 for the next
        // step.
        showTenUsedUp(QStringLiteral("chlorine"));
        imgShell3[1].setVisible(true);
        break;
    case 5:
        setSentence({QStringLiteral("The last 7 electrons go in"), {}, {}, {}, QStringLiteral("the 3rd shell.")});
        joinSentence();
        showSentence(true);
        // Index 1 is left out, so seven electrons appear and one place stays empty for the
        // arriving electron.
        for (int i : {0, 2, 3, 4, 5, 6, 7})
            imgElectron3[i].setVisible(true);
        break;
    case kFullStep:
        Label1.setCaption(QStringLiteral("Is chlorine's outer electron shell full?"));
        Label2[0].setVisible(false);
        Label2[1].setVisible(false);
        showSentence(false);
        drawOutline();
        OfferAnswerButtons(*this);
        break;
    case kWantStep:
        Label1.setCaption(QStringLiteral("Does chlorine want its outer shell to be full like a Noble Gas?"));
        OfferAnswerButtons(*this);
        break;
    case kDoStep:
        offerChoice(QStringLiteral("What will the chlorine atom do to be like a Noble Gas?"));
        break;
    case kPassStep:
        dressYesNo();
        HideAnswerButtons(*this);
        // Nothing to show here: straight on to the next step.
        cmdContinue_Click();
        // The call above moves the page on from inside this one, so StepCount may no longer be
        // kPassStep; returning at once keeps anything more from running for the old step.
        return;
    case kProtonStep:
        askProtons();
        break;
    case kElectronStep:
        askElectrons();
        break;
    case kCancelStep:
        askCancel();
        break;
    case 13:
        showOverall(QStringLiteral("Overall, there is one more negative\ncharge than positive charge."));
        break;
    case 14: {
        setSentence({QStringLiteral("We have made a "), QStringLiteral("chloride ion"), QStringLiteral(".")});
        joinSentence();
        // The labels drop by one line of text after they are joined and before they are shown, so
        // the learner does not see them jump.
        const double down = TextHeight(QStringLiteral("a"));
        for (Label& l : Label3)
            l.setTop(l.Top() + down);
        showSentence(true);
        break;
    }
    case 15:
        showIonSymbol(QStringLiteral("\nThe symbol for the chloride ion is"));
        break;
    // The rule comes in two parts, the box with its first line now and the chloride example one
    // step later; step 18 has to hide all three controls.
    case 16:
        ShapeClue[0].setVisible(true);
        LabelClue[0].setVisible(true);
        break;
    case 17:
        LabelClue[1].setVisible(true);
        break;
    case 18:
        ShapeClue[0].setVisible(false);
        LabelClue[0].setVisible(false);
        LabelClue[1].setVisible(false);
        break;
    case 19:
        cmdGoFast_Click();
        break;
    }
}
