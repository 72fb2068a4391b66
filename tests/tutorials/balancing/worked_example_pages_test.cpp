// Drive tests of the balancing tutorial's worked examples, pages 18, 20,
// 22, 23, 25 and 26: every step clicked through with wrong and right keys
// and answers, and each page's own turns checked against what the student
// must see.
#include "tutorials/balancing/balancing_page_test.h"

#include <QImage>

#include "forms/pages.h"
#include "shell/palette.h"
#include "tutorials/balancing/betut22.h"
#include "tutorials/balancing/betut23.h"
#include "tutorials/balancing/betut25.h"
#include "tutorials/balancing/betut26.h"

using namespace forms;
using betut::Side;

namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class WorkedExamplePages : public BalancingPageTest {};

// A page with its neighbours in the tutorial: where Go Back and the last Continue or Skip should
// lead.
struct Road {
    const char* page;
    const char* back;
    const char* next;
};
const Road kRoads[] = {
    {"frmBETut18", "frmBETut17", "frmBETut19"}, {"frmBETut20", "frmBETut19", "frmBETut21"},
    {"frmBETut22", "frmBETut21", "frmBETut23"}, {"frmBETut23", "frmBETut22", "frmBETut24"},
    {"frmBETut25", "frmBETut24", "frmBETut26"}, {"frmBETut26", "frmBETut25", "frmBETut27"},
};

// A page not in the program yet leads to the main menu.
QString arrival(const char* page)
{
    const QString name = QString::fromUtf8(page);
    return Pages::isRegistered(name) ? name : QStringLiteral("MainMenu");
}

// The pixels where a label stands, as the page shows them now.
QImage region(Form& page, const Control& c) { return page.snapshot().copy(c.pixelRect()); }

} // namespace

