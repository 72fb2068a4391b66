/*
 * Builds every atom, sign, formula and sentence of the page in the constructor, then lets ShowStep
 * reveal them as StepCount rises. The picture comes first with words beneath it, then the symbol
 * equation under the picture, then a coloured backdrop and a name for each side. Each step assumes
 * that the ones before it have run: the captions under the atoms are taken away step by step,
 * while the atoms, signs and formulas stay. The help boxes are placed by invisible shapes that
 * serve only as positions.
 */
#include "tutorials/balancing/betut3.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/help_box.h"
#include "tutorials/balancing/betut_chain.h"
#include "tutorials/balancing/betut_common.h"

using namespace forms;
using namespace palette;
using namespace betut;

REGISTER_PAGE(frmBETut3);

namespace {
constexpr Colour kOlive = 0x004040;
constexpr Colour kDarkRed = 0x000040;

// Three words stacked under a group of atoms, centred on it.
void column(ControlArray<Label>& labels, const QStringList& captions, Colour last, double centre)
{
    // The rows stand at 4290, 5010 and 5730. The label reaches 3120 to either side of the centre,
    // so the words stay centred under the atoms even where the label starts left of the page: a
    // centre of 2955 gives a left of -165.
    for (int i = 0; i < 3; ++i)
        // Wide enough for "to form one molecule of" on one line.
        design::text(labels.add(i), {captions[i], 4290 + i * 720.0, centre - 3120, 6240, {}, Alignment::Center,
                                     i == 2 ? last : Cyan});
}
} // namespace

frmBETut3::frmBETut3()
    : SteppedPage(beTutChain(), "frmBETut3")
{
    for (Shape* s : {&Shape3, &Shape4}) {
        s->setFillStyle(0);
        s->setBorderStyle(0);
        s->setVisible(false);
    }
    Shape3.setFillColor(kOlive);
    // The left backdrop ends at 1868 + 6495 = 8363 and the right one starts at 8468. The arrows,
    // from 7988 to 8828, bridge that gap.
    Shape3.Move(1868, 1290, 6495, 7095);
    Shape4.setFillColor(kDarkRed);
    Shape4.Move(8468, 1290, 5055, 7095);

    atomSquare(Shape1.add(0), 2228, 1410, 1455, CarbonGrey);
    atomSquare(Shape1.add(1), 10508, 1410, 1455, CarbonGrey);
    // Neighbouring squares are 1440 apart but 1455 wide, so their edges overlap by 15 and the
    // atoms of a molecule touch. On the right, oxygen 3 stands at 10508 - 1440 = 9068 and oxygen 2
    // at 10508 + 1440 = 11948, with carbon 1 between them.
    const double oxygenLefts[4] = {4868, 6308, 11948, 9068};
    for (int i = 0; i < 4; ++i)
        atomSquare(Shape2.add(i), oxygenLefts[i], 1410, 1455, Red);
    for (int i = 0; i < 2; ++i)
        atomLetter(lblC.add(i), QStringLiteral("C"), 48);
    for (int i = 0; i < 4; ++i)
        atomLetter(lblO.add(i), QStringLiteral("O"), 48);

    plusSign(Line1.add(0), Line2.add(0), 4268, 2130);
    equationArrow(Line3.add(0), Line4.add(0), Line5.add(0), 7988, 8828, 2130);
    plusSign(Line1.add(1), Line2.add(1), 4268, 3450);
    equationArrow(Line3.add(1), Line4.add(1), Line5.add(1), 7988, 8828, 3570);

    formulaLabel(Label4, QStringLiteral("C"), 2468, 2970, 48);
    formulaLabel(Label5.add(0), QStringLiteral("O"), 5948, 2970, 48);
    formulaLabel(Label5.add(1), QStringLiteral("2"), 5948, 3450, 36);
    layFormula({&Label5[0], &Label5[1]}, {Script::Line, Script::Lowered}, 5948);
    // Set again after layFormula, so that the 2 ends at 3450 whatever top the layout gave it.
    Label5[1].setTop(3450);
    formulaLabel(Label6.add(0), QStringLiteral("CO"), 10508, 2970, 48);
    formulaLabel(Label6.add(1), QStringLiteral("2"), 10508, 3450, 36);
    layFormula({&Label6[0], &Label6[1]}, {Script::Line, Script::Lowered}, 10508);
    Label6[1].setTop(3450);

    // The centres are the middles of the atom groups above: the carbon square gives 2228 + 1455 /
    // 2, about 2955, and the oxygen pair, from 4868 to 7763, about 6315.
    column(Label1, {"one atom", "of", "carbon"}, CarbonGrey, 2955);
    column(Label2, {"combines with one", "molecule of", "oxygen"}, Red, 6315);
    column(Label3, {"to form one molecule of", "carbon", "dioxide"}, Red, 11235);
    // column colours only the last word specially, so "carbon" gets its grey here, once the label
    // exists.
    Label3[1].setForeColor(CarbonGrey);

    design::text(Label7, {"This is the left hand side of the equation. ", 4410, 2108, 6015, 1470});
    design::text(Label9, {"This is the right hand side of the equation. ", 4410, 8708, 4575, 2205});
    for (ControlArray<Label>* a : {&Label8, &Label10}) {
        const bool left = a == &Label8;
        // Each label starts with half the width of its side. These are provisional places, as the
        // two labels are joined just before they are shown.
        const double start = left ? 1868 : 8468, width = left ? 6495 : 5055;
        // A size down from the sentences, so each line stands inside its
        // own side's box.
        constexpr double points = 24;
        design::texts(*a, {{"It shows the ", left ? 6090.0 : 6810.0, start, width / 2, {}, Alignment::Left, Cyan, points},
                           {left ? "REACTANTS" : "PRODUCTS", left ? 6090.0 : 6810.0, start + width / 2, width / 2, {},
                            Alignment::Left, Magenta, points}});
    }

    design::placeholder(ShapeClueBox1, 4815, 4080, 5655, 5295);
    design::placeholder(ShapeClueBox2, 8760, 3240, 5655, 5535);
    design::placeholder(ShapeClueBox3, 2280, 3240, 5655, 4935);
}

