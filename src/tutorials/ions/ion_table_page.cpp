#include "tutorials/ions/ion_table_page.h"

#include <cmath>

#include "chemtext/periodic_table.h"
#include "shell/page_design.h"
#include "shell/palette.h"
#include "tutorials/ions/makeion_chain.h"
#include "tutorials/ions/model/ion_table_logic.h"

using namespace forms;

namespace makeions {

namespace {
constexpr Colour kClueFill = palette::PaleBlue;
constexpr double kCluePoints = 24;
// The gap over groups 3 to 12 in periods 1 to 3.
constexpr double kGapLeft = 2620, kGapTop = 1560, kGapWidth = 7140;
// Before groups 13 to 16 are lit, the box may stand over them too.
constexpr double kWideGapWidth = 9320;
constexpr double kLinePad = 60;
} // namespace

IonTablePage::IonTablePage(const char* name, double designWidth, double designHeight)
    : SteppedPage(makeIonChain(), name, designWidth, designHeight)
{
    design::periodicTable(LabelPTBox, LabelSymbol, LabelPTGroupNumber);
    design::text(Label1, {QString(), 150, {}, {}, 1470, Alignment::Center, palette::Cyan});
    design::text(Label2, {QString(), 780, {}, {}, {}, Alignment::Center, palette::Cyan});
}

void IonTablePage::designClueBox(int box, bool wide)
{
    const double top = box == 0 ? kGapTop : boxBottoms_.at(0) + 150;
    design::box(ShapeClue.add(box), {kGapLeft, top, wide ? kWideGapWidth : kGapWidth, 0, kClueFill, kClueFill,
                                     ShapeKind::RoundedRectangle});
    // A clue box and its lines stand in front of the table and of the
    // headings a page lays over it.
    ShapeClue[box].ZOrder(0);
    boxBottoms_.resize(std::size_t(box + 1), top + kLinePad);
    boxBottoms_[std::size_t(box)] = top + kLinePad;
}

void IonTablePage::designClueLine(int box, int index, const QString& caption)
{
    const double width = ShapeClue[box].Width() - 240;
    const Font f = palette::times(kCluePoints);
    // A long fact wraps: as many lines as its width needs.
    const int lines = std::max(1, int(std::ceil(textWidthPx(f, caption) * kTwipsPerPixel / (width - 150))));
    const double lineHeight = textHeightPx(f, caption) * kTwipsPerPixel;
    const double top = boxBottoms_.at(std::size_t(box));
    design::text(LabelClue.add(index), {caption, top, kGapLeft + 120, width, lines * lineHeight, Alignment::Center,
                                        palette::DarkBlue, kCluePoints});
    LabelClue[index].ZOrder(0);
    boxBottoms_[std::size_t(box)] = top + lines * lineHeight;
    Shape& s = ShapeClue[box];
    s.setHeight(boxBottoms_[std::size_t(box)] + kLinePad - s.Top());
}

void IonTablePage::designArrow(int index, bool halogens, const QString& caption)
{
    // Beside the main table's outer columns, from period 2 down to period 7.
    const double left = halogens ? 14250 : 350;
    design::picture(Picture1.add(index), {halogens ? "ions/arrow_up.svg" : "ions/arrow_down.svg", left, 2800, 400,
                                          2250});
    design::text(Label3.add(index), {caption, 5150, left - 300, 1000, 1400, Alignment::Center, palette::Yellow, 12});
}

void IonTablePage::prepareTable()
{
    PreparePeriodicTable(*this);
    ShowTableWhiteNumbers(*this);
    ShowGroupNumbers(*this);
    light(relitOnOpening(Name().toStdString()));
}

void IonTablePage::light(std::initializer_list<int> elements)
{
    for (int z : elements)
        HighlightElement(*this, z);
}

void IonTablePage::light(const std::vector<int>& elements)
{
    for (int z : elements)
        HighlightElement(*this, z);
}

void IonTablePage::heading(const QString& caption)
{
    Label1.setCaption(caption);
    Label1.setVisible(true);
}

void IonTablePage::showClue(int index) { LabelClue[index].setVisible(true); }

void IonTablePage::openClueBox(int box, int firstLine)
{
    ShapeClue[box].setVisible(true);
    showClue(firstLine);
}

void IonTablePage::hideClues()
{
    for (Shape& s : ShapeClue)
        s.setVisible(false);
    for (Label& l : LabelClue)
        l.setVisible(false);
}

void IonTablePage::showArrow(int index)
{
    Picture1[index].setVisible(true);
    Label3[index].setVisible(true);
}

} // namespace makeions
