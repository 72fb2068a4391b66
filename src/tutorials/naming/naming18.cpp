/*
 * Runs a three-question quiz from the table kQuestions, using one set of labels and buttons for
 * every question. The constructor fills them with question 1, which ShowStep reveals in two steps;
 * askQuestion then refills them for questions 2 and 3. StepCount doubles as the question number,
 * so CmdAnswer_Click uses it to find the entry that a click is judged against. A right answer
 * brings praise and marks the buttons, a wrong one brings the clue written for that button.
 */
#include "tutorials/naming/naming18.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "shell/palette.h"
#include "tutorials/naming/naming_chain.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmNCTut18);

namespace {

constexpr Colour kNitrogen = palette::Salmon;

// One quiz entry. The sentence has five pieces because the elements group is built once with five
// labels; a shorter sentence fills up with "", as question 1 does after "combine".
struct Question {
    const char* opening;           // Label1(0)
    const char* words[5];          // Label2(0) to (4)
    Colour colours[5];
    const char* asking;            // Label3(0)
    const char* buttons[3];
    // Index into buttons, and also the row of clues that is left empty. Moving the right answer
    // means moving that empty row with it.
    int right;
    // Lines 2 to 7 of the clue of each wrong button (empty for the right one).
    const char* clues[3][6];
};

const Question kQuestions[3] = {
    {"When the two elements",
     {"hydrogen ", "and ", "bromine ", "combine", ""},
     {White, Cyan, Orange, Cyan, Cyan},
     "the name of the compound formed is",
     {"bromine hydride", "hydrogen bromide", "bromine hydroxide"},
     1,
     {{"Hydrogen is acting", "as a metal,", "so its name", "must be first.", "", ""},
      {},
      {"HYDROXIDE", "is used to name", "hydrogen and oxygen", "when they are", "combined with", "a metal"}}},
    {"The compound which contains",
     {"oxygen", ", ", "magnesium ", "and ", "hydrogen"},
     {Red, Cyan, Magenta, Cyan, White},
     "is called",
     {"magnesium oxide", "magnesium hydrate", "magnesium hydroxide"},
     2,
     {{"Magnesium oxide", "contains", "magnesium", "and oxygen,", "", "but no hydrogen."},
      {"Remember,      ", "hydrogen is", "the exception", "to the ", "-ATE rule.", ""},
      {}}},
    {"Nitric acid contains",
     {"oxygen", ", ", "nitrogen ", "and ", "hydrogen."},
     {Red, Cyan, kNitrogen, Cyan, White},
     "Its chemical name is . . .",
     {"nitrogen hydroxide", "hydrogen nitrate", "hydrogen nitride"},
     1,
     {{"Only a metal", "or hydrogen", "can be the ", "first word", "of the", "compound name."},
      {},
      {"Remember,     ", "the ending", "-IDE is used", "when oxygen", "is not present.", ""}}},
};

// The empty clue rows hold null pointers, which become an empty string here.
QString q(const char* s) { return QString::fromUtf8(s ? s : ""); }

} // namespace

frmNCTut18::frmNCTut18()
    : SteppedPage(namingChain(), "frmNCTut18")
{
    const Question& first = kQuestions[0];
    design::text(Label1.add(0), {first.opening, 1080});
    elements.add(Label2, {1815, {first.words[0], first.words[1], first.words[2], first.words[3], first.words[4]},
                          {first.colours[0], first.colours[1], first.colours[2], first.colours[3], first.colours[4]}});
    design::text(Label3.add(0), {first.asking, 2550});
    design::buttons(CmdAnswer, {{first.buttons[0], 4628, 3600, 6015, 855, Yellow, 24},
                                {first.buttons[1], 4628, 4560, 6015, 855, Yellow, 24},
                                {first.buttons[2], 4628, 5520, 6015, 855, Yellow, 24}});
    CmdAnswer.Click = [this](int index) { CmdAnswer_Click(index); };
    design::praise(lblPraise, {5108, 6600});
}

// Refills the shared controls for question 2 or 3, counted from 1, so question 2 reads
// kQuestions[1]. The text is hidden first so that the change from one question to the next is not
// seen piece by piece. The elements are joined after their captions are set, because the pieces
// differ in length from question to question, and the buttons are offered afresh since the
// previous right answer marked them.
void frmNCTut18::askQuestion(int question)
{
    const Question& qn = kQuestions[question - 1];
    Label1[0].setVisible(false);
    Label3[0].setVisible(false);
    elements.setVisible(false);
    Label1[0].setCaption(q(qn.opening));
    for (int i = 0; i < 5; ++i) {
        Label2[i].setCaption(q(qn.words[i]));
        Label2[i].setForeColor(qn.colours[i]);
    }
    Label3[0].setCaption(q(qn.asking));
    for (int i = 0; i < 3; ++i)
        CmdAnswer[i].setCaption(q(qn.buttons[i]));
    Label1[0].setVisible(true);
    elements.joinAndShow(*this);
    Label3[0].setVisible(true);
    OfferAnswerButtons(*this);
}

void frmNCTut18::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1[0].setVisible(true);
        elements.joinAndShow(*this);
        break;
    // Question 1 needs no askQuestion: its captions date from the constructor and step 0 has
    // already shown the sentence.
    case kFirstQuestionStep:
        Label3[0].setVisible(true);
        OfferAnswerButtons(*this);
        break;
    case 2:
    case kLastQuestionStep:
        askQuestion(StepCount);
        break;
    case 4:
        cmdGoFast_Click();
        break;
    }
}

void frmNCTut18::CmdAnswer_Click(int index)
{
    // Outside steps 1 to 3 there is no question to judge. At step 4, for example, StepCount - 1
    // would be 3, one past the last entry of kQuestions.
    if (StepCount < kFirstQuestionStep || StepCount > kLastQuestionStep)
        return;
    const Question& qn = kQuestions[StepCount - 1];
    if (index == qn.right) {
        // The praise stays until the next right answer replaces it.
        lblPraise.setCaption(RandomPraise());
        lblPraise.setVisible(true);
        MarkAnswerButtons(*this, index);
        return;
    }
    const auto& c = qn.clues[index];
    ShowHelpBox(QString(), q(c[0]), q(c[1]), q(c[2]), q(c[3]), q(c[4]), q(c[5]), QString());
}
