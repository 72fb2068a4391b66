// Drive tests of pages 14 to 20: rule 4, hydrogen's white cloud and its
// question, hydrogen first with non-metals, the hydroxide ending, the three
// questions, the closing lines and the summary of the four rules.
#include "tutorials/naming/naming_page_test.h"

#include <QPointer>

#include "forms/pages.h"
#include "tutorials/naming/naming14.h"
#include "tutorials/naming/naming15.h"
#include "tutorials/naming/naming16.h"
#include "tutorials/naming/naming17.h"
#include "tutorials/naming/naming18.h"
#include "tutorials/naming/naming19.h"
#include "tutorials/naming/naming20.h"

using namespace forms;
using namespace palette;

namespace {

// Steps through the closing pages of the tutorial, comparing what stands on the page after each
// click on continue and which page comes after the last one. Labels are reused from step to step,
// so captions, colours and joined positions are read again whenever the text changes. Page 15 also
// has its timer handler called directly to move the gas strip, and page 18 runs its questions from
// a table. Where random draws matter they are scripted just for the action under test and then
// released with a null source.
class NamingHydrogen : public NamingPageTest {};

} // namespace

TEST_F(NamingHydrogen, Page14ShowsRule4OnTheSecondStep)
{
    auto& p = open<frmNCTut14>(QStringLiteral("frmNCTut14"));
    EXPECT_TRUE(p.Label1.Visible());
    EXPECT_TRUE(p.Label2.Visible());
    EXPECT_FALSE(p.shpRuleRect.Visible());
    next(p);
    EXPECT_TRUE(p.shpRuleRect.Visible());
    EXPECT_TRUE(allVisible(row(p.lblRule, 0, 4)));
    // The fourth label has an empty caption but is shown with the rest, so the row can be checked
    // as a whole.
    EXPECT_EQ(captions(row(p.lblRule, 0, 4)),
              (QStringList{"RULE 4", "HYDROGEN", "is the exception to the rules.", ""}));
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmNCTut15"));
}

TEST_F(NamingHydrogen, Page15HydrogenIsANonMetalWhileItsCloudDrifts)
{
    auto& p = open<frmNCTut15>(QStringLiteral("frmNCTut15"));
    EXPECT_TRUE(p.isShown());
    EXPECT_EQ(p.scaleMode(), ScaleMode::Pixels);
    EXPECT_EQ(captions(row(p.Label1, 0, 2)), (QStringList{"Hydrogen ", "is a colourless gas."}));
    EXPECT_EQ(p.Label1[0].ForeColor(), White);
    // Spaces between words are held in the captions, as the trailing blank of "Hydrogen " shows.
    // Labels placed edge to edge therefore read as one sentence.
    expectJoined(row(p.Label1, 0, 2));
    EXPECT_TRUE(allVisible(row(p.Label1, 0, 2)));
    EXPECT_TRUE(p.Picture1.Visible());
    EXPECT_TRUE(p.Timer1.isRunning());
    // The strip starts at the picture's left edge and drifts to the right, so its left side grows
    // from 0.
    EXPECT_DOUBLE_EQ(p.gas.GasLeft, 0);
    EXPECT_DOUBLE_EQ(p.gas.GasWidth, 89);
    EXPECT_EQ(p.gas.GasHeight, 121);

    // A draw of 0.0 puts a dot on the strip's own top left corner, which is pixel (0, 0) while
    // GasLeft is 0. Calling the handler directly spares the test from waiting for a real tick.
    SetRandomSource(scripted({0.0}));
    p.Timer1_Timer();
    SetRandomSource(nullptr);
    // The mask drops the alpha byte, so only red, green and blue are compared with white.
    EXPECT_EQ(p.Picture1.composed().pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu) << "a white dot at the left edge at once";

    next(p);
    EXPECT_EQ(p.Label2[0].Caption(), QStringLiteral("Hydrogen"));
    EXPECT_EQ(p.Label2[1].Caption(), QStringLiteral(" is a "));
    EXPECT_TRUE(p.Label2[0].Visible());
    expectOpen(p, p.CmdAnswer);
    EXPECT_EQ(p.CmdAnswer[0].Caption(), QStringLiteral("metal"));
    EXPECT_EQ(p.CmdAnswer[1].Caption(), QStringLiteral("non-metal"));
    click(p.CmdAnswer[0]);
    settle();
    expectClue({"", "No !!", "", "Hydrogen", "is not a metal !!", "", "", ""});
    // A wrong answer shows its clue but closes nothing, so the right button can still be clicked
    // below.
    expectOpen(p, p.CmdAnswer);
    // The cloud goes on drifting while the question stands.
    const double before = p.gas.GasLeft;
    p.Timer1_Timer();
    // The move is measured from a position read just before the tick, because the running timer
    // may already have moved the strip during the steps above.
    EXPECT_DOUBLE_EQ(p.gas.GasLeft, before + 3);
    EXPECT_TRUE(p.Timer1.isRunning());
    click(p.CmdAnswer[1]);
    settle();
    expectMarked(p, p.CmdAnswer, 1, p.lblPraise);

    next(p);
    EXPECT_FALSE(p.lblPraise.Visible());
    EXPECT_FALSE(p.CmdAnswer[0].Visible());
    // The list is in reading order, not index order. Label2[1], which held " is a " in the
    // question, now stands on the left as "However, ", and Label2[0] follows it.
    const std::vector<Label*> however = {&p.Label2[1], &p.Label2[0], &p.Label2[2]};
    EXPECT_EQ(captions(however), (QStringList{"However, ", "hydrogen ", "sometimes"}));
    expectJoined(however);
    // With 15 twips to a pixel, the factor page 20's width check uses, the group has to be centred
    // to within one pixel.
    EXPECT_NEAR(middle(however), p.Shape2.leftTwips() + p.Shape2.widthTwips() / 2, 15);
    EXPECT_EQ(captions(row(p.Label2, 3, 2)), (QStringList{"behaves as a metal", "and combines with non-metals."}));
    EXPECT_TRUE(allVisible(row(p.Label2, 0, 5)));

    // The timer stops by itself once the strip has crossed the picture.
    int ticks = 0;
    // The limit of 1000 turns a strip that never finishes into a failed check below instead of an
    // endless loop.
    while (p.Timer1.isRunning() && ticks < 1000) {
        p.Timer1_Timer();
        ++ticks;
    }
    EXPECT_FALSE(p.Timer1.isRunning());
    // The strip moves 3 units a tick and stops when its left side reaches or passes the picture's
    // right edge, so it overshoots by less than 3. In a picture 761 wide it would go from 759 to
    // 762 and stop there.
    EXPECT_GE(p.gas.GasLeft, p.Picture1.ScaleWidth());
    EXPECT_LT(p.gas.GasLeft, p.Picture1.ScaleWidth() + 3);
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmNCTut16"));
}

