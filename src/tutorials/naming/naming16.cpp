/*
 * Lays out the sentences of the page in the constructor and reveals them one StepCount at a time
 * in ShowStep. Coloured pieces that make up one line are held in a design::Lines group and shown
 * by joinAndShow, while labels outside a group are switched on by index. Both examples share
 * Label5 and Label7: step 4 overwrites the captions of the first, so the steps have to run in
 * order.
 */
#include "tutorials/naming/naming16.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "tutorials/naming/naming_chain.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmNCTut16);

frmNCTut16::frmNCTut16()
    : SteppedPage(namingChain(), "frmNCTut16")
{
    rule.add(Label1, {480, {"When ", "hydrogen ", "and"}, {Cyan, White, Cyan}});
    rule.add(Label2, {1215, {"non-metals ", "combine,"}, {Yellow, Cyan}});
    isHydrogen.add(Label3, {2160, {"the ", "first ", "word of the compound name"}, {Cyan, Yellow, Cyan}});
    isHydrogen.add(Label4, {2895, {"is ", "hydrogen", "."}, {Cyan, White, Cyan}});
    // Takes index 3 because the three pieces of "is hydrogen." are Label4(0) to (2). It is outside
    // the isHydrogen group, so step 1 leaves it alone and step 2 shows it.
    design::text(Label4.add(3), {"For example . . .", 3840, 1200, 6000, {}, Alignment::Left});

    example.add(Label5, {4575, {"hydrogen ", "and ", "chlorine"}, {White, Cyan, Green}});
    // Labels 3 and 4 are not in the example group, so step 2 shows "hydrogen and chlorine" without
    // them.
    design::texts(Label5, {{"and ", 4575}, {"oxygen", 4575, {}, {}, {}, Alignment::Left, Red}}, 3);
    design::text(Label6.add(0), {"combine to form", 5310});
    compoundName.add(Label7, {6045, {"hydrogen ", "chlor", "ide"}, {White, Green, Yellow}});
    design::placeholder(Shape1, 600, 4575, 14070, 735);
}

void frmNCTut16::ShowStep()
{
    switch (StepCount) {
    case 0:
        rule.joinAndShow(*this);
        break;
    case 1:
        isHydrogen.joinAndShow(*this);
        break;
    case 2:
        Label4[3].setVisible(true);
        example.joinAndShow(*this);
        Label6[0].setVisible(true);
        break;
    case 3:
        compoundName.joinAndShow(*this);
        break;
    case kSecondExampleStep:
        for (Label& l : Label5)
            l.setVisible(false);
        for (Label& l : Label7)
            l.setVisible(false);
        Label6[0].setVisible(false);
        Label5[0].setCaption(QStringLiteral("hydrogen"));
        Label5[1].setCaption(QStringLiteral(", "));
        Label5[2].setCaption(QStringLiteral("sulfur "));
        Label5[2].setForeColor(Yellow);
        // The example group knows just the first three labels, so the five-piece line is joined by
        // this call, after the new captions are set.
        JoinLabelsInShape5(*this, Shape1, Label5[0], Label5[1], Label5[2], Label5[3], Label5[4], 2);
        // Label7(0) keeps "hydrogen ". The line stays hidden until step 5, which joins it again
        // with the new captions.
        Label7[1].setCaption(QStringLiteral("sulf"));
        Label7[1].setForeColor(Yellow);
        Label7[2].setCaption(QStringLiteral("ate"));
        Label7[2].setForeColor(Red);
        for (Label& l : Label5)
            l.setVisible(true);
        Label6[0].setVisible(true);
        break;
    case 5:
        compoundName.joinAndShow(*this);
        break;
    case 6:
        cmdGoFast_Click();
        break;
    }
}