TEST_F(WorkedExamplePages, EveryStepTakesOnlyRightDigitsAndAnswersAndEndsAllGreen)
{
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.page);
        auto* p = &open<WorkedExamplePage>(QString::fromUtf8(road.page));
        // The offset 8 skips the letters "frmBETut", so "frmBETut18" gives the caption "Balancing
        // Equations 18".
        EXPECT_EQ(p->Caption().toStdString(), "Balancing Equations " + std::string(road.page + 8));
        const betut::WorkedExample& ex = p->example();
        const int last = int(ex.steps.size()) - 1;
        // Step 0: the equation with gaps before its formulas.
        for (int i = 1; i <= 2; ++i) {
            EXPECT_FALSE(p->cmdRNum[i].Visible());
            EXPECT_FALSE(p->cmdPNum[i].Visible());
        }
        EXPECT_TRUE(p->cmdContinue.hasFocus());
        EXPECT_FALSE(p->lblPraise.Visible());

        QPointer<WorkedExamplePage> alive(p);
        // The page can go away while its steps are clicked through. QPointer turns null when the
        // object is deleted, and isUnloaded() covers a page that is closed but still exists.
        while (alive && !alive->isUnloaded() && p->StepCount < last) {
            const int s = p->StepCount;
            SCOPED_TRACE(s);
            const betut::Step& step = ex.steps[std::size_t(s)];
            // A question is open as long as Continue is disabled. After the right answer the loop
            // comes back to the same step, finds Continue enabled, and goes on to the code that
            // moves forward.
            if (step.question && !p->cmdContinue.Enabled()) {
                const auto& answers = step.question->answers;
                for (std::size_t k = 0; k < answers.size(); ++k) {
                    if (!answers[k].clue)
                        continue;
                    // Every wrong answer is tried on the same open question. That works because a
                    // wrong one opens its clue and changes nothing else: its button stays enabled
                    // and Continue stays shut.
                    click(p->CmdAnswer[int(k)]);
                    settle();
                    ASSERT_NE(HelpBox(), nullptr);
                    for (int line = 0; line < 8; ++line)
                        EXPECT_EQ(helpLine(line).toStdString(), answers[k].clue->lines[std::size_t(line)]);
                    CloseHelpBox();
                    EXPECT_FALSE(p->lblPraise.Visible());
                    EXPECT_FALSE(p->cmdContinue.Enabled());
                    EXPECT_TRUE(p->CmdAnswer[int(k)].Enabled());
                }
                // The right answer closes the question for good: praise appears, Continue opens
                // and the answer buttons go dead.
                answerRight(*p);
                EXPECT_TRUE(p->lblPraise.Visible());
                EXPECT_TRUE(p->cmdContinue.Enabled());
                for (CommandButton& b : p->CmdAnswer)
                    EXPECT_FALSE(b.Enabled());
                continue;
            }
            if (const betut::Entry* open = p->openEntry()) {
                // A copy, because the right digit moves the page to its next step, after which
                // openEntry() speaks of another entry or of none, while e is still needed for the
                // checks.
                const betut::Entry e = *open;
                // The button is kept by reference for the same reason: once the digit is typed,
                // entryButton() may return the next entry's button, but it is this one that must
                // have vanished.
                CommandButton& b = entryButton(*p);
                EXPECT_TRUE(b.Visible() && b.Enabled() && b.hasFocus());
                EXPECT_FALSE(p->cmdContinue.Enabled());
                // It flashes yellow and light blue, its black caption
                // readable and inside the button in both.
                Timer& flash = p->flashTimer(e.timer);
                EXPECT_TRUE(flash.isRunning());
                // Two ticks by hand show both phases of the flash. Which colour comes first is
                // left open; they must differ and one must be yellow.
                Colour phases[2];
                for (Colour& c : phases) {
                    flash.fireTimer();
                    c = b.BackColor();
                    EXPECT_NE(c, palette::Black);
                    // The 8 pixels leave room at the sides of the caption, which may be as wide as
                    // "3.5".
                    EXPECT_LE(textWidthPx(b.font(), b.Caption()), b.pixelRect().width() - 8)
                        << b.Caption().toStdString();
                }
                EXPECT_NE(phases[0], phases[1]);
                EXPECT_TRUE(phases[0] == palette::Yellow || phases[1] == palette::Yellow);

                // Another digit, a letter, a blank and Enter: a beep each
                // (none on page 22's reactants) and nothing else.
                const std::vector<TableRow> before = table(*p);
                const QString caption = b.Caption();
                const equations::Equation model = p->PageEquation;
                const int beepsBefore = beeps;
                // Picks a digit that is sure to be wrong: the next one up, so '3' where '2' is
                // asked for, or '8' for '9', which has no digit after it.
                press(b, e.digit == '9' ? '8' : char(e.digit + 1));
                press(b, 'x');
                press(b, ' ');
                pressEnter(b);
                settle();
                const bool quiet = ex.quietReactantKeys && e.side == Side::Reactant;
                // Four wrong keys give four beeps, or none where the example keeps its reactant
                // keys quiet and the entry is a reactant.
                EXPECT_EQ(beeps - beepsBefore, quiet ? 0 : 4);
                EXPECT_EQ(table(*p), before);
                EXPECT_EQ(b.Caption(), caption);
                EXPECT_EQ(p->PageEquation, model);
                EXPECT_EQ(p->StepCount, s);
                EXPECT_TRUE(b.Visible());

                // The right digit: the yellow digit where the button was,
                // the recount, and the next step at once.
                typeRight(*p);
                // The difference is still taken from before the wrong keys, so an unchanged result
                // shows that the right digit itself made no sound.
                EXPECT_EQ(beeps - beepsBefore, quiet ? 0 : 4);
                EXPECT_FALSE(b.Visible());
                EXPECT_FALSE(flash.isRunning());
                const Label& digit = p->Label2[e.digitLabel];
                EXPECT_TRUE(digit.Visible());
                EXPECT_EQ(digit.Caption(), QString(QChar::fromLatin1(e.digit)));
                EXPECT_EQ(digit.ForeColor(), palette::Yellow);
                // The centres are compared, not the left edges, because label and button may
                // differ in width. One unit is allowed for rounding.
                EXPECT_NEAR(digit.Left() + digit.Width() / 2, b.Left() + b.Width() / 2, 1);
                // The typed character becomes a value by subtracting '0': '7' gives 7. The page's
                // own equation must hold it, not just the label.
                EXPECT_EQ(equations::chemicalAt(p->PageEquation, e.side, e.index).Coefficient, e.digit - '0');
                EXPECT_EQ(p->StepCount, s + 1);
                // No Continue here: the right digit has already moved the page on, and the next
                // step may wait for a digit of its own.
                continue;
            }
            // A step can open a help box by itself, as page 18's step 3 does, and it has to be
            // closed before the page is clicked further.
            CloseHelpBox();
            // A negative finale means that the step has no finale line; otherwise it is the number
            // of a Label1 element.
            if (step.finale >= 0) {
                // The finale line changes colour with every tick.
                EXPECT_TRUE(p->Timer5.isRunning());
                const Label& line = p->Label1[step.finale];
                // The finale's colours come from the random source. Two fixed values set well
                // apart make the two ticks differ every time, where real random numbers might
                // repeat a colour.
                SetRandomSource(scripted({0.05}));
                p->Timer5.fireTimer();
                const QImage first = region(*p, line);
                SetRandomSource(scripted({0.55}));
                p->Timer5.fireTimer();
                EXPECT_NE(region(*p, line), first);
                // Gives the ordinary random source back before the page is driven on.
                SetRandomSource(nullptr);
            }
            // The last step leaves the page as soon as it is reached, so its result has to be
            // checked one step earlier, before the final Continue.
            if (s + 1 == last) {
                // Every row ends green, and leaving stops every timer.
                for (const TableRow& row : table(*p))
                    EXPECT_EQ(row.light, G);
                // The loop above would also pass on an empty table; the row count rules that out.
                EXPECT_EQ(int(table(*p).size()), equations::setUpAtomTable(ex.equation).NumRows);
                click(p->cmdContinue);
                // The timers are looked at straight after the click and before settle(), while p
                // can still be used.
                for (Control* c : p->controls())
                    if (auto* t = dynamic_cast<Timer*>(c))
                        EXPECT_FALSE(t->isRunning()) << t->Name().toStdString();
                settle();
                break;
            }
            next(*p);
        }
        EXPECT_EQ(currentName(), arrival(road.next));
        // Clears away the page arrived at, so that the next road starts with no page open.
        Pages::unloadAll();
        settle();
    }
}

