/*
 * Drives the question helpers on one probe page: answer buttons, number and word boxes, praise,
 * the yellow help box and slides. The helpers take the page itself and follow one path: asking
 * shows the controls and holds Continue back, and a right or marked answer frees Continue again.
 * The help box and the slide counter belong to the program and not to a page, so at most one box
 * stands at a time and SlideTick() tells of the latest slide. Timers are fired by hand, so no test
 * waits for an interval.
 */
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "shell/motion.h"
#include "shell/stepped_page.h"
#include "support/page_test.h"

using namespace forms;

namespace {

// A page carrying every control the question routines look up.
class frmQuestionProbe : public SteppedPage {
public:
    frmQuestionProbe()
        : SteppedPage(QStringLiteral("frmQuestionProbe"), QStringLiteral("Questions"), QStringLiteral("MainMenu"),
                      QStringLiteral("MainMenu"))
    {
        // The buttons and boxes start hidden, so a test that finds one visible knows that a helper
        // showed it.
        for (int i = 0; i < 3; ++i) {
            CommandButton& b = CmdAnswer.add(i);
            b.Move(600 + 2000 * i, 3000, 1800, 855);
            b.setVisible(false);
            b.setTabIndex(10 + i);
        }
        lblPraise.Move(600, 6000, 5055, 975);
        lblPraise.setVisible(false);
        txtNumberGuess.Move(600, 4500, 1500, 900);
        txtNumberGuess.setVisible(false);
        // The filter writes its result back into k, and 0 drops the key. The text passed in does
        // not yet contain the new key.
        txtNumberGuess.KeyPress = [this](int& k) { k = FilterNumberKey(k, 2, txtNumberGuess.Text()); };
        cmdSubmit.Move(2400, 4500, 1500, 900);
        cmdSubmit.setVisible(false);
        // 11 is the right answer on this page. Any other text only raises the counter, which lets
        // a test see that a submit took place without praise.
        cmdSubmit.Click = [this] {
            if (txtNumberGuess.Text() == QStringLiteral("11"))
                PraiseNumberAnswer(*this);
            else
                ++wrong;
        };
        txtStringGuess.Move(600, 4500, 3000, 900);
        txtStringGuess.setVisible(false);
        cmdSubmitStringGuess.Move(4000, 4500, 1815, 1095);
        cmdSubmitStringGuess.setVisible(false);
        clue.Move(6000, 1000, 6000, 3000);
        clue.setVisible(false);
        picture.Move(1000, 1000, 1215, 1215);
        slideTimer.setInterval(20);
        slideTimer.Tick = [this] { SlideStep(picture, slideTimer); };
    }
    // Step 0 stays on the page; the first Continue raises StepCount and so goes straight on to the
    // next page, the main menu.
    void ShowStep() override { if (StepCount > 0) cmdGoFast_Click(); }
    ControlArray<CommandButton> CmdAnswer{this, "CmdAnswer"};
    Label lblPraise{this, "lblPraise"};
    TextBox txtNumberGuess{this, "txtNumberGuess"};
    CommandButton cmdSubmit{this, "cmdSubmit"};
    TextBox txtStringGuess{this, "txtStringGuess"};
    CommandButton cmdSubmitStringGuess{this, "cmdSubmitStringGuess"};
    Shape clue{this, "ShapeClueBox1"};
    Image picture{this, "picture"};
    forms::Timer slideTimer{this, "slideTimer"};
    int wrong = 0;
};
REGISTER_PAGE(frmQuestionProbe);

class QuestionWidgets : public PageTest {
protected:
    frmQuestionProbe& page() { return open<frmQuestionProbe>(QStringLiteral("frmQuestionProbe")); }
};

// In the order of the draws, because PraiseDrawsEachOfTheSixTexts uses the position as the
// expected draw.
const QStringList kPraise = {QStringLiteral("** Brilliant **"), QStringLiteral("Fantastic !!"),
                             QStringLiteral("! Well Done !"), QStringLiteral("!* Marvellous *!"),
                             QStringLiteral("!! Excellent !!"), QStringLiteral("*!* Very good *!*")};

} // namespace

TEST_F(QuestionWidgets, AnswerButtonsOfferMarkAndHide)
{
    auto& p = page();
    OfferAnswerButtons(p);
    EXPECT_FALSE(p.cmdContinue.Enabled());
    EXPECT_EQ(p.ActiveControl(), &p.CmdAnswer[0]);
    // The number is the index of the right button, which keeps its full yellow while the others
    // are dimmed. All are disabled, so a question cannot be answered twice.
    MarkAnswerButtons(p, 2); // the last index
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(p.CmdAnswer[i].Enabled());
    EXPECT_EQ(p.CmdAnswer[0].BackColor(), 0x00A0A0u);
    EXPECT_EQ(p.CmdAnswer[2].BackColor(), 0x00FFFFu);
    EXPECT_TRUE(p.cmdContinue.Enabled());
    EXPECT_EQ(p.ActiveControl(), &p.cmdContinue);
    // The same buttons serve the next question, so offering them must undo both the disabling and
    // the dimming.
    OfferAnswerButtons(p); // re-enables and re-colours
    EXPECT_TRUE(p.CmdAnswer[0].Enabled());
    EXPECT_EQ(p.CmdAnswer[0].BackColor(), 0x00FFFFu);
    MarkAnswerButtons(p, 7); // matches no button: all dimmed
    EXPECT_EQ(p.CmdAnswer[2].BackColor(), 0x00A0A0u);
    HideAnswerButtons(p);
    EXPECT_FALSE(p.CmdAnswer[1].Visible());
}

