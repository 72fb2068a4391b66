// Drive tests of the making-ions atom pages: the shell questions, the
// outline, the slides, the rows and their removal, the ion's symbol.
#include "tutorials/ions/makeion_page_test.h"

#include <QPointer>

#include "shell/motion.h"
#include "shell/palette.h"
#include "tutorials/ions/makeion10.h"
#include "tutorials/ions/makeion11.h"
#include "tutorials/ions/makeion12.h"
#include "tutorials/ions/makeion13.h"
#include "tutorials/ions/makeion9.h"

using namespace forms;
using makeions::IonAtomPage;

namespace {

class MakeIonAtoms : public MakeIonPageTest {
protected:
    // A wrong typed answer keeps the question open with its clue; the
    // right one praises and opens Continue.
    void expectTyped(IonAtomPage& p, const QString& right, const QStringList& wrong, const QString& clueLine)
    {
        // The question must already be on show; without it the helper gives up here, though the
        // calling test goes on.
        ASSERT_TRUE(p.txtNumberGuess.Visible());
        EXPECT_FALSE(p.cmdContinue.Enabled());
        for (const QString& w : wrong) {
            answer(p.txtNumberGuess, w);
            EXPECT_FALSE(p.cmdContinue.Enabled()) << w.toStdString();
            // One known line is enough to recognise the clue; the rest of its wording is not
            // compared.
            EXPECT_TRUE(clueLines().contains(clueLine)) << w.toStdString();
            // A refused answer stays in the box for the student to correct.
            EXPECT_EQ(p.txtNumberGuess.Text(), w);
            closeClue();
        }
        answer(p.txtNumberGuess, right);
        EXPECT_EQ(HelpBox(), nullptr);
        EXPECT_TRUE(p.lblPraise.Visible());
        EXPECT_TRUE(p.cmdContinue.Enabled());
        EXPECT_FALSE(p.txtNumberGuess.Enabled());
    }
    // right is the index of the correct button, 0 or 1, so 1 - right is the other. The wrong one
    // goes first, because the right one disables the buttons.
    void expectButtons(IonAtomPage& p, int right, const QString& clueLine)
    {
        ASSERT_TRUE(p.CmdAnswer[0].Visible());
        EXPECT_FALSE(p.cmdContinue.Enabled());
        click(p.CmdAnswer[1 - right]);
        settle();
        EXPECT_TRUE(clueLines().contains(clueLine)) << clueLine.toStdString();
        EXPECT_FALSE(p.cmdContinue.Enabled());
        closeClue();
        click(p.CmdAnswer[right]);
        settle();
        EXPECT_TRUE(p.lblPraise.Visible());
        EXPECT_TRUE(p.cmdContinue.Enabled());
        EXPECT_FALSE(p.CmdAnswer[0].Enabled());
    }
    // Ticks a row timer to its end and says how many ticks it took.
    static int runOut(Timer& t)
    {
        // The limit of 100 ends the loop if a timer never stops itself; the caller's exact count
        // then fails, and the test does not hang. The ticks are fired by hand, so no real time has
        // to pass.
        int n = 0;
        while (t.isRunning() && n < 100) {
            t.fireTimer();
            ++n;
        }
        return n;
    }
    // The shell questions of the first steps: 1st shell "2", 2nd shell "8"
    // and so on, with wrong answers on the first.
    void fillShells(IonAtomPage& p, int from, const std::vector<QString>& answers)
    {
        // from is the number of steps from where the page stands to its first shell question. The
        // helper ends on the last question, answered, so the caller's following next() leaves it.
        steps(p, from);
        for (std::size_t k = 0; k < answers.size(); ++k) {
            if (k > 0)
                next(p);
            // Only the first question is tried with wrong answers: "02" and "2." have the right
            // value but not the right text, and the empty one has neither.
            if (k == 0)
                expectTyped(p, answers[k], {"02", "2.", ""}, "Remember the magic");
            else
                answer(p.txtNumberGuess, answers[k]);
            EXPECT_TRUE(p.cmdContinue.Enabled());
        }
    }
    // Compares pixels on both sides, so it holds in whichever scale mode the page is in.
    static bool pixelRightOfPage(const Control& c, const Form& page) { return c.pixelRect().left() >= page.width(); }
};

} // namespace

