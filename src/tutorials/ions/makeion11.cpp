#include "tutorials/ions/makeion11.h"

#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/page_design.h"

using namespace forms;
using namespace makeions;

REGISTER_PAGE(frmMakeIon11);

namespace {
constexpr Place kCentre{3900, 6000};
} // namespace

frmMakeIon11::frmMakeIon11()
    : IonAtomPage("frmMakeIon11", true)
{
    designTexts(975, false, true);
    Label3[1].setForeColor(palette::Yellow);
    designAtom(kCentre, 4, "20p20n.svg");
    // The two 4th-shell electrons are one picture, in the shell's upper
    // right quarter.
    design::picture(imgElectron4, {"ions/two_electrons_shell4.svg", kCentre.x + 1372.5, kCentre.y - 2725.6,
                                   1353.1, 1353.1});
    designAnswers({QStringLiteral("give 1 electron away"), QStringLiteral("give 2 electrons away")}, 24, true);
    designRows(20, 18, {20, 18, 18});
    designSymbol(QStringLiteral("Ca"), QStringLiteral("2+"), palette::Green, 48, 12400, 7500);
    designOutline({&imgShell4, 0, &imgShell3[0], 0, 1.5707964, &imgShell4, &imgShell3[0]}, 4, imgShell3[0], 3);
    // A thin line across the ring between the 3rd and 4th shells at 45
    // degrees, shown and hidden with the outline.
    const Segment s = across(kCentre, 3 * kShellGap, 4 * kShellGap, 0.7853982);
    Line3.setEnds(s.from.x, s.from.y, s.to.x, s.to.y);
    Line3.setBorderColor(palette::Yellow);
    outlineLines_.push_back(&Line3);
    Line3.ZOrder(0);
    designMarkers();

    auto shell = [this](int step, long long n, ControlArray<Image>* row) {
        number(step, n, magicNumbersClue(), [this, row] {
            if (row)
                for (Image& e : *row)
                    e.setVisible(true);
            else
                imgElectron4.setVisible(true);
        });
    };
    shell(2, 2, &imgElectron1);
    shell(3, 8, &imgElectron2);
    shell(4, 8, &imgElectron3);
    number(5, 2, clue({"", "We have used up", "18 of calcium's", "20 electrons.", "", "How many are left?", "", ""}),
           [this] { imgElectron4.setVisible(true); });
    buttons(kDoStep, 1,
            clue({"", "If calcium gave", "one electron away", "it would still have", "one by itself in",
                  "the 4th shell.", "", ""}),
            [this] { slide(imgElectron4, ScaleWidth(), 0, 40, true); });
    number(kProtonStep, 20,
           clue({"ALL calcium atoms", "have 20 protons", "in the nucleus.", "", "(otherwise they", "wouldn't be",
                 "calcium atoms)", ""}),
           [this] { startRevealProtons(); });
    number(kElectronStep, 18,
           clue({"", "The calcium atom", "HAD 20 electrons", "but has now", "lost 2.", "", "", ""}),
           [this] { startRevealElectrons(); });
    buttons(kCancelStep, 1,
            clue({"", "The calcium atom", "has 20 positive", "charges", "", "and only 18", "negative charges.", ""}),
            [this] { startRemoval(); });
    finishDesign();
}

void frmMakeIon11::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setCaption(QStringLiteral("Now let's look at calcium"));
        Label1.setVisible(true);
        break;
    case 1:
        setSentence({QStringLiteral("A "), QStringLiteral("neutral "), QStringLiteral("calcium atom has"),
                     QStringLiteral("20 protons "), QStringLiteral("and "), QStringLiteral("20 electrons"),
                     QStringLiteral(".")});
        joinSentence(true);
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
        imgShell2.setVisible(false);
        imgShell3[0].setVisible(true);
        Label4.setCaption(QStringLiteral("How many electrons will be in the 3rd shell?"));
        AskNextNumber(*this);
        break;
    case 5:
        imgShell3[0].setVisible(false);
        imgShell4.setVisible(true);
        Label4.setCaption(QStringLiteral("How many electrons will be in the 4th shell?"));
        AskNextNumber(*this);
        break;
    case kDoStep:
        Label4.setVisible(false);
        HideNumberAnswer(*this);
        Label1.setCaption(QStringLiteral("What should the calcium atom do to be like a Noble Gas?"));
        showSentence(false);
        drawOutline();
        dressTextChoice();
        OfferAnswerButtons(*this);
        break;
    case kProtonStep:
        HideAnswerButtons(*this);
        showPink();
        Label1.setCaption(QStringLiteral("How many protons are in the calcium nucleus?"));
        moveAnswerToMarkers();
        AskNumber(*this);
        break;
    case kElectronStep:
        Label1.setCaption(QStringLiteral("How many electrons does the calcium atom have now?"));
        AskNumber(*this);
        break;
    case kCancelStep:
        HideNumberAnswer(*this);
        Label1.setCaption(QStringLiteral("Do the positive protons cancel out all the negative electrons now?"));
        dressYesNo();
        OfferAnswerButtons(*this);
        break;
    case 10:
        HideAnswerButtons(*this);
        Label1.setCaption(QStringLiteral("Overall, there are two more positive\ncharges than negative charges."));
        break;
    case 11:
        finishRows();
        Label4.setCaption(QStringLiteral("The symbol for the calcium ion is"));
        showSymbol();
        imgRowProton[18].setVisible(false);
        imgRowProton[19].setVisible(false);
        break;
    case 12:
        cmdGoFast_Click();
        break;
    }
}