TEST_F(NamingHydrogen, Page15LeftWhileTheCloudDriftsStopsItsTimer)
{
    auto& p = open<frmNCTut15>(QStringLiteral("frmNCTut15"));
    // Quitting may destroy the page, and the guarded pointer then becomes null. The check accepts
    // either outcome, page gone or timer stopped, without touching a deleted object.
    QPointer<frmNCTut15> page(&p);
    click(p.cmdQuit);
    // This is checked before settle, so the timer has to stop during the click itself and not at
    // some later point.
    EXPECT_TRUE(!page || !page->Timer1.isRunning());
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));
}

TEST_F(NamingHydrogen, Page16ChangesItsExampleFromChlorineToSulfurAndOxygen)
{
    auto& p = open<frmNCTut16>(QStringLiteral("frmNCTut16"));
    EXPECT_EQ(captions(row(p.Label1, 0, 3)), (QStringList{"When ", "hydrogen ", "and"}));
    EXPECT_EQ(captions(row(p.Label2, 0, 2)), (QStringList{"non-metals ", "combine,"}));
    EXPECT_TRUE(allVisible(row(p.Label1, 0, 3)));
    expectJoined(row(p.Label2, 0, 2));
    next(p);
    EXPECT_EQ(captions(row(p.Label3, 0, 3)), (QStringList{"the ", "first ", "word of the compound name"}));
    EXPECT_EQ(captions(row(p.Label4, 0, 3)), (QStringList{"is ", "hydrogen", "."}));
    EXPECT_EQ(p.Label4[1].ForeColor(), White);
    expectJoined(row(p.Label4, 0, 3));
    next(p);
    EXPECT_TRUE(p.Label4[3].Visible());
    EXPECT_EQ(captions(row(p.Label5, 0, 3)), (QStringList{"hydrogen ", "and ", "chlorine"}));
    EXPECT_TRUE(allVisible(row(p.Label5, 0, 3)));
    // The first example needs three labels, the second five. The last two must stay hidden until
    // then.
    EXPECT_FALSE(anyVisible(row(p.Label5, 3, 2)));
    EXPECT_TRUE(p.Label6[0].Visible());
    EXPECT_FALSE(anyVisible(row(p.Label7, 0, 3)));
    next(p);
    EXPECT_EQ(captions(row(p.Label7, 0, 3)), (QStringList{"hydrogen ", "chlor", "ide"}));
    EXPECT_TRUE(allVisible(row(p.Label7, 0, 3)));
    // The middle of the first compound name is kept for comparison with the second name, which
    // appears in the same labels.
    const double nameMiddle = middle(row(p.Label7, 0, 3));

    next(p);
    EXPECT_EQ(p.StepCount, frmNCTut16::kSecondExampleStep);
    // The same labels get new captions. "hydrogen" loses its trailing blank here because a comma
    // now follows it in the next label.
    EXPECT_EQ(captions(row(p.Label5, 0, 5)), (QStringList{"hydrogen", ", ", "sulfur ", "and ", "oxygen"}));
    EXPECT_EQ(p.Label5[2].ForeColor(), Yellow);
    EXPECT_EQ(p.Label5[4].ForeColor(), Red);
    EXPECT_TRUE(allVisible(row(p.Label5, 0, 5)));
    expectJoined(row(p.Label5, 0, 5));
    // The longer list has to be placed anew, or it would grow to one side of Shape1.
    EXPECT_NEAR(middle(row(p.Label5, 0, 5)), p.Shape1.leftTwips() + p.Shape1.widthTwips() / 2, 1);
    EXPECT_TRUE(p.Label6[0].Visible());
    EXPECT_FALSE(anyVisible(row(p.Label7, 0, 3))) << "hydrogen chloride is gone until the next step";
    next(p);
    // The name is split into stem and ending so that each can have a colour of its own: yellow as
    // for sulfur and red as for oxygen in the list above.
    EXPECT_EQ(captions(row(p.Label7, 0, 3)), (QStringList{"hydrogen ", "sulf", "ate"}));
    EXPECT_EQ(p.Label7[1].ForeColor(), Yellow);
    EXPECT_EQ(p.Label7[2].ForeColor(), Red);
    EXPECT_TRUE(allVisible(row(p.Label7, 0, 3)));
    expectJoined(row(p.Label7, 0, 3));
    // "sulfate" and "chloride" differ in width, so keeping the old left edge would shift the name.
    // Its middle has to stay where it was.
    EXPECT_NEAR(middle(row(p.Label7, 0, 3)), nameMiddle, 1);
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmNCTut17"));
}