TEST_F(MakeIonAtoms, SodiumGivesItsElectronAwayAndBecomesNaPlus)
{
    auto& p = open<frmMakeIon9>(QStringLiteral("frmMakeIon9"));
    EXPECT_EQ(p.Caption(), QStringLiteral("Making Ions 10"));
    EXPECT_EQ(p.Label2[0].Caption(), QStringLiteral("Sodium"));
    next(p);
    EXPECT_TRUE(p.imgNucleus.Visible());
    EXPECT_EQ(p.Label3[2].Caption(), QStringLiteral("sodium atom has"));
    for (const Label& l : p.Label3)
        EXPECT_TRUE(l.Visible());
    // The page stands at step 1, so the two questions are steps 2 and 3 and the next step is 4.
    fillShells(p, 1, {"2", "8"});
    EXPECT_EQ(visibleCount(p.imgElectron2), 8);
    next(p); // 4
    EXPECT_EQ(p.Label1.Caption(), QStringLiteral("We have now used up"));
    expectLinedUp({&p.Label2[0], &p.Label2[1]});
    EXPECT_TRUE(p.imgShell3[0].Visible());
    next(p); // 5
    EXPECT_TRUE(p.imgElectron3[1].Visible());
    // The third shell holds sodium's single outer electron, and it sits at index 1, not 0. That is
    // the picture the slide moves.
    EXPECT_EQ(visibleCount(p.imgElectron3), 1);
    next(p); // 6: the outline; no question
    EXPECT_TRUE(p.Line1.Visible());
    EXPECT_TRUE(p.Line2.Visible());
    EXPECT_TRUE(p.imgShell2.Visible());
    EXPECT_FALSE(p.imgShell3[0].Visible());
    // The picture of the third shell is hidden here, so the magenta found at its place must be the
    // drawn outline.
    EXPECT_TRUE(shows(p, p.imgShell3[0], palette::Magenta));
    EXPECT_TRUE(p.cmdContinue.Enabled());
    next(p); // 7
    next(p); // 8: the electron leaves by the right edge
    EXPECT_TRUE(p.tmrMove.isRunning());
    EXPECT_TRUE(p.Label5.Visible());
    EXPECT_FALSE(p.Line1.Visible());
    p.tmrMove.fireTimer();
    next(p); // 9, back in twips while the slide runs
    EXPECT_EQ(p.scaleMode(), ScaleMode::Twips);
    EXPECT_TRUE(p.shpPinkShell.Visible());
    // One tick was fired before the step and 30 follow, 31 in all. Stepping on in the middle of
    // the slide must neither restart it nor cut it short.
    EXPECT_EQ(runOut(p.tmrMove), 30);
    EXPECT_TRUE(pixelRightOfPage(p.imgElectron3[1], p));

    next(p); // 10: protons
    // The input box and its button are moved onto placeholder shapes, which is where the page says
    // they belong.
    EXPECT_DOUBLE_EQ(p.txtNumberGuess.Left(), p.Shape1.Left());
    EXPECT_DOUBLE_EQ(p.cmdSubmit.Top(), p.Shape2.Top());
    expectTyped(p, "11", {"1", "12"}, "have 11 protons");
    // One proton appears per tick, so the number of ticks equals the length of the row.
    EXPECT_EQ(runOut(p.tmrProton), 11);
    EXPECT_EQ(visibleCount(p.imgRowProton), 11);
    next(p);
    expectTyped(p, "10", {"11"}, "HAD eleven");
    EXPECT_EQ(runOut(p.tmrElectron), 10);
    next(p); // 12: Y and N keys answer
    ASSERT_TRUE(p.CmdAnswer[0].Visible());
    // Both keys go to button 0 although they give different answers: the letter decides, not the
    // button that has the focus. Y is wrong here and N is right.
    key(p.CmdAnswer[0], Qt::Key_Y);
    settle();
    EXPECT_TRUE(clueLines().contains("but only 10"));
    closeClue();
    EXPECT_FALSE(p.cmdContinue.Enabled());
    key(p.CmdAnswer[0], Qt::Key_N);
    settle();
    EXPECT_TRUE(p.cmdContinue.Enabled());
    EXPECT_FALSE(p.CmdAnswer[1].Enabled());
    // The removal: ten pairs in 1.0 s, one proton left.
    EXPECT_EQ(runOut(p.tmrDelete), 10);
    // Each tick takes away one proton and one electron, starting at index 0. With 11 protons and
    // 10 electrons, the proton at index 10 is what makes the ion positive.
    EXPECT_EQ(visibleCount(p.imgRowProton), 1);
    EXPECT_TRUE(p.imgRowProton[10].Visible());
    EXPECT_EQ(visibleCount(p.imgRowElectron), 0);
    next(p); // 13
    EXPECT_FALSE(p.CmdAnswer[0].Visible());
    EXPECT_EQ(p.Label1.Caption().count('\n'), 2);
    next(p); // 14
    for (const Label& l : p.Label7)
        EXPECT_TRUE(l.Visible());
    next(p); // 15
    EXPECT_TRUE(p.Label6[0].Visible());
    EXPECT_EQ(p.Label6[0].Caption(), QStringLiteral("Na"));
    // The leftover proton stays beside the symbol on this page, whereas chlorine's leftover
    // electron is hidden at the same point.
    EXPECT_TRUE(p.imgRowProton[10].Visible());
    next(p);
    EXPECT_TRUE(p.ShapeClue[0].Visible());
    EXPECT_TRUE(p.LabelClue[1].Visible());
    EXPECT_FALSE(p.LabelClue[2].Visible());
    next(p);
    EXPECT_TRUE(p.LabelClue[0].Visible());
    // The two labels form one line of text, so the second has to start exactly where the first one
    // ends.
    EXPECT_DOUBLE_EQ(p.LabelClue[0].Left(), p.LabelClue[2].Left() + p.LabelClue[2].Width());
    next(p);
    EXPECT_FALSE(p.ShapeClue[0].Visible());
    expectLastStepLeadsOn(p);
}

