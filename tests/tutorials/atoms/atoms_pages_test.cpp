// Drive tests of the atoms tutorial, pages 1 to 8: every step, the painted
// words as the student sees them, the hint boxes and where every button goes.
#include "tutorials/atoms/atoms_page_test.h"

#include <QPointer>

#include "forms/pages.h"
#include "shell/help_box.h"
#include "shell/main_menu.h"
#include "tutorials/atoms/atoms1.h"
#include "tutorials/atoms/atoms2.h"
#include "tutorials/atoms/atoms3.h"
#include "tutorials/atoms/atoms4.h"
#include "tutorials/atoms/atoms5.h"
#include "tutorials/atoms/atoms6.h"
#include "tutorials/atoms/atoms7.h"
#include "tutorials/atoms/atoms8.h"
#include "shell/palette.h"

using namespace forms;
using namespace palette;

namespace {

// Opens each page by name through the shared fixture, advances it with next or steps, and reads
// the page's public controls after every move. Words that a page paints on itself are looked for
// with shows(), because the labels that give their place stay hidden and Visible() says nothing
// about them. Loaded pages and the hint box outlive a single check, so loops that open pages here
// end each round with Pages::unloadAll() and settle(). Once the last step has left a page, only
// currentName() is asked, not the old page reference.
class AtomsPages : public AtomsPageTest {};

// Asks the page registry at run time, so the expected road out of page 9 is right whether or not
// frmAtoms10 is registered; without it the move ends at the menu.
QString afterPage9()
{
    return Pages::isRegistered(QStringLiteral("frmAtoms10")) ? QStringLiteral("frmAtoms10")
                                                             : QStringLiteral("MainMenu");
}

} // namespace

TEST_F(AtomsPages, TheFirstMenuEntryOpensTheTitlePage)
{
    MainMenu& menu = open<MainMenu>(QStringLiteral("MainMenu"));
    // An assertion, because the click and all that follows mean nothing if the entry is disabled.
    ASSERT_TRUE(menu.Command1[0].Enabled());
    click(menu.Command1[0]);
    settle();
    ASSERT_EQ(currentName(), QStringLiteral("frmAtoms1"));
    // The cast proves that the page is of the expected class and not merely registered under that
    // name. A null result must end the test here, before title is dereferenced.
    auto* title = dynamic_cast<frmAtoms1*>(current());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Label1[0].Caption(), QStringLiteral("Atoms, Elements and Compounds"));
    // Compared with the first label and not with the text again, so the two titles cannot drift
    // apart unnoticed.
    EXPECT_EQ(title->Label1[1].Caption(), title->Label1[0].Caption());
    EXPECT_EQ(title->Label2.Caption(), QStringLiteral("(an introduction to particles)"));
    EXPECT_DOUBLE_EQ(title->designHeight(), 10665);
    next(*title);
    EXPECT_EQ(currentName(), QStringLiteral("frmAtoms2"));
}

TEST_F(AtomsPages, EveryPageHasItsCaptionAndItsButtonsLeadOnBackAndHome)
{
    // The way back is a fixed name, while skip is a QString because the value for page 9 is worked
    // out at run time.
    struct Road { int page; const char* back; QString skip; };
    // The rows form a chain: the skip target of one row is the page of the next, and its back
    // target is the page before. Page 4, for example, goes back to frmAtoms3 and on to frmAtoms5.
    // Page 9 is included for its buttons only.
    const Road roads[] = {
        {1, "MainMenu", "frmAtoms2"}, {2, "frmAtoms1", "frmAtoms3"}, {3, "frmAtoms2", "frmAtoms4"},
        {4, "frmAtoms3", "frmAtoms5"}, {5, "frmAtoms4", "frmAtoms6"}, {6, "frmAtoms5", "frmAtoms7"},
        {7, "frmAtoms6", "frmAtoms8"}, {8, "frmAtoms7", "frmAtoms9"}, {9, "frmAtoms8", afterPage9()},
    };
    for (const Road& r : roads) {
        const QString name = QStringLiteral("frmAtoms%1").arg(r.page);
        // The page number goes into both the form name and the caption, so row 4 expects frmAtoms4
        // to be headed "Atoms, Elements and Compounds 4".
        expectRoads(name, QStringLiteral("Atoms, Elements and Compounds %1").arg(r.page), QString::fromUtf8(r.back),
                    r.skip);
    }
}

