/*
 * Presents three particles in turn, using one panel and one set of eight text labels for all of
 * them. For each particle, ShowStep fills the panel, then picks out letters in yellow, then clears
 * the panel and starts that particle's timer. The timer glides the picture from the panel to the
 * particle's name, using start and end points that afterFirstStep stored. One index, 0 to 2, ties
 * together the name, picture, timer and glide values.
 */
#include "tutorials/atoms/atoms9.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/atoms/atoms_chain.h"
#include "shell/motion.h"
#include "tutorials/common/model/glide.h"

using namespace forms;
using namespace palette;
using namespace glide;

REGISTER_PAGE(frmAtoms9);


frmAtoms9::frmAtoms9()
    : SteppedPage(atomsChain(), "frmAtoms9")
{
    design::text(Label1, {"Atoms are made up of three types of particles . . .", 600});

    // Right-aligned, so that a picture gliding to a name's right edge comes
    // to rest just after the word.
    const char* names[3] = {"Protons", "Electrons", "Neutrons"};
    const double nameTops[3] = {3210, 5130, 6810};
    for (int k = 0; k < 3; ++k)
        design::text(Label2.add(k), {QString::fromUtf8(names[k]), nameTops[k], 1988, 2895, {}, Alignment::Right});

    design::box(Shape1, {6150, 2400, 7200, 5400, PanelGrey, PanelGrey, ShapeKind::RoundedRectangle});

    // The explanation in the panel: three lines over the panel's span.
    explanation.add(Label3, {2760, {"P", "rotons have a"}, {}, 6390, 6720});
    // The empty pieces are places for the other particles' wordings. With "P" at 0 and at 3, the
    // proton and electron texts can highlight the same two indexes.
    explanation.add(Label3, {3600, {"", "P", "ositive"}, {}, 6390, 6720});
    explanation.add(Label3, {4440, {"electrical ", "", "charge."}, {}, 6390, 6720});

    design::picture(Image1.add(0), {"atoms/proton.svg", 9068, 6090, 1215, 1215});
    // The electron is as tall as its name label.
    design::picture(Image1.add(1), {"atoms/electron.svg", 9428, 6330, 735, 735});
    design::picture(Image1.add(2), {"atoms/neutron.svg", 9120, 6090, 1215, 1215});

    for (int k = 0; k < 3; ++k) {
        Timer& t = Timer1.add(k);
        design::timer(t, 20);
    }
    // One handler serves all three timers and gets the index of the one that fired. As each glide
    // has its own counter, one may still be running when the next begins.
    Timer1.Tick = [this](int i) { Timer1_Timer(i); };
}

void frmAtoms9::afterFirstStep()
{
    // Where each picture stands now, after the layout, and where it ends: its
    // left edge on the right edge of its name, its middle level with the
    // name's middle. The electron's picture is as tall as its name, so its
    // target is simply the name's Top.
    GlideSteps = 20;
    for (int k = 0; k < 3; ++k) {
        GlideTick[k] = 0;
        GlideFromX[k] = Image1[k].Left();
        GlideFromY[k] = Image1[k].Top();
        // As designed, a name's right edge is 1988 + 2895 = 4883, the same for all three, so the
        // pictures come to rest in one column.
        GlideToX[k] = Label2[k].Left() + Label2[k].Width();
        GlideToY[k] = k == 1 ? int(CInt(Label2[k].Top()))
                             : glideTargetTop(Label2[k].Top(), Label2[k].Height(), Image1[k].Height());
    }
}

void frmAtoms9::Timer1_Timer(int index)
{
    const int k = index;
    GlideTick[k] += 1;
    const GlideMove m = glideMove(GlideTick[k], GlideSteps, GlideFromX[k], GlideFromY[k], GlideToX[k], GlideToY[k]);
    // On the stopping tick the picture is not moved; it stays where the tick before left it.
    if (m.stopTimer) {
        Timer1[k].setEnabled(false);
        return;
    }
    MoveControlTo(Image1[k], m.x, m.y);
}

// An empty captions list keeps the wording already in the labels, which is how step 2 uses the
// proton text from the constructor. Any other list needs eight entries, one for each label.
void frmAtoms9::explain(int particle, const QStringList& captions)
{
    Shape1.setVisible(true);
    // Recolours all three names, so the previous particle's name returns to cyan when the new one
    // turns yellow.
    for (int k = 0; k < 3; ++k)
        Label2[k].setForeColor(k == particle ? Yellow : Cyan);
    if (!captions.isEmpty())
        for (int i = 0; i < 8; ++i)
            Label3[i].setCaption(captions[i]);
    explanation.joinAndShow(*this);
    Image1[particle].setVisible(true);
}

// Only adds yellow. The indexes depend on the wording: 0 and 3 are the two "E" pieces for the
// electron, while 0 and 6 are "Neut" and "neut" for the neutron.
void frmAtoms9::setHighlights(int a, int b)
{
    Label3[a].setForeColor(Yellow);
    Label3[b].setForeColor(Yellow);
}

// Sets the letters back to cyan, or the next particle's text would open with the old highlights.
// The picture is left visible because it still has to glide to its name.
void frmAtoms9::hideExplanation()
{
    Shape1.setVisible(false);
    for (Label& l : Label3) {
        l.setForeColor(Cyan);
        l.setVisible(false);
    }
}

void frmAtoms9::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        break;
    case 1:
        for (Label& l : Label2)
            l.setVisible(true);
        break;
    case 2:
        explain(0, {});
        break;
    case 3:
        setHighlights(0, 3);
        break;
    case 4:
        hideExplanation();
        Timer1[0].setEnabled(true);
        break;
    case 5:
        explain(1, {QStringLiteral("E"), QStringLiteral("lectrons have a"), QStringLiteral("N"), QStringLiteral("E"),
                    QStringLiteral("GATIVE"), QStringLiteral("electrical "), QString(), QStringLiteral("charge.")});
        break;
    case 6:
        setHighlights(0, 3);
        break;
    case 7:
        hideExplanation();
        Timer1[1].setEnabled(true);
        break;
    case 8:
        explain(2, {QStringLiteral("Neut"), QStringLiteral("rons have"), QStringLiteral("no "), QString(),
                    QStringLiteral("charge,"), QStringLiteral("they are "), QStringLiteral("neut"),
                    QStringLiteral("ral.")});
        break;
    case 9:
        setHighlights(0, 6);
        break;
    // No further text uses these labels, so here they are hidden without resetting their colours.
    case 10:
        Timer1[2].setEnabled(true);
        Shape1.setVisible(false);
        for (Label& l : Label3)
            l.setVisible(false);
        break;
    case 11:
        cmdGoFast_Click();
        break;
    }
}

