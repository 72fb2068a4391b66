// Drive tests of the element drill, page 8: metal or non-metal for each of
// sixteen elements, first or second word for four metals, the typed -IDE
// word for each non-metal, and the clues of every wrong answer.
#include "tutorials/naming/naming_page_test.h"

#include "forms/pages.h"
#include "tutorials/naming/naming8.h"

using namespace forms;
using namespace palette;

namespace {

// Plays the element drill through its own controls: clicks on the answer buttons, words typed into
// the box and the continue button. The helpers here wrap those actions, and the tests then read
// captions, colours, visibility, focus and StepCount from the page. One test follows the first
// elements closely with wrong answers, another runs the whole table with right ones, and the last
// two cover the word box and a second entry. Expected words and elements in the full run come from
// the model, so page and model are checked against each other.
class NamingDrillPage : public NamingPageTest {
protected:
    frmNCTut8& openDrill() { return open<frmNCTut8>(QStringLiteral("frmNCTut8")); }

    // The button number is used directly as an index into CmdAnswer, so the model's MetalButton
    // and NonMetalButton must match the order of the buttons on the page.
    static void answer(frmNCTut8& p, int button)
    {
        click(p.CmdAnswer[button]);
        settle();
    }
    // The box is emptied first because a wrong word stays in it. Without that, a second try would
    // be appended to the first, as in "bromide BroMide". Return then submits the word.
    static void submit(frmNCTut8& p, const QString& word)
    {
        p.txtStringGuess.setText(QString());
        type(p.txtStringGuess, word);
        key(p.txtStringGuess, Qt::Key_Return);
        settle();
    }
    // One question is spread over three label arrays. The list is in reading order, which the
    // comparison of captions relies on.
    static std::vector<Label*> wordPosition(frmNCTut8& p)
    {
        return {&p.Label4[0], &p.Label5[0], &p.Label5[1], &p.Label6[0], &p.Label6[1], &p.Label6[2]};
    }
};

// The page that follows the drill depends on what is registered: page 9 if it is there, otherwise
// the main menu.
QString afterDrill()
{
    return Pages::isRegistered(QStringLiteral("frmNCTut9")) ? QStringLiteral("frmNCTut9") : QStringLiteral("MainMenu");
}

} // namespace