TEST_F(QuestionWidgets, NumberBoxSubmitsOnEnterThenEnterContinues)
{
    auto& p = page();
    AskNumber(p);
    EXPECT_TRUE(p.txtNumberGuess.Visible());
    EXPECT_EQ(p.ActiveControl(), &p.txtNumberGuess);
    EXPECT_TRUE(p.cmdSubmit.Default());
    type(p.txtNumberGuess, QStringLiteral("1a2"));
    EXPECT_EQ(p.txtNumberGuess.Text(), QStringLiteral("12")); // letters dropped
    type(p.txtNumberGuess, QStringLiteral("3."));
    EXPECT_EQ(p.txtNumberGuess.Text(), QStringLiteral("12.")); // a third digit dropped, "." passes
    // Enter in the box presses the default button, here cmdSubmit. The text "12." is not 11, so it
    // counts as wrong and the box stays open for another try.
    key(p.txtNumberGuess, Qt::Key_Return);
    EXPECT_EQ(p.wrong, 1);
    p.txtNumberGuess.setText(QStringLiteral("11"));
    key(p.txtNumberGuess, Qt::Key_Return);
    EXPECT_TRUE(kPraise.contains(p.lblPraise.Caption()));
    EXPECT_TRUE(p.lblPraise.Visible());
    // After a right answer the box still shows it but takes no more keys. With the submit button
    // gone, Continue must become the default button, or Enter would do nothing.
    EXPECT_FALSE(p.txtNumberGuess.Enabled());
    EXPECT_EQ(p.txtNumberGuess.Text(), QStringLiteral("11"));
    EXPECT_FALSE(p.cmdSubmit.Visible());
    EXPECT_TRUE(p.cmdContinue.Default());
    // Enter now continues, once.
    keyToFocus(Qt::Key_Return);
    settle();
    // Continue raises StepCount, and the page's ShowStep then leaves for the menu.
    EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));
}

TEST_F(QuestionWidgets, WordBoxAsksPraisesAndHides)
{
    auto& p = page();
    AskText(p);
    EXPECT_TRUE(p.cmdSubmitStringGuess.Default());
    EXPECT_FALSE(p.cmdContinue.Enabled());
    PraiseTextAnswer(p);
    EXPECT_TRUE(p.cmdContinue.Enabled());
    HideTextAnswer(p);
    EXPECT_FALSE(p.txtStringGuess.Visible());
    EXPECT_FALSE(p.lblPraise.Visible());
    // The next question must begin with a box that is enabled and empty, whatever the last answer
    // left behind.
    AskNextNumber(p);
    EXPECT_TRUE(p.txtNumberGuess.Enabled());
    EXPECT_TRUE(p.txtNumberGuess.Text().isEmpty());
}

TEST_F(QuestionWidgets, PraiseDrawsEachOfTheSixTexts)
{
    for (int i = 0; i < 6; ++i) {
        SetRandomSource(scripted({(i + 0.5) / 6}));
        EXPECT_EQ(RandomPraise(), kPraise[i]);
    }
}

TEST_F(QuestionWidgets, HelpBoxFontFollowsTheLastLinesInUse)
{
    // The size goes by the last line in use, not by how many are filled: with seven lines and the
    // sixth blank only six hold text, yet the size is 22 as for seven.
    struct { int filled; bool gapAt6; int size; } cases[] = {
        {5, false, 30}, {6, false, 26}, {7, false, 22}, {8, false, 19}, {7, true, 22},
    };
    for (auto c : cases) {
        std::array<QString, 8> lines;
        for (int i = 0; i < c.filled; ++i)
            lines[i] = QStringLiteral("line");
        // Index 5 is the sixth line, since the array counts from 0.
        if (c.gapAt6)
            lines[5].clear();
        EXPECT_EQ(HelpBoxFontSize(lines), c.size) << c.filled;
    }
}

TEST_F(QuestionWidgets, HelpBoxPrintsCentredAndClosesOnOkOrAClickOnThePage)
{
    auto& p = page();
    ShowHelpBox(QStringLiteral("Try again."), QStringLiteral("Count the atoms."));
    frmYellowHelp* box = HelpBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(activePopup(), box);
    EXPECT_EQ(box->FontSize(), 30);
    // The box keeps all eight lines, the unused ones empty, although only two were given.
    EXPECT_EQ(box->printedLines.size(), 8);
    // The first line is printed across the middle: yellow on both sides of it.
    QImage img = box->composed();
    EXPECT_EQ(fromRgb(img.pixel(3, 10)), 0x80FFFFu);
    click(box->Command1);
    EXPECT_EQ(HelpBox(), nullptr);

    // A click on the page closes the box and still reaches the page.
    ShowHelpBox(QStringLiteral("Again"));
    int continued = 0;
    // This replaces the page's own Continue handler, so the click is counted and the page does not
    // move on.
    p.cmdContinue.Click = [&] { ++continued; };
    click(p.cmdContinue);
    EXPECT_EQ(HelpBox(), nullptr);
    EXPECT_EQ(continued, 1);
}

