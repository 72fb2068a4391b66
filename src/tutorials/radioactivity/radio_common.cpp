/*
 * Builds the pictures, symbols, arrows and panels of the radioactivity pages, and two base pages
 * that assemble them into decay diagrams. The helpers mostly place controls hidden, and separate
 * show functions reveal them, so a page can be laid out once and uncovered step by step. Lines are
 * addressed by index: an arrow takes three consecutive elements and a plus sign two, and the show
 * calls depend on that numbering. The base pages' constructors fix the layout, while their
 * protected methods reveal groups of controls for derived pages.
 */
#include "tutorials/radioactivity/radio_common.h"

#include "chemtext/gaps.h"
#include "shell/motion.h"
#include "tutorials/common/model/glide.h"
#include "tutorials/radioactivity/radio_chain.h"

using namespace forms;

namespace radio {

namespace {
// Indexed by the value of Greek, as is kRightBearing, so both tables must keep the enum's order.
const char* const kLetters[3] = {"radio/alpha.svg", "radio/beta.svg", "radio/gamma.svg"};
// The empty part of each letter's square to the right of its stroke, as a
// share of the square: beta is a narrow letter.
constexpr double kRightBearing[3] = {0.07, 0.21, 0.07};
} // namespace

Image& letter(Image& image, Greek g)
{
    // The image's own bounds are passed back in, so loading the letter keeps the place and size it
    // already had.
    return design::picture(image, {kLetters[int(g)], image.Left(), image.Top(), image.Width(), image.Height()});
}

Image& letterInGap(Image& image, Greek g, const Label& sentence, int gap)
{
    letter(image, g);
    PlacePictureInGap(image, sentence, gap);
    return image;
}

void heading(Image& image, Label& label, Greek g, const QString& caption, double top)
{
    // The left and width given here are provisional: the label needs its font before the caption
    // can be measured, and Move then sets the final bounds.
    design::text(label, {caption, top, 0, 6000, 1650, Alignment::Left, palette::SentenceColour, 72, true});
    const double size = 1500;
    const double width = textWidthPx(label.font(), caption) * kTwipsPerPixel;
    // Leaving out the empty margin brings the caption up to the stroke: 1500 counts as 1395 for
    // alpha but 1185 for beta. With a caption 6000 wide, alpha's left is (15270 - 1395 - 6000) / 2
    // = 3937.5 and the label starts at 5332.5.
    const double letterWidth = size * (1 - kRightBearing[int(g)]);
    const double left = (15270 - letterWidth - width) / 2;
    label.Move(left + letterWidth, top, width + 60, 1650);
    design::picture(image, {kLetters[int(g)], left, top + 120, size, size, true});
}

void particleSymbol(Image& image, Label& upper, Label& lower, Greek g, const QString& up, const QString& down,
                    const ParticleSymbol& row)
{
    design::picture(image, {kLetters[int(g)], row.left, row.top, row.size, row.size});
    // Each number a whole line high, so no glyph is clipped: the upper one
    // ends at the letter's middle, the lower one starts there.
    const double line = lineHeightPx(palette::times(row.points)) * kTwipsPerPixel;
    // For a top of 5460 and a size of 1380 the middle is 6150. If a line were 1000 high, the upper
    // label would span 5250 to 6250 and the lower one 6100 to 7100; the boxes overlap slightly,
    // which brings the numbers closer together.
    const double middle = row.top + row.size / 2;
    design::text(upper, {up, middle - line * 0.9, row.left - 1200, 1200, line, Alignment::Right, palette::Yellow,
                         row.points});
    design::text(lower, {down, middle - line * 0.05, row.left - 1200, 1200, line, Alignment::Right, palette::Yellow,
                         row.points});
}

void arrow(ControlArray<forms::Line>& lines, int first, double x1, double y1, double x2, double y2, bool visible)
{
    design::arrow(lines, first, {x1, y1, x2, y2, palette::Yellow, 6, 300, 0.6, visible});
}

void arrowRight(ControlArray<forms::Line>& lines, int first, double left, double right, double y)
{
    arrow(lines, first, left, y, right, y);
}

void plus(ControlArray<forms::Line>& lines, int first, double x, double y, double size)
{
    const double h = size / 2;
    // The horizontal stroke, then the vertical one. Centre (8400, 3150) with size 360 gives 8220
    // to 8580 across and 2970 to 3330 down.
    const double ends[2][4] = {{x - h, y, x + h, y}, {x, y - h, x, y + h}};
    for (int k = 0; k < 2; ++k) {
        // An element that already exists is reused, so calling again with the same first index
        // moves the sign instead of adding the index twice.
        forms::Line& l = lines.contains(first + k) ? lines[first + k] : lines.add(first + k);
        l.setEnds(ends[k][0], ends[k][1], ends[k][2], ends[k][3]);
        l.setBorderColor(palette::Yellow);
        l.setBorderWidth(6);
        l.setVisible(false);
    }
}

void showLines(ControlArray<forms::Line>& lines, int first, int count, bool visible)
{
    // Each element from first to first + count - 1 must have been added already; a count of zero
    // changes nothing.
    for (int k = first; k < first + count; ++k)
        lines[k].setVisible(visible);
}

void panel(Shape& shape, Label& label, const Panel& row)
{
    // A filled panel takes its fill as border colour too, so no outline shows and row.frame is
    // ignored.
    design::box(shape, {row.left, row.top, row.width, row.height, row.fill, row.filled ? row.fill : row.frame,
                        ShapeKind::RoundedRectangle});
    if (!row.filled) {
        shape.setFillStyle(1);
        shape.setBorderColor(row.frame);
    }
    shape.setBorderWidth(row.frameWidth);
    // The text is inset by 240 at each side and 120 at top and bottom, which keeps it off the
    // frame.
    design::text(label, {row.text, row.top + 120, row.left + 240, row.width - 480, row.height - 240,
                         Alignment::Center, row.text_colour, 24});
}

void panel(ControlArray<Shape>& shapes, ControlArray<Label>& labels, int k, const Panel& row)
{
    // A statement of its own, because C++ leaves the evaluation order of function arguments open;
    // with both add calls in one argument list the label could be created first.
    Shape& shape = shapes.add(k);
    panel(shape, labels.add(k), row);
}

void showPanel(Shape& shape, Label& label, bool visible)
{
    shape.setVisible(visible);
    label.setVisible(visible);
}

bool glideStep(Image& image, int tick, int steps, double fromX, double fromY, double toX, int toY)
{
    const glide::GlideMove m = glide::glideMove(tick, steps, fromX, fromY, toX, toY);
    // On the tick that ends the glide the image is not moved again; it stays where the last move
    // put it.
    if (m.stopTimer)
        return false;
    MoveControlTo(image, m.x, m.y);
    return true;
}

} // namespace radio

