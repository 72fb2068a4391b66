// Drive tests of the naming-compounds tutorial's opening pages 1 to 7: the
// title, the lines of every step, table salt's drifting chlorine, rules 1
// and 2 with their clues, and the question on magnesium fluoride.
#include "tutorials/naming/naming_page_test.h"

#include <QPointer>

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/main_menu.h"
#include "tutorials/naming/naming1.h"
#include "tutorials/naming/naming2.h"
#include "tutorials/naming/naming3.h"
#include "tutorials/naming/naming4.h"
#include "tutorials/naming/naming5.h"
#include "tutorials/naming/naming6.h"
#include "tutorials/naming/naming7.h"
#include "tutorials/naming/naming_chain.h"

using namespace forms;
using namespace palette;

namespace {

// Pages are opened by form name and driven by clicks, with checks between the clicks on what is
// visible, enabled, captioned or coloured. A test's steps build on one another, so moving or
// dropping a next() shifts the checks after it. The click that ends a page is checked by the name
// of the page it leads to. Where that page may not be registered yet, orMenu turns the expected
// name into the main menu's. The row, caption, clue and answer-button checks come from
// NamingPageTest.
class NamingOpening : public NamingPageTest {};

// The page a chain row leads on to: the main menu until that page exists.
QString orMenu(const QString& page) { return Pages::isRegistered(page) ? page : QStringLiteral("MainMenu"); }

} // namespace

TEST_F(NamingOpening, TheMenuEntryOpensTheTitleWhoseContinueAndSkipBothLeadToPage2)
{
    MainMenu& menu = open<MainMenu>(QStringLiteral("MainMenu"));
    ASSERT_TRUE(menu.Command1[2].Enabled());
    EXPECT_EQ(menu.Command1[2].Caption(), QStringLiteral("3. Naming Compounds Tutorial"));
    click(menu.Command1[2]);
    settle();
    // The cast gives null when any other page is current, and the assertion below then ends the
    // test before title is used.
    auto* title = dynamic_cast<frmNCTut1*>(current());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Label1[0].Caption(), QStringLiteral("Naming Compounds"));
    EXPECT_EQ(title->Label1[1].Caption(), QStringLiteral("Naming Compounds"));
    EXPECT_EQ(title->Label2.Caption(), QStringLiteral("(what do you call a compound made of  . . . ?)"));
    next(*title);
    EXPECT_EQ(currentName(), QStringLiteral("frmNCTut2"));
    // Both roads end on page 2, so the pages are unloaded in between; the second check then can't
    // be met by the page 2 that Continue opened.
    Pages::unloadAll();
    settle();
    click(open<frmNCTut1>(QStringLiteral("frmNCTut1")).cmdGoFast);
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("frmNCTut2"));
}

// Walks the whole chain by index, so a page added to the chain and registered is tested here
// without a new line. Names count from 0 and captions from 1: k = 6 is "Naming Compounds 7".
TEST_F(NamingOpening, EveryPageHasItsCaptionAndItsButtonsLeadOnBackAndHome)
{
    const QStringList names = namingChain().names();
    for (int k = 0; k < names.size(); ++k) {
        const QString& name = names[k];
        // A chain row may name a page that is not registered; it can't be opened, so it is passed
        // over here and replaced by the main menu as a target below.
        if (!Pages::isRegistered(name))
            continue;
        // The page before is expected by name, without orMenu, so a registered page needs its
        // predecessor registered too. Only the page ahead may be absent: if page 8 were, page 7
        // would have to skip to the main menu.
        const QString back = k == 0 ? QStringLiteral("MainMenu") : names[k - 1];
        const QString skip = k + 1 < names.size() ? orMenu(names[k + 1]) : QStringLiteral("MainMenu");
        expectRoads(name,
                    k == 19 ? QStringLiteral("Naming Compounds 20 - Summary")
                            : QStringLiteral("Naming Compounds %1").arg(k + 1),
                    back, skip);
    }
}

