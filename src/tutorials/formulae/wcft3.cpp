/*
 * Presents one drawn ion and points out three parts of it in turn. The constructor lays out the
 * lines of labels, the blocks and the arrow and wires three timers; ShowStep, switched on
 * StepCount, then brings them in. Each tick flips visibility through wcft::blink or
 * wcft::blinkLines, so moving on from a block means stopping its timer and hiding the block as
 * well. Label2 serves two steps, with its captions replaced in between.
 */
#include "tutorials/formulae/wcft3.h"
#include "shell/page_design.h"

#include "chemtext/draw_ions.h"
#include "forms/pages.h"
#include "tutorials/formulae/wcft_chain.h"
#include "tutorials/formulae/wcft_common.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmWCFT3);

frmWCFT3::frmWCFT3()
    : SteppedPage(wcftChain(), "frmWCFT3")
{
    title.add(Label1, {1200, {"This symbol represents the", "Sodium", "ion . . . ."}, {Cyan, wcft::SodiumWord, Cyan}});

    design::placeholder(Shape1, 6248, 4830, 3495, 3495);

    // Beside the piece, on its left.
    const double left = 600, width = 5400;
    // The empty captions in these rows keep labels ready for step 3, which writes seven captions
    // into Label2[0] to Label2[6] and needs two labels on each of the first three lines.
    symbol.add(Label2, {4830, {"Na ", "is the"}, {Yellow, Cyan}, left, width});
    symbol.add(Label2, {5565, {"symbol for", ""}, {}, left, width});
    symbol.add(Label2, {6300, {"sodium", ""}, {Yellow, Cyan}, left, width});
    symbol.add(Label2, {7035, {""}, {}, left, width});

    // Beside the arrow, on the right.
    const double right = 11400, rightWidth = 3270;
    notch.add(Label3, {5190, {"This ", "notch"}, {Cyan, Magenta}, right, rightWidth});
    notch.add(Label3, {5925, {"shows that"}, {}, right, rightWidth});
    notch.add(Label3, {6660, {"sodium ", "has"}, {Yellow, Cyan}, right, rightWidth});
    notch.add(Label3, {7395, {"lost ", "one"}, {Magenta, Cyan}, right, rightWidth});
    notch.add(Label3, {8130, {"electron."}, {}, right, rightWidth});

    design::box(ShapeBlink.add(0), {6720, 6120, 1695, 1455, Yellow, Yellow});
    design::box(ShapeBlink.add(1), {8040, 5400, 1215, 975, Yellow, Yellow});

    design::arrow(Line1, 0, {11288, 7710, 9728, 7710, Magenta, 5, 600, 0.6435});

    design::timer(Timer1, wcft::kBlinkInterval);
    design::timer(Timer2, wcft::kBlinkInterval);
    design::timer(Timer3, wcft::kBlinkInterval);
    Timer1.Tick = [this] { Timer1_Timer(); };
    Timer2.Tick = [this] { Timer2_Timer(); };
    Timer3.Tick = [this] { Timer3_Timer(); };

    Ion1.Code = "Na";
    Ion1.Connector = 2;
}

// The piece must outlast a help box or another window passing over it.
void frmWCFT3::beforeFirstStep() { setAutoRedraw(true); }

void frmWCFT3::Timer1_Timer() { wcft::blink(ShapeBlink[0]); }
void frmWCFT3::Timer2_Timer() { wcft::blink(ShapeBlink[1]); }
void frmWCFT3::Timer3_Timer() { wcft::blinkLines(Line1); }

void frmWCFT3::ShowStep()
{
    switch (StepCount) {
    case 0:
        wcft::spacedOut(*this, title[0]);
        title.setVisible(true);
        break;
    case 1:
        chemtext::DrawIon(*this, Ion1, Shape1);
        break;
    case 2:
        symbol.joinAndShow(*this);
        Timer1.setEnabled(true);
        break;
    case 3: {
        // Both lines are needed: a stopped timer leaves the block as the last tick left it,
        // possibly shown, and a block hidden while its timer runs comes back at the next tick.
        Timer1.setEnabled(false);
        ShapeBlink[0].setVisible(false);
        const char* captions[7] = {"The ", "sodium", "ion ", "has", "one ", "positive", "charge"};
        const Colour colours[7] = {Cyan, Yellow, Yellow, Cyan, Red, Cyan, Cyan};
        for (int i = 0; i < 7; ++i) {
            Label2[i].setCaption(QString::fromUtf8(captions[i]));
            Label2[i].setForeColor(colours[i]);
        }
        // The new captions have other widths, so the lines are joined afresh before they are
        // shown.
        symbol.joinAndShow(*this);
        Timer2.setEnabled(true);
        break;
    }
    case 4:
        Timer2.setEnabled(false);
        ShapeBlink[1].setVisible(false);
        symbol.setVisible(false);
        notch.joinAndShow(*this);
        Timer3.setEnabled(true);
        break;
    case 5:
        cmdGoFast_Click();
        break;
    }
}
