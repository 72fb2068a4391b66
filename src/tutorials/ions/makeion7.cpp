/*
 * Brings three finished atoms together on one page and explains why they do not react. The
 * constructor sizes each picture and its highlight circle from the atom's number of shells, and
 * ShowStep() reveals the atoms singly, then all the circles at once. Label1 stays visible from
 * step 0, so later steps only replace its caption.
 */
#include "tutorials/ions/makeion7.h"

#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/ions/ion_atom_page.h"
#include "tutorials/ions/makeion_chain.h"

using namespace forms;
using namespace makeions;

REGISTER_PAGE(frmMakeIon7);

namespace {
// The atom pictures keep the rings' spacing of the atom pages; each is its
// outer ring's diameter and an electron's width across.
constexpr double kPad = 137.5;
// The y of all three atoms' centres, so that they stand in one row whatever their size.
constexpr double kMiddle = 6500;
} // namespace

frmMakeIon7::frmMakeIon7()
    : SteppedPage(makeIonChain(), "frmMakeIon7")
{
    design::text(Label1, {QStringLiteral("Here are the 3 atoms we have met so far . . ."), 240, {}, {}, 2895,
                          Alignment::Center, palette::Cyan, palette::SentencePoints, true});
    const char* files[3] = {"ions/helium_atom.svg", "ions/neon_atom.svg", "ions/argon_atom.svg"};
    const char* names[3] = {"Helium", "Neon", "Argon"};
    Image* images[3] = {&Image1, &Image2, &Image3};
    Shape* rings[3] = {&Shape1, &Shape2, &Shape3};
    const double centres[3] = {2700, 6150, 11100};
    for (int k = 0; k < 3; ++k) {
        // k + 1 is the number of shells: 1 for helium, 2 for neon and 3 for argon. The padding
        // keeps electrons on the outer ring from being cut off at the picture's edge.
        const double half = (k + 1) * kShellGap + kPad;
        design::picture(*images[k], {files[k], centres[k] - half, kMiddle - half, 2 * half, 2 * half});
        design::text(Label2.add(k), {QString::fromUtf8(names[k]), 3300, centres[k] - 1500, 3000, 735,
                                     Alignment::Center, palette::Yellow});
        // The highlight circle lies 250 outside the outer ring, which is 112.5 beyond the
        // picture's edge, so it goes around the electrons too.
        const double r = (k + 1) * kShellGap + 250;
        Shape& s = *rings[k];
        s.setShape(ShapeKind::Circle);
        s.setBorderColor(palette::Magenta);
        s.setBorderWidth(4);
        s.Move(centres[k] - r, kMiddle - r, 2 * r, 2 * r);
        s.setVisible(false);
    }
    // The top of 975 is one line of 735 below Label1's top of 240. Moving Label1, or changing its
    // font or the line breaks of its last caption, means moving this label as well.
    design::text(Label3, {QStringLiteral("Noble Gases"), 975, {}, {}, {}, Alignment::Center, palette::Yellow});
}

void frmMakeIon7::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        break;
    case 1:
    case 2:
    case 3: {
        // The pictures are separate members in place of a control array, so this table lets the
        // step number pick one: step 1 shows helium and step 3 argon.
        Image* images[3] = {&Image1, &Image2, &Image3};
        images[StepCount - 1]->setVisible(true);
        Label2[StepCount - 1].setVisible(true);
        break;
    }
    case 4:
        Label1.setCaption(QStringLiteral("These elements do not combine with other elements to make compounds."));
        break;
    case 5:
        Label1.setCaption(QStringLiteral("This is because their electron shells are full and they won't give any "
                                         "electrons away, or accept any from other elements."));
        Shape1.setVisible(true);
        Shape2.setVisible(true);
        Shape3.setVisible(true);
        break;
    case 6:
        Label1.setCaption(QStringLiteral("These elements are called\n\nbecause they are happy as they are\nand do not "
                                         "react with other elements."));
        Label3.setVisible(true);
        break;
    case 7:
        cmdGoFast_Click();
        break;
    }
}