TEST_F(NamingOpening, Pages2And7ShowTheirLinesStepByStep)
{
    auto& p2 = open<frmNCTut2>(QStringLiteral("frmNCTut2"));
    // Captions are compared in array order and in full, blanks included, so a changed space fails
    // as surely as a changed word.
    EXPECT_EQ(captions(row(p2.Label1, 0, 3)),
              (QStringList{"In this section you will learn", "how to determine the", "name of a compound,"}));
    EXPECT_TRUE(allVisible(row(p2.Label1, 0, 3)));
    EXPECT_FALSE(anyVisible(row(p2.Label2, 0, 2)));
    next(p2);
    EXPECT_EQ(captions(row(p2.Label2, 0, 2)),
              (QStringList{"if you are told what elements", "the compound is made up of."}));
    EXPECT_TRUE(allVisible(row(p2.Label2, 0, 2)));
    next(p2);
    EXPECT_EQ(currentName(), QStringLiteral("frmNCTut3"));

    auto& p7 = open<frmNCTut7>(QStringLiteral("frmNCTut7"));
    EXPECT_EQ(captions(row(p7.Label1, 0, 3)),
              (QStringList{"Here are some elements", "you will use when you are", "naming compounds . . ."}));
    EXPECT_TRUE(allVisible(row(p7.Label1, 0, 3)));
    next(p7);
    EXPECT_EQ(currentName(), orMenu(QStringLiteral("frmNCTut8")));
}

TEST_F(NamingOpening, Page3JoinsTwoElementsThenAMetalAndANonMetal)
{
    auto& p = open<frmNCTut3>(QStringLiteral("frmNCTut3"));
    EXPECT_TRUE(p.Label1.Visible());
    EXPECT_TRUE(p.Label2.Visible());
    EXPECT_EQ(captions(row(p.Label3, 0, 2)), (QStringList{"2 ", "elements,"}));
    EXPECT_EQ(p.Label3[0].ForeColor(), Yellow);
    expectJoined(row(p.Label3, 0, 2));
    EXPECT_FALSE(anyVisible(row(p.Label5, 0, 5)));
    next(p);
    EXPECT_EQ(captions(row(p.Label5, 0, 5)), (QStringList{"a ", "metal ", "and a ", "non-metal", "."}));
    EXPECT_TRUE(allVisible(row(p.Label5, 0, 5)));
    expectJoined(row(p.Label5, 0, 5));
    // Only the words "metal" and "non-metal" are checked for the highlight; 0, 2 and 4 are the
    // joining words and the full stop.
    for (int i : {1, 3})
        EXPECT_EQ(p.Label5[i].ForeColor(), Yellow);
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmNCTut4"));
}