TEST_F(NamingDrillPage, CopperThenItsWordThenAluminiumThenBromineWithEveryClue)
{
    auto& p = openDrill();
    EXPECT_TRUE(p.isShown());
    for (Label* l : {&p.Label1[0], &p.Label2[0]}) {
        EXPECT_EQ(l->Caption(), QStringLiteral("COPPER"));
        EXPECT_EQ(l->ForeColor(), palette::BrightBlue);
        EXPECT_TRUE(l->Visible());
    }
    EXPECT_EQ(p.Label2[1].Caption(), QStringLiteral(" is a "));
    EXPECT_TRUE(p.imgElement[0].Visible());
    expectOpen(p, p.CmdAnswer);
    EXPECT_TRUE(p.CmdAnswer[0].hasFocus());

    // The wrong button comes first because a wrong answer leaves the question open, while the
    // right one closes it.
    answer(p, naming::NonMetalButton);
    expectClue({"No !!", "COPPER", "is a", "metal", "", "", "", ""});
    expectClueOver(p.ShapeClueBox1, 30);
    expectOpen(p, p.CmdAnswer);
    answer(p, naming::MetalButton);
    expectMarked(p, p.CmdAnswer, naming::MetalButton, p.lblPraise);

    // Copper: will its name be the first or the second word?
    next(p);
    EXPECT_FALSE(p.lblPraise.Visible());
    EXPECT_EQ(captions(wordPosition(p)), (QStringList{"In the name of a compound", "containing ", "COPPER",
                                                       "the word ", "COPPER", " will be"}));
    EXPECT_TRUE(allVisible(wordPosition(p)));
    expectJoined({&p.Label5[0], &p.Label5[1]});
    expectJoined({&p.Label6[0], &p.Label6[1], &p.Label6[2]});
    // The three labels are centred as one group on Shape2, not one by one, to within a twip.
    EXPECT_NEAR(middle({&p.Label6[0], &p.Label6[1], &p.Label6[2]}),
                p.Shape2.leftTwips() + p.Shape2.widthTwips() / 2, 1);
    EXPECT_TRUE(p.CmdMetalAnswer[0].hasFocus());
    // Continue stays disabled until the question is answered correctly, so the step cannot be
    // passed over.
    EXPECT_FALSE(p.cmdContinue.Enabled());
    click(p.CmdMetalAnswer[naming::SecondWordButton]);
    settle();
    expectClue({"The name of", "the metal ", "is ALWAYS the ", "FIRST word", "in the name of", "the compound.", "", ""});
    expectClueOver(p.ShapeClueBox2, 26);
    EXPECT_TRUE(p.CmdMetalAnswer[1].Enabled());
    click(p.CmdMetalAnswer[naming::FirstWordButton]);
    settle();
    EXPECT_TRUE(p.lblPraise.Visible());
    // After the right answer both buttons are disabled, the wrong one included, yet they keep
    // their yellow.
    for (CommandButton& b : p.CmdMetalAnswer) {
        EXPECT_FALSE(b.Enabled());
        EXPECT_EQ(b.BackColor(), Yellow) << "disabled but not dimmed";
    }
    EXPECT_TRUE(p.cmdContinue.Enabled());
    EXPECT_TRUE(p.cmdContinue.hasFocus());

    // Aluminium has no second question: its right answer leads to bromine.
    next(p);
    // The controls of copper's second question must be cleared here, since the same page goes on
    // to the next element.
    EXPECT_FALSE(anyVisible(wordPosition(p)));
    EXPECT_FALSE(p.CmdMetalAnswer[0].Visible());
    EXPECT_FALSE(p.imgElement[0].Visible());
    EXPECT_TRUE(p.imgElement[1].Visible());
    EXPECT_EQ(p.Label1[0].Caption(), QStringLiteral("ALUMINIUM"));
    answer(p, naming::MetalButton);
    next(p);
    // COPPER was step 0, its word 1 and ALUMINIUM 2, so BROMINE is step 3.
    EXPECT_EQ(p.StepCount, 3);
    EXPECT_EQ(p.Label1[0].Caption(), QStringLiteral("BROMINE"));
    EXPECT_EQ(p.Label2[0].ForeColor(), Colour(0x0099CC));
    answer(p, naming::MetalButton);
    expectClue({"", "BROMINE", "is not a", "metal !", "", "", "", ""});
    answer(p, naming::NonMetalButton);
    expectMarked(p, p.CmdAnswer, naming::NonMetalButton, p.lblPraise);

    // Bromine's word: a trailing blank is wrong, and the clue names the word.
    next(p);
    EXPECT_EQ(captions(row(p.Label7, 0, 4)), (QStringList{"What will be the second word in the",
                                                         "name of a compound containing", "BROMINE", " and a metal?"}));
    EXPECT_TRUE(allVisible(row(p.Label7, 0, 4)));
    expectJoined({&p.Label7[2], &p.Label7[3]});
    EXPECT_TRUE(p.txtStringGuess.Visible());
    EXPECT_TRUE(p.txtStringGuess.hasFocus());
    EXPECT_FALSE(p.cmdContinue.Enabled());
    // The key filter lets the blank into the box; it is the comparison of the whole word that
    // rejects it.
    submit(p, QStringLiteral("bromide "));
    expectClue({"The ending of", "BROMINE", "is changed to IDE", "", "that is", "BROMIDE", "", ""});
    expectClueOver(p.ShapeClueBox3, 26);
    // The wrong word is left in place for correction, and it makes no beep.
    EXPECT_EQ(p.txtStringGuess.Text(), QStringLiteral("bromide "));
    EXPECT_EQ(beeps, 0);
    EXPECT_FALSE(p.cmdContinue.Enabled());

    // The beep sounds before the praise shows.
    bool praiseShownAtBeep = true;
    // The hook reads the praise label at the very moment of the beep, which a check after submit
    // could not do. It also keeps the count that the next check needs. The flag starts as true, so
    // a beep that never came would fail as well.
    SetBeepHook([&] { ++beeps; praiseShownAtBeep = p.lblPraise.Visible(); });
    submit(p, QStringLiteral("BroMide"));
    EXPECT_EQ(beeps, 1);
    EXPECT_FALSE(praiseShownAtBeep);
    EXPECT_TRUE(p.lblPraise.Visible());
    EXPECT_FALSE(p.txtStringGuess.Enabled());
    EXPECT_FALSE(p.cmdSubmitStringGuess.Visible());
    EXPECT_TRUE(p.cmdContinue.Enabled());
    next(p);
    EXPECT_EQ(p.Label1[0].Caption(), QStringLiteral("CALCIUM"));
    EXPECT_FALSE(p.txtStringGuess.Visible());
    EXPECT_FALSE(anyVisible(row(p.Label7, 0, 4)));
}

