/*
 * Asks one two-button question about protons, neutrons and electrons in turn, and builds up a
 * picture of the atom as the right answers come in. ShowStep words the question for the current
 * StepCount, and Command1_Click judges the answer by that same count. A right answer locks the
 * answer buttons and frees cmdContinue; the next question's step reverses this. A wrong answer
 * opens a help box and leaves the buttons live for another try.
 */
#include "tutorials/isotopes/isotopes2.h"
#include "shell/page_design.h"

#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "tutorials/isotopes/isotopes_chain.h"
#include "tutorials/common/orbit.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmIsotopes2);

namespace {
// Indexes into Command1, so they must follow the order in which the constructor lists the buttons.
constexpr int kOrbiting = 0;
constexpr int kInTheNucleus = 1;
constexpr int kElectronQuestion = 2;
// The atom's middle and the electrons' orbit.
constexpr double kCentreX = 7635, kCentreY = 6420, kNucleus = 1215, kElectron = 255, kRadius = 1425;
} // namespace

frmIsotopes2::frmIsotopes2()
    : SteppedPage(isotopesChain(), "frmIsotopes2")
{
    // The first answer button takes the focus at once.
    showBeforeFirstStep = true;
    design::text(Label1, {"In an atom, where are the", 480});
    question.add(Label2, {1215, {"protons", "?"}, {Red, Cyan}});
    design::buttons(Command1, {{"orbiting around the nucleus", 3187.5, 2295, 8895, 855, Yellow, 30, true},
                               {"in the nucleus", 3187.5, 3330, 8895, 855, Yellow, 30, true}});
    Command1.Click = [this](int i) { Command1_Click(i); };
    design::praise(Label3, {9600, 5940});

    // Pictures are placed by their top left corner, so half the size comes off the centre: 7635 -
    // 1215 / 2 = 7027.5 across and 6420 - 607.5 = 5812.5 down. Both nuclei share this square, so
    // one can replace the other.
    const double left = kCentreX - kNucleus / 2, top = kCentreY - kNucleus / 2;
    design::picture(img2p, {"nuclei/2p.svg", left, top, kNucleus, kNucleus});
    design::picture(img2p2n, {"nuclei/2p2n.svg", left, top, kNucleus, kNucleus});
    // Left and right of the nucleus until the orbit takes them.
    for (int i = 0; i < 2; ++i)
        design::picture(imgElectron.add(i), {"atoms/electron.svg", kCentreX + (i ? 1 : -1) * kRadius - kElectron / 2,
                                             kCentreY - kElectron / 2, kElectron, kElectron});
    design::timer(Timer1, 20, [this] { Timer1_Timer(); });
    cmdContinue.setEnabled(false);
}

void frmIsotopes2::Form_Load()
{
    SteppedPage::Form_Load();
    // After the layout, from where the pictures now stand.
    const double cx = img2p2n.Left() + img2p2n.Width() / 2;
    const double cy = img2p2n.Top() + img2p2n.Height() / 2;
    // The last argument is the radius. In design units it is 7635 - 6082.5 - 127.5 = 1425, which
    // is kRadius again. Half the height serves as half the width because the electron picture is
    // square.
    SetUpOrbit(cx, cy, cx - imgElectron[0].Left() - imgElectron[0].Height() / 2);
}

void frmIsotopes2::ask(const QString& opening, const QString& particle, Colour colour)
{
    CloseHelpBox();
    Label3.setVisible(false);
    Label1.setCaption(opening);
    // The "?" in Label2[1] keeps its caption and colour; the particle changes before the row is
    // joined again.
    Label2[0].setCaption(particle);
    Label2[0].setForeColor(colour);
    question.joinAndShow(*this);
    Label1.setVisible(true);
}

void frmIsotopes2::ShowStep()
{
    switch (StepCount) {
    case 0:
        ask(QStringLiteral("In an atom, where are the"), QStringLiteral("protons"), Red);
        // The constructor left the answer buttons enabled and cmdContinue disabled, so this step
        // has just the focus to set.
        Command1[0].SetFocus();
        break;
    case 1:
        ask(QStringLiteral("Where would you find the"), QStringLiteral("neutrons"), Green);
        EnableAnswerButtons();
        break;
    case kElectronQuestion:
        ask(QStringLiteral("Where are the"), QStringLiteral("electrons"), BrightBlue);
        EnableAnswerButtons();
        break;
    case 3:
        CloseHelpBox();
        cmdGoFast_Click();
        break;
    }
}

void frmIsotopes2::Command1_Click(int index)
{
    // Orbiting is right for step 2 alone; protons and neutrons both belong in the nucleus.
    const int right = StepCount == kElectronQuestion ? kOrbiting : kInTheNucleus;
    if (index == right) {
        Label3.setCaption(RandomPraise());
        Label3.setVisible(true);
        DisableAnswerButtons();
        if (StepCount == 0) {
            img2p.setVisible(true);
        } else if (StepCount == 1) {
            // The fuller nucleus takes the place of the protons drawn in the same square.
            img2p.setVisible(false);
            img2p2n.setVisible(true);
        } else {
            for (Image& e : imgElectron)
                e.setVisible(true);
            Timer1.setEnabled(true);
        }
        return;
    }
    switch (StepCount) {
    case 0:
        ShowHelpBox(QString(), QStringLiteral("Only electrons"), QStringLiteral("orbit the nucleus."));
        break;
    case 1:
        ShowHelpBox(QString(), QStringLiteral("The neutrons"), QStringLiteral("are found with"),
                    QStringLiteral("the protons."));
        break;
    default:
        ShowHelpBox(QStringLiteral("Only protons"), QStringLiteral("and neutrons"), QStringLiteral("are found"),
                    QStringLiteral("in the nucleus."));
        break;
    }
}

void frmIsotopes2::Timer1_Timer() { OrbitTimerTick(imgElectron, Electrons::Two); }

void frmIsotopes2::EnableAnswerButtons()
{
    for (CommandButton& b : Command1)
        b.setEnabled(true);
    // The focus moves to an answer button before cmdContinue, which may hold it, is disabled.
    Command1[0].SetFocus();
    cmdContinue.setEnabled(false);
}

void frmIsotopes2::DisableAnswerButtons()
{
    for (CommandButton& b : Command1)
        b.setEnabled(false);
    cmdContinue.setEnabled(true);
    cmdContinue.SetFocus();
}