TEST_F(WorkedExamplePages, SkipGoBackAndQuitLeadOnBackAndHome)
{
    for (const Road& road : kRoads) {
        const QString name = QString::fromUtf8(road.page);
        for (int button = 0; button < 3; ++button) {
            // Opened anew for each button, because every one of the three clicks leaves the page.
            auto& p = open<WorkedExamplePage>(name);
            CommandButton& b = button == 0 ? p.cmdGoBack : button == 1 ? p.cmdGoFast : p.cmdQuit;
            click(b);
            settle();
            const QString expected = button == 0 ? arrival(road.back) : button == 1 ? arrival(road.next) : "MainMenu";
            EXPECT_EQ(currentName(), expected) << road.page << " button " << button;
            Pages::unloadAll();
            settle();
        }
    }
}

TEST_F(WorkedExamplePages, Page22CountsAsTheStudentBalancesAndThreePointFiveIsOnlyShown)
{
    auto& p = open<frmBETut22>(QStringLiteral("frmBETut22"));
    advanceTo(p, 3);
    // A row holds the left count, the right count and the light. With every coefficient at 1,
    // carbon is 2 against 1, hydrogen 6 against 2 and oxygen 2 against 3.
    EXPECT_EQ(table(p), (std::vector<TableRow>{{2, 1, R}, {6, 2, R}, {2, 3, R}}));
    advanceTo(p, 7);
    // The 2 before CO2 makes carbon 2 on both sides and lifts oxygen on the right to 2 x 2 + 1 =
    // 5.
    EXPECT_EQ(table(p), (std::vector<TableRow>{{2, 2, G}, {6, 2, R}, {2, 5, R}}));
    // The text lines go with the right digit, until Continue.
    for (int i = 9; i <= 17; ++i)
        EXPECT_FALSE(p.Label1[i].Visible());
    advanceTo(p, 9);
    // The 3 before H2O gives 3 x 2 = 6 hydrogen atoms and 4 + 3 = 7 oxygen atoms, which leaves
    // oxygen as the open row.
    EXPECT_EQ(table(p), (std::vector<TableRow>{{2, 2, G}, {6, 6, G}, {2, 7, R}}));

    // The half molecule: the arrow blinks over O2 while the question stands.
    advanceTo(p, frmBETut22::kHalfMoleculeStep);
    EXPECT_TRUE(p.TimerArrow.isRunning());
    // The arrow may be in either phase when the step begins, so the test asks for a change and not
    // for a fixed state.
    const bool shown = p.ImageArrow.Visible();
    p.TimerArrow.fireTimer();
    EXPECT_NE(p.ImageArrow.Visible(), shown);
    // One sentence is split over two labels so that its last part can stand a little lower. Joined
    // they must read as a whole, and the place the part was taken from must be empty.
    EXPECT_EQ(p.Label1[9].Caption() + p.Label1[18].Caption(), QStringLiteral("to place in front of O2"));
    EXPECT_TRUE(p.Label1[11].Caption().isEmpty());
    EXPECT_GT(p.Label1[18].Top(), p.Label1[9].Top());
    for (CommandButton& b : p.CmdAnswer)
        EXPECT_DOUBLE_EQ(b.Left(), p.Shape3.Left());
    // The 3.5 is a caption and nothing more. 3.5 x 2 = 7 would even out the oxygen row, but the
    // equation keeps its whole coefficients and the row stays at 2 against 7, red.
    const equations::Equation before = p.PageEquation;
    click(p.CmdAnswer[1]);
    settle();
    EXPECT_FALSE(p.TimerArrow.isRunning());
    EXPECT_FALSE(p.ImageArrow.Visible());
    EXPECT_EQ(p.Label2[2].Caption(), QStringLiteral("3.5"));
    EXPECT_TRUE(p.Label2[2].Visible());
    EXPECT_EQ(p.PageEquation, before);
    EXPECT_EQ(table(p).back(), (TableRow{2, 7, R}));

    // "3.5 O2" in the text, then the entries one after another.
    advanceTo(p, 13);
    EXPECT_EQ(p.Label1[15].Caption() + p.Label1[19].Caption(), QStringLiteral("3.5 O2"));
    EXPECT_TRUE(p.Label1[19].Visible());
    advanceTo(p, 16);
    ASSERT_NE(p.openEntry(), nullptr);
    typeRight(p);
    // The 2 before C2H6 doubles carbon to 4 and hydrogen to 12, so both rows turn red again. The
    // 3.5 still does not count: oxygen on the left stays at 2.
    EXPECT_EQ(table(p), (std::vector<TableRow>{{4, 2, R}, {12, 6, R}, {2, 7, R}}));
    // The flashing button before O2 shows the 3.5 it stands for.
    EXPECT_EQ(p.cmdRNum[2].Caption(), QStringLiteral("3.5"));
    EXPECT_TRUE(p.cmdRNum[2].Visible());
    typeRight(p);
    EXPECT_EQ(p.Label2[2].Caption(), QStringLiteral("7"));
    // The typed 7 replaces the 3.5 and is counted: 7 x 2 = 14 on the left.
    EXPECT_EQ(table(p).back(), (TableRow{14, 7, R}));
    typeRight(p);
    // The 4 before CO2 gives 4 carbon atoms and 4 x 2 + 3 = 11 oxygen atoms on the right. The
    // button before H2O then flashes with the 3 that is to be replaced.
    EXPECT_EQ(table(p), (std::vector<TableRow>{{4, 4, G}, {12, 6, R}, {14, 11, R}}));
    EXPECT_EQ(p.cmdPNum[2].Caption(), QStringLiteral("3"));
    typeRight(p);
    // With 6 before H2O hydrogen is 6 x 2 = 12 and oxygen 8 + 6 = 14, so every row is green.
    EXPECT_EQ(table(p), (std::vector<TableRow>{{4, 4, G}, {12, 12, G}, {14, 14, G}}));
    // Four entries took the page from step 16 to step 20 without a single Continue.
    EXPECT_EQ(p.StepCount, 20);
}