// The outline of the shell chlorine wants stands whole over the shell
// pictures, the electrons stand in front of it and of the pink shell, and
// the arriving electron stays in view, clear of the answer buttons.
TEST_F(MakeIonAtoms, ChlorinesOutlineStandsOverItsShellsAndItsElectronArrivesInView)
{
    auto& p = open<frmMakeIon10>(QStringLiteral("frmMakeIon10"));
    // On a page just opened, two steps reach the first question and the second is step 3, so three
    // more steps give step 6.
    fillShells(p, 2, {"2", "8"});
    steps(p, 3); // 6: the outline
    // The position in controls() is taken as the drawing order, so a control later in the list
    // stands in front. place() gives that position, and only lightweight controls are compared
    // with one another.
    std::vector<const Control*> order;
    for (const Control* c : p.controls())
        if (c->isLightweight())
            order.push_back(c);
    auto place = [&](const Control& c) { return std::find(order.begin(), order.end(), &c) - order.begin(); };
    ASSERT_GT(p.OutlineArc.Count(), 10);
    const QImage shot = p.snapshot();
    int magenta = 0;
    for (const forms::Line& l : p.OutlineArc) {
        EXPECT_TRUE(l.Visible());
        for (const Control* shell : std::initializer_list<const Control*>{&p.imgShell2, &p.imgShell3[1], &p.shpPinkShell})
            EXPECT_GT(place(l), place(*shell));
        // The middle of each segment is tested, away from its joints. The line's coordinates serve
        // directly as positions in the snapshot because this page measures in pixels.
        const QPoint mid((int(l.X1() + l.X2()) / 2), (int(l.Y1() + l.Y2()) / 2));
        // The mask drops the alpha byte, so only red, green and blue are compared. Each match adds
        // 1, and with 20 segments more than 15 would have to match, which leaves room for the
        // electrons covering some.
        magenta += (shot.pixel(mid) & 0xFFFFFF) == (toQColor(palette::Magenta).rgb() & 0xFFFFFF);
    }
    // Whole but where an electron stands on it.
    EXPECT_GT(magenta, p.OutlineArc.Count() * 3 / 4);
    for (const Image& e : p.imgElectron3) {
        EXPECT_GT(place(e), place(p.OutlineArc[0]));
        EXPECT_GT(place(e), place(p.shpPinkShell));
    }
    expectButtons(p, 1, "only 7 electrons.");
    next(p);
    expectButtons(p, 0, "Noble Gases");
    next(p); // 8
    expectButtons(p, 1, "7 electrons.");
    // The slide takes 41 ticks, so these 40 follow the electron nearly all the way and check it at
    // each stop. Hidden buttons do not count, and x, y and size are printed to show where it hit
    // one.
    for (int tick = 0; tick < 40; ++tick) {
        p.tmrMove.fireTimer();
        const QRect e = p.imgElectron3[1].pixelRect();
        for (const CommandButton& b : p.CmdAnswer)
            EXPECT_FALSE(b.Visible() && b.pixelRect().intersects(e))
                << "tick " << tick << " electron " << e.x() << "," << e.y() << " button " << b.pixelRect().x() << ","
                << b.pixelRect().y() << " " << b.pixelRect().width() << "x" << b.pixelRect().height();
    }
}

