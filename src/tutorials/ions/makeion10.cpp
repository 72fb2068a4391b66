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
    designAnswers({QStringLiteral("give its outer 7 electrons away"), QStringLiteral("receive one extra electron")},
                  24, true);
    designRows(17, 18, {17, 18, 17});
    designSymbol(QStringLiteral("Cl"), QStringLiteral("-"), palette::Green, 72, 12400, 7500);
    // The outline's inner arc stays 2 pixels inside the 2nd ring.
    designOutline({&imgShell2, 2 * kTwipsPerPixel, &imgShell3[0], 0, 0.7853982, &imgShell3[0], &imgShell2}, 4,
                  imgShell3[0], 3);
    designMarkers();
    designRuleBox({QStringLiteral("When atoms form NEGATIVE ions, we change the ending of the element name to ~IDE."),
                   QStringLiteral("Chlorine atoms form chloride ions Cl-")},
                  {0, 1});

    number(2, 2, magicNumbersClue(), [this] {
        for (Image& e : imgElectron1)
            e.setVisible(true);
    });
    number(3, 8, magicNumbersClue(), [this] {
        for (Image& e : imgElectron2)
            e.setVisible(true);
    });
    buttons(kFullStep, 1,
            clue({"", "The 3rd shell", "can hold 8 electrons.", "", "This chlorine atom has", "only 7 electrons.",
                  "", ""}));
    buttons(kWantStep, 0,
            clue({"", "ALL atoms want to", "have a full outer", "electron shell", "like the", "Noble Gases", "", ""}));
    buttons(kDoStep, 1,
            clue({"", "", "It would be very", "difficult for", "chlorine to give", "away as many as", "7 electrons.",
                  ""}),
            [this] { slideInFromRight(imgElectron3[1], 40); });
    number(kProtonStep, 17,
           clue({"ALL chlorine atoms", "have 17 protons", "in the nucleus.", "", "(otherwise they", "wouldn't be",
                 "chlorine atoms)", ""}),
           [this] { startRevealProtons(); });
    number(kElectronStep, 18,
           clue({"", "The chlorine atom", "HAD 17 electrons", "but has now", "gained an extra one.", "", "", ""}),
           [this] { startRevealElectrons(); });
    buttons(kCancelStep, 1,
            clue({"", "The chlorine atom", "has 17 positive", "charges", "", "and 18", "negative charges.", ""}),
            [this] { startRemoval(); });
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
        setSentence({QStringLiteral("A "), QStringLiteral("neutral "), QStringLiteral("chlorine atom has"),
                     QStringLiteral("17 protons "), QStringLiteral("and "), QStringLiteral("17 electrons"),
                     QStringLiteral(".")});
        joinSentence();
        showSentence(true);
        imgNucleus.setVisible(true);
        break;
    case 2:
        imgShell1.setVisible(true);
        Label4.setCaption(QStringLiteral("How many electrons will be in the 1st shell?"));
        Label4.setVisible(true);
        AskNextNumber(*this);
        break;
    case 3:
        imgShell1.setVisible(false);
        imgShell2.setVisible(true);
        Label4.setCaption(QStringLiteral("How many electrons will be in the 2nd shell?"));
        AskNextNumber(*this);
        break;
    case 4:
        showSentence(false);
        Label4.setVisible(false);
        HideNumberAnswer(*this);
        Label1.setCaption(QStringLiteral("We have now used up"));
        Label2[0].setCaption(QStringLiteral("10 "));
        Label2[1].setCaption(QStringLiteral("of chlorine's electrons."));
        JoinLabels2(*this, Label2[0], Label2[1], 2);
        Label2[1].setVisible(true);
        imgShell2.setVisible(false);
        imgShell3[0].setVisible(true);
        imgShell3[1].setVisible(true);
        break;
    case 5:
        setSentence({QStringLiteral("The last 7 electrons go in"), {}, {}, {}, QStringLiteral("the 3rd shell.")});
        joinSentence();
        showSentence(true);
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
        Label1.setCaption(QStringLiteral("What will the chlorine atom do to be like a Noble Gas?"));
        dressTextChoice();
        OfferAnswerButtons(*this);
        break;
    case kPassStep:
        dressYesNo();
        HideAnswerButtons(*this);
        // Nothing to show here: straight on to the next step.
        cmdContinue_Click();
        return;
    case kProtonStep:
        Label1.setCaption(QStringLiteral("How many protons are in the chlorine nucleus?"));
        moveAnswerToMarkers();
        AskNumber(*this);
        break;
    case kElectronStep:
        Label1.setCaption(QStringLiteral("How many electrons does the chlorine atom have now?"));
        AskNumber(*this);
        break;
    case kCancelStep:
        HideNumberAnswer(*this);
        Label1.setCaption(QStringLiteral("Do the positive protons cancel out all the negative electrons now?"));
        OfferAnswerButtons(*this);
        break;
    case 13:
        HideAnswerButtons(*this);
        Label1.setCaption(QStringLiteral("Overall, there is one more negative\ncharge than positive charge."));
        break;
    case 14: {
        setSentence({QStringLiteral("We have made a "), QStringLiteral("chloride ion"), QStringLiteral(".")});
        joinSentence();
        const double down = TextHeight(QStringLiteral("a"));
        for (Label& l : Label3)
            l.setTop(l.Top() + down);
        showSentence(true);
        break;
    }
    case 15:
        finishRows();
        Label4.setCaption(QStringLiteral("\nThe symbol for the chloride ion is"));
        showSymbol();
        imgRowElectron[17].setVisible(false);
        break;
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