void frmBETut3::showAtom(Shape& square, Label& letter)
{
    // The letter is placed only now, on a square that already has its final position.
    square.setVisible(true);
    PlaceLabelOnShape(square, letter);
}

void frmBETut3::ShowStep()
{
    switch (StepCount) {
    case 0:
        showAll(Label1);
        showAtom(Shape1[0], lblC[0]);
        break;
    case 1:
        // The words of the last step go before the new ones come, because all three columns use
        // the same rows and their wide labels overlap.
        showAll(Label1, false);
        showAll(Label2);
        showPlus(Line1[0], Line2[0]);
        showAtom(Shape2[0], lblO[0]);
        showAtom(Shape2[1], lblO[1]);
        break;
    case 2:
        showAll(Label2, false);
        showAll(Label3);
        showArrow(Line3[0], Line4[0], Line5[0]);
        showAtom(Shape1[1], lblC[1]);
        showAtom(Shape2[2], lblO[2]);
        showAtom(Shape2[3], lblO[3]);
        break;
    case 3:
        // This also clears the rows that the sentences about the two sides take up later, from
        // 4410 down.
        showAll(Label3, false);
        ShowHelpBoxOver(QString(), QStringLiteral("Note that oxygen"), QStringLiteral("gas is always"),
                        QStringLiteral("made up of"), QStringLiteral("pairs of"), QStringLiteral("oxygen atoms."),
                        QString(), QString(), ShapeClueBox1, 30);
        break;
    case 4:
        Label4.setVisible(true);
        break;
    case 5:
        showPlus(Line1[1], Line2[1]);
        showAll(Label5);
        break;
    case 6:
        showArrow(Line3[1], Line4[1], Line5[1]);
        showAll(Label6);
        break;
    case 7:
        // The backdrop appears together with its sentence, and stays while the name of the side
        // and the help box follow.
        Shape3.setVisible(true);
        Label7.setVisible(true);
        break;
    case 8:
        JoinLabels2(*this, Label8[0], Label8[1], 2);
        showAll(Label8);
        break;
    case 9:
        ShowHelpBoxOver(QString(), QStringLiteral("REACTANTS"), QStringLiteral("are the chemicals"),
                        QStringLiteral("which"), QStringLiteral("REACT"), QStringLiteral("together."), QString(),
                        QString(), ShapeClueBox2, 30);
        break;
    case 10:
        Shape4.setVisible(true);
        Label9.setVisible(true);
        break;
    case 11:
        JoinLabels2(*this, Label10[0], Label10[1], 2);
        showAll(Label10);
        break;
    case 12:
        ShowHelpBoxOver(QString(), QStringLiteral("PRODUCTS"), QStringLiteral("are the chemicals"),
                        QStringLiteral("which are"), QStringLiteral("PRODUCED."), QString(), QString(), QString(),
                        ShapeClueBox3, 30);
        break;
    // The last step shows nothing new and hands control to cmdGoFast_Click.
    case 13:
        cmdGoFast_Click();
        break;
    }
}
