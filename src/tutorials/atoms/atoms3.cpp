#include "tutorials/atoms/atoms3.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "tutorials/atoms/atoms_chain.h"
#include "tutorials/atoms/atoms_common.h"

using namespace forms;
using namespace atoms;

REGISTER_PAGE(frmAtoms3);

frmAtoms3::frmAtoms3()
    : SteppedPage(atomsChain(), "frmAtoms3")
{
    // Step 0 paints on the page, so the page is up before it runs.
    showBeforeFirstStep = true;

    styleSentence(Label1.add(0), QStringLiteral("Some substances are made up of"), 600, 480, 14070, 735);
    styleSentence(Label1.add(1), QStringLiteral("only one type of atom."), 600, 1215, 14070, 735);
    styleSentence(Label2, QStringLiteral("For example . . . . ."), 1200, 2280, 6000, 735, Alignment::Left);

    const char* captions[6] = {"A pure ", "diamond ", "contains", "only ", "carbon ", "atoms."};
    for (int i = 0; i < 6; ++i) {
        const double top = i < 3 ? 3240 : 3975;
        const double left = 600 + (i % 3) * 4690;
        styleSentence(Label3.add(i), QString::fromUtf8(captions[i]), left, top, 4690, 735, Alignment::Left,
                      i == 1 || i == 4 ? White : Cyan);
    }

    placePicture(Image2, "diamond.svg", 6555, 4920, 2160, 2160);
    placePicture(Image3, "silver_ring.svg", 6555, 4920, 2160, 2160);
    placePicture(Image4, "lead_sinkers.svg", 6555, 4920, 2160, 2160);

    styleSentence(Label4.add(0), QStringLiteral("Substances which are made up of only one"), 600, 7320, 14070, 735);
    styleSentence(Label4.add(1), QStringLiteral("type of atom are called elements."), 600, 8055, 14070, 735);
}

void frmAtoms3::showExample(const QStringList& captions, Colour word)
{
    for (int i = 0; i < 6; ++i) {
        Label3[i].setCaption(captions[i]);
        if (i == 1 || i == 4)
            Label3[i].setForeColor(word);
    }
    JoinLabels3(*this, Label3[0], Label3[1], Label3[2], 2);
    JoinLabels3(*this, Label3[3], Label3[4], Label3[5], 2);
    for (Label& l : Label3)
        l.setVisible(true);
}

void frmAtoms3::ShowStep()
{
    switch (StepCount) {
    case 0:
        // Painted words are kept with the page, so a repaint (a help box or
        // another window passing over) cannot wipe them.
        setAutoRedraw(true);
        Label1[0].setVisible(true);
        PaintCaptionHighlight(*this, Label1[1], QStringLiteral("one"), Yellow);
        break;
    case 1:
        Label2.setVisible(true);
        break;
    case 2:
        showExample({QStringLiteral("A pure "), QStringLiteral("diamond "), QStringLiteral("contains"),
                     QStringLiteral("only "), QStringLiteral("carbon "), QStringLiteral("atoms.")},
                    White);
        Image2.setVisible(true);
        break;
    case 3:
        Image2.setVisible(false);
        showExample({QString(), QStringLiteral("Lead "), QStringLiteral("sinkers"), QStringLiteral("contain only "),
                     QStringLiteral("lead "), QStringLiteral("atoms.")},
                    Green);
        Image4.setVisible(true);
        break;
    case 4:
        Image4.setVisible(false);
        showExample({QStringLiteral("A pure "), QStringLiteral("silver "), QStringLiteral("ring"),
                     QStringLiteral("contains only "), QStringLiteral("silver "), QStringLiteral("atoms.")},
                    Yellow);
        Image3.setVisible(true);
        break;
    case 5:
        PaintCaptionHighlight(*this, Label4[0], QStringLiteral("one"), Yellow);
        PaintCaptionHighlight(*this, Label4[1], QStringLiteral("elements"), Yellow);
        break;
    case 6:
        cmdGoFast_Click();
        break;
    }
}
