#include "tutorials/balancing/betut22.h"

#include "forms/pages.h"
#include "shell/global1.h"
#include "shell/page_design.h"

using namespace forms;

REGISTER_PAGE(frmBETut22);

frmBETut22::frmBETut22() : WorkedExamplePage("frmBETut22", betut::workedExample22(), palette::Magenta)
{
    design::buttons(CmdAnswer, {{"carbon", 5048, 5310, 3015}, {"hydrogen", 5048, 6390, 3015},
                                {"oxygen", 5048, 7470, 3015}});
    design::praise(lblPraise, {8415, 8400});
    // On the oxygen row, between the table's two halves.
    imgBalLast.setPicture(Global1::get().ImageBalanceLast.picture());
    imgBalLast.Move(6968, 4110, 1575, 975);
    imgBalLast.setVisible(false);
    ImageArrow.setPicture(Global1::get().ImageRainbowArrowDown.picture());
    ImageArrow.Move(5640, 360, 615, 1215);
    ImageArrow.setVisible(false);
    design::timer(TimerArrow, 400, [this] { TimerArrow_Timer(); });
    design::placeholder(Shape2, 2168, 6870, 7695, 495);
    design::placeholder(Shape3, 10928, 5310, 1215, 855);
}

void frmBETut22::stopArrow()
{
    TimerArrow.setEnabled(false);
    ImageArrow.setVisible(false);
}

void frmBETut22::pageStep()
{
    switch (StepCount) {
    case kHalfMoleculeStep:
        TimerArrow.setEnabled(true);
        // The numbers stand in a narrow column at the right.
        for (CommandButton& b : CmdAnswer) {
            b.setLeft(Shape3.Left());
            b.setWidth(Shape3.Width());
        }
        break;
    case kImpossibleStep:
        stopArrow();
        break;
    }
}

void frmBETut22::rightAnswerGiven()
{
    if (StepCount != kHalfMoleculeStep)
        return;
    // 3.5 stands before O2, but only in view: the equation keeps its
    // coefficient and the table is not recounted.
    stopArrow();
    const QString half = QStringLiteral("3.5");
    PlaceDigitLabel(Label2[2], cmdRNum[2], half);
    cmdRNum[2].setCaption(half);
}
