/*
 * Sets up and places the shapes, labels, lines and input boxes that the pages build equations and
 * tables from. The set-up routines for labels, lines and typed cells leave them hidden, and the
 * show routines or PlaceLabelOnShape reveal them later. Widths and line heights come from
 * measuring text in a label's own font and converting pixels to twips, so caption and font must be
 * set before a label is measured. Formula rows are then set end to end by layFormula or closed up
 * around their old middle by joinFormula.
 */
#include "tutorials/balancing/betut_common.h"

#include "chemtext/model/lineup_logic.h"
#include "shell/layout.h"

using namespace forms;

namespace betut {

namespace {

// Measured from a fixed letter, so labels in one font get the same height whatever their captions
// say.
double heightTwips(const Font& f) { return textHeightPx(f, QStringLiteral("a")) * kTwipsPerPixel; }
double widthTwips(const Label& l) { return textWidthPx(l.font(), l.Caption()) * kTwipsPerPixel; }

} // namespace

Shape& atomSquare(Shape& square, double left, double top, double side, Colour fill)
{
    design::box(square, {left, top, side, side, fill, AtomBorder});
    square.setBorderWidth(2);
    return square;
}

Label& atomLetter(Label& letter, const QString& caption, double points)
{
    styleLabel(letter, caption, points, palette::Black, Alignment::Center);
    // The height depends on the font, so the styling has to come first. PlaceLabelOnShape later
    // centres the letter by this height.
    letter.setHeight(heightTwips(letter.font()));
    letter.setVisible(false);
    return letter;
}

chemtext::IonPiece piece(const char* code, int connector)
{
    chemtext::IonPiece p;
    p.Code = code;
    p.Connector = connector;
    return p;
}

chemtext::IonPiece moleculeAtom(const char* code, int connector)
{
    chemtext::IonPiece p = piece(code, connector);
    p.ChargePrinted = false;
    return p;
}

void PlaceLabelOnShape(const Shape& shape, Label& label)
{
    label.setWidth(shape.Width());
    label.setLeft(shape.Left());
    // With a shape at top 1000, 600 high, and a label 400 high, the label's top becomes 1000 + 300
    // - 200 = 1100.
    label.setTop(shape.Top() + shape.Height() / 2 - label.Height() / 2);
    label.setVisible(true);
}

void plusSign(forms::Line& vertical, forms::Line& horizontal, double x, double y, double half)
{
    vertical.setEnds(x, y - half, x, y + half);
    horizontal.setEnds(x - half, y, x + half, y);
    for (forms::Line* l : {&vertical, &horizontal}) {
        l->setBorderColor(palette::Yellow);
        l->setBorderWidth(3);
        l->setVisible(false);
    }
}

void showPlus(forms::Line& vertical, forms::Line& horizontal, bool visible)
{
    vertical.setVisible(visible);
    horizontal.setVisible(visible);
}

void equationArrow(forms::Line& shaft, forms::Line& head1, forms::Line& head2, double x1, double x2, double y)
{
    // The head reaches 360 back from the tip and 240 either side.
    shaft.setEnds(x1, y, x2, y);
    head1.setEnds(x2 - 360, y - 240, x2, y);
    head2.setEnds(x2 - 360, y + 240, x2, y);
    for (forms::Line* l : {&shaft, &head1, &head2}) {
        l->setBorderColor(palette::Yellow);
        l->setBorderWidth(3);
        l->setVisible(false);
    }
}

void showArrow(forms::Line& shaft, forms::Line& head1, forms::Line& head2, bool visible)
{
    for (forms::Line* l : {&shaft, &head1, &head2})
        l->setVisible(visible);
}

Label& formulaLabel(Label& label, const QString& caption, double left, double top, double points, Colour colour)
{
    styleLabel(label, caption, points, colour, Alignment::Left);
    // The size is measured from the caption and font just set, so this cannot move above the
    // styling.
    label.Move(left, top, widthTwips(label), heightTwips(label.font()));
    label.setVisible(false);
    return label;
}

double layFormula(const std::vector<Label*>& labels, const std::vector<Script>& scripts, double left)
{
    if (labels.empty())
        return left;
    // The first label's Top is the line for the whole row. It is read before the loop, so the
    // labels after it land at the same heights when the row is laid out again.
    const double top = labels.front()->Top();
    const double letterHeight = heightTwips(labels.front()->font());
    double x = left;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        Label& l = *labels[i];
        // When scripts is shorter than the row, the remaining labels count as on the line and keep
        // the Top they have.
        const Script s = i < scripts.size() ? scripts[i] : Script::Line;
        l.setWidth(widthTwips(l));
        l.setLeft(x);
        if (s == Script::Lowered)
            l.setTop(top + letterHeight / 2);
        else if (s == Script::Raised)
            l.setTop(top - letterHeight / 4);
        x += l.Width();
    }
    return x;
}

