/*
 * Lets the student complete a sentence by picking "protons" and then "neutrons" with two buttons.
 * ShowStep sets up each question, Command1_Click judges the answer by the current step, and
 * complete puts the right word in and hands control back to Continue. Continue stays disabled
 * while a question is open, so the page can't be stepped past it that way.
 */
#include "tutorials/radioactivity/radio2.h"

#include "forms/pages.h"
#include "shell/help_box.h"
#include "shell/page_design.h"
#include "tutorials/radioactivity/radio_chain.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmRadio2);

namespace {
// These index the buttons and also the words in Label3, so both arrays must keep this order.
constexpr int kProtons = 0, kNeutrons = 1;
constexpr int kNeutronStep = 1;
} // namespace

frmRadio2::frmRadio2()
    : SteppedPage(radioChain(), "frmRadio2")
{
    // The sentence ends where the word the student picks goes in.
    design::texts(Label1, {{"We have learnt that different isotopes of ", 1320, 600, 8880, {}, Alignment::Right, Cyan, 30, true},
                           {"an element have the same number of ", 2040, 600, 8880, {}, Alignment::Right, Cyan, 30, true}});
    design::text(Label2, {"but different numbers of", 3480, 2520, 6240, {}, Alignment::Right});
    // Each line as wide as its words, so none wraps; the last line ends a
    // blank before its word, as the first two end in one.
    for (Label* l : {&Label1[0], &Label1[1], &Label2}) {
        // Right edges meet the words that follow: "protons" starts at 9480 and "neutrons." at
        // 8760. Label2's caption has no blank at its end, so the width of one is taken off here.
        const double right = l == &Label2 ? 8760 - textWidthPx(l->font(), QStringLiteral(" ")) * kTwipsPerPixel : 9480;
        const double width = textWidthPx(l->font(), l->Caption()) * kTwipsPerPixel + 15;
        l->Move(right - width, l->Top(), width, l->Height());
    }
    design::texts(Label3, {{"protons", 2040, 9480, 2400, {}, Alignment::Left, Red},
                           {"neutrons.", 3480, 8760, 2400, {}, Alignment::Left, Green}});
    design::buttons(Command1, {{"protons", 10275, 1440, 2415, 855, Yellow, 30, true},
                               {"neutrons", 10275, 2520, 2415, 855, Yellow, 30, true}});
    Command1.Click = [this](int i) { Command1_Click(i); };
    // The first question is already open when the page appears, so Continue starts disabled.
    cmdContinue.setEnabled(false);
    showBeforeFirstStep = true;
}

void frmRadio2::ShowStep()
{
    switch (StepCount) {
    case 0:
        Command1[kProtons].SetFocus();
        break;
    case kNeutronStep: {
        Label2.setVisible(true);
        const double top = Label2.Top();
        // Moves the buttons level with the new line. With a height of 855, the second one lands
        // 1026 below the first.
        Command1[kProtons].setTop(top);
        Command1[kNeutrons].setTop(top + 1.2 * Command1[kNeutrons].Height());
        // The first answer hid and disabled both buttons, so they have to come back before one is
        // given the focus.
        for (CommandButton& b : Command1) {
            b.setVisible(true);
            b.setEnabled(true);
        }
        Command1[kProtons].SetFocus();
        cmdContinue.setEnabled(false);
        break;
    }
    case 2:
        cmdGoFast_Click();
        break;
    }
}

void frmRadio2::complete(int word)
{
    for (CommandButton& b : Command1) {
        b.setEnabled(false);
        b.setVisible(false);
    }
    Label3[word].setVisible(true);
    cmdContinue.setEnabled(true);
    // Comes after enabling, since a disabled button can't take the keyboard focus.
    cmdContinue.SetFocus();
}

void frmRadio2::Command1_Click(int index)
{
    // The same two buttons serve both questions, so the step decides which is right. A wrong pick
    // just opens a help box; the buttons stay and the student can try again.
    if (StepCount == 0) {
        if (index == kProtons)
            complete(kProtons);
        else
            ShowHelpBox(QString(), QStringLiteral("No"), QStringLiteral("Try again!"));
    } else if (StepCount == kNeutronStep) {
        if (index == kNeutrons)
            complete(kNeutrons);
        else
            ShowHelpBox(QString(), QStringLiteral("No!"), QStringLiteral("All atoms of an"),
                        QStringLiteral("element have the same"), QStringLiteral("number of protons"),
                        QStringLiteral("(atomic number)"));
    }
}
