/*
 * One page class serves gases with two or three shells, taking its texts, counts and clue sizes
 * from a NobleGas record. The constructor lays out the controls and files one question for the
 * protons and one for each shell, under the step numbers at which ShowStep asks them. A submitted
 * number is judged by the current StepCount, so the filing and the asking must use the same
 * numbering. The steps after the shell questions are counted from the number of shells.
 */
#include "tutorials/ions/noble_gas_page.h"

#include "chemtext/lineup.h"
#include "shell/answer_boxes.h"
#include "shell/page_design.h"
#include "shell/palette.h"
#include "tutorials/ions/ion_atom_page.h"
#include "tutorials/ions/makeion_chain.h"

using namespace forms;

namespace makeions {

namespace {
constexpr Place kCentre{3900, 6300};
// The question's colour for each shell, the 1st to the 3rd.
constexpr Colour kShellColours[3] = {palette::Periwinkle, palette::Violet, palette::Pink};
const char* kOrdinals[3] = {"1st", "2nd", "3rd"};
} // namespace

NobleGasPage::NobleGasPage(const NobleGas& gas)
    : SteppedPage(makeIonChain(), gas.page), gas_(gas)
{
    design::text(Label1, {gas.heading, 240, {}, {}, {}, Alignment::Center, palette::Cyan, palette::SentencePoints,
                          true});
    design::text(Label2, {gas.name, 975, {}, {}, {}, Alignment::Center, palette::Yellow});
    design::Lines lines;
    lines.add(Label3, {1710, {gas.nucleusSentence, QString::number(gas.protons) + ' ', QStringLiteral("protons,")},
                       {palette::Cyan, gas.numberColour, palette::Cyan}});
    design::text(Label3.add(3), {QStringLiteral("(and some neutrons)"), 2445});
    design::text(Label4, {QStringLiteral("How many electrons are needed to cancel the positive charge in the "
                                         "nucleus?"),
                          3400, 7300, 7370, 2205, Alignment::Center, palette::Orange});
    design::text(Label5, {gas.happy, 7500, 7300, 7370, 1470, Alignment::Center, palette::LightRed});

    placeNucleus(imgNucleus, kCentre, gas.nucleus);
    placeShell(imgShell1, kCentre, 1);
    placeShell(imgShell2, kCentre, 2);
    placeShell(imgShell3, kCentre, 3);
    placeRing(imgElectron1, 0, kCentre, 1, 2, 90);
    placeRing(imgElectron2, 0, kCentre, 2, 8, 22.5);
    // A two-shell gas leaves this electron array empty, and none of its questions or steps asks
    // for shell 3.
    if (gas.shells >= 3)
        placeRing(imgElectron3, 0, kCentre, 3, 8, 22.5);
    // The magenta ring round the full outer shell.
    const double r = gas.shells * kShellGap + 250;
    Shape1.setShape(ShapeKind::Circle);
    Shape1.setBorderColor(palette::Magenta);
    Shape1.setBorderWidth(4);
    // Move takes a corner and a size, so starting r to the left of and above kCentre with sides of
    // 2r centres the circle on the nucleus.
    Shape1.Move(kCentre.x - r, kCentre.y - r, 2 * r, 2 * r);
    Shape1.setVisible(false);

    design::numberBox(txtNumberGuess, {9000, 5700, 1300, 960, 48});
    design::submitButton(cmdSubmit, {10500, 5700, 1815, 960});
    design::praise(lblPraise, {8457, 6850});
    design::placeholder(ShapeClueBox1, 600, 3200, 6600, 4300);
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };

    const long long p = gas.protons;
    const QByteArray n = QByteArray::number(p);
    Clue cancel = clue({"How many ", "negative charges", "are needed to cancel", "", "positive charges?", "", "", ""},
                       gas.protonClueSize);
    // The fourth line was left blank for the number, which is also the answer: 10 protons need 10
    // negative charges.
    cancel.lines[3] = n.toStdString();
    questions_.number(kProtonStep, p, cancel);
    // Shell s is asked at step 3 + s - 1 and takes 2 electrons if it is the first, otherwise 8.
    // Three shells use steps 3, 4 and 5 with answers 2, 8 and 8, 18 in all. The function filed
    // with each question shows that shell's electrons; it captures s by value because it can
    // outlive the loop.
    for (int s = 1; s <= gas.shells; ++s)
        questions_.number(kFirstShellStep + s - 1, s == 1 ? 2 : 8, magicNumbersClue(gas.shellClueSize), [this, s] {
            for (Image& e : electrons(s))
                e.setVisible(true);
        });
}

// Any n other than 1 or 2 gives the third shell, so callers keep to 1 up to gas_.shells.
Image& NobleGasPage::shell(int n) { return n == 1 ? imgShell1 : n == 2 ? imgShell2 : imgShell3; }

ControlArray<Image>& NobleGasPage::electrons(int n)
{
    return n == 1 ? imgElectron1 : n == 2 ? imgElectron2 : imgElectron3;
}

// StepCount picks the question, so the same box and button serve the protons and every shell.
void NobleGasPage::cmdSubmit_Click() { questions_.submit(*this, StepCount, txtNumberGuess, &ShapeClueBox1); }

void NobleGasPage::ShowStep()
{
    // The first step after the shell questions: 5 for two shells, 6 for three.
    const int fullStep = kFirstShellStep + gas_.shells;
    if (StepCount >= kFirstShellStep && StepCount < fullStep) {
        const int s = StepCount - kFirstShellStep + 1;
        Label4.setForeColor(kShellColours[s - 1]);
        Label4.setCaption(QStringLiteral("How many electrons will be in the %1 shell?").arg(kOrdinals[s - 1]));
        shell(s).setVisible(true);
        // Only the shell being asked about stays drawn; the electrons of earlier shells are not
        // touched here.
        if (s > 1)
            shell(s - 1).setVisible(false);
        AskNextNumber(*this);
        return;
    }
    if (StepCount == 0) {
        Label1.setVisible(true);
        Label2.setVisible(true);
    } else if (StepCount == 1) {
        JoinLabels3(*this, Label3[0], Label3[1], Label3[2], 2);
        for (Label& l : Label3)
            l.setVisible(true);
        imgNucleus.setVisible(true);
    } else if (StepCount == kProtonStep) {
        Label4.setVisible(true);
        AskNextNumber(*this);
    } else if (StepCount == fullStep) {
        // The question label is reused for the closing statement, and the praise and number box of
        // the last question are cleared away.
        Label4.setForeColor(palette::Cyan);
        Label4.setCaption(gas_.full);
        lblPraise.setVisible(false);
        txtNumberGuess.setVisible(false);
    } else if (StepCount == fullStep + 1) {
        Shape1.setVisible(true);
        Label5.setVisible(true);
    } else if (StepCount == fullStep + 2) {
        cmdGoFast_Click();
    }
}

} // namespace makeions
