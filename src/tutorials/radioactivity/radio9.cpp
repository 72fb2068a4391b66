/*
 * Shows a heavy nucleus and slides one helium nucleus away from it. ShowStep starts the slide at
 * step 2, and the tmrMove handler then carries it on tick by tick, so both must name the same
 * picture, Image1[1].
 */
#include "tutorials/radioactivity/radio9.h"
#include "shell/page_design.h"

#include "forms/basic.h"
#include "forms/pages.h"
#include "shell/motion.h"
#include "tutorials/radioactivity/radio_chain.h"
#include "tutorials/radioactivity/radio_common.h"

using namespace forms;
using namespace palette;
using radio::Greek;

REGISTER_PAGE(frmRadio9);

frmRadio9::frmRadio9()
    : SteppedPage(radioChain(), "frmRadio9")
{
    americium.add(Label1, {360, {"Americium ", "is a radioactive metal used in smoke detectors."}, {Yellow, Cyan}});
    design::text(Label2, {"It decays by      -decay, releasing an      -particle.", 1095});
    radio::letterInGap(ImageAlpha.add(0), Greek::Alpha, Label2, 0);
    radio::letterInGap(ImageAlpha.add(1), Greek::Alpha, Label2, 1);
    design::text(Label3, {"Energy is released with the fast-moving     -particle.", 7320});
    radio::letterInGap(ImageAlpha.add(2), Greek::Alpha, Label3);
    // This reference stays in use while heavyNucleus adds elements 1 to 9 to the same array, so
    // adding must not move existing elements.
    Image& nucleus = Image1.add(0);
    radio::heavyNucleus(nucleus, Image1, 1, 9, 1800, 2400, 3600);
    // A tiny marker whose left and top are the slide's destination; moving it changes where the
    // particle ends up.
    design::placeholder(ShapeEnd, 15120, 3000, 15, 15);
    design::timer(tmrMove, 100, [this] { tmrMove_Timer(); });
}

void frmRadio9::ShowStep()
{
    switch (StepCount) {
    case 0:
        americium.joinAndShow(*this);
        radio::showAll(Image1, true);
        break;
    case 1:
        Label2.setVisible(true);
        ImageAlpha[0].setVisible(true);
        ImageAlpha[1].setVisible(true);
        break;
    case 2:
        StartSlide(*this, Image1[1], ShapeEnd.Left(), double(CInt(ShapeEnd.Top())), tmrMove, 3);
        break;
    case 3:
        Label3.setVisible(true);
        ImageAlpha[2].setVisible(true);
        break;
    case 4:
        cmdGoFast_Click();
        break;
    }
}

void frmRadio9::tmrMove_Timer() { SlideStep(Image1[1], tmrMove); }
