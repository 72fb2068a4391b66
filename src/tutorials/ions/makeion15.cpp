/*
 * Presents hydrogen as a special case: a lone proton and one electron, which the atom usually
 * loses. The page builds its own small atom and number question instead of using IonAtomPage. A
 * guess goes from cmdSubmit through questions_, whose callback reveals the shell and the electron;
 * a later step starts the electron's slide, which tmrMove then carries on tick by tick. ShowStep
 * must therefore ask the question before it reaches the step that sends the electron away.
 */
#include "tutorials/ions/makeion15.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/layout.h"
#include "shell/motion.h"
#include "shell/page_design.h"
#include "shell/palette.h"
#include "tutorials/ions/ion_atom_page.h"
#include "tutorials/ions/makeion_chain.h"

using namespace forms;
using namespace makeions;

REGISTER_PAGE(frmMakeIon15);

namespace {
constexpr Place kCentre{3900, 6600};
} // namespace

frmMakeIon15::frmMakeIon15()
    : SteppedPage(makeIonChain(), "frmMakeIon15")
{
    design::text(Label1, {QStringLiteral("Special Case 1"), 240, {}, {}, {}, Alignment::Center, palette::Yellow,
                          palette::SentencePoints, true});
    design::text(Label2.add(0), {QStringLiteral("Hydrogen"), 975, {}, {}, {}, Alignment::Center, palette::Yellow});
    struct Part {
        const char* caption;
        int line, column, columns;
        Colour colour;
    };
    // The table gives three lines of text, with line and column counted from 0; an entry's place
    // in it is also its index in Label3, which ShowStep relies on.
    const Part parts[7] = {
        {"A hydrogen nucleus has only ", 0, 0, 3, palette::Cyan},
        {"1 ", 0, 1, 3, palette::Yellow},
        {"proton.", 0, 2, 3, palette::Cyan},
        {"electron to fill its outer shell", 1, 0, 1, palette::Cyan},
        {"but usually it ", 2, 0, 3, palette::Cyan},
        {"LOSES ", 2, 1, 3, palette::Yellow},
        {"its electron.", 2, 2, 3, palette::Cyan},
    };
    for (int i = 0; i < 7; ++i) {
        const Part& p = parts[i];
        // A line is 14070 wide in total. Three columns get 4690 each, with left edges at 600, 5290
        // and 9980, while a single column takes the full width.
        const double each = 14070.0 / p.columns;
        design::text(Label3.add(i), {QString::fromUtf8(p.caption), 1710 + p.line * 735.0, 600 + p.column * each, each,
                                     735, Alignment::Center, p.colour});
    }
    design::text(Label4, {QStringLiteral("How many electrons will a neutral hydrogen atom have?"), 4200, 7300, 7370,
                          2205, Alignment::Center, kQuestionGreen});
    design::text(Label5, {QStringLiteral("Its symbol is"), 6900, 7300, 4000, 735, Alignment::Right});
    Label& h = Label6.add(0);
    styleLabel(h, QStringLiteral("H"), 72, palette::Yellow, Alignment::Left);
    h.Move(11500, 6500, 1100, 1650);
    h.setVisible(false);
    Label& plus = Label6.add(1);
    styleLabel(plus, QStringLiteral("+"), 72, palette::Yellow, Alignment::Left);
    // The plus sign begins where the H label ends, 11500 + 1100 = 12600, and stands 240 higher so
    // that it reads as a superscript.
    plus.Move(12600, 6260, 900, 1650);
    plus.setVisible(false);

    // Hydrogen's nucleus is a single proton.
    design::picture(ImgNucleus, {"atoms/proton.svg", kCentre.x - 300, kCentre.y - 300, 600, 600});
    placeShell(ImgShell1, kCentre, 1);
    // One electron is asked for, so the list of places has a single entry and index 0 is the one
    // to use.
    const Place e = ringPlaces(kCentre, kShellGap, 1, 45, kElectronSize)[0];
    design::picture(imgElectron1, {"atoms/electron.svg", e.x, e.y, kElectronSize, kElectronSize});

    design::numberBox(txtNumberGuess, {8700, 5750, 1300, 960, 48});
    design::submitButton(cmdSubmit, {10200, 5750, 1815, 960});
    design::praise(lblPraise, {7300, 6900, 7370});

    design::timer(tmrMove, 50, [this] { tmrMove_Timer(); });
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };

    // The answer is 1, one electron for one proton. The callback is what makes the shell and the
    // electron visible; no step in ShowStep does so.
    questions_.number(kElectronStep, 1,
                      clue({"", "How many ", "negative electrons", "are needed to cancel", "ONE", "positive proton?",
                            "", ""}),
                      [this] {
                          ImgShell1.setVisible(true);
                          imgElectron1.setVisible(true);
                      });
    // The measurements above are in twips, so the switch to pixels comes after the last of them;
    // ScaleWidth() in step 4 is then read in pixels.
    setScaleMode(ScaleMode::Pixels);
}

void frmMakeIon15::cmdSubmit_Click() { questions_.submit(*this, StepCount, txtNumberGuess); }

// Each tick moves the electron a little further; StartSlide in step 4 sets the movement up.
void frmMakeIon15::tmrMove_Timer() { SlideStep(imgElectron1, tmrMove); }

void frmMakeIon15::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        Label2[0].setVisible(true);
        break;
    case 1:
        JoinLabels3(*this, Label3[0], Label3[1], Label3[2], 2);
        for (int i = 0; i < 3; ++i)
            Label3[i].setVisible(true);
        ImgNucleus.setVisible(true);
        break;
    case kElectronStep:
        Label4.setVisible(true);
        AskNextNumber(*this);
        break;
    case 3:
        Label3[0].setCaption(QStringLiteral("Hydrogen occasionally receives another"));
        // The new sentence fits in the first label. The other two are emptied, not dropped,
        // because JoinLabels3 takes three labels and their old words would otherwise remain.
        Label3[1].setCaption(QString());
        Label3[2].setCaption(QString());
        JoinLabels3(*this, Label3[0], Label3[1], Label3[2], 2);
        // Index 3 is the second line of text, which completes the sentence, so it appears along
        // with the first three.
        for (int i = 0; i < 4; ++i)
            Label3[i].setVisible(true);
        Label4.setVisible(false);
        // The question is over, so the number box goes away together with Label4, which held its
        // wording.
        HideNumberAnswer(*this);
        break;
    case 4:
        JoinLabels3(*this, Label3[4], Label3[5], Label3[6], 2);
        for (int i = 4; i < 7; ++i)
            Label3[i].setVisible(true);
        // The slide goes on under the timer after this step returns. The shell is hidden at once,
        // since losing its one electron leaves hydrogen with a bare nucleus.
        StartSlide(*this, imgElectron1, ScaleWidth(), 0, tmrMove, 40);
        ImgShell1.setVisible(false);
        break;
    case 5:
        // Label4 is used again, now for the conclusion; step 3 hid it, so the caption changes out
        // of sight.
        Label4.setCaption(QStringLiteral("\nSo a hydrogen ion is really just a proton!"));
        Label4.setVisible(true);
        break;
    case 6:
        Label5.setVisible(true);
        for (Label& l : Label6)
            l.setVisible(true);
        break;
    case 7:
        cmdGoFast_Click();
        break;
    }
}
