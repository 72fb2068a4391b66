/*
 * Reveals advice on practising line by line and closes with a help box. The constructor fills
 * Label2 in table order, and ShowStep relies on that order to turn StepCount into an index. The
 * opening sentence appears whole at step 0, five more lines follow singly, and the farewell step
 * also calls makeContinueReturnToMenu.
 */
#include "tutorials/balancing/betut27.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/help_box.h"
#include "tutorials/balancing/betut_chain.h"
#include "tutorials/balancing/handy_hint.h"

using namespace palette;

REGISTER_PAGE(frmBETut27);

frmBETut27::frmBETut27() : SteppedPage(beTutChain(), "frmBETut27")
{
    designHandyHintTitle(Label1, QStringLiteral("Handy Hint 6"), 1988);
    struct Row { const char* caption; forms::Colour colour; double left, top, width; bool shown; };
    const Row rows[] = {
        {"But the only ", Cyan, 3541, 2250, 3255, true},
        {"REAL ", Yellow, 6781, 2250, 1695, true},
        {"way to learn", Cyan, 8101, 2250, 3735, true},
        {"how to balance equations is to . . .", Cyan, 3428, 2970, 8535, true},
        {"practise on some equations,", Yellow, 4268, 3690, 7215, false},
        {"and then", Cyan, 6308, 4530, 2775, false},
        {"practise on some more equations,", Orange, 3368, 5250, 8655, false},
        {"and then", Cyan, 6368, 6090, 2655, false},
        {"practise even more . . .", LightBlue, 4748, 6810, 5895, false},
    };
    // Indexes count the table's rows from 0: 0 to 2 form the first line, 3 is the second, and 4 to
    // 8 wait for steps 1 to 5.
    int i = 0;
    for (const Row& r : rows)
        designHintLine(Label2.add(i++), QString::fromUtf8(r.caption), r.colour, r.left, r.top, r.width, r.shown);
    design::placeholder(Shape1, 4335, 1710, 6615, 5895);
}

void frmBETut27::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        JoinLabels3(*this, Label2[0], Label2[1], Label2[2], 2);
        for (int k = 0; k <= 3; ++k)
            Label2[k].setVisible(true);
        break;
    // Step 1 shows Label2[4] and step 5 shows Label2[8], the last row. A new row would need
    // another case here and a later kFarewellStep.
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        // One more line each: "practise", "and then", ...
        Label2[StepCount + 3].setVisible(true);
        break;
    case kFarewellStep:
        ShowHelpBoxOver(QStringLiteral("For more equations,"), QStringLiteral("try the"), QStringLiteral("Balancing"),
                        QStringLiteral("Equations"), QStringLiteral("Quiz."), QString(), QStringLiteral("Have fun!!"),
                        QString(), Shape1, 30);
        makeContinueReturnToMenu();
        break;
    default:
        cmdGoFast_Click();
        break;
    }
}
