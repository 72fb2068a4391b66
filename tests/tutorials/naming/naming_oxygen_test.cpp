// Drive tests of pages 9 to 13: three elements, rule 3 on potassium sulfate,
// the copper carbonate question, the non-metals with oxygen and the -ATE
// drill with its typed words.
#include "tutorials/naming/naming_page_test.h"

#include "forms/pages.h"
#include "tutorials/naming/naming10.h"
#include "tutorials/naming/naming11.h"
#include "tutorials/naming/naming12.h"
#include "tutorials/naming/naming13.h"
#include "tutorials/naming/naming9.h"
#include "tutorials/naming/model/naming_drills.h"

using namespace forms;
using namespace palette;

namespace {

// Pages 9 to 12 are stepped through by clicks, while page 13 is driven by typed words sent with
// Return. On the question pages a wrong answer must bring up a clue and leave the question open,
// and only the right one enables Continue. Page 13 keeps one form for four elements, so its test
// repeats the same round and checks at the start of each that nothing of the last is left over.
class NamingOxygen : public NamingPageTest {
protected:
    // Empties the box before typing, because a refused word stays in it. Without that, "PHOSPHATE"
    // would be added to "PHOSPHIDE" and run into the length limit. Return sends the word, and
    // settle() lets the page react before the caller's checks.
    static void submit(frmNCTut13& p, const QString& word)
    {
        p.txtStringGuess.setText(QString());
        type(p.txtStringGuess, word);
        key(p.txtStringGuess, Qt::Key_Return);
        settle();
    }
};

// Lets a test name the next page in the chain whether or not it is registered yet; the main menu
// is expected until it is.
QString orMenu(const QString& page) { return Pages::isRegistered(page) ? page : QStringLiteral("MainMenu"); }

} // namespace

TEST_F(NamingOxygen, Page9AddsAMetalANonMetalAndOxygenOneLineAtATime)
{
    auto& p = open<frmNCTut9>(QStringLiteral("frmNCTut9"));
    EXPECT_TRUE(p.Label1.Visible());
    EXPECT_TRUE(p.Label2.Visible());
    EXPECT_EQ(captions(row(p.Label3, 0, 2)), (QStringList{"3 ", "elements,"}));
    expectJoined(row(p.Label3, 0, 2));
    // One entry stands for one click: the label row it reveals, that row's words, and the index
    // and colour of its highlighted word.
    struct Line { ControlArray<Label>* labels; QStringList captions; int coloured; Colour colour; };
    const Line lines[] = {
        {&p.Label5, {"a ", "metal", ","}, 1, Yellow},
        {&p.Label6, {"a ", "non-metal"}, 1, Orange},
        {&p.Label7, {"and ", "oxygen", "."}, 1, Red},
    };
    for (const Line& l : lines) {
        // The number of captions sets the length of the row, 3, 2 and 3 labels here, so a caption
        // added to an entry also brings in the next label.
        const auto labels = row(*l.labels, 0, int(l.captions.size()));
        // Checked before the click, so a row that shows too early, along with the one before it,
        // is caught.
        EXPECT_FALSE(anyVisible(labels));
        next(p);
        EXPECT_TRUE(allVisible(labels));
        EXPECT_EQ(captions(labels), l.captions);
        EXPECT_EQ((*l.labels)[l.coloured].ForeColor(), l.colour);
        expectJoined(labels);
    }
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmNCTut10"));
}

