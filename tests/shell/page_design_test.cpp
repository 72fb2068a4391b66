// Design rows, tutorial chains and the template's care of a standing help
// box: the defaults a row leaves out, twips on pixel pages, lines that stay
// grouped when joined, and the links a chain gives each page.
#include <gtest/gtest.h>

#include "forms/pages.h"
#include "shell/chain.h"
#include "shell/help_box.h"
#include "shell/page_design.h"
#include "shell/stepped_page.h"
#include "support/page_test.h"

using namespace forms;

namespace {

// A bare form for the design functions to fill. The two control arrays start empty and get their
// elements from the rows.
class DesignPage : public Form {
public:
    DesignPage() : Form(QStringLiteral("DesignPage")) {}
    Label Single{this, "Single"};
    ControlArray<Label> Words{this, "Words"};
    ControlArray<forms::Line> Arrow1{this, "Arrow1"};
};

} // namespace

TEST(PageDesign, TextTakesTheTutorialDefaultsAndKeepsWhatItIsGiven)
{
    DesignPage page;
    // Only the text and the top are given. The label stays hidden, because a tutorial page shows
    // its texts step by step.
    design::text(page.Single, {"Hello", 360});
    EXPECT_EQ(page.Single.Caption(), QStringLiteral("Hello"));
    EXPECT_DOUBLE_EQ(page.Single.Left(), 600);
    EXPECT_DOUBLE_EQ(page.Single.Top(), 360);
    EXPECT_DOUBLE_EQ(page.Single.Width(), 14070);
    EXPECT_DOUBLE_EQ(page.Single.Height(), 735);
    EXPECT_EQ(page.Single.ForeColor(), palette::Cyan);
    EXPECT_EQ(page.Single.FontName(), palette::Times);
    EXPECT_DOUBLE_EQ(page.Single.FontSize(), 30);
    EXPECT_TRUE(page.Single.transparent());
    EXPECT_FALSE(page.Single.Visible());

    // The {} stands for the height and leaves it at the default of 735, while every other value is
    // replaced. The last value, true, makes the label visible at once.
    design::text(page.Single, {"Right", 100, 1200, 6000, {}, Alignment::Right, palette::Yellow, 20.25, true});
    EXPECT_DOUBLE_EQ(page.Single.Left(), 1200);
    EXPECT_DOUBLE_EQ(page.Single.Width(), 6000);
    EXPECT_DOUBLE_EQ(page.Single.Height(), 735);
    EXPECT_EQ(page.Single.alignment(), Alignment::Right);
    EXPECT_EQ(page.Single.ForeColor(), palette::Yellow);
    EXPECT_DOUBLE_EQ(page.Single.FontSize(), 20.25);
    EXPECT_TRUE(page.Single.Visible());
}

TEST(PageDesign, DefaultsAreConvertedOnPagesLaidOutInPixels)
{
    DesignPage page;
    page.setScaleMode(ScaleMode::Pixels);
    design::text(page.Single, {"Pixels", 24});
    // At 15 twips to the pixel the defaults become 600 / 15 = 40, 14070 / 15 = 938 and 735 / 15 =
    // 49. The top of 24 was given by the row, so it is taken as pixels already and stays as it is.
    EXPECT_DOUBLE_EQ(page.Single.Left(), 40);
    EXPECT_DOUBLE_EQ(page.Single.Top(), 24);
    EXPECT_DOUBLE_EQ(page.Single.Width(), 938);
    EXPECT_DOUBLE_EQ(page.Single.Height(), 49);
}