TEST_F(MakeIonAtoms, ChlorineReceivesAnElectronAndBecomesChloride)
{
    auto& p = open<frmMakeIon10>(QStringLiteral("frmMakeIon10"));
    EXPECT_EQ(p.scaleMode(), ScaleMode::Pixels);
    EXPECT_FALSE(p.CmdAnswer[0].Visible());
    fillShells(p, 2, {"2", "8"});
    next(p); // 4
    EXPECT_TRUE(p.imgShell3[0].Visible());
    EXPECT_TRUE(p.imgShell3[1].Visible());
    next(p); // 5
    EXPECT_EQ(visibleCount(p.imgElectron3), 7);
    // Chlorine has seven outer electrons. The picture at index 1 is kept back for the one that
    // will arrive.
    EXPECT_FALSE(p.imgElectron3[1].Visible());
    next(p); // 6
    EXPECT_FALSE(p.imgShell3[0].Visible());
    EXPECT_TRUE(p.imgShell3[1].Visible());
    EXPECT_TRUE(p.imgShell2.Visible());
    EXPECT_EQ(p.CmdAnswer[0].Caption(), QStringLiteral("yes"));
    expectButtons(p, 1, "only 7 electrons.");
    // Kept so that the praise after the step can be compared with the one given at step 6.
    const QString praise = p.lblPraise.Caption();
    next(p); // 7: the praise of step 6 still stands
    EXPECT_TRUE(p.lblPraise.Visible());
    EXPECT_EQ(p.lblPraise.Caption(), praise);
    expectButtons(p, 0, "Noble Gases");
    next(p); // 8
    EXPECT_EQ(p.CmdAnswer[1].Caption(), QStringLiteral("receive one extra electron"));
    // The resting place is read before the answer, because the click moves the electron to the
    // right edge, where the slide begins.
    const double home = p.imgElectron3[1].Left();
    const double homeTop = p.imgElectron3[1].Top();
    expectButtons(p, 1, "7 electrons.");
    EXPECT_TRUE(p.imgElectron3[1].Visible());
    EXPECT_DOUBLE_EQ(p.ElectronHomeLeft, home);
    EXPECT_DOUBLE_EQ(p.imgElectron3[1].Left(), p.ScaleWidth());
    // Continue at once: through step 9 to step 10; the slide goes on.
    for (int i = 0; i < 5; ++i)
        p.tmrMove.fireTimer();
    next(p);
    // One Continue goes through step 9 and stops at step 10, where the protons are asked for,
    // although the electron is still on its way.
    EXPECT_EQ(p.StepCount, frmMakeIon10::kProtonStep);
    EXPECT_EQ(p.CmdAnswer[0].Caption(), QStringLiteral("yes"));
    EXPECT_FALSE(p.CmdAnswer[0].Visible());
    EXPECT_TRUE(p.txtNumberGuess.Visible());
    // Until the electron has arrived the old outline stays and the pink shell waits. The checks
    // after the slide are the exact reverse.
    EXPECT_TRUE(p.Line1.Visible());
    EXPECT_FALSE(p.shpPinkShell.Visible());
    // With the five ticks already fired this makes 41, so the slide ran on from where it was when
    // the page stepped on.
    EXPECT_EQ(runOut(p.tmrMove), 36);
    // The slide ends on a whole pixel, hence floor() for the left edge and a margin of 1 for the
    // top.
    EXPECT_DOUBLE_EQ(p.imgElectron3[1].Left(), std::floor(home));
    EXPECT_NEAR(p.imgElectron3[1].Top(), homeTop, 1);
    EXPECT_TRUE(p.shpPinkShell.Visible());
    EXPECT_FALSE(p.Line1.Visible());

    expectTyped(p, "17", {"18", "7"}, "have 17 protons");
    EXPECT_EQ(runOut(p.tmrProton), 17);
    next(p);
    expectTyped(p, "18", {"17"}, "gained an extra one.");
    EXPECT_EQ(runOut(p.tmrElectron), 18);
    next(p); // 12
    EXPECT_FALSE(p.txtNumberGuess.Visible());
    expectButtons(p, 1, "negative charges.");
    // 17 pairs in 1.7 s leave one electron.
    EXPECT_EQ(runOut(p.tmrDelete), 17);
    EXPECT_EQ(visibleCount(p.imgRowProton), 0);
    EXPECT_EQ(visibleCount(p.imgRowElectron), 1);
    EXPECT_TRUE(p.imgRowElectron[17].Visible());
    next(p); // 13
    next(p); // 14: the sentence one letter's height lower
    EXPECT_EQ(p.Label3[1].Caption(), QStringLiteral("chloride ion"));
    expectLinedUp({&p.Label3[0], &p.Label3[1], &p.Label3[2]});
    EXPECT_GT(p.Label3[0].Top(), p.Label2[0].Top() + p.Label2[0].Height());
    next(p); // 15
    EXPECT_EQ(p.Label6[0].Caption(), QStringLiteral("Cl"));
    EXPECT_TRUE(p.Label6[1].Visible());
    // The leftover electron must be gone by the time the symbol shows.
    EXPECT_FALSE(p.imgRowElectron[17].Visible());
    next(p);
    EXPECT_TRUE(p.LabelClue[0].Visible());
    EXPECT_FALSE(p.LabelClue[1].Visible());
    next(p);
    EXPECT_TRUE(p.LabelClue[1].Visible());
    next(p);
    EXPECT_FALSE(p.ShapeClue[0].Visible());
    expectLastStepLeadsOn(p);
}