TEST_F(WorkedExamplePages, Page22LeftMidEntryStartsAfreshWhenComeBackTo)
{
    auto& p = open<frmBETut22>(QStringLiteral("frmBETut22"));
    // On the way to step 18 the entries of steps 16 and 17 have been typed, so the equation, the
    // table and the labels all hold something that must not survive the return.
    advanceTo(p, 18);
    ASSERT_NE(p.openEntry(), nullptr);
    click(p.cmdGoFast);
    settle();
    ASSERT_EQ(currentName(), QStringLiteral("frmBETut23"));
    click(dynamic_cast<SteppedPage*>(current())->cmdGoBack);
    settle();
    // Looked up again instead of using p, since the page come back to need not be the same object.
    auto* again = dynamic_cast<frmBETut22*>(current());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->StepCount, 0);
    EXPECT_EQ(again->openEntry(), nullptr);
    EXPECT_TRUE(table(*again).empty());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(again->Label2[i].Visible());
    EXPECT_EQ(again->PageEquation, betut::workedExample22().equation);
    EXPECT_TRUE(again->cmdContinue.Enabled());
}

TEST_F(WorkedExamplePages, ClickingACoefficientButtonOnlyFocusesIt)
{
    auto& p = open<frmBETut22>(QStringLiteral("frmBETut22"));
    advanceTo(p, 6);
    CommandButton& b = entryButton(p);
    // The focus is moved away first; otherwise the button would have it from the start and the
    // click would prove nothing.
    p.cmdQuit.SetFocus();
    const QString caption = b.Caption();
    const std::vector<TableRow> before = table(p);
    click(b);
    settle();
    EXPECT_TRUE(b.hasFocus());
    EXPECT_EQ(b.Caption(), caption);
    EXPECT_EQ(table(p), before);
    EXPECT_EQ(p.StepCount, 6);
    EXPECT_EQ(currentName(), QStringLiteral("frmBETut22"));
}

