// Design rows: the few kinds of control a tutorial page is built from, each
// with the program's defaults, so a page states only what is its own. A row
// names a control the page declares as a typed member; what a row leaves out
// (place, width, height of a sentence) takes the tutorial defaults, converted
// to pixels on pages that are laid out in pixels.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "forms/form.h"
#include "shell/palette.h"

namespace design {

using forms::Alignment;
using forms::Colour;

// One sentence label: transparent, word-wrapped, hidden until a step shows it.
struct Text {
    QString caption;
    double top = 0;
    std::optional<double> left{};
    std::optional<double> width{};
    std::optional<double> height{};
    Alignment align = Alignment::Center;
    Colour colour = palette::SentenceColour;
    double points = palette::SentencePoints;
    bool visible = false;
};
forms::Label& text(forms::Label& label, const Text& row);
// Elements first, first + 1, ... of an array, one row each.
void texts(forms::ControlArray<forms::Label>& array, std::initializer_list<Text> rows, int first = 0);

// A line of labels spread evenly over a span, later lined up end to end by
// the shared line-up routine and shown. colours holds one colour per label,
// or none for all in the row's colour.
struct Line {
    double top = 0;
    std::vector<QString> captions;
    std::vector<Colour> colours = {};
    std::optional<double> left{};
    std::optional<double> width{};
    std::optional<double> height{};
    Alignment align = Alignment::Left;
    Colour colour = palette::SentenceColour;
    double points = palette::SentencePoints;
};
using LabelRow = std::vector<forms::Label*>;

// The lines of one page: the grouping is said once, where the lines are
// built, and joining and hiding follow it.
class Lines {
public:
    // Adds the row's labels to the array after its highest index.
    const LabelRow& add(forms::ControlArray<forms::Label>& array, const Line& row);
    // Lines every row up (the line-up routine's mode) and shows it.
    void joinAndShow(forms::Form& page, int mode = 2) const;
    // The same for one row only (rows count from 0 in the order added).
    void joinAndShowRow(forms::Form& page, int row, int mode = 2) const;
    void setVisible(bool visible) const;
    const std::vector<LabelRow>& rows() const { return rows_; }
    const LabelRow& operator[](int i) const { return rows_.at(std::size_t(i)); }

private:
    std::vector<LabelRow> rows_;
};

// A picture from assets/ (the path below it, e.g. "atoms/diamond.svg"),
// stretched to its box and hidden until shown.
struct Picture {
    const char* file;
    double left = 0, top = 0, width = 0, height = 0;
    bool visible = false;
};
forms::Image& picture(forms::Image& image, const Picture& row);

// An arrow of three lines: the shaft from (x1, y1) to the tip (x2, y2) and
// two strokes of length head back from the tip, spread either side of the
// shaft by spread radians.
struct Arrow {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Colour colour = palette::Yellow;
    int width = 3;
    double head = 300;
    double spread = 0.45;
    bool visible = false;
};
// Uses elements first, first + 1 and first + 2 of the array.
void arrow(forms::ControlArray<forms::Line>& lines, int first, const Arrow& row);
// Shows or hides the three lines of an arrow.
void showArrow(forms::ControlArray<forms::Line>& lines, int first, bool visible);

// A graphical button (answer buttons, submit buttons), hidden until a step
// or a question routine shows it. Answer buttons are yellow.
struct Button {
    QString caption;
    double left = 0, top = 0, width = 0, height = 855;
    Colour back = palette::Yellow;
    double points = 30;
    bool visible = false;
};
forms::CommandButton& button(forms::CommandButton& b, const Button& row);
// Elements 0, 1, ... of an answer-button array, one row each.
void buttons(forms::ControlArray<forms::CommandButton>& array, std::initializer_list<Button> rows);

// The praise label the answer routines fill: orange, centred, hidden.
struct Praise {
    double left = 0, top = 0, width = 5055, height = 975;
    Colour colour = palette::Orange;
    double points = 30;
};
forms::Label& praise(forms::Label& label, const Praise& row);

// The box for a typed number (txtNumberGuess) and its submit button
// (cmdSubmit), both hidden until a question asks; the box's keys go through
// the number filter with at most maxDigits digits.
struct NumberBox {
    double left = 0, top = 0, width = 2175, height = 1815;
    double points = 72;
    int maxDigits = 2;
};
forms::TextBox& numberBox(forms::TextBox& box, const NumberBox& row);
struct SubmitButton {
    double left = 0, top = 0, width = 1575, height = 1335;
    QString caption = QStringLiteral("Submit answer");
    double points = 14.25;
};
forms::CommandButton& submitButton(forms::CommandButton& b, const SubmitButton& row);

// A filled shape (a coloured panel behind text, a disc), hidden until shown.
struct Box {
    double left = 0, top = 0, width = 0, height = 0;
    Colour fill = palette::Black;
    Colour border = palette::Black;
    forms::ShapeKind kind = forms::ShapeKind::Rectangle;
    bool visible = false;
};
forms::Shape& box(forms::Shape& shape, const Box& row);
// A shape never shown, whose place a pop-up takes (ShowHelpBoxOver).
forms::Shape& placeholder(forms::Shape& shape, double left, double top, double width, double height);

// The box for a typed word (txtStringGuess) and its submit button
// (cmdSubmitStringGuess), both hidden until a question asks; the box's keys
// go through the letter filter with at most maxLetters letters and blanks.
struct WordBox {
    double left = 0, top = 0, width = 5295, height = 1125;
    double points = 36;
    int maxLetters = 12;
};
forms::TextBox& wordBox(forms::TextBox& box, const WordBox& row);
struct SubmitWordButton {
    double left = 0, top = 0, width = 1815, height = 1095;
    QString caption = QStringLiteral("Submit Answer");
    double points = 14.25;
};
forms::CommandButton& submitWordButton(forms::CommandButton& b, const SubmitWordButton& row);

// A page timer with its handler, stopped until a step starts it.
forms::Timer& timer(forms::Timer& t, int interval, std::function<void()> tick = {});

// Converts a length in twips to the page's scale unit.
double fromTwips(const forms::Form& page, double twips);

} // namespace design