TEST_F(NamingOpening, Page4ChlorineDriftsFromThePicturesRightEdgeAndStopsPastItsLeft)
{
    auto& p = open<frmNCTut4>(QStringLiteral("frmNCTut4"));
    // The strip's size and its step per tick are given in pixels below, so they hold only while
    // the page measures in pixels.
    EXPECT_EQ(p.scaleMode(), ScaleMode::Pixels);
    EXPECT_TRUE(p.imgTableSalt.Visible());
    EXPECT_TRUE(p.Label1[0].Visible());
    EXPECT_FALSE(p.imgSodium.Visible());
    next(p);
    EXPECT_TRUE(p.Label2[0].Visible());
    EXPECT_EQ(p.Label2[0].ForeColor(), Yellow);
    EXPECT_EQ(p.Label3[0].Caption(), QStringLiteral("(a metal which explodes in water)"));
    EXPECT_TRUE(p.imgSodium.Visible());
    EXPECT_FALSE(p.Picture1.Visible());
    EXPECT_FALSE(p.Timer1.isRunning());
    next(p);
    // The arguments are first index and count: this takes Label2[1] and Label2[2], as Label2[0]
    // already belongs to the sodium step.
    EXPECT_EQ(captions(row(p.Label2, 1, 2)), (QStringList{"and ", "chlorine"}));
    EXPECT_EQ(p.Label2[2].ForeColor(), Green);
    expectJoined(row(p.Label2, 1, 2));
    EXPECT_EQ(p.Label3[1].Caption(), QStringLiteral("(a poisonous green gas)"));
    EXPECT_TRUE(p.Picture1.Visible());
    EXPECT_TRUE(p.Timer1.isRunning());
    EXPECT_EQ(p.Timer1.Interval(), 50);

    // In pixels: the strip is 89 wide and 121 high and starts flush with the
    // picture's right edge, whatever the screen.
    const double boxWidth = p.Picture1.ScaleWidth();
    EXPECT_DOUBLE_EQ(p.gas.GasWidth, 89);
    EXPECT_EQ(p.gas.GasHeight, 121);
    EXPECT_DOUBLE_EQ(p.gas.GasLeft, boxWidth - 89);
    // A value just under 1 picks the far corner of the strip: 0.999 of 89 cuts down to column 88
    // and 0.999 of 121 to row 120. With the strip starting at boxWidth - 89, that column is
    // boxWidth - 1, the pixel read below.
    SetRandomSource(scripted({0.999}));
    p.Timer1_Timer();
    // The scripted source is taken away before any check, so the ticks that follow don't draw on
    // it.
    SetRandomSource(nullptr);
    const QImage first = p.Picture1.composed();
    // The mask drops the alpha byte, leaving only red, green and blue to compare. The dot has to
    // be placed from the strip's position before this tick's move, or it would land 3 pixels
    // further left.
    EXPECT_EQ(first.pixel(int(boxWidth) - 1, 120) & 0xFFFFFF, 0x00FF00u) << "a dot at the right edge at once";
    EXPECT_DOUBLE_EQ(p.gas.GasLeft, boxWidth - 92);

    // It keeps going while any part of it is over the picture, then stops.
    int ticks = 1;
    // The ticks are called by hand, so the crossing needs no real waiting. The cap ends the loop
    // if the timer never stops; at 3 pixels a tick it leaves room for a box of nearly 3000 pixels.
    while (p.Timer1.isRunning() && ticks < 1000) {
        p.Timer1_Timer();
        ++ticks;
    }
    EXPECT_FALSE(p.Timer1.isRunning());
    EXPECT_LE(p.gas.GasLeft + p.gas.GasWidth, 0);
    // A tick moves 3 pixels, so stopping at the first tick that clears the left edge leaves the
    // strip's right edge at 0, -1 or -2. Anything lower means it ran on too long.
    EXPECT_GT(p.gas.GasLeft + p.gas.GasWidth, -3);
    // 3 pixels every 50 ms make 60 pixels a second. A 1016-pixel box takes 339 ticks, or 16.95
    // seconds, against 1016 / 60 = 16.93; the tolerance covers the last partial step.
    EXPECT_NEAR(ticks * 0.05, boxWidth / 60, 0.2) << "about 17 seconds across a 1016-pixel box";
    const QImage before = p.Picture1.composed();
    p.Timer1_Timer();
    EXPECT_EQ(p.Picture1.composed(), before) << "no dot after the strip has left";
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmNCTut5"));
}

TEST_F(NamingOpening, Page4LeftWhileTheGasDriftsStopsItsTimer)
{
    auto& p = open<frmNCTut4>(QStringLiteral("frmNCTut4"));
    steps(p, 2);
    ASSERT_TRUE(p.Timer1.isRunning());
    // Going back may destroy the page, which would leave p dangling. The QPointer turns null in
    // that case, so the check after the click accepts either a page that is gone or one whose
    // timer has stopped.
    QPointer<frmNCTut4> page(&p);
    click(p.cmdGoBack);
    EXPECT_TRUE(!page || !page->Timer1.isRunning());
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("frmNCTut3"));
    // Entered again, the strip and the picture start afresh.
    auto& again = open<frmNCTut4>(QStringLiteral("frmNCTut4"));
    EXPECT_FALSE(again.Timer1.isRunning());
    EXPECT_DOUBLE_EQ(again.gas.GasLeft, again.Picture1.ScaleWidth() - 89);
}