TEST_F(NamingOxygen, Page10RemindsOfRule1ThenShowsRule3WithPlainClueBoxes)
{
    auto& p = open<frmNCTut10>(QStringLiteral("frmNCTut10"));
    EXPECT_EQ(captions(row(p.Label1, 0, 6)), (QStringList{"When ", "potassium", ", ", "sulfur ", "and ", "oxygen"}));
    expectJoined(row(p.Label1, 0, 6));
    EXPECT_TRUE(allVisible(row(p.Label1, 0, 6)));
    EXPECT_EQ(p.Label2[0].Caption(), QStringLiteral("combine the product is called"));
    next(p);
    EXPECT_EQ(captions(row(p.Label3, 0, 3)), (QStringList{"potassium ", "sulf", "ate"}));
    EXPECT_EQ(p.Label3[2].ForeColor(), Red);
    expectJoined(row(p.Label3, 0, 3));
    next(p);
    EXPECT_TRUE(p.shpRuleRect.Visible());
    EXPECT_DOUBLE_EQ(p.shpRuleRect.widthTwips(), 8775);
    // The four blanks before "RULE 1" are part of the caption and must match exactly.
    EXPECT_EQ(captions(row(p.lblRule, 0, 4)), (QStringList{"Remember    RULE 1", "The name of the METAL",
                                                          "is always the FIRST word", "in the name of the compound."}));
    next(p);
    expectClue({"POTASSIUM", "is the metal,", "so it is the", "first word in ", "the name", "'potassium sulfate'", "", ""});
    EXPECT_DOUBLE_EQ(HelpBox()->Width(), 5820) << "a plain help box, not laid over a shape";
    next(p);
    EXPECT_EQ(HelpBox(), nullptr);
    // Rule 3 takes over the labels of the rule 1 reminder, and the click that changes them has
    // also closed the clue.
    EXPECT_EQ(captions(row(p.lblRule, 0, 4)), (QStringList{"RULE 3", "When OXYGEN is also present,",
                                                          "the ending of the name of the", "NON-METAL is changed to -ATE."}));
    EXPECT_TRUE(allVisible(row(p.lblRule, 0, 4)));
    next(p);
    expectClue({"SULFUR", "is the non-metal,", "so it is changed to", "SULFATE", "to make the", "second word in the",
                "name of the compound.", ""});
    EXPECT_DOUBLE_EQ(HelpBox()->Width(), 5820);
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmNCTut11"));
}

TEST_F(NamingOxygen, Page11CopperAndCarbonIsNotEnough)
{
    auto& p = open<frmNCTut11>(QStringLiteral("frmNCTut11"));
    EXPECT_TRUE(p.isShown());
    EXPECT_EQ(captions(row(p.Label2, 0, 4)), (QStringList{"copper ", "carbon", "ate", "?"}));
    EXPECT_EQ(p.Label2[0].ForeColor(), BrightBlue);
    EXPECT_EQ(p.Label2[1].ForeColor(), LightGrey);
    expectJoined(row(p.Label2, 0, 4));
    expectOpen(p, p.CmdAnswer);
    EXPECT_TRUE(p.CmdAnswer[0].hasFocus());
    click(p.CmdAnswer[0]);
    settle();
    expectClue({"", "The ending", "-ATE", "is used when", "a metal, a non-metal", "AND OXYGEN", "are combined.", ""});
    // Continue must still be shut and both answers still on offer, which is what lets the next
    // click choose button 1.
    expectOpen(p, p.CmdAnswer);
    click(p.CmdAnswer[1]);
    settle();
    expectMarked(p, p.CmdAnswer, 1, p.lblPraise);
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmNCTut12"));
}

TEST_F(NamingOxygen, Page12ShowsItsThreeLinesAtOnce)
{
    auto& p = open<frmNCTut12>(QStringLiteral("frmNCTut12"));
    EXPECT_EQ(captions(row(p.Label1, 0, 2)), (QStringList{"Here are some ", "non-metals"}));
    EXPECT_EQ(captions(row(p.Label2, 0, 2)), (QStringList{"you will use combined with ", "oxygen"}));
    EXPECT_EQ(p.Label2[1].ForeColor(), Red);
    expectJoined(row(p.Label1, 0, 2));
    expectJoined(row(p.Label2, 0, 2));
    EXPECT_TRUE(allVisible({&p.Label1[0], &p.Label1[1], &p.Label2[0], &p.Label2[1], &p.Label3[0]}));
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmNCTut13"));
}