TEST_F(WorkedExamplePages, Page18BalancesTheIonsWithTheLargestChargeFirst)
{
    auto& p = open<WorkedExamplePage>(QStringLiteral("frmBETut18"));
    advanceTo(p, 1);
    // Every coefficient is still 1. Ca3(PO4)2 alone brings the 2, 8 and 3 of the second, third and
    // fourth rows on the right.
    EXPECT_EQ(table(p), (std::vector<TableRow>{{3, 1, R}, {1, 2, R}, {4, 8, R}, {1, 3, R}, {2, 1, R}}));
    advanceTo(p, 2);
    next(p);
    EXPECT_EQ(helpLine(4), QStringLiteral("PO43-"));
    advanceTo(p, 4);
    typeRight(p);
    // The 2 doubles the left side of the first three rows, from 3, 1 and 4 to 6, 2 and 8. The
    // second and third then match the two PO4 groups in Ca3(PO4)2 and turn green together.
    EXPECT_EQ(table(p), (std::vector<TableRow>{{6, 1, R}, {2, 2, G}, {8, 8, G}, {1, 3, R}, {2, 1, R}}));
    for (int i = 12; i <= 17; ++i)
        EXPECT_FALSE(p.Label1[i].Visible());
    next(p);
    EXPECT_EQ(p.Label1[12].Caption(), QStringLiteral("Next we will balance"));
    EXPECT_TRUE(p.Label1[12].Visible());
    // The coefficient of Ca3(PO4)2 is never asked for.
    while (p.StepCount < 12) {
        // Checked at every step on the way, not just at the end, so that a button shown for a
        // moment is caught too.
        EXPECT_FALSE(p.cmdPNum[1].Visible()) << p.StepCount;
        advanceTo(p, p.StepCount + 1);
    }
    EXPECT_EQ(p.PageEquation.Products(1).Coefficient, 1);
    EXPECT_TRUE(p.Timer5.isRunning());
    EXPECT_FALSE(p.Label1[12].Visible()); // painted, not shown
    EXPECT_TRUE(p.Label1[15].Visible());
}

