/*
 * Runs a drifting cloud of dots alongside a question about hydrogen. beforeFirstStep sets up gas
 * and only then enables Timer1, whose ticks draw the dots until the strip has crossed the picture.
 * ShowStep moves through the texts independently of the cloud, and CmdAnswer_Click judges the
 * answer. The Label2 labels serve both the question and the sentence after it, so step 2 rewrites
 * two captions.
 */
#include "tutorials/naming/naming15.h"
#include "shell/page_design.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "tutorials/naming/naming_chain.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmNCTut15);

namespace {
// The strip moves this many pixels to the right on every tick.
constexpr double kGasMove = 3;
} // namespace

frmNCTut15::frmNCTut15()
    : SteppedPage(namingChain(), "frmNCTut15")
{
    showBeforeFirstStep = true;
    setScaleMode(ScaleMode::Pixels);
    // The page measures in pixels, so positions and sizes written in twips go through px first.
    const auto px = [this](double twips) { return design::fromTwips(*this, twips); };

    colourlessGas.add(Label1, {px(1200), {"Hydrogen ", "is a colourless gas."}, {White, Cyan}});

    Picture1.Move(px(1868), px(3030), px(11415), px(1815));
    Picture1.setBackColor(Black);
    Picture1.setBorderStyle(0);
    Picture1.setScaleMode(ScaleMode::Pixels);
    // Each dot is set just once, so the picture itself has to keep what has been drawn.
    Picture1.setAutoRedraw(true);
    Picture1.setTabStop(false);
    // Shape1 gives the gas strip its width and height in beforeFirstStep.
    design::placeholder(Shape1, px(600), px(3030), px(1335), px(1815));

    // "Hydrogen is a" reads on into the buttons.
    design::text(Label2.add(1), {" is a ", px(5520), px(600), px(1500), {}, Alignment::Right});
    // The width is measured so that " is a " ends at 6480 twips, just short of the buttons at
    // 6600. "Hydrogen" then gets the space from 600 up to where " is a " begins.
    const double isA = textWidthPx(Label2[1].font(), Label2[1].Caption());
    Label2[1].Move(px(6480) - isA, px(5520), isA, px(735));
    design::text(Label2.add(0), {"Hydrogen", px(5520), px(600), px(6480) - isA - px(600), {}, Alignment::Right,
                                 White});
    // Indexes 0 and 1 are taken, so these three become 2 to 4.
    design::texts(Label2, {{"sometimes", px(5520)}, {"behaves as a metal", px(6255)},
                           {"and combines with non-metals.", px(6990)}},
                  2);
    design::placeholder(Shape2, px(600), px(5520), px(14070), px(735));

    design::buttons(CmdAnswer, {{"metal", px(6600), px(5160), px(3375), px(855), Yellow, 24},
                                {"non-metal", px(6600), px(6120), px(3375), px(855), Yellow, 24}});
    CmdAnswer.Click = [this](int index) { CmdAnswer_Click(index); };
    design::praise(lblPraise, {px(10080), px(5640), px(5055), px(975)});

    design::timer(Timer1, 50, [this] { Timer1_Timer(); });
}

void frmNCTut15::beforeFirstStep()
{
    colourlessGas.joinAndShow(*this);
    // The cloud enters at the picture's left edge and stops once it has
    // wholly crossed the picture.
    gas = naming::GasStrip(0, Shape1.Width(), int(CInt(Shape1.Height())), kGasMove, Picture1.ScaleWidth());
    // The cloud drifts from the moment the page is up.
    Timer1.setEnabled(true);
}

void frmNCTut15::Timer1_Timer()
{
    std::array<naming::GasDot, naming::GasStrip::DotsPerTick> dots{};
    // In a picture 760 pixels wide, 254 ticks draw dots, with the left edge going from 0 to 759.
    // The next tick finds it at 762, gets false and stops the timer.
    if (!gas.tick(ProgramRandom(), dots)) {
        Timer1.setEnabled(false);
        return;
    }
    for (const naming::GasDot& d : dots)
        Picture1.PSet(d.x, d.y, White);
}

void frmNCTut15::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1[0].setVisible(true);
        break;
    case kQuestionStep:
        Label2[0].setVisible(true);
        Label2[1].setVisible(true);
        OfferAnswerButtons(*this);
        break;
    case 2:
        HideAnswerButtons(*this);
        // The two labels swap roles: Label2[1] now opens the sentence and Label2[0] follows,
        // giving "However, hydrogen sometimes". The captions must be set before the join, which
        // lines the labels up in that order.
        Label2[0].setCaption(QStringLiteral("hydrogen "));
        Label2[1].setCaption(QStringLiteral("However, "));
        JoinLabelsInShape3(*this, Shape2, Label2[1], Label2[0], Label2[2], 2);
        // This also brings up indexes 3 and 4, the two lines that finish the sentence.
        for (Label& l : Label2)
            l.setVisible(true);
        break;
    case 3:
        cmdGoFast_Click();
        break;
    }
}

void frmNCTut15::CmdAnswer_Click(int index)
{
    if (index == kRightAnswer) {
        lblPraise.setCaption(RandomPraise());
        lblPraise.setVisible(true);
        MarkAnswerButtons(*this, kRightAnswer);
    } else {
        ShowHelpBox(QString(), QStringLiteral("No !!"), QString(), QStringLiteral("Hydrogen"),
                    QStringLiteral("is not a metal !!"));
    }
}