TEST_F(MakeIonAtoms, TheSymbolStepFinishesRowsStillRunning)
{
    // A fast student: the rows are still appearing when the symbol shows.
    auto& p = open<frmMakeIon10>(QStringLiteral("frmMakeIon10"));
    fillShells(p, 2, {"2", "8"});
    steps(p, 3);
    click(p.CmdAnswer[1]);
    next(p);
    click(p.CmdAnswer[0]);
    next(p);
    click(p.CmdAnswer[1]);
    next(p); // 10
    answer(p.txtNumberGuess, "17");
    next(p);
    answer(p.txtNumberGuess, "18");
    // A single tick leaves the electron row far from its full 18, and the proton row has not been
    // run out by hand either.
    p.tmrElectron.fireTimer();
    next(p); // 12: removal starts with both rows in full
    click(p.CmdAnswer[1]);
    settle();
    // Answering has to stop both row timers and fill up what they had not yet shown; otherwise
    // electrons would still appear while pairs are being removed.
    EXPECT_FALSE(p.tmrProton.isRunning());
    EXPECT_FALSE(p.tmrElectron.isRunning());
    EXPECT_EQ(visibleCount(p.imgRowElectron), 18);
    // Only one pair is removed before three steps are taken at once. The symbol step then has to
    // stop the removal and clear both rows itself.
    p.tmrDelete.fireTimer();
    steps(p, 3); // 15
    EXPECT_FALSE(p.tmrDelete.isRunning());
    EXPECT_EQ(visibleCount(p.imgRowProton), 0);
    EXPECT_EQ(visibleCount(p.imgRowElectron), 0);
    // Real time passes here, so that a timer still alive would get the chance to bring an electron
    // back.
    QTest::qWait(250);
    EXPECT_EQ(visibleCount(p.imgRowElectron), 0);
}