TEST_F(NamingDrillPage, EveryElementRightFirstTimeThenStep26Leaves)
{
    auto& p = openDrill();
    const auto& table = naming::drillElements();
    // The loop follows the element table and not the step number. An element with a follow-up
    // takes two calls of next, such as COPPER, and one without takes a single call, such as
    // ALUMINIUM.
    for (int k = 0; k < naming::DrillElementCount; ++k) {
        const naming::DrillElement& e = table[std::size_t(k)];
        ASSERT_EQ(p.Label1[0].Caption(), QString::fromUtf8(e.name)) << "step " << p.StepCount;
        for (Label* l : {&p.Label1[0], &p.Label2[0]})
            EXPECT_EQ(l->ForeColor(), e.colour) << e.name;
        // The picture array may have gaps, so the loop visits the pictures that exist and compares
        // their own index with k.
        for (Image& img : p.imgElement)
            EXPECT_EQ(img.Visible(), img.Index() == k) << e.name << " and picture " << img.Index();
        EXPECT_EQ(p.imgElement.contains(k), e.picture != nullptr) << e.name;
        expectOpen(p, p.CmdAnswer);
        answer(p, e.metal ? naming::MetalButton : naming::NonMetalButton);
        expectMarked(p, p.CmdAnswer, e.metal ? naming::MetalButton : naming::NonMetalButton, p.lblPraise);
        next(p);
        if (e.followUp == naming::FollowUp::WordPosition) {
            EXPECT_EQ(p.Label6[1].Caption(), QString::fromUtf8(e.name));
            click(p.CmdMetalAnswer[naming::FirstWordButton]);
            settle();
            next(p);
        } else if (e.followUp == naming::FollowUp::IdeWord) {
            EXPECT_EQ(p.Label7[2].Caption(), QString::fromUtf8(e.name));
            EXPECT_EQ(p.Label7[2].ForeColor(), e.colour);
            const QString word = QString::fromStdString(naming::ideWordFor(e.name));
            // Sulfur's word is right with "PH" as well.
            submit(p, word == QStringLiteral("SULFIDE") ? QStringLiteral("Sulphide") : word.toLower());
            EXPECT_TRUE(p.cmdContinue.Enabled()) << e.name;
            next(p);
        }
    }
    // The last call of next in the loop, after SILVER's word question, takes step 26, so the page
    // has already changed here.
    EXPECT_EQ(currentName(), afterDrill());
    // Only the typed words beep: BROMINE, SULFUR, IODINE, FLUORINE, OXYGEN and CHLORINE. Right
    // answers by button add nothing.
    EXPECT_EQ(beeps, 6);
}

TEST_F(NamingDrillPage, TheWordBoxStopsAtTwelveLettersButTakesAFullStop)
{
    // The box first appears at step 4, so COPPER, its word, ALUMINIUM and BROMINE have to be
    // answered on the way.
    auto& p = openDrill();
    answer(p, naming::MetalButton);
    next(p);
    click(p.CmdMetalAnswer[0]);
    settle();
    steps(p, 1);
    answer(p, naming::MetalButton);
    steps(p, 1);
    answer(p, naming::NonMetalButton);
    steps(p, 1);
    ASSERT_TRUE(p.txtStringGuess.Visible());
    // Thirteen letters are typed and the thirteenth is dropped.
    type(p.txtStringGuess, QStringLiteral("abcdefghijklm"));
    EXPECT_EQ(p.txtStringGuess.Text(), QStringLiteral("abcdefghijkl"));
    // The blank is refused because the box is full and the 7 because it is a digit; the full stop
    // passes and makes thirteen characters.
    type(p.txtStringGuess, QStringLiteral(" 7."));
    EXPECT_EQ(p.txtStringGuess.Text(), QStringLiteral("abcdefghijkl.")) << "the filter lets a full stop through";
    // Two backspaces are needed: the first takes the full stop and leaves twelve characters, still
    // too many for a letter. The second takes the l, and z then fits as the twelfth.
    key(p.txtStringGuess, Qt::Key_Backspace);
    key(p.txtStringGuess, Qt::Key_Backspace);
    type(p.txtStringGuess, QStringLiteral("z"));
    EXPECT_EQ(p.txtStringGuess.Text(), QStringLiteral("abcdefghijkz"));
}

TEST_F(NamingDrillPage, EnteredAgainTheDrillStartsAtCopper)
{
    auto& p = openDrill();
    answer(p, naming::MetalButton);
    // The drill is moved on before it is left, so that a step count carried over to the next visit
    // would show.
    steps(p, 2);
    click(p.cmdGoBack);
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("frmNCTut7"));
    auto& again = openDrill();
    EXPECT_EQ(again.Label1[0].Caption(), QStringLiteral("COPPER"));
    EXPECT_EQ(again.StepCount, 0);
}
