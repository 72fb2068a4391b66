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
    setSentence({QStringLiteral("A "), QStringLiteral("neutral "), QStringLiteral("sodium atom has"),
                 QStringLiteral("11 protons "), QStringLiteral("and "), QStringLiteral("11 electrons"),
                 QStringLiteral(".")});
    joinSentence();
    design::Lines made;
    made.add(Label7, {2400, {QStringLiteral("We have made a "), QStringLiteral("charged atom,")},
                      {palette::Cyan, palette::Yellow}, {}, {}, {}});
    made.add(Label7, {3135, {QStringLiteral("an "), QStringLiteral("ION.")}, {palette::Cyan, palette::Magenta}, {}, {}, {}});
    for (const auto& row : made.rows())
        joinLabels(*this, row, 2);
    Label5.setCaption(QStringLiteral("Now sodium's outer shell is like that of a Noble Gas."));

    designRuleBox({QStringLiteral("+"),
                   QStringLiteral("When atoms form positive ions, the name of the ion is the same as the name of "
                                  "the element."),
                   QStringLiteral("Sodium atoms form sodium ions : Na")},
                  {1, 2});
    // The example's charge raised just after "Na".
    Label& example = LabelClue[2];
    const double w = textWidthPx(example.font(), example.Caption()) * kTwipsPerPixel;
    example.setAlignment(Alignment::Left);
    example.Move(ShapeClue[0].Left() + (ShapeClue[0].Width() - w) / 2, example.Top(), w, example.Height());
    LabelClue[0].setAlignment(Alignment::Left);
    LabelClue[0].Move(example.Left() + w, example.Top() - 120, 400, 500);

    number(2, 2, magicNumbersClue(24), [this] {
        for (Image& e : imgElectron1)
            e.setVisible(true);
    });
    number(3, 8, magicNumbersClue(24), [this] {
        for (Image& e : imgElectron2)
            e.setVisible(true);
    });
    number(kProtonStep, 11,
           clue({"ALL sodium atoms", "have 11 protons", "in the nucleus.", "", "(otherwise they", "wouldn't be",
                 "sodium atoms)", ""},
                24),
           [this] { startRevealProtons(); });
    number(kElectronStep, 10,
           clue({"", "The sodium atom", "HAD eleven", "electrons but", "has now lost", "one.", "", ""}, 30),
           [this] { startRevealElectrons(); });
    buttons(kCancelStep, 1,
            clue({"", "The sodium atom", "has 11 positive", "charges", "", "but only 10", "negative charges.", ""},
                 26),
            [this] { startRemoval(); });
    CmdAnswer.KeyPress = [this](int i, int& key) { CmdAnswer_KeyPress(i, key); };
}

void frmMakeIon9::CmdAnswer_KeyPress(int, int& key)
{
    const int answer = yesNoForKey(key);
    if (answer < 0)
        return;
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
        Label2[1].setCaption(QStringLiteral("of sodium's electrons."));
        JoinLabels2(*this, Label2[0], Label2[1], 2);
        Label2[1].setVisible(true);
        imgShell2.setVisible(false);
        imgShell3[0].setVisible(true);
        break;
    case 5:
        setSentence({QStringLiteral("The last electron goes in"), {}, {}, {}, QStringLiteral("the 3rd shell by itself.")});
        joinSentence();
        showSentence(true);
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
        Label1.setCaption(QStringLiteral("How many protons are in the sodium nucleus?"));
        moveAnswerToMarkers();
        AskNumber(*this);
        break;
    case kElectronStep:
        Label1.setCaption(QStringLiteral("How many electrons does the sodium atom have now?"));
        AskNumber(*this);
        break;
    case kCancelStep:
        HideNumberAnswer(*this);
        Label1.setCaption(QStringLiteral("Do the negative electrons cancel out all the positive protons now?"));
        OfferAnswerButtons(*this);
        break;
    case 13:
        HideAnswerButtons(*this);
        Label1.setCaption(QStringLiteral("Overall, there is one more positive\ncharge than negative charge, and "
                                         "the\natom is no longer neutral."));
        break;
    case 14:
        for (Label& l : Label7)
            l.setVisible(true);
        break;
    case 15:
        finishRows();
        Label4.setCaption(QStringLiteral("\nThe symbol for the sodium ion is"));
        showSymbol();
        break;
    case 16:
        ShapeClue[0].setVisible(true);
        LabelClue[1].setVisible(true);
        break;
    case 17:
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
