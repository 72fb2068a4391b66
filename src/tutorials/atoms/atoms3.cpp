/*
 * Explains elements through three examples that reuse the same six labels and the same spot for a
 * picture. Each example step hides the previous picture, gives showExample new words and a colour,
 * and shows its own picture. The opening and closing lines use highlighted captions painted on the
 * page, which depend on the redraw setting made in step 0.
 */
#include "tutorials/atoms/atoms3.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/atoms/atoms_chain.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmAtoms3);

frmAtoms3::frmAtoms3()
    : SteppedPage(atomsChain(), "frmAtoms3")
{
    // Step 0 paints on the page, so the page is up before it runs.
    showBeforeFirstStep = true;

    design::text(Label1.add(0), {"Some substances are made up of", 480});
    design::text(Label1.add(1), {"only one type of atom.", 1215});
    design::text(Label2, {"For example . . . . .", 2280, 1200, 6000, {}, Alignment::Left});

    // The example's words: the middle one of each line in its own colour.
    example.add(Label3, {3240, {"A pure ", "diamond ", "contains"}, {Cyan, White, Cyan}});
    // Continues Label3 at index 3, so the coloured middle word of this line is index 4.
    example.add(Label3, {3975, {"only ", "carbon ", "atoms."}, {Cyan, White, Cyan}});

    // The three pictures have the same position and size, so only one may be visible at a time.
    design::picture(Image2, {"atoms/diamond.svg", 6555, 4920, 2160, 2160});
    design::picture(Image3, {"atoms/silver_ring.svg", 6555, 4920, 2160, 2160});
    design::picture(Image4, {"atoms/lead_sinkers.svg", 6555, 4920, 2160, 2160});

    design::text(Label4.add(0), {"Substances which are made up of only one", 7320});
    design::text(Label4.add(1), {"type of atom are called elements.", 8055});
}

// Expects at least six captions in label order, three for each line. An unused place needs an
// empty string, as in the lead example, whose first line begins at index 1.
void frmAtoms3::showExample(const QStringList& captions, Colour word)
{
    for (int i = 0; i < 6; ++i) {
        Label3[i].setCaption(captions[i]);
        if (i == 1 || i == 4)
            Label3[i].setForeColor(word);
    }
    // Joined again for each example, since words of other lengths need new positions: "diamond "
    // gives way to "Lead " in the same label.
    example.joinAndShow(*this);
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
        // Both closing lines are painted in full with one yellow word each; the labels Label4[0]
        // and Label4[1] only supply the text and its place.
        PaintCaptionHighlight(*this, Label4[0], QStringLiteral("one"), Yellow);
        PaintCaptionHighlight(*this, Label4[1], QStringLiteral("elements"), Yellow);
        break;
    case 6:
        cmdGoFast_Click();
        break;
    }
}