TEST_F(AtomsPages, Page2PaintsParticlesAndAtomsInYellow)
{
    auto& p = open<frmAtoms2>(QStringLiteral("frmAtoms2"));
    EXPECT_TRUE(p.AutoRedraw());
    EXPECT_TRUE(p.Label1[0].Visible());
    // The control is hidden, yet yellow and cyan are both found in its place below. That can only
    // hold if the page itself paints the sentence, with one word picked out.
    EXPECT_FALSE(p.Label1[1].Visible());
    EXPECT_TRUE(shows(p, p.Label1[1], Yellow));
    EXPECT_TRUE(shows(p, p.Label1[1], Cyan));
    // Checked before the step as well as after it, so the yellow found later is known to come from
    // that step.
    EXPECT_FALSE(shows(p, p.Label2, Yellow));
    next(p);
    EXPECT_TRUE(shows(p, p.Label2, Yellow));
    EXPECT_FALSE(p.Label2.Visible());
    EXPECT_FALSE(p.Label3.Visible());
    next(p);
    EXPECT_TRUE(p.Label3.Visible());
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmAtoms3"));
}

TEST_F(AtomsPages, Page3JoinsEachExampleWithItsPictureAndNamesElements)
{
    auto& p = open<frmAtoms3>(QStringLiteral("frmAtoms3"));
    EXPECT_TRUE(p.isShown());
    EXPECT_TRUE(shows(p, p.Label1[1], Yellow));
    EXPECT_FALSE(p.Label2.Visible());
    next(p);
    EXPECT_TRUE(p.Label2.Visible());

    // One example sentence in six pieces, the colour of its two element words, and the one picture
    // that belongs to it.
    struct Example { QStringList captions; Colour word; Image* picture; };
    // The rows stand in the order the steps show them, which is not the order of the picture
    // numbers: Image4 comes before Image3. The lead sentence has an empty first piece, which tests
    // that joining copes with a label without text.
    const Example examples[] = {
        {{"A pure ", "diamond ", "contains", "only ", "carbon ", "atoms."}, White, &p.Image2},
        {{"", "Lead ", "sinkers", "contain only ", "lead ", "atoms."}, Green, &p.Image4},
        {{"A pure ", "silver ", "ring", "contains only ", "silver ", "atoms."}, Yellow, &p.Image3},
    };
    // Filled by the first example and then the measure for the other two.
    double middles[2] = {0, 0};
    for (int e = 0; e < 3; ++e) {
        next(p);
        std::vector<Label*> rows[2];
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(p.Label3[i].Caption(), examples[e].captions[i]);
            // Pieces 1 and 4 carry the element words, such as "diamond " and "carbon " in the
            // first example; the other pieces stay cyan.
            EXPECT_EQ(p.Label3[i].ForeColor(), i == 1 || i == 4 ? examples[e].word : Cyan);
            EXPECT_TRUE(p.Label3[i].Visible());
            // Integer division splits the six labels into two lines: 0 to 2 go to the first row, 3
            // to 5 to the second.
            rows[i / 3].push_back(&p.Label3[i]);
        }
        for (int r = 0; r < 2; ++r) {
            expectJoined(rows[r]);
            // New captions change the width of a row, so its labels must be moved to keep it
            // centred. The first example sets the middle, and the later ones may differ from it by
            // no more than 1.
            if (e == 0)
                middles[r] = middle(rows[r]);
            EXPECT_NEAR(middle(rows[r]), middles[r], 1) << "example " << e;
        }
        // Comparing pointers checks both sides at once: the right picture is up and the other two
        // are down.
        for (Image* img : {&p.Image2, &p.Image3, &p.Image4})
            EXPECT_EQ(img->Visible(), img == examples[e].picture) << "example " << e;
    }
    next(p);
    EXPECT_TRUE(shows(p, p.Label4[0], Yellow));
    EXPECT_TRUE(shows(p, p.Label4[1], Yellow));
    EXPECT_TRUE(shows(p, p.Label1[1], Yellow)) << "the painted word of the first step is gone";
    // The ring of the last example stays on the page beside the newly painted words.
    EXPECT_TRUE(p.Image3.Visible());
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmAtoms4"));
}