TEST_F(NamingHydrogen, Page17EndsWithCopperHydroxide)
{
    auto& p = open<frmNCTut17>(QStringLiteral("frmNCTut17"));
    EXPECT_EQ(captions(row(p.Label1, 0, 3)), (QStringList{"When ", "hydrogen ", "combines with"}));
    EXPECT_EQ(captions(row(p.Label2, 0, 5)), (QStringList{"a ", "metal ", "and ", "oxygen", ", the second word"}));
    expectJoined(row(p.Label2, 0, 5));
    EXPECT_TRUE(p.Label3[0].Visible());
    // The ending is held back for a step of its own, after the sentence that leads up to it.
    EXPECT_FALSE(p.Label4[0].Visible());
    next(p);
    EXPECT_EQ(captions(row(p.Label4, 0, 2)), (QStringList{"hydr", "oxide"}));
    // The ending has the red that also marks oxygen in the lists of pages 16 and 18.
    EXPECT_EQ(p.Label4[1].ForeColor(), Red);
    EXPECT_TRUE(allVisible(row(p.Label4, 0, 2)));
    next(p);
    EXPECT_TRUE(p.Label4[2].Visible());
    EXPECT_EQ(captions(row(p.Label5, 0, 5)), (QStringList{"copper", ", ", "hydrogen ", "and ", "oxygen"}));
    EXPECT_EQ(p.Label5[0].ForeColor(), BrightBlue);
    EXPECT_TRUE(p.Label6[0].Visible());
    EXPECT_FALSE(p.Label7[0].Visible());
    next(p);
    // Neither "hydr" nor "oxide" carries a blank, so the joined labels read as one word; only
    // "copper " brings a space.
    EXPECT_EQ(captions(row(p.Label7, 0, 3)), (QStringList{"copper ", "hydr", "oxide"}));
    expectJoined(row(p.Label7, 0, 3));
    EXPECT_TRUE(allVisible(row(p.Label7, 0, 3)));
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmNCTut18"));
}

