/*
 * Lines up labels by their caption widths and prints captions on the page piece by piece. The
 * line-up routines borrow the page's font to measure the text, let the chemtext functions work out
 * the places, and then move the labels. The painting routines set a start point and print without
 * ending the line, so each piece begins where the last one stopped. Both depend on the page's font
 * being set from the label before anything is measured.
 */
#include "chemtext/lineup.h"

#include <cmath>

#include "chemtext/model/lineup_logic.h"

using namespace forms;

namespace {

// Routines that draw with the page's font and colours put them back after,
// with the size rounded to a whole point as the pages expect.
struct PageFontGuard {
    // Reads the page's state at once, so it must be made before the label's font is set; a guard
    // made later would put back the label's font. With keepColour false the colour in force at the
    // end stays.
    explicit PageFontGuard(Surface& s, bool keepColour = true)
        : page(s), name(s.FontName()), size(double(CInt(s.FontSize()))), colour(s.ForeColor()), keep(keepColour)
    {
    }
    ~PageFontGuard()
    {
        page.setFontName(name);
        page.setFontSize(size);
        if (keep)
            page.setForeColor(colour);
    }
    Surface& page;
    QString name;
    double size;
    Colour colour;
    bool keep;
};

void useLabelFont(Surface& page, const Label& l)
{
    page.setDrawFont(l.font());
}

// Measures in the font the page has at the moment, which the callers take from the first label of
// the row. The other labels are therefore measured in that font too, whatever their own is.
std::vector<double> captionWidths(Form& page, const std::vector<Label*>& row)
{
    std::vector<double> w;
    for (Label* l : row)
        w.push_back(page.TextWidth(l->Caption()));
    return w;
}

// Both lists in places need an entry for each label of the row, in the same order, as they are
// indexed without a check.
void applyPlaces(const std::vector<Label*>& row, const chemtext::RowPlaces& places)
{
    for (size_t i = 0; i < row.size(); ++i) {
        row[i]->setWidth(places.widths[i]);
        row[i]->setLeft(places.lefts[i]);
    }
}

} // namespace

// Unlike the line-up in a shape, this one starts from the labels' present places and widths, so
// they are collected before any label is moved. An empty row returns early because the font comes
// from its first label.
void joinLabels(Form& page, const std::vector<Label*>& row, int mode)
{
    if (row.empty())
        return;
    PageFontGuard guard(page);
    useLabelFont(page, *row.front());
    std::vector<double> lefts, widths;
    for (Label* l : row) {
        lefts.push_back(l->Left());
        widths.push_back(l->Width());
    }
    // Mode 0 is offered only by the three-label form.
    if (mode == 0 && row.size() != 3)
        mode = -1;
    applyPlaces(row, chemtext::lineUpLabels(lefts, widths, captionWidths(page, row), mode));
}

// Takes its bounds from the shape alone; where the labels stood before plays no part.
void joinLabelsInShape(Form& page, Shape& shape, const std::vector<Label*>& row, int mode)
{
    if (row.empty())
        return;
    PageFontGuard guard(page);
    useLabelFont(page, *row.front());
    applyPlaces(row, chemtext::lineUpInShape(shape.Left(), shape.Width(), captionWidths(page, row), mode));
}

void JoinLabels2(Form& p, Label& a, Label& b, int mode) { joinLabels(p, {&a, &b}, mode); }
void JoinLabels3(Form& p, Label& a, Label& b, Label& c, int mode) { joinLabels(p, {&a, &b, &c}, mode); }
void JoinLabels4(Form& p, Label& a, Label& b, Label& c, Label& d, int mode) { joinLabels(p, {&a, &b, &c, &d}, mode); }
void JoinLabels5(Form& p, Label& a, Label& b, Label& c, Label& d, Label& e, int mode)
{
    joinLabels(p, {&a, &b, &c, &d, &e}, mode);
}
void JoinLabels6(Form& p, Label& a, Label& b, Label& c, Label& d, Label& e, Label& f, int mode)
{
    joinLabels(p, {&a, &b, &c, &d, &e, &f}, mode);
}
void JoinLabels7(Form& p, Label& a, Label& b, Label& c, Label& d, Label& e, Label& f, Label& g, int mode)
{
    joinLabels(p, {&a, &b, &c, &d, &e, &f, &g}, mode);
}
void JoinLabelsInShape2(Form& p, Shape& s, Label& a, Label& b, int mode) { joinLabelsInShape(p, s, {&a, &b}, mode); }
void JoinLabelsInShape3(Form& p, Shape& s, Label& a, Label& b, Label& c, int mode)
{
    joinLabelsInShape(p, s, {&a, &b, &c}, mode);
}
void JoinLabelsInShape5(Form& p, Shape& s, Label& a, Label& b, Label& c, Label& d, Label& e, int mode)
{
    joinLabelsInShape(p, s, {&a, &b, &c, &d, &e}, mode);
}