// Pages 2, 3, 5 and 7 paint words on the page: they must still be seen
// after something has covered the page and it has been repainted.
TEST_F(AtomsPages, PaintedWordsStayAfterTheirPageIsCoveredAndRepainted)
{
    // An index of -1 means a single label; any other value picks one from a label array. The steps
    // are counted from a freshly opened page.
    struct Painted { const char* page; int steps; const char* label; int index; Colour colour; };
    const Painted cases[] = {
        {"frmAtoms2", 1, "Label2", -1, Yellow},     {"frmAtoms3", 5, "Label1", 1, Yellow},
        {"frmAtoms3", 5, "Label4", 1, Yellow},      {"frmAtoms5", 3, "Label2", -1, Yellow},
        {"frmAtoms5", 3, "Label4", 0, Pink},        {"frmAtoms7", 1, "Label1", 0, Yellow},
        {"frmAtoms7", 1, "Label2", 1, Grey},
    };
    for (const Painted& c : cases) {
        // Opened as the common base class, so one loop can serve different pages; the labels are
        // then looked up by name and not through members.
        auto& page = open<SteppedPage>(QString::fromUtf8(c.page));
        steps(page, c.steps);
        const Label& l = c.index < 0 ? page.label(QString::fromUtf8(c.label))
                                     : page.labels(QString::fromUtf8(c.label))[c.index];
        // The hint box serves as the cover. Events are settled after opening and after closing it,
        // so that the page has really been covered and uncovered before it is repainted.
        ShowHelpBox(QStringLiteral("covering"), QStringLiteral("the page"));
        settle();
        CloseHelpBox();
        settle();
        page.repaint();
        EXPECT_TRUE(page.AutoRedraw()) << c.page;
        EXPECT_TRUE(shows(page, l, c.colour)) << c.page << " " << c.label;
        // Some pages occur in more than one row, so each must be unloaded or the next round would
        // not start from step 0.
        Pages::unloadAll();
        settle();
    }
}

