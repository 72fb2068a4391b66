#include "tutorials/atoms/atoms9.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "tutorials/atoms/atoms_chain.h"
#include "shell/motion.h"
#include "tutorials/atoms/atoms_common.h"
#include "tutorials/atoms/model/atoms_glide.h"

using namespace forms;
using namespace atoms;

REGISTER_PAGE(frmAtoms9);

namespace {
constexpr Colour kPanelGrey = 0x808080;
} // namespace

frmAtoms9::frmAtoms9()
    : SteppedPage(atomsChain(), "frmAtoms9")
{
    styleSentence(Label1, QStringLiteral("Atoms are made up of three types of particles . . ."), 600, 600, 14070, 735);

    // Right-aligned, so that a picture gliding to a name's right edge comes
    // to rest just after the word.
    const char* names[3] = {"Protons", "Electrons", "Neutrons"};
    const double nameTops[3] = {3210, 5130, 6810};
    for (int k = 0; k < 3; ++k)
        styleSentence(Label2.add(k), QString::fromUtf8(names[k]), 1988, nameTops[k], 2895, 735, Alignment::Right);

    Shape1.setShape(ShapeKind::RoundedRectangle);
    Shape1.Move(6150, 2400, 7200, 5400);
    Shape1.setFillStyle(0);
    Shape1.setFillColor(kPanelGrey);
    Shape1.setBorderColor(kPanelGrey);
    Shape1.setVisible(false);

    const char* captions[8] = {"P", "rotons have a", "", "P", "ositive", "electrical ", "", "charge."};
    const int rowOf[8] = {0, 0, 1, 1, 1, 2, 2, 2};
    const int firstOf[3] = {0, 2, 5};
    const int countOf[3] = {2, 3, 3};
    for (int i = 0; i < 8; ++i) {
        const int row = rowOf[i];
        const double width = 6720.0 / countOf[row];
        styleSentence(Label3.add(i), QString::fromUtf8(captions[i]), 6390 + (i - firstOf[row]) * width,
                      2760 + row * 840, width, 735, Alignment::Left);
    }

    placePicture(Image1.add(0), "proton.svg", 9068, 6090, 1215, 1215);
    // The electron is as tall as its name label.
    placePicture(Image1.add(1), "electron.svg", 9428, 6330, 735, 735);
    placePicture(Image1.add(2), "neutron.svg", 9120, 6090, 1215, 1215);

    for (int k = 0; k < 3; ++k) {
        Timer& t = Timer1.add(k);
        t.setInterval(20);
        t.setEnabled(false);
    }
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
    if (m.stopTimer) {
        Timer1[k].setEnabled(false);
        return;
    }
    MoveControlTo(Image1[k], m.x, m.y);
}

void frmAtoms9::explain(int particle, const QStringList& captions)
{
    Shape1.setVisible(true);
    for (int k = 0; k < 3; ++k)
        Label2[k].setForeColor(k == particle ? Yellow : Cyan);
    if (!captions.isEmpty())
        for (int i = 0; i < 8; ++i)
            Label3[i].setCaption(captions[i]);
    JoinLabels2(*this, Label3[0], Label3[1], 2);
    JoinLabels3(*this, Label3[2], Label3[3], Label3[4], 2);
    JoinLabels3(*this, Label3[5], Label3[6], Label3[7], 2);
    for (Label& l : Label3)
        l.setVisible(true);
    Image1[particle].setVisible(true);
}

void frmAtoms9::setHighlights(int a, int b)
{
    Label3[a].setForeColor(Yellow);
    Label3[b].setForeColor(Yellow);
}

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

