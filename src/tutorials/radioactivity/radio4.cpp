/*
 * Compares stable and radioactive isotopes in two frames, filling the left one first and then the
 * right. The constructor lays everything out and ShowStep reveals it by StepCount. Two key words,
 * "stable" and " decay", are separate yellow labels laid over blanks in their sentences, which
 * lets them differ in colour from the rest but ties their position to the sentence's layout.
 */
#include "tutorials/radioactivity/radio4.h"

#include "chemtext/gaps.h"
#include "chemtext/nuclides.h"
#include "forms/pages.h"
#include "shell/page_design.h"
#include "shell/palette.h"
#include "tutorials/radioactivity/radio_chain.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmRadio4);

namespace {

// A word in yellow dropped into the sentence's gap, ending where the gap
// ends: the full stop after it follows the word as it would in print.
void wordInGap(Label& word, const QString& caption, const Label& sentence)
{
    // The gap is worked out from the sentence as it stands, so the sentence must have its caption,
    // font and place before this is called. Changing any of them later would leave the word
    // behind.
    const QRectF gap = GapInCaption(sentence);
    // This first placing gives the word its font, which the width measured below depends on.
    design::text(word, {caption, gap.top(), gap.left(), gap.width(), gap.height(), Alignment::Left, Yellow,
                        sentence.FontSize()});
    const double width = textWidthPx(word.font(), caption) * kTwipsPerPixel;
    // The right edge stays on the gap's right edge and the left edge follows from the word's
    // width, with 15 to spare. A word narrower than the gap therefore leaves its slack in front,
    // not before the full stop.
    word.Move(gap.right() - width - 15, gap.top(), width + 15, gap.height());
}

} // namespace

frmRadio4::frmRadio4()
    : SteppedPage(radioChain(), "frmRadio4")
{
    for (int k = 0; k < 2; ++k) {
        // The left frame spans 720 to 8415 and the right one 8760 to 15015, so 345 is left between
        // them.
        Shape& frame = design::box(Shape1.add(k), {k == 0 ? 720.0 : 8760.0, 240, k == 0 ? 7695.0 : 6255.0, 9135,
                                                   Black, palette::Navy, ShapeKind::RoundedRectangle, true});
        frame.setFillStyle(1);
        frame.setBorderWidth(20);
    }
    design::text(Label1, {"Some isotopes are           .", 600, 960, 7215, {}, Alignment::Center, Cyan, 30, true});
    // Pictures and symbols kept short, so that both sentences below them
    // stay inside the frame.
    design::picture(Image1.add(0), {"nuclei/6p6n.svg", 1650, 1380, 1800, 1800});
    design::picture(Image1.add(1), {"nuclei/6p7n.svg", 5250, 1380, 1800, 1800});
    design::text(Label6.add(0), {QString(), 3180, 2400, 1500, 1830});
    design::text(Label7.add(0), {QString(), 3180, 6000, 1500, 1830});
    design::text(Label2, {"Carbon-12 and carbon-13 are stable.", 4980, 1080, 6975, 1350});
    design::text(Label3, {"Their protons and neutrons are held together strongly and they do not want to change.",
                          6330, 1080, 6975, 2700});

    design::text(Label4, {"Some isotopes are", 600, 9000, 5775});
    design::text(Label5, {"radioactive.", 1335, 9000, 5775, {}, Alignment::Center, Yellow});
    // Carbon-14 is the 6p6n picture again, with two circles for its extra neutrons. The picture
    // ends at 12600 and the circles start at 12540, so they just touch its edge.
    design::picture(Image1.add(2), {"nuclei/6p6n.svg", 10500, 2280, 2100, 2100});
    for (int k = 0; k < 2; ++k)
        design::box(ShapeNeutron.add(k), {12540, 2760 + k * 600.0, 495, 495, Green, Green, ShapeKind::Circle});
    design::text(Label8.add(0), {QString(), 4560, 12000, 1500, 1830});
    // Inside the right frame's border with room to spare, a size down so
    // its widest line fits there.
    design::text(Label10, {"The nuclei of these unstable isotopes want to split apart, or           .", 6600, 9097,
                           5580, 2070, Alignment::Center, palette::SentenceColour, 27.75});

    // Done last, once both sentences have been laid out.
    wordInGap(LabelWord.add(0), QStringLiteral("stable"), Label1);
    wordInGap(LabelWord.add(1), QStringLiteral(" decay"), Label10);
}

void frmRadio4::ShowStep()
{
    switch (StepCount) {
    case 0:
        setAutoRedraw(true);
        LabelWord[0].setVisible(true);
        break;
    case 1:
        Image1[0].setVisible(true);
        Image1[1].setVisible(true);
        // Both stable isotopes arrive in one step so that they can be compared: the same 6 below,
        // but 12 and 13 above.
        ShowNuclideSymbol(Label6, QStringLiteral("C"), QStringLiteral("6"), QStringLiteral("12"), 90, Yellow);
        ShowNuclideSymbol(Label7, QStringLiteral("C"), QStringLiteral("6"), QStringLiteral("13"), 90, Yellow);
        break;
    case 2:
        Label2.setVisible(true);
        break;
    case 3:
        Label3.setVisible(true);
        break;
    case 4:
        Label4.setVisible(true);
        Label5.setVisible(true);
        break;
    case 5:
        // The nucleus and its loose neutrons come in together, so the picture agrees with the mass
        // number 14 in the symbol.
        Image1[2].setVisible(true);
        for (Shape& s : ShapeNeutron)
            s.setVisible(true);
        ShowNuclideSymbol(Label8, QStringLiteral("C"), QStringLiteral("6"), QStringLiteral("14"), 90, Yellow);
        break;
    case 6:
        Label10.setVisible(true);
        // The word is a control of its own; without this line the sentence would show an empty gap
        // before its full stop.
        LabelWord[1].setVisible(true);
        break;
    case 7:
        cmdGoFast_Click();
        break;
    }
}