TEST_F(NamingOpening, Page5ShowsRule1ThenRule2InTheSameBoxWithAClueOverEachShape)
{
    auto& p = open<frmNCTut5>(QStringLiteral("frmNCTut5"));
    EXPECT_EQ(captions(row(p.Label1, 0, 5)), (QStringList{"When ", "sodium ", "and ", "chlorine ", "combine"}));
    EXPECT_TRUE(allVisible(row(p.Label1, 0, 5)));
    expectJoined(row(p.Label1, 0, 5));
    EXPECT_FALSE(p.Label2[0].Visible());
    next(p);
    EXPECT_TRUE(p.Label2[0].Visible());
    EXPECT_EQ(captions(row(p.Label3, 0, 3)), (QStringList{"sodium ", "chlor", "ide"}));
    EXPECT_EQ(p.Label3[2].ForeColor(), Magenta);
    expectJoined(row(p.Label3, 0, 3));
    EXPECT_FALSE(p.shpRuleRect.Visible());
    next(p);
    EXPECT_TRUE(p.shpRuleRect.Visible());
    EXPECT_TRUE(p.shpRuleBord.Visible());
    EXPECT_EQ(captions(row(p.lblRule, 0, 4)), (QStringList{"RULE 1", "The name of the METAL",
                                                          "is always the FIRST word", "in the name of the compound."}));
    EXPECT_TRUE(allVisible(row(p.lblRule, 0, 4)));
    EXPECT_EQ(HelpBox(), nullptr);
    next(p);
    // The clue is compared as a whole list of eight, so unused lines must stand as empty strings
    // and the blank after "first word in" counts.
    expectClue({"Sodium", "is the metal,", "so it is the", "first word in ", "the name", "'sodium chloride'", "", ""});
    expectClueOver(p.ShapeClueBox1, 30);
    next(p);
    EXPECT_EQ(HelpBox(), nullptr) << "the click on the page closed the clue";
    // The same four labels that held rule 1 now carry rule 2, so one click both closes the clue
    // and swaps the text.
    EXPECT_EQ(captions(row(p.lblRule, 0, 4)), (QStringList{"RULE 2", "The name of the NON-METAL",
                                                          "is always second, and its", "ending is changed to -IDE."}));
    EXPECT_TRUE(allVisible(row(p.lblRule, 0, 4)));
    next(p);
    expectClue({"Chlorine", "is the non-metal,", "so it is changed to", "CHLORIDE", "to make the", "second word in the",
                "name of the compound.", ""});
    expectClueOver(p.ShapeClueBox2, 28);
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmNCTut6"));
    EXPECT_EQ(HelpBox(), nullptr);
}

TEST_F(NamingOpening, Page6OnlyMagnesiumFluorideOpensTheWayOn)
{
    auto& p = open<frmNCTut6>(QStringLiteral("frmNCTut6"));
    EXPECT_EQ(captions(row(p.Label1, 0, 2)), (QStringList{"When the metal ", "magnesium"}));
    EXPECT_TRUE(allVisible(row(p.Label1, 0, 2)));
    EXPECT_TRUE(p.imgMagnesium.Visible());
    next(p);
    EXPECT_EQ(captions(row(p.Label2, 0, 2)), (QStringList{"combines with the gas ", "fluorine"}));
    expectJoined(row(p.Label2, 0, 2));
    EXPECT_FALSE(p.CmdAnswer[0].Visible());
    next(p);
    EXPECT_TRUE(p.Label3[0].Visible());
    EXPECT_EQ(p.CmdAnswer[0].Caption(), QStringLiteral("magnesium fluorine"));
    EXPECT_EQ(p.CmdAnswer[1].Caption(), QStringLiteral("fluorine magneside"));
    EXPECT_EQ(p.CmdAnswer[2].Caption(), QStringLiteral("magnesium fluoride"));
    expectOpen(p, p.CmdAnswer);
    EXPECT_TRUE(p.CmdAnswer[0].hasFocus());

    // Each wrong answer has its own clue and its own shape to lie over: button 0 has the order
    // right but the ending wrong, button 1 puts the non-metal first.
    struct Wrong { int index; const Shape* over; QStringList clue; };
    const Wrong wrongs[] = {
        {0, &p.ShapeClueBox1, {"Remember,", "the ending of", "the name of the", "NON-METAL", "must be changed to", "-IDE", "", ""}},
        {1, &p.ShapeClueBox2, {"Remember!", "", "The name of the", "METAL", "is always first.", "", "", ""}},
    };
    for (const Wrong& w : wrongs) {
        // The first clue is not dismissed between the passes, so the second pass also shows that
        // another wrong answer brings up its own lines in place of the old ones.
        click(p.CmdAnswer[w.index]);
        settle();
        expectClue(w.clue);
        expectClueOver(*w.over, 24);
        // A wrong answer must cost nothing: the buttons stay enabled and yellow, and Continue
        // stays shut until button 2 is taken.
        expectOpen(p, p.CmdAnswer);
        EXPECT_FALSE(p.lblPraise.Visible());
    }
    click(p.CmdAnswer[2]);
    settle();
    expectMarked(p, p.CmdAnswer, 2, p.lblPraise);
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmNCTut7"));
}
