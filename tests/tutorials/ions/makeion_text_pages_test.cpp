// Drive tests of the making-ions pages without an ion on them: the title,
// helium's orbit, shells, magic numbers, neon and argon, the noble gases,
// the closing pages and the recipe; and the chain through all 28 pages.
#include "tutorials/ions/makeion_page_test.h"

#include <QPointer>

#include "shell/main_menu.h"
#include "shell/palette.h"
#include "tutorials/ions/makeion1.h"
#include "tutorials/ions/makeion14.h"
#include "tutorials/ions/makeion17.h"
#include "tutorials/ions/makeion18.h"
#include "tutorials/ions/makeion19.h"
#include "tutorials/ions/makeion2.h"
#include "tutorials/ions/makeion3.h"
#include "tutorials/ions/makeion4.h"
#include "tutorials/ions/makeion5.h"
#include "tutorials/ions/makeion6.h"
#include "tutorials/ions/makeion7.h"
#include "tutorials/ions/makeion8.h"
#include "tutorials/ions/makeion_chain.h"
#include "tutorials/common/orbit.h"

using namespace forms;

namespace {
// Walks the making-ions pages the way a user would: a test opens a page by its registered name,
// presses Continue through next or steps, types answers, and then reads captions, colours,
// visibility and positions from the page's own controls. The fixture adds nothing to its base; the
// helpers for pressing, answering and reading clues are inherited. Steps build on one another, so
// an added or removed press shifts the expectations after it. Timers are ticked by hand, and tests
// that go through several pages unload them in between.
class MakeIonText : public MakeIonPageTest {};
} // namespace

TEST_F(MakeIonText, TheMenuEntryOpensTheTitlePage)
{
    MainMenu& menu = open<MainMenu>(QStringLiteral("MainMenu"));
    CommandButton* entry = nullptr;
    for (CommandButton& b : menu.Command1)
        if (b.Caption() == QStringLiteral("7. Making Ions Tutorial"))
            entry = &b;
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->Enabled());
    click(*entry);
    settle();
    // A wrong page has to end the test here, because the cast below is dereferenced without a null
    // check.
    ASSERT_EQ(currentName(), QStringLiteral("frmMakeIon1"));
    auto& title = *dynamic_cast<frmMakeIon1*>(current());
    EXPECT_EQ(title.Label1[0].Caption(), QStringLiteral("Making Ions"));
    EXPECT_EQ(title.Label1[1].Caption(), title.Label1[0].Caption());
    EXPECT_EQ(title.Label2.Caption(), QStringLiteral("(how atoms can form ions)"));
    next(title);
    EXPECT_EQ(currentName(), QStringLiteral("frmMakeIon2"));
}

TEST_F(MakeIonText, EveryPageHasItsCaptionAndLeadsBackOnAndHome)
{
    // Captions are numbered by place in this list, not by the number in the form's name. The "a"
    // pages shift the count: frmMakeIon7a, at index 7, is "Making Ions 8", and frmMakeIon14, at
    // index 19, is "Making Ions 20". A page added here renumbers all that follow.
    const QStringList order = {"frmMakeIon1",  "frmMakeIon2",   "frmMakeIon3",  "frmMakeIon4",   "frmMakeIon5",
                               "frmMakeIon6",  "frmMakeIon7",   "frmMakeIon7a", "frmMakeIon8",   "frmMakeIon9",
                               "frmMakeIon9a", "frmMakeIon10",  "frmMakeIon10a", "frmMakeIon11", "frmMakeIon11a",
                               "frmMakeIon12", "frmMakeIon12a", "frmMakeIon13", "frmMakeIon13a", "frmMakeIon14",
                               "frmMakeIon15", "frmMakeIon15a", "frmMakeIon16", "frmMakeIon16a", "frmMakeIon17",
                               "frmMakeIon17a", "frmMakeIon18", "frmMakeIon19"};
    ASSERT_EQ(makeIonChain().names(), order);
    // The chain may name a page that is not registered; a move there is expected to end at the
    // main menu.
    auto reached = [](const QString& name) {
        return Pages::isRegistered(name) ? name : QStringLiteral("MainMenu");
    };
    for (int i = 0; i < order.size(); ++i) {
        const QString& name = order[i];
        const ChainLink l = makeIonChain().link(name);
        EXPECT_EQ(l.caption, QStringLiteral("Making Ions %1").arg(i + 1));
        EXPECT_EQ(l.previous, i == 0 ? QStringLiteral("MainMenu") : order[i - 1]);
        EXPECT_EQ(l.next, i + 1 == order.size() ? QStringLiteral("MainMenu") : order[i + 1]);
        if (!Pages::isRegistered(name))
            continue;
        expectRoads(name, l.caption, reached(l.previous), reached(l.next));
    }
}