TEST_F(AtomsPages, Page4WalksThroughSymbolsHintsAndLatinNames)
{
    auto& p = open<frmAtoms4>(QStringLiteral("frmAtoms4"));
    EXPECT_TRUE(p.AutoRedraw());
    EXPECT_TRUE(p.Label1.Visible());
    // Collects a run of neighbouring labels that make up one line of text, in the form
    // expectJoined and middle take.
    auto line = [&](int first, int count) {
        std::vector<Label*> row;
        for (int i = first; i < first + count; ++i)
            row.push_back(&p.Label2[i]);
        return row;
    };
    // The eleven labels make three lines of 3, 3 and 5 pieces. Pieces 1, 4, 7 and 9 are yellow in
    // every wording, even where their caption is empty, so a step changes only the texts.
    auto expectLines = [&](const QStringList& captions) {
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ(p.Label2[i].Caption(), captions[i]) << i;
            EXPECT_TRUE(p.Label2[i].Visible()) << i;
            EXPECT_EQ(p.Label2[i].ForeColor(), i == 1 || i == 4 || i == 7 || i == 9 ? Yellow : Cyan) << i;
        }
        expectJoined(line(0, 3));
        expectJoined(line(3, 3));
        expectJoined(line(6, 5));
    };
    // The pieces read as one sentence, such as "The symbol for oxygen is O", with the name and the
    // symbol sharing the element's colour.
    auto expectElement = [&](const char* name, const char* symbol, Colour colour) {
        for (Label& l : p.Label4)
            EXPECT_TRUE(l.Visible());
        EXPECT_EQ(p.Label4[0].Caption(), QStringLiteral("The symbol for"));
        EXPECT_EQ(p.Label4[1].Caption(), QString::fromUtf8(name));
        EXPECT_EQ(p.Label4[2].Caption(), QStringLiteral("is"));
        EXPECT_EQ(p.Label4[1].ForeColor(), colour);
        EXPECT_TRUE(p.Label5.Visible());
        EXPECT_EQ(p.Label5.Caption(), QString::fromUtf8(symbol));
        EXPECT_EQ(p.Label5.ForeColor(), colour);
    };
    // Used where a step must clear the last example along with changing the main text.
    auto expectExampleHidden = [&] {
        EXPECT_FALSE(p.Label3.Visible());
        for (Label& l : p.Label4)
            EXPECT_FALSE(l.Visible());
        EXPECT_FALSE(p.Label5.Visible());
    };

    next(p);
    expectLines({"Often the symbol is the ", "first letter", "", "of the element.", "", "", "", "", "", "", ""});
    // Where each line stands; every later join keeps it there, empty or not.
    const double middles[3] = {middle(line(0, 3)), middle(line(3, 3)), middle(line(6, 5))};
    auto expectCentred = [&] {
        EXPECT_NEAR(middle(line(0, 3)), middles[0], 1);
        EXPECT_NEAR(middle(line(3, 3)), middles[1], 1);
        EXPECT_NEAR(middle(line(6, 5)), middles[2], 1);
    };
    next(p);
    EXPECT_TRUE(p.Label3.Visible());
    next(p);
    expectElement("oxygen", "O", Red);
    next(p);
    expectElement("carbon", "C", White);
    next(p);
    // A single step does two things here: it takes the carbon example away and puts new words into
    // the same eleven labels.
    expectExampleHidden();
    expectLines({"If 2 or more elements ", "start ", "with ", "the ", "same ", "letter, the symbol is often", "the ",
                 "first letter ", "of the element ", "and another ", "letter."});
    expectCentred();
    next(p);
    // In this round the heading and the first example come up in the same step; in the first round
    // they took two.
    EXPECT_TRUE(p.Label3.Visible());
    expectElement("chlorine", "Cl", Green);
    next(p);
    expectElement("calcium", "Ca", BrightBlue);
    next(p);
    ASSERT_NE(HelpBox(), nullptr);
    // Only the first four lines are compared, so the test makes no claim about what the box prints
    // after them.
    EXPECT_EQ(HelpBox()->printedLines.mid(0, 4),
              (QStringList{"The FIRST letter", "of the symbol", "is always a", "CAPITAL letter."}));
    // The click on Continue closes the first box before the step opens the
    // second.
    next(p);
    ASSERT_NE(HelpBox(), nullptr);
    EXPECT_EQ(HelpBox()->printedLines.mid(0, 4),
              (QStringList{"The SECOND letter", "of the symbol", "is always a", "Lower Case letter."}));
    next(p);
    EXPECT_EQ(HelpBox(), nullptr);
    expectExampleHidden();
    // The third line is now wholly empty and the second uses all three pieces, the reverse of the
    // load on the lines in the wording before it.
    expectLines({"Sometimes the symbol of the element is taken", "", "", "from the ", "Latin or Greek ", "name.", "", "",
                 "", "", ""});
    expectCentred();
    EXPECT_FALSE(p.Label6.Visible());
    next(p);
    EXPECT_TRUE(p.Label6.Visible());
    EXPECT_EQ(p.Label6.Caption(), QStringLiteral("The Latin name for sodium is natrium, so the symbol for sodium is"));
    EXPECT_TRUE(p.Label3.Visible());
    EXPECT_TRUE(p.Label5.Visible());
    EXPECT_EQ(p.Label5.Caption(), QStringLiteral("Na"));
    EXPECT_EQ(p.Label5.ForeColor(), Yellow);
    // Label6 holds the whole sentence this time, so the pieces used for the other elements must
    // stay away while Label3 and Label5 are used again.
    for (Label& l : p.Label4)
        EXPECT_FALSE(l.Visible());
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmAtoms5"));
}