TEST_F(NamingOxygen, Page13TakesNitrateInAnyCaseAndSulphateForSulfur)
{
    auto& p = open<frmNCTut13>(QStringLiteral("frmNCTut13"));
    EXPECT_TRUE(p.isShown());
    EXPECT_EQ(captions(row(p.Label3, 0, 3)), (QStringList{"What will be the ", "second ", "word in the"}));
    EXPECT_EQ(p.Label4[0].Caption(), QStringLiteral("name of a compound containing"));
    // For each element, a word that must be refused and one that must be accepted. Letter case is
    // ignored, as "nItRaTe" passes, but a trailing blank is not, as "NITRATE " fails. The "sulph"
    // spelling is accepted with the right ending and refused with -IDE.
    struct Element { const char* name; Colour colour; const char* wrong; const char* right; };
    const Element elements[] = {
        {"NITROGEN", 0xFF66CC, "NITRATE ", "nItRaTe"},
        {"PHOSPHORUS", 0x6600FF, "PHOSPHIDE", "PHOSPHATE"},
        {"CARBON", 0x99FF99, "carbonite", "Carbonate"},
        {"SULFUR", 0x33FFCC, "SULPHIDE", "sulphate"},
    };
    // Measured with the first element showing. The names differ in length, so the row has to be
    // laid out again for each one to keep its middle within a pixel of this.
    const double rowMiddle = middle(row(p.Label5, 0, 6));
    for (const Element& e : elements) {
        SCOPED_TRACE(e.name);
        for (Label* l : {&p.Label1[0], &p.Label5[0]}) {
            EXPECT_EQ(l->Caption(), QString::fromUtf8(e.name));
            EXPECT_EQ(l->ForeColor(), e.colour);
            EXPECT_TRUE(l->Visible());
        }
        EXPECT_EQ(captions(row(p.Label5, 0, 6)),
                  (QStringList{QString::fromUtf8(e.name), ", ", "oxygen ", "and a ", "metal", "?"}));
        expectJoined(row(p.Label5, 0, 6));
        EXPECT_NEAR(middle(row(p.Label5, 0, 6)), rowMiddle, 1);
        EXPECT_FALSE(p.lblPraise.Visible());
        EXPECT_TRUE(p.txtStringGuess.Visible());
        EXPECT_TRUE(p.txtStringGuess.Enabled());
        EXPECT_TRUE(p.txtStringGuess.Text().isEmpty());
        EXPECT_TRUE(p.txtStringGuess.hasFocus());
        EXPECT_FALSE(p.cmdContinue.Enabled());

        submit(p, QString::fromUtf8(e.wrong));
        // The expected word comes from the drill model and not from the table, so the page's clue
        // and the model have to agree.
        expectClue({"", "The ending of", QString::fromUtf8(e.name), "is changed to ATE", "", "that is",
                    QString::fromStdString(naming::ateWordFor(e.name)), ""});
        EXPECT_EQ(p.txtStringGuess.Text(), QString::fromUtf8(e.wrong));
        EXPECT_FALSE(p.cmdContinue.Enabled());

        // Taken after the wrong word, so only the beeps of the right one are counted.
        const int before = beeps;
        // Starts as true so that the check below fails if no beep comes at all, and not only if
        // the praise is shown first.
        bool praiseShownAtBeep = true;
        SetBeepHook([&] { ++beeps; praiseShownAtBeep = p.lblPraise.Visible(); });
        submit(p, QString::fromUtf8(e.right));
        EXPECT_EQ(beeps, before + 1);
        EXPECT_FALSE(praiseShownAtBeep);
        EXPECT_TRUE(p.lblPraise.Visible());
        EXPECT_FALSE(p.txtStringGuess.Enabled());
        EXPECT_TRUE(p.cmdContinue.Enabled());
        EXPECT_TRUE(p.cmdContinue.hasFocus());
        // The hook above holds a reference to praiseShownAtBeep, which ends with this pass of the
        // loop. The plain counting hook must be back before then, or a later beep would write to a
        // dead variable.
        SetBeepHook([this] { ++beeps; });
        // For the first three elements this brings the next one up on the same page; after sulfur
        // it leaves the page.
        next(p);
    }
    EXPECT_EQ(currentName(), orMenu(QStringLiteral("frmNCTut14")));
}

TEST_F(NamingOxygen, Page13TheBoxStopsAtTwelveLettersButTakesAFullStop)
{
    auto& p = open<frmNCTut13>(QStringLiteral("frmNCTut13"));
    // Fourteen letters are typed and the first twelve kept: "NITRATE" and then "NITRA".
    type(p.txtStringGuess, QStringLiteral("NITRATENITRATE"));
    EXPECT_EQ(p.txtStringGuess.Text(), QStringLiteral("NITRATENITRA"));
    // With the box full, the digit and the blank are dropped and only the full stop gets in, as a
    // thirteenth character. A blank is not refused in general: the drill's "NITRATE " keeps its
    // own in a box that is not full.
    type(p.txtStringGuess, QStringLiteral("9 ."));
    EXPECT_EQ(p.txtStringGuess.Text(), QStringLiteral("NITRATENITRA."));
}
