// Drive tests of the making-ions periodic-table pages: the sweep, the
// families lit page by page and their clue boxes.
#include "tutorials/ions/makeion_page_test.h"

#include <QRegularExpression>
#include <algorithm>
#include <set>

#include "forms/host.h"
#include "tutorials/ions/model/ion_table_logic.h"
#include "tutorials/ions/ion_table_page.h"
#include "tutorials/ions/makeion7a.h"

using namespace forms;
using makeions::IonTablePage;

namespace {

// Reads the state of a table page through its labels, so the tests can compare lit elements as
// sets of atomic numbers.
class MakeIonTables : public MakeIonPageTest {
protected:
    // An element counts as lit when its symbol is visible and its box has BackStyle 1. Both are
    // needed: a visible symbol on a box with another BackStyle is an unlit element of a table that
    // is showing.
    static std::set<int> lit(const IonTablePage& p)
    {
        std::set<int> z;
        for (int e = 1; e <= 118; ++e)
            if (p.LabelSymbol[e].Visible() && p.LabelPTBox[e].BackStyle() == 1)
                z.insert(e);
        return z;
    }
    // Hydrogen's box stands in for the whole table.
    static bool tableShown(const IonTablePage& p) { return p.LabelPTBox[1].Visible(); }
    static int visibleClues(const IonTablePage& p)
    {
        int n = 0;
        for (const Label& l : p.LabelClue)
            n += l.Visible();
        return n;
    }
};

} // namespace

TEST_F(MakeIonTables, TheSweepLightsOneGroupAtATimeThenHandsBackContinue)
{
    auto& p = open<frmMakeIon7a>(QStringLiteral("frmMakeIon7a"));
    EXPECT_DOUBLE_EQ(p.designWidth(), 15360);
    EXPECT_TRUE(p.Label1.Visible());
    EXPECT_FALSE(tableShown(p));
    next(p);
    EXPECT_TRUE(tableShown(p));
    EXPECT_FALSE(p.Label1.Visible());
    EXPECT_TRUE(lit(p).empty());
    next(p);
    // This third press starts the sweep, and Continue stays locked until the sweep has ended.
    next(p); // the sweep
    EXPECT_FALSE(p.cmdContinue.Enabled());
    EXPECT_TRUE(p.TimerShowGroups.isRunning());
    EXPECT_EQ(p.TimerShowGroups.Interval(), 200);
    for (int tick = 1; tick <= 18; ++tick) {
        p.TimerShowGroups.fireTimer();
        const auto on = lit(p);
        // Comparing whole sets also proves that the previous group went dark: on tick 2 hydrogen
        // must be gone again. The group numbers behave differently and stay visible once shown.
        const auto group = makeions::groupMembers(tick);
        EXPECT_EQ(on, std::set<int>(group.begin(), group.end())) << "tick " << tick;
        EXPECT_TRUE(p.LabelPTGroupNumber[tick].Visible());
        EXPECT_FALSE(p.cmdContinue.Enabled());
        // Expected and actual sets could agree on a wrong or empty group, so hydrogen in group 1
        // is pinned separately.
        if (tick == 1) {
            EXPECT_TRUE(on.count(1));
        }
    }
    // Ticks 1 to 18 light the groups; one more is needed to darken group 18, stop the timer and
    // give Continue back along with the focus.
    p.TimerShowGroups.fireTimer(); // the 19th
    EXPECT_TRUE(lit(p).empty());
    EXPECT_FALSE(p.TimerShowGroups.isRunning());
    EXPECT_TRUE(p.cmdContinue.Enabled());
    EXPECT_TRUE(p.cmdContinue.hasFocus());
    for (int g = 1; g <= 18; ++g)
        EXPECT_TRUE(p.LabelPTGroupNumber[g].Visible());
    next(p);
    EXPECT_EQ(lit(p), (std::set<int>{2, 10, 18}));
    next(p);
    EXPECT_TRUE(p.ShapeClue[0].Visible());
    // The first three noble gases were lit one step earlier; this step completes the family and
    // opens the clue box with its first line. Two more steps bring the count to three.
    EXPECT_EQ(lit(p), (std::set<int>{2, 10, 18, 36, 54, 86, 118}));
    EXPECT_EQ(visibleClues(p), 1);
    steps(p, 2);
    EXPECT_EQ(visibleClues(p), 3);
    next(p);
    EXPECT_FALSE(p.ShapeClue[0].Visible());
    EXPECT_EQ(visibleClues(p), 0);
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmMakeIon8"));
}

TEST_F(MakeIonTables, LeavingDuringTheSweepStopsIt)
{
    auto& p = open<frmMakeIon7a>(QStringLiteral("frmMakeIon7a"));
    steps(p, 3);
    p.TimerShowGroups.fireTimer();
    // The page is destroyed on leaving, so the reference p must not be used after the click. The
    // QPointer turns null at that moment and can still be asked.
    QPointer<Form> left = &p;
    click(p.cmdGoBack);
    settle();
    EXPECT_TRUE(left.isNull());
    EXPECT_EQ(currentName(), QStringLiteral("frmMakeIon7"));
    // The sweep's interval is 200 ms, so 450 ms leaves room for two more ticks. A timer that
    // outlived its page would get its chance to disturb the page now showing.
    QTest::qWait(450);
    EXPECT_EQ(currentName(), QStringLiteral("frmMakeIon7"));
}