TEST_F(MakeIonText, HeliumsElectronsAreAskedForAndThenOrbit)
{
    auto& p = open<frmMakeIon2>(QStringLiteral("frmMakeIon2"));
    for (const Label& l : p.Label1)
        EXPECT_TRUE(l.Visible());
    expectLinedUp({&p.Label3[0], &p.Label3[1]});
    EXPECT_TRUE(p.imgProton[2].Visible());
    EXPECT_TRUE(p.imgElectron[2].Visible());
    // The orbit's centre and radius come from the nucleus as laid out.
    EXPECT_FLOAT_EQ(OrbitState().gCenterX, float(p.imgNeutron[0].Left()));
    // 1912.5 at design; the centre's Y is rounded to a whole twip first.
    EXPECT_NEAR(OrbitState().gRadius, 1912.5f, 0.5);
    // The radius is the distance from the first electron's middle, Top plus half its Height, down
    // to the orbit's centre, which ties the circle to where the electron was laid out.
    EXPECT_FLOAT_EQ(OrbitState().gRadius,
                    float(OrbitState().gCenterY - p.imgElectron[0].Top() - p.imgElectron[0].Height() / 2));
    next(p);
    EXPECT_TRUE(p.Label6.Visible());
    EXPECT_TRUE(p.imgProton[0].Visible() && p.imgProton[1].Visible());
    EXPECT_FALSE(p.imgNeutron[0].Visible());
    next(p);
    EXPECT_TRUE(p.Label8.Visible());
    EXPECT_TRUE(p.imgNeutron[1].Visible());
    next(p); // the question
    EXPECT_FALSE(p.Label6.Visible());
    EXPECT_EQ(p.Label5.ForeColor(), 0x0088FFu);
    EXPECT_FALSE(p.cmdContinue.Enabled());
    // No key filter here, and only "2" is right.
    for (const QString& wrong : {QStringLiteral("02"), QStringLiteral(" 2"), QStringLiteral("two")}) {
        // The answer is judged as text, so "02" and " 2" fail although their value is 2.
        answer(p.txtNumberGuess, wrong);
        EXPECT_EQ(p.txtNumberGuess.Text(), wrong);
        EXPECT_TRUE(clueLines().contains("negative charges")) << wrong.toStdString();
        closeClue();
        EXPECT_FALSE(p.imgElectron[0].Visible());
    }
    const double top0 = p.imgElectron[0].Top();
    answer(p.txtNumberGuess, "2");
    EXPECT_TRUE(p.cmdContinue.Enabled());
    EXPECT_TRUE(p.Timer1.isRunning());
    EXPECT_EQ(p.Timer1.Interval(), 20);
    // Where they were designed, above and below the nucleus, until the
    // first tick puts them on the circle at angle 0.1.
    EXPECT_DOUBLE_EQ(p.imgElectron[0].Top(), top0);
    p.Timer1.fireTimer();
    EXPECT_NEAR(OrbitState().gAngle, 0.1, 1e-9);
    // The tick takes the electron from 1912.5 above the centre to 1912.5 * sin(0.1), about 191,
    // off it, so its Top grows by some 1720 twips at least; 1000 leaves ample room for rounding.
    EXPECT_GT(p.imgElectron[0].Top(), top0 + 1000);
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmMakeIon3"));
}