TEST_F(WorkedExamplePages, Page20LeavesHydrogenLastAndEndsWithoutAFinale)
{
    auto& p = open<WorkedExamplePage>(QStringLiteral("frmBETut20"));
    advanceTo(p, 1);
    EXPECT_EQ(p.Label1[0].Caption(), QStringLiteral("Which element appears in more"));
    advanceTo(p, 2);
    EXPECT_EQ(table(p), (std::vector<TableRow>{{1, 1, G}, {2, 1, R}, {3, 2, R}, {1, 2, R}}));
    advanceTo(p, 3);
    EXPECT_TRUE(p.image(QStringLiteral("imgBalLast")).Visible());
    advanceTo(p, 6);
    // One entry doubles the right side of the second and third rows, 1 to 2 and 2 to 4. The second
    // row is settled by it, while the third goes from one too few to one too many.
    EXPECT_EQ(table(p), (std::vector<TableRow>{{1, 1, G}, {2, 2, G}, {3, 4, R}, {1, 2, R}}));
    advanceTo(p, 9);
    EXPECT_FALSE(p.Timer5.isRunning());
    // With no finale to wait for, this one Continue from step 9 leaves the page.
    next(p);
    EXPECT_EQ(currentName(), arrival("frmBETut21"));
}

TEST_F(WorkedExamplePages, Page23CountsHalfAHydrogenMoleculeUntilItIsDoubledAway)
{
    auto& p = open<frmBETut23>(QStringLiteral("frmBETut23"));
    // The 0.5 waits, hidden, where H2's coefficient goes.
    EXPECT_FALSE(p.Label2[1].Visible());
    EXPECT_NEAR(p.Label2[1].Left() + p.Label2[1].Width() / 2, p.cmdPNum[2].Left() + p.cmdPNum[2].Width() / 2, 1);
    advanceTo(p, 1);
    // Hydrogen on the right is 1 from NaOH and 2 from a whole H2 molecule, 3 against the 2 in H2O.
    EXPECT_EQ(table(p), (std::vector<TableRow>{{1, 1, G}, {2, 3, R}, {1, 1, G}}));
    advanceTo(p, frmBETut23::kHalfBlinkStep);
    EXPECT_TRUE(p.Timer6.isRunning());
    // The first tick brings the blink to a known point, and the second must then turn it over,
    // whichever phase it began in.
    p.Timer6.fireTimer();
    const bool shown = p.Label2[1].Visible();
    p.Timer6.fireTimer();
    EXPECT_NE(p.Label2[1].Visible(), shown);
    next(p);
    EXPECT_FALSE(p.Timer6.isRunning());
    EXPECT_TRUE(p.Label2[1].Visible());
    // When the blinking ends, the 0.5 stays in view and now counts: 1 + 0.5 x 2 = 2. Unlike page
    // 22's 3.5, it changes the table.
    EXPECT_EQ(table(p)[1], (TableRow{2, 2, G}));

    // "y" opens the clue, "n" is right.
    advanceTo(p, 6);
    EXPECT_EQ(p.Label1[6].Caption() + p.Label1[18].Caption() + p.Label1[8].Caption(),
              QStringLiteral("Are we allowed to write 0.5 H2 ?"));
    press(p.CmdAnswer[0], 'Y');
    settle();
    EXPECT_EQ(helpLine(3), QStringLiteral("HALF a molecule"));
    CloseHelpBox();
    EXPECT_FALSE(p.cmdContinue.Enabled());
    // Puts the focus back on an answer button after the help box, so that the next keys arrive
    // there. 'q' is neither yes nor no and must do nothing.
    p.CmdAnswer[0].SetFocus();
    press(p.CmdAnswer[0], 'q');
    settle();
    EXPECT_EQ(HelpBox(), nullptr);
    press(p.CmdAnswer[0], 'N');
    settle();
    EXPECT_TRUE(p.lblPraise.Visible());
    EXPECT_TRUE(p.cmdContinue.Enabled());

    // The hydrogen row through the doubling, while 0.5 still stands.
    advanceTo(p, 8);
    // The rows after 2 Na, 2 H2O and 2 NaOH in turn. Sodium leaves hydrogen alone, 2 H2O makes the
    // left side 4, and 2 NaOH makes the right side 2 + 1 = 3, as the 0.5 still gives a single
    // atom.
    const TableRow hydrogen[] = {{2, 2, G}, {4, 2, R}, {4, 3, R}};
    for (const TableRow& want : hydrogen) {
        typeRight(p);
        EXPECT_EQ(table(p)[1], want) << p.StepCount;
    }
    // The last entry shows 0.5 on its flashing button; "1" replaces it.
    EXPECT_EQ(entryButton(p).Caption(), QStringLiteral("0.5"));
    typeRight(p);
    EXPECT_EQ(p.Label2[1].Caption(), QStringLiteral("1"));
    // With a whole H2 molecule the right side is 2 + 2 = 4, so the half is gone and hydrogen
    // balances.
    EXPECT_EQ(table(p), (std::vector<TableRow>{{2, 2, G}, {4, 4, G}, {2, 2, G}}));
    advanceTo(p, frmBETut23::kFinaleStep);
    EXPECT_FALSE(p.Label2[1].Visible());
}