TEST_F(AtomsPages, Page4HintBoxesReplaceEachOtherAndGoWithThePage)
{
    // Continue pressed from the keyboard leaves the first box standing until
    // the step closes it; only one box ever stands.
    {
        auto& p = open<frmAtoms4>(QStringLiteral("frmAtoms4"));
        // The eighth step is the one that opens the first hint box.
        steps(p, 8);
        // A QPointer turns null when its object is destroyed, so the check below tells a new box
        // from an old one that was merely given new text.
        QPointer<frmYellowHelp> first = HelpBox();
        ASSERT_FALSE(first.isNull());
        // The button is pressed directly, without the mouse click that next(p) makes and that
        // would close the box beforehand.
        p.cmdContinue.press();
        settle();
        EXPECT_TRUE(first.isNull());
        ASSERT_NE(HelpBox(), nullptr);
        EXPECT_EQ(HelpBox()->printedLines.value(0), QStringLiteral("The SECOND letter"));
        p.cmdContinue.press();
        settle();
        EXPECT_EQ(HelpBox(), nullptr);
        Pages::unloadAll();
        settle();
    }
    // A box the student has closed already is no hindrance.
    {
        auto& p = open<frmAtoms4>(QStringLiteral("frmAtoms4"));
        steps(p, 8);
        ASSERT_NE(HelpBox(), nullptr);
        click(HelpBox()->Command1);
        settle();
        EXPECT_EQ(HelpBox(), nullptr);
        next(p);
        ASSERT_NE(HelpBox(), nullptr);
        EXPECT_EQ(HelpBox()->printedLines.value(0), QStringLiteral("The SECOND letter"));
        click(HelpBox()->Command1);
        settle();
        next(p);
        EXPECT_EQ(HelpBox(), nullptr);
        // Closing a box by its own button does not count as a step: eight steps and two more make
        // ten.
        EXPECT_EQ(p.StepCount, 10);
        Pages::unloadAll();
        settle();
    }
    // Leaving by any button while a box stands takes the box away too.
    const char* targets[3] = {"frmAtoms5", "frmAtoms3", "MainMenu"};
    for (int button = 0; button < 3; ++button) {
        auto& p = open<frmAtoms4>(QStringLiteral("frmAtoms4"));
        // Nine steps leave the second hint box standing; the test above this part covers the
        // first.
        steps(p, 9);
        ASSERT_NE(HelpBox(), nullptr);
        (button == 0 ? p.cmdGoFast : button == 1 ? p.cmdGoBack : p.cmdQuit).press();
        settle();
        EXPECT_EQ(HelpBox(), nullptr) << targets[button];
        EXPECT_EQ(currentName(), QString::fromUtf8(targets[button]));
        Pages::unloadAll();
        settle();
    }
}

TEST_F(AtomsPages, Page5PaintsCompoundsAndTheElementsOfWater)
{
    auto& p = open<frmAtoms5>(QStringLiteral("frmAtoms5"));
    EXPECT_TRUE(p.Label1.Visible());
    EXPECT_FALSE(shows(p, p.Label2, Yellow));
    next(p);
    EXPECT_TRUE(shows(p, p.Label2, Yellow));
    EXPECT_FALSE(p.Label3.Visible());
    next(p);
    EXPECT_TRUE(p.Label3.Visible());
    // Nothing of the third step may be painted yet, or the pink found after it would prove
    // nothing.
    EXPECT_FALSE(shows(p, p.Label4[0], Pink));
    next(p);
    // Each sentence must show more than one colour within its own area, so the element words are
    // coloured inside the line and not the line as a whole.
    EXPECT_TRUE(shows(p, p.Label4[0], Pink));
    EXPECT_TRUE(shows(p, p.Label4[0], Cyan));
    EXPECT_TRUE(shows(p, p.Label4[1], White));
    EXPECT_TRUE(shows(p, p.Label4[1], Red));
    for (const Label& l : p.Label4)
        EXPECT_FALSE(l.Visible());
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmAtoms6"));
}