// The second round opens the page again after it has been left, returned to and unloaded, and the
// same checks must hold from the first step: no shell visible, and Shape1(1) yellow again although
// the first round turned it black.
TEST_F(MakeIonText, ShellsShowOneBandAtATimeAndStartAfreshOnReturn)
{
    for (int round = 0; round < 2; ++round) {
        auto& p = open<frmMakeIon3>(QStringLiteral("frmMakeIon3"));
        for (const Shape& s : p.Shape1)
            EXPECT_FALSE(s.Visible());
        EXPECT_EQ(p.Shape1[1].FillColor(), palette::Yellow);
        steps(p, 2);
        EXPECT_TRUE(p.Line1.Visible());
        EXPECT_TRUE(p.Label3[0].Visible());
        next(p); // 3
        EXPECT_FALSE(p.Line1.Visible());
        EXPECT_TRUE(p.Shape1[1].Visible());
        // Step k + 2 shows label k in place of label k - 1, and turns Shape1(k - 1) black with a
        // white edge. With k = 2, the yellow Shape1(1) goes dark and Label3(2) takes over from
        // Label3(1).
        for (int k = 2; k <= 4; ++k) {
            next(p);
            EXPECT_EQ(p.Shape1[k - 1].FillColor(), palette::Black) << k;
            EXPECT_EQ(p.Shape1[k - 1].BorderColor(), palette::White) << k;
            EXPECT_TRUE(p.Label3[k].Visible());
            EXPECT_FALSE(p.Label3[k - 1].Visible());
        }
        EXPECT_TRUE(shows(p, p.Label3[4], palette::Orange));
        if (round == 0) {
            next(p);
            ASSERT_EQ(currentName(), QStringLiteral("frmMakeIon4"));
            click(dynamic_cast<SteppedPage*>(current())->cmdGoBack);
            settle();
            ASSERT_EQ(currentName(), QStringLiteral("frmMakeIon3"));
            Pages::unloadAll();
            settle();
        }
    }
}

// Front to back: the nucleus over Shape1(0), which lies over Shape1(1), and
// so on to Shape1(4) at the back, so each circle shows as a ring round the
// smaller ones and the nucleus stays in view in the middle of them all.
TEST_F(MakeIonText, TheNucleusLiesInFrontOfEveryShell)
{
    auto& p = open<frmMakeIon3>(QStringLiteral("frmMakeIon3"));
    std::vector<const Control*> order;
    // The list runs from back to front, so a smaller place means further back. Only lightweight
    // controls are kept, and the places compared below are relative to those.
    for (const Control* c : p.controls())
        if (c->isLightweight())
            order.push_back(c);
    auto place = [&](const Control& c) { return std::find(order.begin(), order.end(), &c) - order.begin(); };
    for (int k = 4; k >= 1; --k)
        EXPECT_LT(place(p.Shape1[k]), place(p.Shape1[k - 1])) << k;
    EXPECT_LT(place(p.Shape1[0]), place(p.Image1));
    steps(p, 3);
    // Steps 3 to 6 bring the circles on one at a time, and from step 4 on the inner ones are
    // filled black, so a circle drawn over the nucleus would blot it out in the picture.
    for (int step = 3; step <= 6; ++step) {
        const QImage shot = p.snapshot();
        const QRect r = p.Image1.pixelRect();
        int lit = 0;
        // The mask drops the alpha byte, so an opaque black pixel counts as 0 and any other colour
        // as 1.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                lit += (shot.pixel(x, y) & 0xFFFFFF) != 0;
        EXPECT_GT(lit, r.width() * r.height() / 2) << "step " << step;
        if (step < 6)
            next(p);
    }
}