TEST_F(MakeIonAtoms, CalciumGivesTwoElectronsAwayAndBecomesCa2Plus)
{
    auto& p = open<frmMakeIon11>(QStringLiteral("frmMakeIon11"));
    next(p);
    expectLinedUp({&p.Label3[0], &p.Label3[1], &p.Label3[2]});
    expectLinedUp({&p.Label3[3], &p.Label3[4]});
    expectLinedUp({&p.Label3[5], &p.Label3[6]});
    EXPECT_EQ(p.Label3[1].ForeColor(), palette::Yellow);
    // Three questions from step 1 make steps 2, 3 and 4. The fourth shell is asked for separately
    // below, because its clue differs.
    fillShells(p, 1, {"2", "8", "8"});
    next(p); // 5
    EXPECT_TRUE(p.imgShell4.Visible());
    // Calcium has 20 electrons and the inner shells hold 2 + 8 + 8 = 18, so 2 are left.
    expectTyped(p, "2", {"20", "4"}, "How many are left?");
    EXPECT_TRUE(p.imgElectron4.Visible());
    next(p); // 6
    EXPECT_TRUE(p.Line3.Visible());
    EXPECT_FALSE(p.imgShell4.Visible());
    EXPECT_TRUE(p.imgShell3[0].Visible());
    EXPECT_EQ(p.CmdAnswer[0].Caption(), QStringLiteral("give 1 electron away"));
    EXPECT_EQ(p.CmdAnswer[0].FontSize(), 24);
    expectButtons(p, 1, "the 4th shell.");
    p.tmrMove.fireTimer();
    next(p); // 7: the pink shell at once, the slide runs on
    EXPECT_TRUE(p.shpPinkShell.Visible());
    EXPECT_FALSE(p.Line3.Visible());
    // One tick before the step and 40 after it make 41: the pink shell appears at once on this
    // page, but the slide is not cut short.
    EXPECT_EQ(runOut(p.tmrMove), 40);
    // The electrons end at the top right corner with their left edge at the page's width, so they
    // are out of sight.
    EXPECT_DOUBLE_EQ(p.imgElectron4.Left(), std::floor(p.ScaleWidth()));
    EXPECT_DOUBLE_EQ(p.imgElectron4.Top(), 0);
    EXPECT_TRUE(p.shpPinkShell.Visible());
    expectTyped(p, "20", {"2", "18"}, "have 20 protons");
    EXPECT_EQ(runOut(p.tmrProton), 20);
    next(p);
    expectTyped(p, "18", {"20"}, "lost 2.");
    EXPECT_EQ(runOut(p.tmrElectron), 18);
    next(p); // 9
    EXPECT_EQ(p.CmdAnswer[1].Caption(), QStringLiteral("no"));
    expectButtons(p, 1, "and only 18");
    // 18 pairs in 1.8 s leave two protons.
    EXPECT_EQ(runOut(p.tmrDelete), 18);
    EXPECT_EQ(visibleCount(p.imgRowProton), 2);
    EXPECT_TRUE(p.imgRowProton[18].Visible() && p.imgRowProton[19].Visible());
    steps(p, 2); // 11
    EXPECT_EQ(p.Label6[1].Caption(), QStringLiteral("2+"));
    EXPECT_EQ(p.Label6[1].FontSize(), 48);
    EXPECT_EQ(visibleCount(p.imgRowProton), 0);
    expectLastStepLeadsOn(p);
}

TEST_F(MakeIonAtoms, OxygenAndAluminiumShowTheirOwnCountsOfTheirRows)
{
    // What differs between the two pages. The left lists hold the indexes that outlast the
    // removal: oxygen's 8 protons against 10 electrons leave electrons 8 and 9, aluminium's 13
    // against 10 leave protons 10, 11 and 12.
    struct Case {
        const char* page;
        int right;
        const char* protons;
        int protonsShown, electronsShown;
        std::vector<int> leftProtons, leftElectrons;
    };
    const Case cases[] = {
        {"frmMakeIon12", 1, "8", 8, 10, {}, {8, 9}},
        {"frmMakeIon13", 1, "13", 13, 10, {10, 11, 12}, {}},
    };
    for (const Case& c : cases) {
        // Adds the page's name to each failure, since both pages run through the same lines.
        SCOPED_TRACE(c.page);
        // The page is opened by name but handled through the base class, so only members the two
        // pages share can be used here.
        auto& p = open<IonAtomPage>(QString::fromUtf8(c.page));
        EXPECT_FALSE(p.Label1.Visible());
        EXPECT_TRUE(p.Label3[3].Visible());
        EXPECT_FALSE(p.Label3[4].Visible());
        next(p); // 1: the whole atom at once and its outline
        EXPECT_TRUE(p.imgShell2.Visible());
        EXPECT_TRUE(p.Line1.Visible());
        EXPECT_TRUE(p.Line3.Visible());
        EXPECT_TRUE(p.Line4.Visible());
        EXPECT_FALSE(p.imgShell1.Visible());
        next(p); // 2
        EXPECT_TRUE(p.Label1.Visible());
        expectButtons(p, c.right, "difficult for");
        EXPECT_TRUE(p.Image1.Visible());
        EXPECT_EQ(runOut(p.tmrMove), 41);
        EXPECT_FALSE(p.Line1.Visible());
        EXPECT_FALSE(p.Line4.Visible());
        EXPECT_TRUE(p.shpPinkShell.Visible());
        next(p); // 3
        // The caption is expected to end in exactly four spaces, which are part of the text
        // compared.
        EXPECT_TRUE(p.Label1.Caption().endsWith("nucleus?    "));
        expectTyped(p, c.protons, {"17"}, "in the nucleus.");
        EXPECT_EQ(runOut(p.tmrProton), c.protonsShown);
        EXPECT_EQ(visibleCount(p.imgRowProton), c.protonsShown);
        next(p);
        expectTyped(p, "10", {"8"}, "but has now");
        EXPECT_EQ(runOut(p.tmrElectron), c.electronsShown);
        EXPECT_EQ(visibleCount(p.imgRowElectron), c.electronsShown);
        next(p);
        expectButtons(p, 1, "and 10");
        runOut(p.tmrDelete);
        for (int i : c.leftProtons)
            EXPECT_TRUE(p.imgRowProton[i].Visible()) << i;
        for (int i : c.leftElectrons)
            EXPECT_TRUE(p.imgRowElectron[i].Visible()) << i;
        // The loops above show that the expected pictures remain; the total shows that no others
        // do.
        EXPECT_EQ(visibleCount(p.imgRowProton) + visibleCount(p.imgRowElectron),
                  int(c.leftProtons.size() + c.leftElectrons.size()));
        steps(p, 2); // 7
        EXPECT_TRUE(p.Label6[0].Visible());
        EXPECT_EQ(visibleCount(p.imgRowProton) + visibleCount(p.imgRowElectron), 0);
        Pages::unloadAll();
        settle();
    }
}

