/*
 * Takes a sodium atom through losing its outer electron and has the user count the charges that
 * remain. The constructor prepares the atom, sentences, rule box and questions with helpers
 * inherited from IonAtomPage, and ShowStep() brings them in by StepCount. Steps 2 to 5 fill the
 * shells, 6 to 9 remove the lone electron, 10 to 12 ask the questions and the rest show the result
 * and the naming rule. Later steps rely on the state left by earlier ones, such as the scale mode,
 * so the order matters.
 */
#include "tutorials/ions/makeion9.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/page_design.h"

using namespace forms;
using namespace makeions;

REGISTER_PAGE(frmMakeIon9);

frmMakeIon9::frmMakeIon9()
    : IonAtomPage("frmMakeIon9", false)
{
    designTexts(1710, true);
    designAtom({3900, 6000}, 3, "11p12n.svg");
    designAnswers({}, 0, false);
    designRows(11, 10, {11, 10, 10}, true);
    designSymbol(QStringLiteral("Na"), QStringLiteral("+"), palette::Yellow, 72, 12700, 7450);
    designOutline({&imgShell2, 0, &imgShell3[0], 0.7853982, 6.2831855, &imgShell3[0], &imgShell2}, 4, imgShell2, 4);
    designMarkers();

    // Laid out at design as they will read: the two lines of the sentence
    // and of "We have made a charged atom, an ION."
    setNeutralSentence(QStringLiteral("sodium"), 11);
    joinSentence();
    // Both rows add to Label7, two pieces each, so step 14 can show the whole statement with one
    // loop. Each row is joined separately to keep its pieces on their own line.
    design::Lines made;
    made.add(Label7, {2400, {QStringLiteral("We have made a "), QStringLiteral("charged atom,")},
                      {palette::Cyan, palette::Yellow}, {}, {}, {}});
    made.add(Label7, {3135, {QStringLiteral("an "), QStringLiteral("ION.")}, {palette::Cyan, palette::Magenta}, {}, {}, {}});
    for (const auto& row : made.rows())
        joinLabels(*this, row, 2);
    Label5.setCaption(QStringLiteral("Now sodium's outer shell is like that of a Noble Gas."));
    // Below the three lines of "So it will give its outer electron to any
    // other atom that wants it.", which stands over it at step 8.
    Label5.setTop(Label4.Top() + Label4.Height() + 90);

    designRuleBox({QStringLiteral("+"),
                   QStringLiteral("When atoms form positive ions, the name of the ion is the same as the name of "
                                  "the element."),
                   QStringLiteral("Sodium atoms form sodium ions : Na")},
                  {1, 2},
                  kRuleReach);
    // The example's charge raised just after "Na".
    Label& example = LabelClue[2];
    // The label is narrowed to the measured width of its text, so its right edge is where "Na"
    // ends. It is then centred by hand: a text 3000 wide in a box 4800 wide would start 900 in.
    // This has to follow designRuleBox(), which supplies the caption being measured.
    const double w = textWidthPx(example.font(), example.Caption()) * kTwipsPerPixel;
    example.setAlignment(Alignment::Left);
    example.Move(ShapeClue[0].Left() + (ShapeClue[0].Width() - w) / 2, example.Top(), w, example.Height());
    LabelClue[0].setAlignment(Alignment::Left);
    LabelClue[0].Move(example.Left() + w, example.Top() - 120, 400, 500);

    shellQuestions(2, 2, magicNumbersClue(24));
    // The three step constants also label the cases in ShowStep(), so the questions and the steps
    // that ask them move together. The expected answers are 11 protons and 10 electrons, which
    // leaves a charge of +1.
    countCharges({kProtonStep, kElectronStep, kCancelStep, QStringLiteral("How many protons are in the sodium nucleus?"),
                  QStringLiteral("How many electrons does the sodium atom have now?"),
                  QStringLiteral("Do the negative electrons cancel out all the positive protons now?"), 11, 10,
                  protonsClue("sodium", 11, ")", 24),
                  clue({"", "The sodium atom", "HAD eleven", "electrons but", "has now lost", "one.", "", ""}, 30),
                  chargesClue("sodium", 11, "but only 10", 26), {}});
    CmdAnswer.KeyPress = [this](int i, int& key) { CmdAnswer_KeyPress(i, key); };
}