namespace radio {

void heavyNucleus(Image& nucleus, ControlArray<Image>& helium, int first, int count, double left, double top,
                  double size)
{
    design::picture(nucleus, {"nuclei/heavy.svg", left, top, size, size});
    // Up to nine helium nuclei on a three by three pattern, the middle row
    // a little to the side, as a cluster is never square.
    const double he = size * 0.34;
    // Elements fill row by row. With size 2700, he is 918, and k = 4 (row 1, column 1) lands at
    // left + 216 + 844.56 + 275.4 and top + 270 + 780.3. A count of 8 leaves out the bottom right
    // one.
    for (int k = 0; k < count; ++k) {
        const int row = k / 3, column = k % 3;
        const double x = left + size * 0.08 + column * he * 0.92 + (row == 1 ? he * 0.3 : 0);
        const double y = top + size * 0.1 + row * he * 0.85;
        design::picture(helium.add(first + k), {"nuclei/2p2n.svg", x, y, he, he});
    }
}

void showAll(ControlArray<Image>& images, bool visible)
{
    for (Image& i : images)
        i.setVisible(visible);
}

namespace {
// kRowY is the pictures' middle, 1800 + 2700 / 2, so changing the top or size means changing it
// too.
constexpr double kPictureTop = 1800, kPictureSize = 2700, kRowY = 3150;
constexpr double kSymbolTop = 5100, kSymbolY = 6000;
} // namespace

AlphaDecayPage::AlphaDecayPage(const char* name)
    : SteppedPage(radioChain(), name)
{
    // Americium's picture is made first: the first helium nucleus on it is
    // the one that leaves.
    Image& am = Image1.add(0);
    heavyNucleus(am, Image1, 1, 9, 600, kPictureTop, kPictureSize);
    // Eight helium nuclei instead of nine: the new nucleus lacks the one that left.
    Image& np = Image2.add(0);
    heavyNucleus(np, Image2, 1, 8, 4980, kPictureTop, kPictureSize);
    design::picture(ImageHelium, {"nuclei/2p2n.svg", 8700, kRowY - 600, 1200, 1200});
    arrowRight(Line1, 0, 3540, 4740, kRowY);
    // The symbols are wider than the pictures above them: room after the
    // arrow for a three-digit mass number, and after the symbol for "Np".
    arrowRight(Line1, 3, 4560, 5400, kSymbolY);
    // Midway between the new nucleus's outer helium nuclei (which reach past
    // its picture, to 8079) and the helium nucleus that left, clear of both.
    plus(Line1, 6, 8400, kRowY, 360);
    plus(Line1, 8, 9660, kSymbolY);
    // Label6 and Label7 are placed with empty captions, and none of the show methods below reveals
    // them; their text and visibility are left to the page built on this class.
    design::text(Label6.add(0), {QString(), kSymbolTop, 1650, 1500, 1830});
    design::text(Label7.add(0), {QString(), kSymbolTop, 6960, 1500, 1830});
    particleSymbol(ImageAlpha, LabelAlphaMass, LabelAlphaAtomic, Greek::Alpha, QStringLiteral("4"),
                   QStringLiteral("2"), {10620, kSymbolTop + 180});
}

void AlphaDecayPage::showNewNucleus()
{
    showLines(Line1, 0, 3, true);
    showAll(Image2, true);
}

void AlphaDecayPage::showAlphaPicture()
{
    showLines(Line1, 6, 2, true);
    ImageHelium.setVisible(true);
}

void AlphaDecayPage::showAlphaSymbol()
{
    showLines(Line1, 8, 2, true);
    for (Control* c : std::initializer_list<Control*>{&ImageAlpha, &LabelAlphaMass, &LabelAlphaAtomic})
        c->setVisible(true);
}

void AlphaDecayPage::showWholeDecay()
{
    showAll(Image1, true);
    showNewNucleus();
    showAlphaPicture();
    showAlphaSymbol();
    showLines(Line1, 3, 3, true);
}

namespace {
// kBetaRowY is likewise the middle of the nucleus pictures, 1800 + 2400 / 2.
constexpr double kBetaPictureTop = 1800, kBetaNucleus = 2400, kBetaRowY = 3000;
constexpr double kBetaSymbolTop = 4500, kBetaSymbolY = 5400;
} // namespace

BetaDecayPage::BetaDecayPage(const char* name)
    : SteppedPage(radioChain(), name)
{
    design::picture(Image1.add(0), {"nuclei/6p6n.svg", 600, kBetaPictureTop, kBetaNucleus, kBetaNucleus});
    design::picture(Image1.add(1), {"nuclei/6p6n.svg", 5580, kBetaPictureTop, kBetaNucleus, kBetaNucleus});
    // Carbon-14's two extra neutrons; the new nucleus keeps one, and the
    // other has become a proton.
    for (int k = 0; k < 2; ++k)
        design::box(ShapeNeutron.add(k), {2940, kBetaPictureTop + 480 + k * 900.0, 855, 855, palette::Green,
                                          palette::Green, ShapeKind::Circle});
    design::box(ShapeNeutron.add(2), {7920, kBetaPictureTop + 480, 855, 855, palette::Green, palette::Green,
                                      ShapeKind::Circle});
    // The right-hand group repeats the left one shifted by 4980, so the proton stands exactly
    // where the second neutron stood (2940 + 4980 = 7920, same top).
    design::picture(ImageProton, {"atoms/proton.svg", 7920, kBetaPictureTop + 1380, 855, 855});
    design::picture(ImageElectron, {"atoms/electron.svg", 10020, kBetaRowY - 300, 600, 600});
    arrowRight(Line1, 0, 4140, 5340, kBetaRowY);
    arrowRight(Line1, 3, 4140, 5340, kBetaSymbolY);
    plus(Line1, 6, 9360, kBetaRowY);
    plus(Line1, 8, 9360, kBetaSymbolY);
    design::text(LabelDecay, {"-decay", kBetaSymbolY - 660, 4560, 1500, 540, Alignment::Left, palette::Cyan, 20.25});
    // The small letter ends at 4560, where LabelDecay begins, so the two read as one word above
    // the lower arrow.
    design::picture(ImageBetaSmall, {"radio/beta.svg", 4140, kBetaSymbolY - 630, 420, 420});
    design::text(Label6.add(0), {QString(), kBetaSymbolTop, 1800, 1500, 1830});
    // Clear of "-decay" above the arrow before it.
    design::text(Label7.add(0), {QString(), kBetaSymbolTop, 7020, 1500, 1830});
    // The numbers balance the decay: the mass number stays 14 with 0 carried off, and the charge 6
    // equals 7 plus -1.
    particleSymbol(ImageBeta, LabelBetaMass, LabelBetaCharge, Greek::Beta, QStringLiteral("0"), QStringLiteral("-1"),
                   {11160, kBetaSymbolTop + 180});
}

void BetaDecayPage::showParent()
{
    Image1[0].setVisible(true);
    ShapeNeutron[0].setVisible(true);
    ShapeNeutron[1].setVisible(true);
}

void BetaDecayPage::showArrows()
{
    // Six lines from 0 cover both arrows, so the picture row and the symbol row get theirs
    // together.
    showLines(Line1, 0, 6, true);
    LabelDecay.setVisible(true);
    ImageBetaSmall.setVisible(true);
}

void BetaDecayPage::showProducts()
{
    Image1[1].setVisible(true);
    ShapeNeutron[2].setVisible(true);
    ImageProton.setVisible(true);
    ImageElectron.setVisible(true);
    showLines(Line1, 6, 4, true);
    for (Control* c : std::initializer_list<Control*>{&ImageBeta, &LabelBetaMass, &LabelBetaCharge})
        c->setVisible(true);
}

} // namespace radio