// Fifteen presses stay on the page and the sixteenth leaves it: seven introduce the shells, the
// eighth clears them, then two rounds of three light the rows again, with a clearing press
// between.
TEST_F(MakeIonText, MagicNumbersReuseTheSameElectrons)
{
    auto& p = open<frmMakeIon4>(QStringLiteral("frmMakeIon4"));
    expectLinedUp({&p.Label1[0], &p.Label1[1], &p.Label1[2]});
    next(p);
    EXPECT_EQ(visibleCount(p.imgElectron1), 2);
    next(p);
    EXPECT_EQ(p.Label1[1].Caption(), QStringLiteral("2nd shell"));
    EXPECT_EQ(p.Label2[0].Caption(), QStringLiteral("8"));
    EXPECT_TRUE(p.imgShell2.Visible());
    EXPECT_FALSE(p.imgShell1.Visible());
    steps(p, 2);
    EXPECT_EQ(p.Label1[1].Caption(), QStringLiteral("3rd shell"));
    EXPECT_EQ(p.Label2[0].Caption(), QStringLiteral("8"));
    next(p);
    EXPECT_EQ(visibleCount(p.imgElectron3), 8);
    next(p);
    EXPECT_TRUE(p.Shape1[0].Visible() && p.Label4[0].Visible());
    next(p);
    EXPECT_TRUE(p.Shape1[1].Visible() && p.Label4[1].Visible());
    next(p); // 8
    EXPECT_FALSE(p.Shape1[0].Visible());
    EXPECT_EQ(p.Label1[1].Caption(), QStringLiteral("magic electron numbers "));
    EXPECT_FALSE(p.Label2[0].Visible());
    EXPECT_EQ(visibleCount(p.imgElectron1) + visibleCount(p.imgElectron2) + visibleCount(p.imgElectron3), 0);
    const int counts[3] = {2, 8, 8};
    for (int round = 0; round < 2; ++round) {
        for (int k = 0; k < 3; ++k) {
            next(p);
            // Label3 holds both rounds in a row: indexes 0 to 2 for the first and 3 to 5 for the
            // second, while the electron rows are the same three each time.
            EXPECT_TRUE(p.Label3[round * 3 + k].Visible());
            const auto& row = k == 0 ? p.imgElectron1 : k == 1 ? p.imgElectron2 : p.imgElectron3;
            EXPECT_EQ(visibleCount(row), counts[k]);
        }
        if (round == 0) {
            next(p);
            EXPECT_EQ(visibleCount(p.imgElectron1) + visibleCount(p.imgElectron2) + visibleCount(p.imgElectron3), 0);
        }
    }
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmMakeIon5"));
}