TEST_F(NamingHydrogen, Page18ThreeQuestionsWithTheirCluesAndLastingPraise)
{
    auto& p = open<frmNCTut18>(QStringLiteral("frmNCTut18"));
    // The first question's text already stands on the page when it opens, but without buttons. The
    // first call of next brings the buttons, so three calls cover three questions and a fourth
    // leaves the page.
    EXPECT_EQ(p.Label1[0].Caption(), QStringLiteral("When the two elements"));
    EXPECT_EQ(captions(row(p.Label2, 0, 5)), (QStringList{"hydrogen ", "and ", "bromine ", "combine", ""}));
    EXPECT_EQ(p.Label2[2].ForeColor(), Orange);
    expectJoined(row(p.Label2, 0, 5));
    EXPECT_FALSE(p.CmdAnswer[0].Visible());

    // Pairs a wrong button with the clue it must show, since the two wrong answers of a question
    // have different clues.
    struct Wrong { int index; QStringList clue; };
    struct Question {
        QString opening;
        QStringList words;
        std::vector<Colour> colours;
        QString asking;
        QStringList buttons;
        int right;
        std::vector<Wrong> wrongs;
    };
    // Words and colours match by position and fill the five labels of Label2. The first question
    // has only four words, so an empty caption takes the fifth place.
    const Question questions[] = {
        {"When the two elements", {"hydrogen ", "and ", "bromine ", "combine", ""}, {White, Cyan, Orange, Cyan, Cyan},
         "the name of the compound formed is", {"bromine hydride", "hydrogen bromide", "bromine hydroxide"}, 1,
         {{0, {"", "Hydrogen is acting", "as a metal,", "so its name", "must be first.", "", "", ""}},
          {2, {"", "HYDROXIDE", "is used to name", "hydrogen and oxygen", "when they are", "combined with", "a metal",
               ""}}}},
        {"The compound which contains", {"oxygen", ", ", "magnesium ", "and ", "hydrogen"},
         {Red, Cyan, Magenta, Cyan, White}, "is called",
         {"magnesium oxide", "magnesium hydrate", "magnesium hydroxide"}, 2,
         {{0, {"", "Magnesium oxide", "contains", "magnesium", "and oxygen,", "", "but no hydrogen.", ""}},
          {1, {"", "Remember,      ", "hydrogen is", "the exception", "to the ", "-ATE rule.", "", ""}}}},
        {"Nitric acid contains", {"oxygen", ", ", "nitrogen ", "and ", "hydrogen."},
         {Red, Cyan, Colour(0x6699FF), Cyan, White}, "Its chemical name is . . .",
         {"nitrogen hydroxide", "hydrogen nitrate", "hydrogen nitride"}, 1,
         {{0, {"", "Only a metal", "or hydrogen", "can be the ", "first word", "of the", "compound name.", ""}},
          {2, {"", "Remember,     ", "the ending", "-IDE is used", "when oxygen", "is not present.", "", ""}}}},
    };
    // Starts empty, which is also the caption expected of the praise label before the first
    // question is answered.
    QString lastPraise;
    for (int k = 0; k < 3; ++k) {
        // Failures inside the loop report the question's number, counted from 1.
        SCOPED_TRACE(k + 1);
        const Question& qn = questions[k];
        next(p);
        EXPECT_EQ(p.Label1[0].Caption(), qn.opening);
        EXPECT_EQ(captions(row(p.Label2, 0, 5)), qn.words);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(p.Label2[i].ForeColor(), qn.colours[std::size_t(i)]) << i;
        expectJoined(row(p.Label2, 0, 5));
        EXPECT_EQ(p.Label3[0].Caption(), qn.asking);
        EXPECT_TRUE(allVisible({&p.Label1[0], &p.Label2[0], &p.Label2[4], &p.Label3[0]}));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(p.CmdAnswer[i].Caption(), qn.buttons[i]);
        expectOpen(p, p.CmdAnswer);
        EXPECT_TRUE(p.CmdAnswer[0].hasFocus());
        // The praise of the question before stays until this one is answered.
        EXPECT_EQ(p.lblPraise.Visible(), k > 0);
        EXPECT_EQ(p.lblPraise.Caption(), lastPraise);
        // Both wrong buttons are tried before the right one, because the right answer closes the
        // question. The buttons must be open again after each clue.
        for (const Wrong& w : qn.wrongs) {
            click(p.CmdAnswer[w.index]);
            settle();
            expectClue(w.clue);
            expectOpen(p, p.CmdAnswer);
        }
        // For k = 0, 1 and 2 the draws are about 0.083, 0.25 and 0.417, the middles of the first
        // three sixths of the range. They have to differ so that the praise changes from one
        // question to the next.
        SetRandomSource(scripted({(k + 0.5) / 6}));
        click(p.CmdAnswer[qn.right]);
        settle();
        SetRandomSource(nullptr);
        expectMarked(p, p.CmdAnswer, qn.right, p.lblPraise);
        // As the old praise is still on the page, only a changed caption proves that this answer
        // was praised anew.
        EXPECT_NE(p.lblPraise.Caption(), lastPraise);
        lastPraise = p.lblPraise.Caption();
    }
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmNCTut19"));
}

