/*
 * Applies rows of design data to a page's controls: each row's look, place and visibility go onto
 * a control the page owns or onto one added to its control array. Row places are in the page's own
 * units; the default places of sentences are converted from twips to match. A sentence in several
 * pieces goes through Lines, which adds its labels hidden in provisional equal slots and joins
 * them when the row is shown. Answer boxes, submit buttons and praise start hidden and timers
 * disabled, so the page must show or start them itself.
 */
#include "shell/page_design.h"

#include <algorithm>

#include "shell/model/answer_logic.h"

#include <cmath>

#include "chemtext/lineup.h"
#include "shell/answer_boxes.h"
#include "shell/layout.h"
#include "shell/palette.h"

using namespace forms;

namespace design {

// Any scale mode other than twips is taken as pixels.
double fromTwips(const Form& page, double twips)
{
    return page.scaleMode() == ScaleMode::Twips ? twips : twips / kTwipsPerPixel;
}

namespace {

struct Span {
    double left, width, height;
};

// Each value falls back on its own, so a row may give just a left edge and keep the standard width
// and height.
Span spanOf(const Form& page, const std::optional<double>& left, const std::optional<double>& width,
            const std::optional<double>& height)
{
    return {left ? *left : fromTwips(page, palette::SentenceLeft),
            width ? *width : fromTwips(page, palette::SentenceWidth),
            height ? *height : fromTwips(page, palette::SentenceHeight)};
}

// Counts on from the highest index, not from Count, so an array holding 0 and 5 continues at 6. An
// empty array starts at 0 without asking for UBound.
int nextIndex(const ControlArray<forms::Label>& array) { return array.Count() == 0 ? 0 : array.UBound() + 1; }

} // namespace

Label& text(Label& l, const Text& row)
{
    const Span s = spanOf(*l.form(), row.left, row.width, row.height);
    styleLabel(l, row.caption, row.points, row.colour, row.align);
    l.Move(s.left, row.top, s.width, s.height);
    l.setVisible(row.visible);
    return l;
}

void texts(ControlArray<forms::Label>& array, std::initializer_list<Text> rows, int first)
{
    for (const Text& row : rows)
        text(array.add(first++), row);
}

// The slots are equal shares of the span: three captions in a width of 9000 get 3000 each, at
// left, left + 3000 and left + 6000.
const LabelRow& Lines::add(ControlArray<forms::Label>& array, const Line& row)
{
    const Span s = spanOf(*array.form(), row.left, row.width, row.height);
    const int count = int(row.captions.size());
    const double each = s.width / count;
    LabelRow labels;
    int index = nextIndex(array);
    for (int k = 0; k < count; ++k) {
        Label& l = array.add(index++);
        // The colour list may be shorter than the captions; the remaining pieces take the row's
        // common colour.
        const Colour c = k < int(row.colours.size()) ? row.colours[std::size_t(k)] : row.colour;
        styleLabel(l, row.captions[std::size_t(k)], row.points, c, row.align);
        l.Move(s.left + k * each, row.top, each, s.height);
        l.setVisible(false);
        labels.push_back(&l);
    }
    rows_.push_back(std::move(labels));
    return rows_.back();
}

void Lines::joinAndShow(Form& page, int mode) const
{
    for (const LabelRow& row : rows_) {
        // Joined before being shown, so the pieces are not seen in their provisional slots.
        joinLabels(page, row, mode);
        for (Label* l : row)
            l->setVisible(true);
    }
}

void Lines::joinAndShowRow(Form& page, int row, int mode) const
{
    // Rows count from 0 in the order they were added; at() throws for a number outside them.
    const LabelRow& labels = rows_.at(std::size_t(row));
    joinLabels(page, labels, mode);
    for (Label* l : labels)
        l->setVisible(true);
}

// Does not join: a row shown this way before joinAndShow or joinAndShowRow stands in its equal
// slots.
void Lines::setVisible(bool visible) const
{
    for (const LabelRow& row : rows_)
        for (Label* l : row)
            l->setVisible(visible);
}

Image& picture(Image& image, const Picture& row)
{
    image.setPicture(forms::Picture::load(QStringLiteral(":/assets/") + QString::fromUtf8(row.file)));
    image.Move(row.left, row.top, row.width, row.height);
    image.setVisible(row.visible);
    return image;
}

void arrow(ControlArray<forms::Line>& lines, int first, const Arrow& row)
{
    // The angle points from the tip (x2, y2) back to the tail, and the two head strokes turn from
    // it by spread radians either way. From (0, 0) to (100, 0) with head 10 and spread 0.5 they
    // end near (91.2, -4.8) and (91.2, 4.8).
    const double angle = std::atan2(row.y1 - row.y2, row.x1 - row.x2);
    const double ends[3][4] = {
        {row.x1, row.y1, row.x2, row.y2},
        {row.x2, row.y2, row.x2 + row.head * std::cos(angle + row.spread),
         row.y2 + row.head * std::sin(angle + row.spread)},
        {row.x2, row.y2, row.x2 + row.head * std::cos(angle - row.spread),
         row.y2 + row.head * std::sin(angle - row.spread)},
    };
    for (int k = 0; k < 3; ++k) {
        // Existing lines are reused, so a second call with the same first index redraws the arrow.
        // Each arrow takes three indices; the next one must start at first + 3 or later.
        forms::Line& l = lines.contains(first + k) ? lines[first + k] : lines.add(first + k);
        l.setEnds(ends[k][0], ends[k][1], ends[k][2], ends[k][3]);
        l.setBorderColor(row.colour);
        l.setBorderWidth(row.width);
        l.setVisible(row.visible);
    }
}

void showArrow(ControlArray<forms::Line>& lines, int first, bool visible)
{
    for (int k = 0; k < 3; ++k)
        lines[first + k].setVisible(visible);
}

CommandButton& button(CommandButton& b, const Button& row)
{
    styleButton(b, row.caption, row.back, row.points, row.width, row.height);
    b.setLeft(row.left);
    b.setTop(row.top);
    b.setVisible(row.visible);
    return b;
}

// Indices start at 0, so a button's index is its row's position in the list.
void buttons(ControlArray<CommandButton>& array, std::initializer_list<Button> rows)
{
    int i = 0;
    for (const Button& row : rows)
        button(array.add(i++), row);
}

Label& praise(Label& l, const Praise& row)
{
    styleLabel(l, QString(), row.points, row.colour, Alignment::Center);
    l.Move(row.left, row.top, row.width, row.height);
    // Every praise stands on one line: a label narrower than the widest
    // text grows about its middle, so a wrapped second line is never cut.
    double widest = 0;
    for (const char* text : shell::PraiseTexts)
        widest = std::max(widest, textWidthPx(l.font(), QString::fromUtf8(text)));
    // Four pixels are spare. If the widest text is 200 pixels and the label 180, it grows to 204
    // and its left edge moves 12 pixels left.
    const double need = (widest + 4) * kTwipsPerPixel;
    if (l.widthTwips() < need)
        l.setTwipsGeometry(l.leftTwips() - (need - l.widthTwips()) / 2, l.topTwips(), need, l.heightTwips());
    l.setVisible(false);
    return l;
}

TextBox& numberBox(TextBox& box, const NumberBox& row)
{
    box.setBackColor(palette::LightOrange);
    box.setFont(palette::times(row.points));
    box.Move(row.left, row.top, row.width, row.height);
    box.setVisible(false);
    const int digits = row.maxDigits;
    // The limit is copied because the handler outlives the row. Selected text is left out of the
    // count since the key replaces it: with a limit of 3 and "23" selected in "123", another digit
    // still passes.
    box.KeyPress = [&box, digits](int& key) { key = FilterNumberKey(key, digits, box.TextOutsideSelection()); };
    return box;
}

CommandButton& submitButton(CommandButton& b, const SubmitButton& row)
{
    styleButton(b, row.caption, palette::LightYellow, row.points, row.width, row.height);
    b.setLeft(row.left);
    b.setTop(row.top);
    b.setVisible(false);
    return b;
}

TextBox& wordBox(TextBox& box, const WordBox& row)
{
    box.setBackColor(palette::PaleBlue);
    box.setFont(palette::times(row.points));
    box.Move(row.left, row.top, row.width, row.height);
    box.setVisible(false);
    const int letters = row.maxLetters;
    box.KeyPress = [&box, letters](int& key) { key = FilterLetterKey(key, letters, box.TextOutsideSelection()); };
    return box;
}

CommandButton& submitWordButton(CommandButton& b, const SubmitWordButton& row)
{
    styleButton(b, row.caption, palette::LightBlue, row.points, row.width, row.height);
    b.setLeft(row.left);
    b.setTop(row.top);
    b.setVisible(false);
    return b;
}

Timer& timer(Timer& t, int interval, std::function<void()> tick)
{
    t.setInterval(interval);
    t.setEnabled(false);
    // An empty function leaves a handler set earlier in place.
    if (tick)
        t.Tick = std::move(tick);
    return t;
}

Shape& box(Shape& shape, const Box& row)
{
    shape.setShape(row.kind);
    shape.Move(row.left, row.top, row.width, row.height);
    shape.setFillStyle(0);
    shape.setFillColor(row.fill);
    shape.setBorderColor(row.border);
    shape.setVisible(row.visible);
    return shape;
}

// Stays hidden: it only marks a rectangle that other code can read, such as the one
// ShowHelpBoxOver covers.
Shape& placeholder(Shape& shape, double left, double top, double width, double height)
{
    shape.Move(left, top, width, height);
    shape.setVisible(false);
    return shape;
}

} // namespace design