TEST_F(WorkedExamplePages, Pages25And26CrossMultiplyWithTheirArrows)
{
    auto& p = open<frmBETut25>(QStringLiteral("frmBETut25"));
    advanceTo(p, 7);
    EXPECT_EQ(entryButton(p).Name(), QStringLiteral("cmdRNum"));
    typeRight(p);
    EXPECT_EQ(table(p), (std::vector<TableRow>{{1, 1, G}, {6, 3, R}}));
    // The next button flashes at once.
    EXPECT_EQ(&entryButton(p), &p.cmdPNum[1]);
    typeRight(p);
    // The 2 before the product raises the second row from 3 to 6 and evens it out, but it also
    // makes the first row 1 against 2, which a later entry has to mend.
    EXPECT_EQ(table(p), (std::vector<TableRow>{{1, 2, R}, {6, 6, G}}));
    for (int i = 0; i <= 17; ++i)
        EXPECT_FALSE(p.Label1[i].Visible());
    advanceTo(p, 11);
    // The first and the last piece stand for the whole arrow. The second arrow must wait for the
    // next Continue.
    EXPECT_TRUE(p.Line2[0].Visible() && p.Line2[4].Visible());
    EXPECT_FALSE(p.Line3[0].Visible());
    next(p);
    EXPECT_TRUE(p.Line3[0].Visible() && p.Line3[4].Visible());
    advanceTo(p, 15);
    EXPECT_EQ(table(p), (std::vector<TableRow>{{2, 2, G}, {6, 6, G}}));
    // The cyan label stays in view over its rainbow copy, painted on the
    // page beneath it every 200 ms.
    EXPECT_TRUE(p.Label1[12].Visible());
    EXPECT_EQ(p.Label1[12].Caption(), QStringLiteral("** Excellent **"));
    EXPECT_EQ(p.Label1[12].ForeColor(), palette::Cyan);
    EXPECT_TRUE(p.Timer5.isRunning());
    EXPECT_EQ(p.Timer5.Interval(), 200);
    p.Timer5.fireTimer();
    const QImage painted = region(p, p.Label1[12]);
    int cyan = 0;
    // Counts the pixels in the label's own cyan, with the mask dropping the alpha byte. If the
    // rainbow copy were painted over the label instead of beneath it, few or none would be left;
    // more than 200 shows that the letters are still on top.
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            cyan += (painted.pixel(x, y) & 0xFFFFFF) == (toQColor(palette::Cyan).rgb() & 0xFFFFFF);
    EXPECT_GT(cyan, 200);
    Pages::unloadAll();
    settle();

    auto& q = open<frmBETut26>(QStringLiteral("frmBETut26"));
    advanceTo(q, 3);
    // The orange arrow comes with the entry before O2, the pink one with the
    // entry before Fe2O3.
    EXPECT_TRUE(q.Line2[0].Visible());
    EXPECT_FALSE(q.Line3[0].Visible());
    EXPECT_EQ(&entryButton(q), &q.cmdRNum[2]);
    typeRight(q);
    EXPECT_TRUE(q.Line3[0].Visible());
    EXPECT_EQ(&entryButton(q), &q.cmdPNum[1]);
    typeRight(q);
    // 3 O2 against 2 Fe2O3 makes oxygen 6 on both sides, and the same 2 brings 2 x 2 = 4 iron
    // atoms to the right, against 1 on the left.
    EXPECT_EQ(table(q), (std::vector<TableRow>{{1, 4, R}, {6, 6, G}}));
    advanceTo(q, 6);
    const int beepsBefore = beeps;
    // The open entry needs a 4, so '3' is wrong. It stands before a reactant, and on this page,
    // unlike page 22, that still beeps.
    press(entryButton(q), '3');
    settle();
    EXPECT_EQ(beeps, beepsBefore + 1);
    EXPECT_EQ(table(q), (std::vector<TableRow>{{1, 4, R}, {6, 6, G}}));
    typeRight(q);
    EXPECT_EQ(table(q), (std::vector<TableRow>{{4, 4, G}, {6, 6, G}}));
    EXPECT_TRUE(q.Line2[2].Visible() && q.Line3[2].Visible());
}

