/*
 * Offers the way into the equations quiz as three buttons built from one table, which holds each
 * button's caption, place and target page. A click looks up the target by the button's index and
 * goes there.
 */
#include "equations/eqn_quiz_entry.h"

#include "forms/pages.h"
#include "shell/layout.h"
#include "shell/palette.h"

using namespace forms;

REGISTER_PAGE(frmEqnQuizIntroChoice3);

namespace {

struct Choice {
    const char* caption;
    double top, height;
    const char* target;
};

// The row number serves as button index and tab index, so reordering the rows changes both. The
// constructor and targetOf each count to 3, so a new row needs both changed.
const Choice kChoices[] = {
    {"Introduction to   Balancing Equations   Quiz", 2310, 2175, "frmEqnQuizIntro"},
    {" Balancing Equations Quiz", 4830, 2175, "frmEqnQuiz"},
    {"return to main menu", 7230, 975, "MainMenu"},
};

} // namespace

frmEqnQuizIntroChoice3::frmEqnQuizIntroChoice3() : Form(QStringLiteral("frmEqnQuizIntroChoice3"))
{
    setCaption(QStringLiteral("Equations Quiz - Choice of Introduction or Quiz"));
    setBackColor(palette::Black);

    Label1.setCaption(QStringLiteral("What do you want to do ?"));
    Label1.setFont(palette::times(30));
    Label1.setForeColor(palette::Cyan);
    Label1.setAlignment(Alignment::Center);
    Label1.setBackStyle(0);
    // A little wider than designed: at 30 pt the question needs just over
    // 6135 twips, and a label that narrow breaks it before the "?".
    Label1.Move(1080, 960, 6855, 855);

    for (int i = 0; i < 3; ++i) {
        CommandButton& b = Command1.add(i);
        styleButton(b, QString::fromUtf8(kChoices[i].caption), palette::Yellow, 30, 6375, kChoices[i].height);
        // Places the button only; its width and height were passed to styleButton.
        b.Move(4448, kChoices[i].top);
        b.setTabIndex(i);
    }
    Command1.Click = [this](int i) { Command1_Click(i); };
}

// An index outside 0 to 2 gives an empty name, which Command1_Click takes as nowhere to go.
QString frmEqnQuizIntroChoice3::targetOf(int index)
{
    return index >= 0 && index < 3 ? QString::fromUtf8(kChoices[index].target) : QString();
}

void frmEqnQuizIntroChoice3::Form_Load() { LayOutPage(*this); }

void frmEqnQuizIntroChoice3::Command1_Click(int index)
{
    const QString target = targetOf(index);
    if (!target.isEmpty())
        goTo(target);
}
