// Drive tests of the making-ions special cases: hydrogen loses its only
// electron; carbon and silicon form no ions, and both answers are wrong.
#include "tutorials/ions/makeion_page_test.h"

#include <QPointer>

#include "tutorials/ions/makeion15.h"
#include "tutorials/ions/makeion16.h"

using namespace forms;

namespace {
// Adds nothing to the shared helpers; it gives these two tests a suite name of their own.
class MakeIonSpecial : public MakeIonPageTest {};
} // namespace

TEST_F(MakeIonSpecial, HydrogenLosesItsOnlyElectron)
{
    auto& p = open<frmMakeIon15>(QStringLiteral("frmMakeIon15"));
    EXPECT_EQ(p.Caption(), QStringLiteral("Making Ions 21"));
    EXPECT_TRUE(p.Label2[0].Visible());
    next(p);
    expectLinedUp({&p.Label3[0], &p.Label3[1], &p.Label3[2]});
    EXPECT_TRUE(p.ImgNucleus.Visible());
    next(p); // 2
    EXPECT_FALSE(p.cmdContinue.Enabled());
    // "01" equals one as a number yet is refused, so the answer is matched as text. Pressing Enter
    // on an empty box also brings the help. The list lookup compares whole lines, so one help line
    // must read exactly ONE.
    for (const QString& wrong : {QStringLiteral("01"), QStringLiteral("2"), QString()}) {
        answer(p.txtNumberGuess, wrong);
        EXPECT_TRUE(clueLines().contains("ONE")) << wrong.toStdString();
        closeClue();
        EXPECT_FALSE(p.imgElectron1.Visible());
    }
    answer(p.txtNumberGuess, "1");
    EXPECT_TRUE(p.ImgShell1.Visible());
    EXPECT_TRUE(p.imgElectron1.Visible());
    EXPECT_TRUE(p.cmdContinue.Enabled());
    next(p); // 3
    EXPECT_EQ(p.Label3[0].Caption(), QStringLiteral("Hydrogen occasionally receives another"));
    EXPECT_TRUE(p.Label3[3].Visible());
    EXPECT_FALSE(p.Label3[4].Visible());
    EXPECT_FALSE(p.txtNumberGuess.Visible());
    next(p); // 4: the shell goes the moment the electron starts to leave
    EXPECT_FALSE(p.ImgShell1.Visible());
    EXPECT_TRUE(p.tmrMove.isRunning());
    expectLinedUp({&p.Label3[4], &p.Label3[5], &p.Label3[6]});
    // Continue is pressed while the timer still runs, so the electron has to finish its slide
    // during the following step.
    next(p); // 5, while the slide runs
    int n = 0;
    // The timer is fired by hand, so the slide takes no real time. The limit of 100 ends the loop
    // if the timer never stops, and the exact count of 41 then fails.
    while (p.tmrMove.isRunning() && n < 100) {
        p.tmrMove.fireTimer();
        ++n;
    }
    EXPECT_EQ(n, 41);
    // The electron comes to rest with its left edge at the whole part of the page width, which is
    // the right border.
    EXPECT_DOUBLE_EQ(p.imgElectron1.Left(), std::floor(p.ScaleWidth()));
    EXPECT_DOUBLE_EQ(p.imgElectron1.Top(), 0);
    EXPECT_TRUE(p.Label4.Caption().startsWith('\n'));
    next(p); // 6
    EXPECT_TRUE(p.Label5.Visible());
    // The ion's symbol is spread over two labels, so the joined captions are compared and the
    // place of the split is left open.
    EXPECT_EQ(p.Label6[0].Caption() + p.Label6[1].Caption(), QStringLiteral("H+"));
    expectLastStepLeadsOn(p);
}

TEST_F(MakeIonSpecial, CarbonAndSiliconNeedBothWrongAnswersTried)
{
    auto& p = open<frmMakeIon16>(QStringLiteral("frmMakeIon16"));
    EXPECT_EQ(p.Caption(), QStringLiteral("Making Ions 23"));
    expectLinedUp({&p.Label3[0], &p.Label3[1], &p.Label3[2], &p.Label3[3]});
    next(p);
    EXPECT_TRUE(p.imgShell2.Visible());
    EXPECT_EQ(visibleCount(p.imgElectron1) + visibleCount(p.imgElectron2), 6);
    next(p);
    // Carbon's 6 electrons stay while silicon's 14 join them, which makes 20 over the three
    // arrays.
    EXPECT_EQ(visibleCount(p.imgElectron1) + visibleCount(p.imgElectron2) + visibleCount(p.imgElectron3), 20);
    next(p); // 3
    EXPECT_FALSE(p.cmdContinue.Enabled());
    // Trying the same wrong answer twice must not count as having tried both: Continue stays
    // locked and the button stays usable.
    for (int twice = 0; twice < 2; ++twice) {
        click(p.CmdAnswer[0]);
        settle();
        EXPECT_TRUE(clueLines().contains("receive as many"));
        closeClue();
        EXPECT_FALSE(p.cmdContinue.Enabled());
        EXPECT_TRUE(p.CmdAnswer[0].Enabled());
    }
    click(p.CmdAnswer[1]);
    settle();
    EXPECT_TRUE(clueLines().contains("give away as many"));
    // Continue is unlocked as soon as the second answer is given, while its help box is still
    // open.
    EXPECT_TRUE(p.cmdContinue.Enabled());
    for (const CommandButton& b : p.CmdAnswer) {
        EXPECT_FALSE(b.Enabled());
        EXPECT_EQ(b.BackColor(), 0x00A0A0u);
    }
    closeClue();
    next(p); // 4
    EXPECT_EQ(p.Label3[3].Caption(), QStringLiteral("do not"));
    EXPECT_EQ(p.Label3[5].Caption(), QStringLiteral("form ions at all."));
    // The captions have changed since the opening, so the row has to be measured again for gaps
    // and overlaps.
    expectLinedUp({&p.Label3[0], &p.Label3[1], &p.Label3[2], &p.Label3[3]});
    EXPECT_FALSE(p.CmdAnswer[0].Visible());
    next(p);
    EXPECT_TRUE(p.Label5.Visible());
    expectLastStepLeadsOn(p);
}