TEST_F(MakeIonTables, EachFamilyPageLightsItsFamilyAndShowsItsFacts)
{
    // newlyLit holds what a page adds to the elements already lit when it opens, and clueLines the
    // largest number of clue lines seen at once. The entry for frmMakeIon17a is empty because its
    // family is added from the model further down.
    struct Case {
        const char* page;
        int steps;            // the step that moves on
        std::set<int> newlyLit;
        int clueLines;
    };
    const Case cases[] = {
        {"frmMakeIon9a", 10, {11, 3, 19, 37, 55, 87}, 5},
        {"frmMakeIon10a", 8, {9, 17, 35, 53, 85, 117}, 5},
        {"frmMakeIon11a", 9, {20, 4, 12, 38, 56, 88}, 6},
        {"frmMakeIon12a", 6, {8, 16, 34, 6, 7, 15}, 3},
        {"frmMakeIon13a", 5, {13, 31, 49, 81, 113, 50, 82, 83, 114, 115, 116}, 1},
        {"frmMakeIon15a", 6, {1}, 3},
        {"frmMakeIon16a", 6, {14, 5, 32, 33, 51, 52, 84}, 2},
        {"frmMakeIon17a", 5, {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        auto& p = open<IonTablePage>(QString::fromUtf8(c.page));
        // frmMakeIon9a opens without the table and needs one Continue to show it. Its starting set
        // is written out as the seven noble gases instead of being taken from the model.
        const bool late = QString::fromUtf8(c.page) == QStringLiteral("frmMakeIon9a");
        EXPECT_EQ(tableShown(p), !late);
        if (late) {
            next(p);
            EXPECT_TRUE(tableShown(p));
        }
        const auto relit = makeions::relitOnOpening(c.page);
        std::set<int> expected(relit.begin(), relit.end());
        if (late)
            expected = {2, 10, 18, 36, 54, 86, 118};
        EXPECT_EQ(lit(p), expected);
        for (int g = 1; g <= 18; ++g)
            EXPECT_TRUE(p.LabelPTGroupNumber[g].Visible());
        int mostClues = 0;
        // Stops one press before the page is left: with steps at 6, the loop ends at StepCount 5.
        // The peak has to be recorded on the way, because the clues are already hidden by then.
        while (p.StepCount < c.steps - 1) {
            next(p);
            mostClues = std::max(mostClues, visibleClues(p));
        }
        EXPECT_EQ(mostClues, c.clueLines);
        // The step before moving on has put the clue boxes away.
        EXPECT_EQ(visibleClues(p), 0);
        for (const Shape& s : p.ShapeClue)
            EXPECT_FALSE(s.Visible());
        // Families add up: what was lit on opening must still be lit beside the new elements.
        expected.insert(c.newlyLit.begin(), c.newlyLit.end());
        if (QString::fromUtf8(c.page) == QStringLiteral("frmMakeIon17a"))
            for (int z : makeions::familyMembers(elements::Category::TransitionMetal))
                expected.insert(z);
        EXPECT_EQ(lit(p), expected);
        // Adding 32 maps the row 57 to 71 onto 89 to 103, so one loop checks that both separate
        // rows stay dark.
        for (int z = 57; z <= 71; ++z)
            EXPECT_FALSE(lit(p).count(z) || lit(p).count(z + 32));
        // Moving on may destroy the page, so p is not touched after this call.
        expectLastStepLeadsOn(p);
        Pages::unloadAll();
        settle();
    }
}

TEST_F(MakeIonTables, TheReactivityArrowsStandWhereTheirPagesPutThem)
{
    auto& p9 = open<IonTablePage>(QStringLiteral("frmMakeIon9a"));
    // The arrow is still hidden after seven steps and appears with the eighth.
    steps(p9, 7);
    EXPECT_FALSE(p9.Picture1[0].Visible());
    next(p9);
    EXPECT_TRUE(p9.Picture1[0].Visible());
    EXPECT_EQ(p9.Label3[0].Caption(), QStringLiteral("increasing reactivity"));
    Pages::unloadAll();
    settle();
    auto& p10 = open<IonTablePage>(QStringLiteral("frmMakeIon10a"));
    // The arrow introduced on frmMakeIon9a is here from the start, and the second one joins it
    // after six steps. frmMakeIon11a then opens with both.
    EXPECT_TRUE(p10.Picture1[0].Visible());
    EXPECT_FALSE(p10.Picture1[1].Visible());
    steps(p10, 6);
    EXPECT_TRUE(p10.Picture1[1].Visible());
    EXPECT_EQ(p10.Label3[1].Caption(), QStringLiteral("increasing reactivity of Halogens"));
    Pages::unloadAll();
    settle();
    auto& p11 = open<IonTablePage>(QStringLiteral("frmMakeIon11a"));
    EXPECT_TRUE(p11.Picture1[0].Visible() && p11.Picture1[1].Visible());
}

TEST_F(MakeIonTables, GoingBackFromChlorineShowsTheTablePageAtItsStart)
{
    auto& p = open<SteppedPage>(QStringLiteral("frmMakeIon10"));
    click(p.cmdGoBack);
    settle();
    ASSERT_EQ(currentName(), QStringLiteral("frmMakeIon9a"));
    auto* t = dynamic_cast<IonTablePage*>(current());
    // The cast gives null for a page of another type, and the assertion ends the test before the
    // pointer is used.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->StepCount, 0);
    EXPECT_FALSE(tableShown(*t));
}

namespace {

// Page positions in twips, so labels, shapes and element boxes can be compared directly.
QRectF rectOf(const Control& c) { return {c.leftTwips(), c.topTwips(), c.widthTwips(), c.heightTwips()}; }

// The family pages with the step that moves on.
const std::pair<const char*, int> kFamilyPages[] = {
    {"frmMakeIon9a", 10}, {"frmMakeIon10a", 8}, {"frmMakeIon11a", 9}, {"frmMakeIon12a", 6},
    {"frmMakeIon13a", 5}, {"frmMakeIon15a", 6}, {"frmMakeIon16a", 6}, {"frmMakeIon17a", 5},
};

} // namespace

TEST_F(MakeIonTables, ClueLinesWrapBetweenPhrasesNeverInsideANameOrABracket)
{
    for (const char* name : {"frmMakeIon7a", "frmMakeIon9a", "frmMakeIon10a", "frmMakeIon11a", "frmMakeIon12a",
                             "frmMakeIon13a", "frmMakeIon15a", "frmMakeIon16a", "frmMakeIon17a"}) {
        SCOPED_TRACE(name);
        auto& p = open<IonTablePage>(QString::fromUtf8(name));
        // Pieces that must stay on one line: quoted text, bracketed text and five family names.
        // "Basic Metal" also matches inside its plural.
        const QRegularExpression phrase(
            QStringLiteral(R"("[^"]+"|\([^)]+\)|Alkali Metals|Alkaline Earth Metals|Noble Gases|Basic Metal|Transition Metals)"));
        // Captions are checked right after opening, whether or not their labels are visible yet.
        for (const Label& l : p.LabelClue) {
            const QStringList lines = l.layoutLines();
            QString text = l.Caption();
            // Line breaks written into the caption become blanks, so a name broken by hand is
            // caught too: "Noble", break, "Gases" is found as "Noble Gases", and then no single
            // line contains it.
            text.replace(QLatin1Char('\n'), QLatin1Char(' '));
            // The words stay the caption's own, one blank apart.
            EXPECT_EQ(lines.join(QLatin1Char(' ')).simplified(), text.simplified());
            for (auto m = phrase.globalMatch(text); m.hasNext();) {
                const QString whole = m.next().captured();
                const bool kept = std::any_of(lines.begin(), lines.end(),
                                              [&](const QString& line) { return line.contains(whole); });
                EXPECT_TRUE(kept) << whole.toStdString() << " split across: " << lines.join(" | ").toStdString();
            }
            // No line is a lone remnant such as "1)".
            for (const QString& line : lines)
                EXPECT_GT(line.trimmed().size(), 3) << line.toStdString();
        }
        Pages::unloadAll();
        settle();
    }
}

TEST_F(MakeIonTables, ClueBoxesAndArrowLabelsLeaveTheLitElementsInSight)
{
    for (auto [name, last] : kFamilyPages) {
        SCOPED_TRACE(name);
        auto& p = open<IonTablePage>(QString::fromUtf8(name));
        // The layout is checked before each press, starting with the opening state. With last at
        // 5, steps 0 to 3 are examined; at step 4 the clue boxes are already away.
        while (p.StepCount < last - 1) {
            SCOPED_TRACE(p.StepCount);
            for (int z = 1; z <= 118; ++z) {
                const Label& box = p.LabelPTBox[z];
                if (!box.Visible())
                    continue;
                const QRectF r = rectOf(box);
                // An arrow's label runs onto no element's box.
                for (const Label& l : p.Label3)
                    if (l.Visible()) {
                        // Rectangles that merely touch along an edge do not intersect, so a label
                        // may end exactly where a box begins.
                        EXPECT_FALSE(rectOf(l).intersects(r)) << "Label3 over " << z;
                    }
                // A clue box covers no lit element (its edge may graze a
                // neighbour's outer pixels, not its number or symbol).
                if (box.BackStyle() != 1)
                    continue;
                for (const Shape& s : p.ShapeClue)
                    if (s.Visible()) {
                        // The element's box is shrunk by 60 twips on each side, which is 4 pixels
                        // at 15 twips each. A box from 1000 to 1600 is tested as 1060 to 1540, so
                        // a clue box ending at 1050 passes.
                        EXPECT_FALSE(rectOf(s).intersects(r.adjusted(60, 60, -60, -60))) << "clue box over " << z;
                    }
            }
            next(p);
        }
        Pages::unloadAll();
        settle();
    }
}