TEST_F(MakeIonText, NeonAndArgonFillTheirShellsByQuestions)
{
    struct Case {
        const char* page;
        QString protons;
        int shells;
    };
    const Case cases[] = {{"frmMakeIon5", "10", 2}, {"frmMakeIon6", "18", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        auto& p = open<makeions::NobleGasPage>(QString::fromUtf8(c.page));
        EXPECT_TRUE(p.Label2.Visible());
        next(p);
        expectLinedUp({&p.Label3[0], &p.Label3[1], &p.Label3[2]});
        EXPECT_TRUE(p.Label3[3].Visible());
        next(p); // the protons
        // The question in the page's orange, &H0080FF.
        EXPECT_EQ(p.Label4.ForeColor(), Colour(0x0080FF));
        // A third digit is refused.
        p.txtNumberGuess.setText(QString());
        type(p.txtNumberGuess, "100");
        EXPECT_EQ(p.txtNumberGuess.Text(), QStringLiteral("10"));
        // The wrong answer is the other gas's count: 18 for neon and 10 for argon.
        const QString wrong = c.shells == 3 ? QStringLiteral("10") : QStringLiteral("18");
        answer(p.txtNumberGuess, wrong);
        EXPECT_TRUE(clueLines().contains(c.protons));
        closeClue();
        answer(p.txtNumberGuess, c.protons);
        EXPECT_TRUE(p.cmdContinue.Enabled());
        const int counts[3] = {2, 8, 8};
        for (int s = 1; s <= c.shells; ++s) {
            next(p);
            EXPECT_TRUE(p.Label4.Caption().contains(s == 1 ? "1st" : s == 2 ? "2nd" : "3rd"));
            answer(p.txtNumberGuess, "5");
            EXPECT_TRUE(clueLines().contains("Remember the magic"));
            closeClue();
            answer(p.txtNumberGuess, QString::number(counts[s - 1]));
            EXPECT_TRUE(p.cmdContinue.Enabled());
        }
        // The rows add up to the proton count: 2 + 8 = 10 for neon, 2 + 8 + 8 = 18 for argon.
        EXPECT_EQ(visibleCount(p.imgElectron1) + visibleCount(p.imgElectron2) + visibleCount(p.imgElectron3),
                  c.shells == 3 ? 18 : 10);
        next(p);
        EXPECT_EQ(p.Label4.ForeColor(), palette::Cyan);
        EXPECT_FALSE(p.txtNumberGuess.Visible());
        EXPECT_FALSE(p.lblPraise.Visible());
        next(p);
        EXPECT_TRUE(p.Shape1.Visible());
        EXPECT_TRUE(p.Label5.Visible());
        expectLastStepLeadsOn(p);
        Pages::unloadAll();
        settle();
    }
}

TEST_F(MakeIonText, TheNobleGasesFillTheEmptyLine)
{
    auto& p = open<frmMakeIon7>(QStringLiteral("frmMakeIon7"));
    steps(p, 3);
    EXPECT_TRUE(p.Image3.Visible());
    EXPECT_TRUE(p.Label2[2].Visible());
    steps(p, 2);
    EXPECT_TRUE(p.Shape1.Visible() && p.Shape2.Visible() && p.Shape3.Visible());
    next(p);
    EXPECT_EQ(p.Label1.layoutLines().value(1), QString());
    EXPECT_TRUE(p.Label3.Visible());
    EXPECT_EQ(p.Label3.Caption(), QStringLiteral("Noble Gases"));
    expectLastStepLeadsOn(p);
}

TEST_F(MakeIonText, TheShortPagesShowTheirLinesThenMoveOn)
{
    auto& p8 = open<frmMakeIon8>(QStringLiteral("frmMakeIon8"));
    EXPECT_TRUE(p8.Label3.Visible());
    EXPECT_TRUE(p8.Label1.Caption().startsWith('"'));
    expectLastStepLeadsOn(p8);
    Pages::unloadAll();
    settle();

    // p20, p25 and p27 are named after the page's place in the chain, as in its caption:
    // frmMakeIon14 is the 20th page, frmMakeIon17 the 25th and frmMakeIon18 the 27th. p8 above
    // follows the form's name instead.
    auto& p20 = open<frmMakeIon14>(QStringLiteral("frmMakeIon14"));
    expectLinedUp({&p20.Label1, &p20.Label2, &p20.Label3});
    EXPECT_TRUE(p20.Label2.Visible());
    expectLastStepLeadsOn(p20);
    Pages::unloadAll();
    settle();

    auto& p25 = open<frmMakeIon17>(QStringLiteral("frmMakeIon17"));
    EXPECT_TRUE(p25.Image1.Visible());
    EXPECT_TRUE(p25.Label3[0].Visible());
    EXPECT_FALSE(p25.Label3[1].Visible());
    next(p25);
    expectLinedUp({&p25.Label3[1], &p25.Label3[2]});
    EXPECT_TRUE(p25.Label3[3].Visible());
    expectLastStepLeadsOn(p25);
    Pages::unloadAll();
    settle();

    auto& p27 = open<frmMakeIon18>(QStringLiteral("frmMakeIon18"));
    EXPECT_FALSE(p27.Label2[0].Visible());
    next(p27);
    expectLinedUp({&p27.Label2[0], &p27.Label2[1]});
    EXPECT_TRUE(p27.Label2[2].Visible());
    next(p27);
    EXPECT_TRUE(p27.Label3.Visible());
    next(p27);
    EXPECT_EQ(currentName(), QStringLiteral("frmMakeIon19"));
}

TEST_F(MakeIonText, TheRecipeSlidesTheElectronAwayAndReturnsToTheMenu)
{
    auto& p = open<frmMakeIon19>(QStringLiteral("frmMakeIon19"));
    EXPECT_TRUE(p.Shape1[0].Visible());
    EXPECT_FALSE(p.Shape1[1].Visible());
    steps(p, 2);
    EXPECT_EQ(visibleCount(p.imgElectron), 11);
    next(p); // 3
    EXPECT_TRUE(p.Image1[0].Visible());
    next(p); // 4
    EXPECT_FALSE(p.Image1[0].Visible());
    EXPECT_DOUBLE_EQ(p.Image1[1].Left(), p.Image1[0].Left());
    EXPECT_TRUE(p.lbl288.Visible());
    next(p); // 5
    EXPECT_TRUE(p.Image2.Visible());
    next(p); // 6: the slide; Continue during it
    ASSERT_TRUE(p.tmrMove.isRunning());
    // Five of the slide's ticks are fired before Continue is pressed again, so the presses fall in
    // the middle of it.
    for (int i = 0; i < 5; ++i)
        p.tmrMove.fireTimer();
    steps(p, 2); // 7, 8
    // The two presses must neither end the slide nor bring on what appears at its end: Shape2
    // waits for the last tick.
    EXPECT_TRUE(p.Image2.Visible());
    EXPECT_FALSE(p.Shape2[0].Visible());
    // Counts on from the five ticks already fired; the limit of 100 keeps a slide that never stops
    // from hanging the test.
    int n = 5;
    while (p.tmrMove.isRunning() && n < 100) {
        p.tmrMove.fireTimer();
        ++n;
    }
    // 21 ticks in all, 5 before the presses and 16 after, so pressing Continue neither restarts
    // the slide nor shortens it.
    EXPECT_EQ(n, 21);
    EXPECT_FALSE(p.Image2.Visible());
    EXPECT_TRUE(p.Shape2[0].Visible() && p.Shape2[1].Visible());
    // The hidden picture keeps its last position, which is the right edge of the third box, give
    // or take a twip.
    EXPECT_NEAR(p.Image2.Left(), p.Shape1[2].Left() + p.Shape1[2].Width(), 1);
    // The fourth quarter: 11 protons, 10 electrons, ten crossed pairs.
    EXPECT_EQ(visibleCount(p.imgProton), 22);
    // 11 electrons were shown by step 2 and the last quarter adds 10, which makes 21. The protons
    // go from 11 to 22 in the same way, and 11 - 10 leaves the single plus of "Na+".
    EXPECT_EQ(visibleCount(p.imgElectron), 21);
    int lines = 0;
    for (const forms::Line& l : p.Line3)
        lines += l.Visible();
    EXPECT_EQ(lines, 10);
    EXPECT_EQ(p.Label5[0].Caption() + p.Label5[1].Caption(), QStringLiteral("Na+"));
    // The "+" keeps clear of its box's right edge, as far as the first
    // proton keeps from the left one, and follows "Na" without a gap.
    const forms::Shape& box = p.Shape1[3];
    const forms::Label& plus = p.Label5[1];
    // 15 twips make a pixel, so the width measured in pixels is converted before it is added; the
    // edge is that of the text, not of the label's box.
    const double plusInkRight = plus.leftTwips() + forms::textWidthPx(plus.font(), plus.Caption()) * 15;
    const double rightRoom = box.leftTwips() + box.widthTwips() - plusInkRight;
    const double leftRoom = p.imgProton[11].leftTwips() - box.leftTwips();
    // 225 twips are 15 pixels, the least room allowed; the two tolerances below, 45 and 30, are 3
    // and 2 pixels.
    EXPECT_GE(rightRoom, 225);
    EXPECT_NEAR(rightRoom, leftRoom, 45);
    EXPECT_NEAR(plus.leftTwips(),
                p.Label5[0].leftTwips() + forms::textWidthPx(p.Label5[0].font(), p.Label5[0].Caption()) * 15, 30);
    EXPECT_EQ(p.cmdContinue.Caption(), QStringLiteral("Click here to return to main menu"));
    EXPECT_EQ(p.cmdContinue.BackColor(), palette::Orange);
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));
    // Skip goes home from any step.
    auto& again = open<frmMakeIon19>(QStringLiteral("frmMakeIon19"));
    // Step 6 has just started the slide, so Skip is tried while its timer is running.
    steps(again, 6);
    click(again.cmdGoFast);
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));
}