TEST_F(AtomsPages, Page6BuildsTheFormulaOfWaterWithItsPointersAndModel)
{
    auto& p = open<frmAtoms6>(QStringLiteral("frmAtoms6"));
    auto visibleLines = [&] {
        QString v;
        for (const forms::Line& l : p.Line1)
            v += l.Visible() ? '1' : '0';
        return v;
    };
    EXPECT_TRUE(p.Label1.Visible());
    EXPECT_EQ(p.Label1.Caption(), QStringLiteral("The formula for water is "));
    // The letters of the model are there from the start, black on black.
    for (const Label& l : p.Label5) {
        EXPECT_TRUE(l.Visible());
        EXPECT_EQ(l.ForeColor(), 0x000000u);
    }
    EXPECT_EQ(visibleLines(), QStringLiteral("000000000"));
    next(p);
    const char* formula[3] = {"H", "2", "O"};
    const Colour colours[3] = {White, White, Red};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(p.Label2[i].Visible());
        EXPECT_EQ(p.Label2[i].Caption(), QString::fromUtf8(formula[i]));
        EXPECT_EQ(p.Label2[i].ForeColor(), colours[i]);
    }
    EXPECT_DOUBLE_EQ(p.Label2[0].FontSize(), 99.75);
    EXPECT_DOUBLE_EQ(p.Label2[1].FontSize(), 48);
    // The 2 is smaller than the H and starts lower, which makes it a subscript.
    EXPECT_GT(p.Label2[1].Top(), p.Label2[0].Top());
    next(p);
    EXPECT_TRUE(p.Label3[0].Visible());
    EXPECT_EQ(p.Label3[0].ForeColor(), White);
    // Each pointer is made of three lines, so every one of these three steps turns the next group
    // of three on and leaves the earlier ones up.
    EXPECT_EQ(visibleLines(), QStringLiteral("111000000"));
    next(p);
    EXPECT_TRUE(p.Label3[1].Visible());
    EXPECT_EQ(p.Label3[1].ForeColor(), Red);
    EXPECT_EQ(visibleLines(), QStringLiteral("111111000"));
    next(p);
    EXPECT_TRUE(p.Label4[0].Visible());
    EXPECT_EQ(visibleLines(), QStringLiteral("111111111"));
    for (const Shape& s : p.Shape1)
        EXPECT_FALSE(s.Visible());
    next(p);
    // Index 0 is the oxygen circle, nearly twice as wide as the two hydrogen circles at 1 and 2.
    const double sizes[3] = {975, 495, 495};
    const char* letters[3] = {"O", "H", "H"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(p.Shape1[k].Visible());
        EXPECT_DOUBLE_EQ(p.Shape1[k].Width(), sizes[k]);
        EXPECT_EQ(p.Shape1[k].FillColor(), k == 0 ? Red : White);
        EXPECT_EQ(p.Label5[k].Caption(), QString::fromUtf8(letters[k]));
        // The letters are separate labels and do not belong to the circles, so their places are
        // compared in pixels, after layout. A letter whose centre lies outside its circle would
        // stay black on black and be unreadable.
        EXPECT_TRUE(p.Shape1[k].pixelRect().contains(p.Label5[k].pixelRect().center())) << letters[k];
    }
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmAtoms7"));
}

TEST_F(AtomsPages, Page7ColoursTheElementsOfSugarAndVinegar)
{
    auto& p = open<frmAtoms7>(QStringLiteral("frmAtoms7"));
    EXPECT_TRUE(p.Image3.Visible());
    EXPECT_TRUE(p.Image2.Visible());
    EXPECT_FALSE(p.Image4Vinegar.Visible());
    // Seen on the page as painted, not covered by the plain cyan sentence.
    EXPECT_TRUE(shows(p, p.Label1[0], Yellow));
    for (Colour c : {Grey, White, Red, Cyan})
        EXPECT_TRUE(shows(p, p.Label1[1], c)) << std::hex << c;
    // The vinegar words belong to the next step, and so does the picture checked above.
    EXPECT_FALSE(shows(p, p.Label2[0], Yellow));
    next(p);
    EXPECT_TRUE(shows(p, p.Label2[0], Yellow));
    for (Colour c : {Grey, White, Red})
        EXPECT_TRUE(shows(p, p.Label2[1], c)) << std::hex << c;
    EXPECT_TRUE(p.Image4Vinegar.Visible());
    EXPECT_FALSE(p.Label3.Visible());
    next(p);
    EXPECT_TRUE(p.Label3.Visible());
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmAtoms8"));
}

TEST_F(AtomsPages, Page8AsksTheQuestionWithBrightRedButtons)
{
    auto& p = open<frmAtoms8>(QStringLiteral("frmAtoms8"));
    // The colour value has red in its lowest byte, so 0x0000FF is full red and not blue. Continue
    // keeps its own green.
    for (CommandButton* b : {&p.cmdQuit, &p.cmdGoBack, &p.cmdGoFast})
        EXPECT_EQ(b->BackColor(), 0x0000FFu) << b->Caption().toStdString();
    EXPECT_EQ(p.cmdContinue.BackColor(), 0x00C000u);
    EXPECT_TRUE(p.Label1.Visible());
    EXPECT_FALSE(p.Label2.Visible());
    next(p);
    EXPECT_TRUE(p.Label2.Visible());
    EXPECT_EQ(p.Label2.ForeColor(), Yellow);
    next(p);
    EXPECT_TRUE(p.Label3.Visible());
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmAtoms9"));
}