// The button's index is ignored, because the key alone decides the answer.
void frmMakeIon9::CmdAnswer_KeyPress(int, int& key)
{
    // A negative result means that the key is no answer; it is then left unchanged for normal
    // handling.
    const int answer = yesNoForKey(key);
    if (answer < 0)
        return;
    // Clearing the key marks it as used, so it is not processed a second time after the answer.
    key = 0;
    CmdAnswer_Click(answer);
}

void frmMakeIon9::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setCaption(QStringLiteral("Now let's look at a metal . . ."));
        Label1.setVisible(true);
        Label2[0].setCaption(QStringLiteral("Sodium"));
        Label2[0].setVisible(true);
        break;
    case 1:
        showSentence(true);
        imgNucleus.setVisible(true);
        break;
    case 2:
        askShell(1);
        break;
    case 3:
        askShell(2);
        break;
    case 4:
        // The first two shells take 2 + 8 = 10 of the 11 electrons, which leaves one for the next
        // step.
        showTenUsedUp(QStringLiteral("sodium"));
        break;
    case 5:
        // The sentence labels are reused with their middle pieces empty, so the row has to be
        // joined again before it is shown.
        setSentence({QStringLiteral("The last electron goes in"), {}, {}, {}, QStringLiteral("the 3rd shell by itself.")});
        joinSentence();
        showSentence(true);
        // This is the same image that step 8 slides away, so the two indexes must match.
        imgElectron3[1].setVisible(true);
        break;
    case 6:
        Label1.setCaption(
            QStringLiteral("But sodium really wants to be like a Noble Gas, with a full outer shell of electrons."));
        Label2[0].setVisible(false);
        Label2[1].setVisible(false);
        showSentence(false);
        drawOutline();
        break;
    case 7:
        Label4.setCaption(QStringLiteral("So it will give its outer electron to any other atom that wants it."));
        Label4.setVisible(true);
        break;
    case 8:
        // The scale mode changes first so that ScaleWidth() gives the slide's target, the right
        // edge of the page, in pixels. Step 9 sets twips again.
        setScaleMode(ScaleMode::Pixels);
        slide(imgElectron3[1], ScaleWidth(), imgElectron3[1].Top(), 30, false);
        Label5.setVisible(true);
        clearOutline();
        break;
    case 9:
        setScaleMode(ScaleMode::Twips);
        shpPinkShell.setVisible(true);
        break;
    case kProtonStep:
        Label4.setVisible(false);
        Label5.setVisible(false);
        askProtons();
        break;
    case kElectronStep:
        askElectrons();
        break;
    case kCancelStep:
        askCancel();
        break;
    case 13:
        // 11 positive charges less 10 negative ones leave one, the "+" of the ion's symbol.
        showOverall(QStringLiteral("Overall, there is one more positive\ncharge than negative charge, and the\natom "
                                   "is no longer neutral."));
        break;
    case 14:
        for (Label& l : Label7)
            l.setVisible(true);
        break;
    case 15:
        // The proton no electron pairs with stays in view beside the symbol.
        showIonSymbol(QStringLiteral("\nThe symbol for the sodium ion is"), true);
        break;
    case 16:
        ShapeClue[0].setVisible(true);
        LabelClue[1].setVisible(true);
        break;
    case 17:
        // The example and its raised charge are two labels placed to read as one, so they appear
        // and go together.
        LabelClue[2].setVisible(true);
        LabelClue[0].setVisible(true);
        break;
    case 18:
        ShapeClue[0].setVisible(false);
        for (Label& l : LabelClue)
            l.setVisible(false);
        break;
    case 19:
        cmdGoFast_Click();
        break;
    }
}
