/*
 * Plays the opening steps of a page that pairs a sodium ion with one ion given by the caller. The
 * constructor sets up the text lines, the squares and both ion records; ShowStep then reveals them
 * in the order of StepCount. From step 5 on, control passes to showOwnStep in the derived page.
 */
#include "tutorials/formulae/wcft_ion_pair.h"

#include "chemtext/draw_ions.h"
#include "tutorials/formulae/wcft_chain.h"
#include "tutorials/formulae/wcft_common.h"

using namespace forms;
using namespace palette;

IonPairPage::IonPairPage(const char* name, const PairedAnion& anion)
    : SteppedPage(wcftChain(), name)
{
    const QString word = QString::fromUtf8(anion.word);
    first.add(Label1, {360, {"One ", "sodium ", "ion"}, {Cyan, wcft::SodiumWord, Cyan}});
    second.add(Label2, {1095, {"will join with one ", word, "ion,"}, {Cyan, anion.colour, Cyan}});
    third.add(Label3, {1830, {"to form ", "sodium ", QString::fromUtf8(anion.lastWord), "."},
                       {Cyan, wcft::SodiumWord, anion.colour, Cyan}});
    design::text(Label4, {"The formula is", 5865});
    formula.add(Label5, {6600, {"Na", QString::fromUtf8(anion.formula)}, {wcft::SodiumWord, anion.colour}, {}, {},
                         1695, Alignment::Left, Cyan, 72});

    // The two joined squares stand 2400 apart but are 2415 wide, so they overlap by 15 and the
    // pieces meet; squares 3 and 2 leave 4905 between them (2708 + 2415 = 5123, to 10028).
    design::placeholder(Shape1.add(0), 5168, 3150, 2415, 2415);
    design::placeholder(Shape1.add(1), 7568, 3150, 2415, 2415);
    design::placeholder(Shape1.add(2), 10028, 3150, 2415, 2415);
    design::placeholder(Shape1.add(3), 2708, 3150, 2415, 2415);

    Ion1.Code = "Na";
    Ion1.Connector = 2;
    Ion2.Code = anion.code;
    Ion2.Connector = 5;
}

// The pieces must outlast a help box or another window passing over them.
void IonPairPage::beforeFirstStep() { setAutoRedraw(true); }

void IonPairPage::ShowStep()
{
    switch (StepCount) {
    case 0:
        first.joinAndShow(*this);
        chemtext::DrawIon(*this, Ion1, Shape1[3]);
        break;
    case 1:
        second.joinAndShow(*this);
        chemtext::DrawIon(*this, Ion2, Shape1[2]);
        break;
    case 2:
        // The page keeps its drawing, so the separate ions must be wiped before the joined pair is
        // drawn.
        Cls();
        third.joinAndShow(*this);
        chemtext::DrawIon(*this, Ion1, Shape1[0]);
        chemtext::DrawIon(*this, Ion2, Shape1[1]);
        break;
    case 3:
        Label4.setVisible(true);
        break;
    case 4:
        formula.joinAndShow(*this);
        break;
    default:
        showOwnStep();
        break;
    }
}