TEST_F(QuestionWidgets, ASecondBoxReplacesTheFirstAndLateDeactivationIsHarmless)
{
    page();
    ShowHelpBox(QStringLiteral("first"));
    // A QPointer turns null when its box is deleted, so the check below holds whether the old box
    // is already gone or still waiting to be deleted.
    QPointer<frmYellowHelp> first = HelpBox();
    ShowHelpBox(QStringLiteral("second"));
    frmYellowHelp* second = HelpBox();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.data());
    EXPECT_EQ(second->printedLines.first(), QStringLiteral("second"));
    if (first)
        first->deactivate(); // an old box going away never closes the new one
    EXPECT_EQ(HelpBox(), second);
    CloseHelpBox();
    CloseHelpBox(); // harmless when none stands
    EXPECT_EQ(HelpBox(), nullptr);
    settle();
}

TEST_F(QuestionWidgets, ChemistryBoxRaisesChargesAndLowersSubscripts)
{
    page();
    // The sulfate ion: the 4 is lowered, the 2 raised, the minus raised.
    ShowHelpBoxChem(QStringLiteral("SO42-"), QStringLiteral("2H2O"), QStringLiteral("has 3 atoms"));
    frmYellowHelp* box = HelpBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->printedLines.mid(0, 3),
              (QStringList{QStringLiteral("SO42-"), QStringLiteral("2H2O"), QStringLiteral("has 3 atoms")}));
    // After the last character of each line the point starts the next row.
    EXPECT_DOUBLE_EQ(box->CurrentX, 0);
    // All eight rows move the point down, the five empty ones too, and the raised and lowered
    // characters must leave no offset behind.
    EXPECT_NEAR(box->CurrentY, 8 * box->TextHeight(QStringLiteral("X")), 1e-6);
    // A line ending in a digit, and an empty first line, are fine.
    ShowHelpBoxChem(QString(), QStringLiteral("H2"));
    EXPECT_NE(HelpBox(), nullptr);
}

TEST_F(QuestionWidgets, HelpBoxOverLiesOnTheShapeWithOkNearItsFoot)
{
    auto& p = page();
    // The seven {} are the other lines of the box. The size of 24 is given by the caller and wins
    // over the 30 that a single line would get by itself.
    ShowHelpBoxOver(QStringLiteral("a"), {}, {}, {}, {}, {}, {}, {}, p.clue, 24);
    frmYellowHelp* box = HelpBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->geometry(), p.clue.pixelRect());
    // The button stands one button height above the foot of the box. The next check gives the same
    // distance in twips: 990 is two heights of 495.
    EXPECT_DOUBLE_EQ(box->Command1.Top() + 2 * box->Command1.Height(), box->Height());
    EXPECT_DOUBLE_EQ(box->Command1.Top(), box->Height() - 990);
    EXPECT_NEAR(box->Command1.Left() + box->Command1.Width() / 2, box->Width() / 2, 1e-6);
    EXPECT_EQ(box->FontSize(), 24);
}

TEST_F(QuestionWidgets, SlideMovesInEqualPartsAndStopsItsTimer)
{
    auto& p = page();
    p.picture.Move(100, 1000);
    // Only the target is passed; the start is the picture's present place, so the Move above must
    // come first. From 100 to 400 in three steps each move is 100.
    StartSlide(p, p.picture, 400, 1000, p.slideTimer, 3);
    EXPECT_TRUE(p.slideTimer.isRunning());
    double seen[3];
    for (double& s : seen) {
        p.slideTimer.fireTimer();
        s = p.picture.Left();
    }
    EXPECT_EQ(seen[0], 200);
    EXPECT_EQ(seen[1], 300);
    EXPECT_EQ(seen[2], 400);
    EXPECT_EQ(SlideTick(), 3);
    // The fourth tick moves nothing and only stops the timer, which is why the counter stands at 3
    // before it.
    p.slideTimer.fireTimer();
    EXPECT_FALSE(p.slideTimer.isRunning());
    EXPECT_EQ(p.picture.Left(), 400);

    CommandButton& target = p.CmdAnswer[0];
    // The look goes from the second button to the first, with caption and place. The target was
    // hidden by the constructor and takes over the visible state as well.
    CopyButtonLook(target, p.cmdQuit);
    EXPECT_EQ(target.Caption(), QStringLiteral("Quit"));
    EXPECT_EQ(target.Left(), p.cmdQuit.Left());
    EXPECT_TRUE(target.Visible());
}