void layFormulaCentred(const std::vector<Label*>& labels, const std::vector<Script>& scripts, double centre)
{
    // Laid out from 0, the right edge returned is also the row's width. A width of 1000 and a
    // centre of 3000 shift each label by 2500, so the row runs from 2500 to 3500.
    const double width = layFormula(labels, scripts, 0);
    for (Label* l : labels)
        l->setLeft(l->Left() + centre - width / 2);
}

void joinFormula(const std::vector<Label*>& labels, int mode)
{
    // The old places are collected before any label changes, because the new ones depend on the
    // span the row had as well as on the caption widths.
    std::vector<double> lefts, widths, captions;
    for (Label* l : labels) {
        lefts.push_back(l->Left());
        widths.push_back(l->Width());
        captions.push_back(widthTwips(*l));
    }
    const chemtext::RowPlaces places = chemtext::lineUpLabels(lefts, widths, captions, mode);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Needs one width and one left per label from lineUpLabels, in the order the labels were
        // passed.
        labels[i]->setWidth(places.widths[i]);
        labels[i]->setLeft(places.lefts[i]);
    }
}

double captionWidth(const Label& label) { return widthTwips(label); }

void placeBalanceLast(forms::Image& picture, double left, double top)
{
    // Designed 1575 x 1095 twips, which leaves no gap either side.
    constexpr double designWidth = 1575, designHeight = 1095, width = 1290;
    // Keeps the designed proportions: 1095 * 1290 / 1575 is about 897. The picture then moves in
    // 142.5 from the left and about 99 from the top, so its middle stays put.
    const double height = designHeight * width / designWidth;
    picture.setStretch(true);
    picture.Move(left + (designWidth - width) / 2, top + (designHeight - height) / 2, width, height);
    picture.setVisible(false);
}

Shape& rowBox(Shape& box, double left, double top, Colour fill)
{
    design::box(box, {left, top, 7815, 855, fill, fill});
    // Behind its row and everything else on the page.
    box.ZOrder(1);
    return box;
}

Label& tableLabel(Label& label, const QString& caption, double left, double top, Colour colour, double width,
                  double height)
{
    styleLabel(label, caption, palette::SentencePoints, colour, Alignment::Center);
    label.Move(left, top, width, height);
    label.setVisible(false);
    return label;
}

TextBox& tableCell(TextBox& cell, const Label& over, double height)
{
    cell.setBackColor(palette::LightGrey);
    cell.setForeColor(palette::Black);
    cell.setFont(palette::times(palette::SentencePoints));
    cell.setAlignment(2);
    // Copies the label's place as it is now, so the label must be laid out first; moving it later
    // leaves the cell behind.
    cell.Move(over.Left(), over.Top(), over.Width(), height);
    cell.setText(QString());
    cell.setVisible(false);
    return cell;
}

void numberQuestion(TextBox& box, CommandButton& submit, double left, double top, int maxDigits, double width,
                    double height)
{
    design::numberBox(box, {left, top, width, height, 36, maxDigits});
    // Comes after numberBox so that a key filter set there does not stay on a box without a digit
    // limit.
    if (maxDigits == 0)
        box.KeyPress = nullptr;
    box.setAlignment(2);
    // Centres the button on the box's height: at the default size it starts 1455 right of the
    // box's left edge and (1155 - 855) / 2 = 150 below its top.
    design::submitButton(submit, {left + width + 120, top + (height - 855) / 2, 1815, 855});
}

void setCaptions(const std::vector<Label*>& labels, const QStringList& captions)
{
    // Stops at the shorter of the two lists, so captions beyond the last label are dropped.
    for (int i = 0; i < captions.size() && i < int(labels.size()); ++i)
        labels[std::size_t(i)]->setCaption(captions[i]);
}

void showAll(const std::vector<Label*>& labels, bool visible)
{
    for (Label* l : labels)
        l->setVisible(visible);
}

void showAll(ControlArray<Label>& labels, bool visible)
{
    for (Label& l : labels)
        l.setVisible(visible);
}

// Both ends are included, and a last below first gives an empty row. The pointers refer to the
// array's own labels, so they must not outlive it.
std::vector<Label*> span(ControlArray<Label>& labels, int first, int last)
{
    std::vector<Label*> out;
    for (int i = first; i <= last; ++i)
        out.push_back(&labels[i]);
    return out;
}

} // namespace betut