void FitLabelInShape(Form& page, Shape& shape, Label& label, int mode)
{
    PageFontGuard guard(page);
    useLabelFont(page, label);
    auto place = chemtext::fitLabelInShape(shape.Left(), shape.Width(), label.Left(),
                                           page.TextWidth(label.Caption()), mode);
    label.setWidth(place.width);
    label.setLeft(place.left);
}

namespace {

// Saves the font by hand instead of using PageFontGuard, because the colour is not put back: the
// page is left with the caption cyan as its ForeColor.
void paintHighlighted(Form& page, const Label& label, const std::vector<chemtext::Highlight>& words)
{
    const QString name = page.FontName();
    const double size = double(CInt(page.FontSize()));
    useLabelFont(page, label);
    // The start comes from the width of the whole caption, so the coloured pieces together stay
    // centred over the label.
    page.CurrentX = chemtext::paintStartX(label.Left(), label.Width(), page.TextWidth(label.Caption()));
    page.CurrentY = label.Top();
    for (const auto& ch : chemtext::highlightPlan(label.Caption().toStdString(), words)) {
        page.setForeColor(ch.colour);
        page.Print(QString::fromStdString(ch.text), false);
    }
    page.setForeColor(chemtext::CaptionCyan);
    page.setFontName(name);
    page.setFontSize(size);
}

} // namespace

void PaintCaptionHighlight(Form& page, const Label& label, const QString& word, Colour colour)
{
    paintHighlighted(page, label, {{word.toStdString(), colour}});
}

void PaintCaptionHighlight2(Form& page, const Label& label, const QString& w1, const QString& w2, Colour c1, Colour c2)
{
    paintHighlighted(page, label, {{w1.toStdString(), c1}, {w2.toStdString(), c2}});
}

void PaintCaptionHighlight3(Form& page, const Label& label, const QString& w1, const QString& w2, const QString& w3,
                            Colour c1, Colour c2, Colour c3)
{
    paintHighlighted(page, label, {{w1.toStdString(), c1}, {w2.toStdString(), c2}, {w3.toStdString(), c3}});
}

Colour RandomColour() { return chemtext::randomColour(ProgramRandom()); }

void PaintRainbowCaption(Form& page, const Label& label)
{
    // The letters are painted over the last ones, so their place is cleared
    // first (as an opaque label under them would be) or their antialiased
    // edges build up from tick to tick.
    const Colour back = label.transparent() ? page.BackColor() : label.BackColor();
    // The box covers the label's full width and height, not just the text.
    page.Line(label.Left(), label.Top(), label.Left() + label.Width(), label.Top() + label.Height(), back,
              BoxStyle::BF);
    useLabelFont(page, label);
    page.CurrentX = chemtext::paintStartX(label.Left(), label.Width(), page.TextWidth(label.Caption()));
    page.CurrentY = label.Top();
    // One colour is drawn for each piece, blanks included, so every call gives the caption a new
    // set of colours.
    for (const std::string& ch : chemtext::splitCharacters(label.Caption().toStdString())) {
        page.setForeColor(RandomColour());
        page.Print(QString::fromStdString(ch), false);
    }
}

// The offset is added before a lowered character and taken off again after it, so the next one is
// back on the line. With a text height of 30 the digits of H2O or H2SO4 print 10 lower and the
// letters stay level.
void PrintWithSubscripts(const QString& text, Surface& page)
{
    auto plan = chemtext::subscriptPlan(text.toStdString(), page.TextHeight(text));
    for (const auto& ch : plan.chars) {
        if (ch.lowered) {
            page.CurrentY += plan.offset;
            page.Print(QString::fromStdString(ch.text), false);
            page.CurrentY -= plan.offset;
        } else {
            page.Print(QString::fromStdString(ch.text), false);
        }
    }
}