TEST_F(NamingHydrogen, Page19ClosesWithRemember)
{
    auto& p = open<frmNCTut19>(QStringLiteral("frmNCTut19"));
    EXPECT_EQ(captions(row(p.Label1, 0, 2)),
              (QStringList{"Now you should be able to", "determine the name of any compound,"}));
    EXPECT_TRUE(allVisible(row(p.Label1, 0, 2)));
    // The sentence is spread over two steps; its second half has to stay hidden until the next
    // click.
    EXPECT_FALSE(anyVisible(row(p.Label2, 0, 2)));
    next(p);
    EXPECT_EQ(captions(row(p.Label2, 0, 2)), (QStringList{"if you are told", "the elements it is made up of."}));
    EXPECT_TRUE(allVisible(row(p.Label2, 0, 2)));
    EXPECT_FALSE(p.Label3.Visible());
    next(p);
    EXPECT_EQ(p.Label3.Caption(), QStringLiteral("Remember . . . "));
    EXPECT_TRUE(p.Label3.Visible());
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmNCTut20"));
}

TEST_F(NamingHydrogen, Page20ShowsTheFourRulesOneByOneThenReturnsToTheMenu)
{
    auto& p = open<frmNCTut20>(QStringLiteral("frmNCTut20"));
    EXPECT_EQ(p.Caption(), QStringLiteral("Naming Compounds 20 - Summary"));
    EXPECT_TRUE(p.Label1.Visible());
    // Each rule has five lines to match the five labels of its box. Rule 4 needs only four, so it
    // ends with an empty one.
    const QStringList rules[4] = {
        {"RULE 1", "The name of the", "METAL is always the", "FIRST word in the ", "name of the compound."},
        {"RULE 2", "The name of the", "NON-METAL is always", "SECOND, its ending", "changed to -IDE."},
        {"RULE 3", "When OXYGEN is", "also present, the name", "of the NON-METAL", "is changed to -ATE."},
        {"RULE 4", "HYDROGEN", "is the exception", "to the rules.", ""},
    };
    // The twenty rule labels form one array in which box b owns five from 5 * b on, so box 2 has
    // labels 10 to 14. A box counts as shown only when its rectangle, its border and all five
    // labels are visible.
    auto boxShown = [&](int b) {
        return p.shpRuleRect[b].Visible() && p.shpRuleBord[b].Visible() && allVisible(row(p.lblRule, 5 * b, 5));
    };
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(captions(row(p.lblRule, 5 * b, 5)), rules[b]);
        for (Label* l : row(p.lblRule, 5 * b, 5)) {
            // At most one line is asked for, not exactly one, which leaves room for the empty
            // caption of rule 4.
            EXPECT_LE(l->layoutLines().size(), 1) << l->Caption().toStdString() << " fits its line";
            // The pixel width is turned into twips at 15 to a pixel. The 90 twips taken from the
            // border's width are 6 pixels, or 3 on each side of a centred caption.
            EXPECT_LT(textWidthPx(l->font(), l->Caption()) * 15, p.shpRuleBord[b].widthTwips() - 90)
                << l->Caption().toStdString() << " stands clear of the frame";
        }
        EXPECT_FALSE(boxShown(b));
    }
    for (int b = 0; b < 4; ++b) {
        // Checked before each click, so the button must keep its usual text until the fourth rule
        // is on the page.
        EXPECT_EQ(p.cmdContinue.Caption(), QStringLiteral("Click here to continue"));
        next(p);
        // Earlier boxes stay when a new one appears: after the second step boxes 0 and 1 are
        // shown, 2 and 3 are not.
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(boxShown(c), c <= b) << "box " << c << " after step " << b + 1;
    }
    EXPECT_EQ(p.cmdContinue.Caption(), QStringLiteral("Click here to return to main menu"));
    EXPECT_EQ(p.cmdContinue.BackColor(), Orange);
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));

    // Tries Skip from each state of the page, from no rule shown to all four. Skip leaves the
    // page, so it is opened again each time.
    for (int steps = 0; steps < 5; ++steps) {
        auto& again = open<frmNCTut20>(QStringLiteral("frmNCTut20"));
        // The loop variable hides the fixture's method of the same name, so the call needs this->
        // to compile.
        this->steps(again, steps);
        click(again.cmdGoFast);
        settle();
        EXPECT_EQ(currentName(), QStringLiteral("MainMenu")) << "Skip after " << steps << " steps";
    }
}