TEST_F(MakeIonAtoms, OxygenArrivesFromTheRightAndAluminiumLeavesTopLeft)
{
    auto& o = open<frmMakeIon12>(QStringLiteral("frmMakeIon12"));
    steps(o, 2);
    // Both are read before the click, which places the picture at the right edge to start its
    // slide.
    const double home = o.Image1.Left(), top = o.Image1.Top();
    click(o.CmdAnswer[1]);
    settle();
    EXPECT_DOUBLE_EQ(o.Image1.Left(), o.ScaleWidth());
    runOut(o.tmrMove);
    // The oxygen page's electrons come home to a whole number, as chlorine's does, so the fraction
    // is dropped before comparing.
    EXPECT_DOUBLE_EQ(o.Image1.Left(), std::floor(home));
    EXPECT_NEAR(o.Image1.Top(), top, 1);
    Pages::unloadAll();
    settle();
    auto& a = open<frmMakeIon13>(QStringLiteral("frmMakeIon13"));
    steps(a, 2);
    EXPECT_EQ(a.CmdAnswer[0].Caption(), QStringLiteral("receive 5 electrons"));
    click(a.CmdAnswer[1]);
    settle();
    runOut(a.tmrMove);
    // Aluminium's electrons end at the left edge with their full height above the top of the page,
    // so nothing of them stays in view.
    EXPECT_DOUBLE_EQ(a.Image1.Left(), 0);
    EXPECT_DOUBLE_EQ(a.Image1.Top(), std::floor(-a.Image1.Height()));
}

TEST_F(MakeIonAtoms, LeavingWhileRowsAndSlidesRunStopsThem)
{
    auto& p = open<frmMakeIon11>(QStringLiteral("frmMakeIon11"));
    // The page is at its opening step, so two steps reach the first question, and the four answers
    // include the fourth shell's.
    fillShells(p, 2, {"2", "8", "8", "2"});
    next(p);
    click(p.CmdAnswer[1]);
    next(p);
    answer(p.txtNumberGuess, "20");
    // Both timers must really be running at this point, or leaving the page would prove nothing.
    // The slide was started by the answer two steps of input earlier and has not been run out.
    ASSERT_TRUE(p.tmrProton.isRunning());
    ASSERT_TRUE(p.tmrMove.isRunning());
    // A QPointer turns null when its object is destroyed, so it can be asked about the page after
    // p itself has become invalid.
    QPointer<Form> left = &p;
    click(p.cmdGoFast);
    settle();
    EXPECT_TRUE(left.isNull());
    EXPECT_EQ(currentName(), Pages::isRegistered("frmMakeIon11a") ? QStringLiteral("frmMakeIon11a")
                                                                   : QStringLiteral("MainMenu"));
    // A timer that outlived its page would tick within this wait. Getting through it with a page
    // still current shows that none did harm.
    QTest::qWait(120);
    EXPECT_NE(current(), nullptr);
}