TEST(PageDesign, LinesSpreadOverTheirSpanAndJoinAsTheyWereGrouped)
{
    DesignPage page;
    design::Lines lines;
    // Three pieces share the default span of 14070, so each starts 4690 after the one before. Only
    // two colours are given, and the third piece comes out cyan.
    lines.add(page.Words, {1320, {"Often the ", "first", " letter"}, {palette::Cyan, palette::Yellow}});
    // The second line carries on in the same array: its pieces get indexes 3 and 4, and as there
    // are two of them they lie 7035 apart.
    lines.add(page.Words, {2055, {"of the ", "element."}});
    ASSERT_EQ(page.Words.Count(), 5);
    EXPECT_EQ(page.Words.indexes(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_DOUBLE_EQ(page.Words[1].Left(), 600 + 14070.0 / 3);
    EXPECT_DOUBLE_EQ(page.Words[4].Left(), 600 + 14070.0 / 2);
    EXPECT_EQ(page.Words[1].ForeColor(), palette::Yellow);
    EXPECT_EQ(page.Words[2].ForeColor(), palette::Cyan);
    EXPECT_EQ(page.Words[3].alignment(), Alignment::Left);

    // Until now the pieces stand at even distances. Joining closes the gaps so that each line
    // reads as one sentence, and it must use the grouping from add, since the array alone does not
    // tell where a line ends.
    lines.joinAndShow(page);
    for (const design::LabelRow& row : lines.rows()) {
        // Each piece must begin exactly where the one before it ends; the loop starts at 1 because
        // the first has no neighbour on its left.
        for (std::size_t k = 1; k < row.size(); ++k)
            EXPECT_NEAR(row[k]->Left(), row[k - 1]->Left() + row[k - 1]->Width(), 1e-6);
        // Centred on the span the line had.
        const double middle = (row.front()->Left() + row.back()->Left() + row.back()->Width()) / 2;
        // The middle of the span is 600 + 7035 = 7635. The tolerance of 15 twips is one pixel.
        EXPECT_NEAR(middle, 600 + 14070 / 2.0, 15);
        for (Label* l : row)
            EXPECT_TRUE(l->Visible());
    }
    lines.setVisible(false);
    for (Label& l : page.Words)
        EXPECT_FALSE(l.Visible());
}

TEST(PageDesign, ArrowIsAShaftAndTwoStrokesBackFromTheTip)
{
    DesignPage page;
    // The shaft runs from (1000, 500) to (4000, 500). The last two numbers are the length of the
    // head strokes, 300, and their angle from the shaft in radians, 0.5.
    design::arrow(page.Arrow1, 1, {1000, 500, 4000, 500, palette::Green, 4, 300, 0.5});
    ASSERT_EQ(page.Arrow1.indexes(), (std::vector<int>{1, 2, 3}));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(page.Arrow1[k].BorderColor(), palette::Green);
        EXPECT_FALSE(page.Arrow1[k].Visible());
    }
    // Both strokes start at the tip and run back: 300 * cos(0.5) is about 263, so they end near x
    // = 3737. They lie about 144 above and below the shaft, near y = 356 and y = 644.
    for (int k = 2; k <= 3; ++k) {
        EXPECT_DOUBLE_EQ(page.Arrow1[k].X1(), 4000);
        EXPECT_NEAR(page.Arrow1[k].X2(), 4000 - 300 * std::cos(0.5), 1e-6);
    }
    EXPECT_NEAR(page.Arrow1[2].Y2(), 500 - 300 * std::sin(0.5), 1e-6);
    EXPECT_NEAR(page.Arrow1[3].Y2(), 500 + 300 * std::sin(0.5), 1e-6);
    // The number is the index of the shaft; the strokes that follow it are switched along with it.
    design::showArrow(page.Arrow1, 1, true);
    EXPECT_TRUE(page.Arrow1[2].Visible());
}

TEST(Chain, LinksEachPageToItsNeighboursAndTheMenuAtBothEnds)
{
    // An entry is a page name and a caption, with an optional previous and next page of its own.
    // Without these the neighbours in the list are used.
    const Chain chain{{"frmA1", "A 1"}, {"frmA2", "A 2"}, {"frmA3", "A 3 - Summary"}, {"frmA4", "A 4", "frmA1", "frmA1"}};
    struct Case { const char* name; const char* caption; const char* previous; const char* next; };
    // The links that frmA4 sets for itself change only that page: frmA3 still leads on to frmA4,
    // although frmA4 goes back to frmA1.
    const Case cases[] = {
        {"frmA1", "A 1", "MainMenu", "frmA2"},
        {"frmA2", "A 2", "frmA1", "frmA3"},
        {"frmA3", "A 3 - Summary", "frmA2", "frmA4"},
        {"frmA4", "A 4", "frmA1", "frmA1"},
    };
    for (const Case& c : cases) {
        const ChainLink l = chain.link(QString::fromUtf8(c.name));
        EXPECT_EQ(l.caption, QString::fromUtf8(c.caption)) << c.name;
        EXPECT_EQ(l.previous, QString::fromUtf8(c.previous)) << c.name;
        EXPECT_EQ(l.next, QString::fromUtf8(c.next)) << c.name;
    }
    EXPECT_EQ(chain.names(), (QStringList{"frmA1", "frmA2", "frmA3", "frmA4"}));
    // An unknown name throws instead of giving an empty link, so a misspelt page name shows up at
    // once.
    EXPECT_THROW(chain.link(QStringLiteral("frmA9")), std::logic_error);
}

namespace {

// The chain is built on the first call, so it is ready whenever a page asks for it, whatever the
// order in which static objects are set up. The third entry gets no registrar below, which gives
// page 2 a next page that cannot be opened.
const Chain& testChain()
{
    static const Chain chain{{"frmChainTest1", "Chain Test 1"}, {"frmChainTest2", "Chain Test 2"},
                             {"frmChainTestMissing", "Not built"}};
    return chain;
}

// A page that opens a help box as its first step, while it loads.
class ChainTestPage : public SteppedPage {
public:
    explicit ChainTestPage(const char* name) : SteppedPage(testChain(), name) {}
    void ShowStep() override
    {
        // ShowStep runs for both test pages, so the name is checked to keep page 1 from opening a
        // box.
        if (StepCount == 0 && Name() == QStringLiteral("frmChainTest2"))
            ShowHelpBox(QStringLiteral("Opened while loading"));
    }
};

// Objects at namespace scope, so both pages are registered before the first test opens one by
// name.
const Pages::Registrar reg1("frmChainTest1", [] { return new ChainTestPage("frmChainTest1"); });
const Pages::Registrar reg2("frmChainTest2", [] { return new ChainTestPage("frmChainTest2"); });

} // namespace

class ChainPageTest : public PageTest {};

TEST_F(ChainPageTest, PageTakesCaptionAndLinksFromItsChain)
{
    auto& page = open<SteppedPage>(QStringLiteral("frmChainTest2"));
    EXPECT_EQ(page.Caption(), QStringLiteral("Chain Test 2"));
    EXPECT_EQ(page.previousPage(), QStringLiteral("frmChainTest1"));
    EXPECT_EQ(page.nextPage(), QStringLiteral("frmChainTestMissing"));
    // A next page the program does not have leads to the main menu.
    click(page.cmdGoFast);
    settle();
    EXPECT_NE(Pages::find(QStringLiteral("MainMenu")), nullptr);
}

TEST_F(ChainPageTest, LeavingAPageTakesItsHelpBoxButNotTheOneTheNextPageOpens)
{
    auto& first = open<SteppedPage>(QStringLiteral("frmChainTest1"));
    ShowHelpBox(QStringLiteral("A hint"));
    ASSERT_NE(HelpBox(), nullptr);
    click(first.cmdGoBack); // to the main menu
    settle();
    EXPECT_EQ(HelpBox(), nullptr);

    auto& again = open<SteppedPage>(QStringLiteral("frmChainTest1"));
    click(again.cmdGoFast); // page 2 opens a box of its own while it loads
    settle();
    // A box standing is not enough: the text below proves that it is page 2's own box and not one
    // left from page 1.
    ASSERT_NE(HelpBox(), nullptr);
    EXPECT_EQ(HelpBox()->printedLines.value(0), QStringLiteral("Opened while loading"));
}

TEST(PageDesign, QuestionRowsGiveTheAnswerWidgetsTheirLook)
{
    class QuestionPage : public Form {
    public:
        QuestionPage() : Form(QStringLiteral("QuestionPage")) {}
        ControlArray<CommandButton> CmdAnswer{this, "CmdAnswer"};
        TextBox txtNumberGuess{this, "txtNumberGuess"};
        CommandButton cmdSubmit{this, "cmdSubmit"};
        Label lblPraise{this, "lblPraise"};
    } page;
    // A row gives the caption, left, top and width; the height of 855, the yellow and the hidden
    // state come from the design. The indexes follow the order of the rows, from 0.
    design::buttons(page.CmdAnswer, {{"the same", 1000, 5000, 4000}, {"different", 6000, 5000, 4000}});
    EXPECT_EQ(page.CmdAnswer.Count(), 2);
    EXPECT_EQ(page.CmdAnswer[1].Caption(), QStringLiteral("different"));
    EXPECT_EQ(page.CmdAnswer[1].BackColor(), palette::Yellow);
    EXPECT_DOUBLE_EQ(page.CmdAnswer[1].Height(), 855);
    EXPECT_FALSE(page.CmdAnswer[0].Visible());

    // These rows give only a position. Caption, colours and the digit filter tested below come
    // with the design call.
    design::numberBox(page.txtNumberGuess, {6000, 5000});
    design::submitButton(page.cmdSubmit, {8400, 5000});
    design::praise(page.lblPraise, {600, 8000});
    EXPECT_EQ(page.txtNumberGuess.BackColor(), 0x80C0FF);
    EXPECT_FALSE(page.txtNumberGuess.Visible());
    EXPECT_EQ(page.cmdSubmit.Caption(), QStringLiteral("Submit answer"));
    EXPECT_EQ(page.lblPraise.ForeColor(), palette::Orange);

    // The box keeps at most two digits and refuses letters.
    page.txtNumberGuess.setText(QStringLiteral("12"));
    struct Key { int key; int kept; };
    for (const Key k : {Key{'3', 0}, Key{8, 8}, Key{13, 13}, Key{'.', '.'}, Key{'a', 0}}) {
        // KeyPress takes the key by reference and sets it to 0 to drop it, so it needs a copy that
        // it can change. Backspace (8), Enter (13) and the full stop pass although the box already
        // holds two digits.
        int key = k.key;
        page.txtNumberGuess.KeyPress(key);
        EXPECT_EQ(key, k.kept) << k.key;
    }
}