// The shrunk "3.5" and "0.5" on the flashing coefficient button wait with the
// focus on them: their glyphs stand inside the dashed focus mark, not on it.
TEST_F(WorkedExamplePages, ShrunkCoefficientCaptionsStandInsideTheFocusMark)
{
    struct Case {
        const char* page;
        int step;   // the step that opens the entry
        int typed;  // right digits typed before the entry
        const char* caption;
    };
    // On page 22 one digit typed from step 16 leads to the button before O2, and on page 23 three
    // digits from step 8 lead to the button before H2. These are the entries whose buttons wait
    // with a fraction on them.
    for (const Case& c : {Case{"frmBETut22", 16, 1, "3.5"}, Case{"frmBETut23", 8, 3, "0.5"}}) {
        SCOPED_TRACE(c.page);
        auto& p = open<WorkedExamplePage>(QString::fromUtf8(c.page));
        advanceTo(p, c.step);
        for (int i = 0; i < c.typed; ++i)
            typeRight(p);
        ASSERT_NE(p.openEntry(), nullptr);
        CommandButton& b = entryButton(p);
        settle();
        EXPECT_EQ(b.Caption(), QString::fromUtf8(c.caption));
        EXPECT_TRUE(b.hasFocus());
        // Compares the box around the drawn glyphs, not the text's layout size, with the area
        // inside the mark, so a caption that sticks out on any one side fails.
        EXPECT_TRUE(QRectF(b.insideFocusMark()).contains(b.captionInk()))
            << "ink " << b.captionInk().width() << "x" << b.captionInk().height() << " in "
            << b.insideFocusMark().width() << "x" << b.insideFocusMark().height();
    }
}
