// Looks and small routines shared by the balancing tutorial's pages: atoms as
// lettered squares, the plus signs and arrows of an equation, formulas as
// rows of letter, subscript and charge labels, the reactant/product table
// with its row boxes, counts and typed cells, and the question controls.
#pragma once

#include <QString>
#include <vector>

#include "chemtext/model/ions.h"
#include "forms/form.h"
#include "shell/page_design.h"
#include "shell/palette.h"

namespace betut {

using forms::Colour;
using forms::Label;
using forms::Shape;

// Greys of this tutorial: carbon's square (a shade darker than the atoms
// tutorial's grey) and the light border of atoms.
inline constexpr Colour CarbonGrey = palette::PanelGrey;
inline constexpr Colour AtomBorder = palette::LightGrey;

// An atom: a filled square with a light grey border, hidden.
Shape& atomSquare(Shape& square, double left, double top, double side, Colour fill);
// The black letter that sits on an atom's square, hidden.
Label& atomLetter(Label& letter, const QString& caption, double points);
// Puts the letter across the square's width, centred on its height, and
// shows it.
void PlaceLabelOnShape(const Shape& shape, Label& label);

// A jigsaw piece to be drawn: its ion's code and where its Vs go (0 for a
// lone atom); the drawing completes the rest.
chemtext::IonPiece piece(const char* code, int connector);
// An atom of a covalent molecule: shaped to fit its partner like an ion, but
// printed without a charge, since the molecule holds no ions.
chemtext::IonPiece moleculeAtom(const char* code, int connector);

// A plus sign of two yellow lines, 3 wide, crossing at (x, y), hidden.
void plusSign(forms::Line& vertical, forms::Line& horizontal, double x, double y, double half = 240);
void showPlus(forms::Line& vertical, forms::Line& horizontal, bool visible = true);
// An equation's yellow arrow from x1 to x2 at height y: the shaft and the
// two strokes of its head, hidden.
void equationArrow(forms::Line& shaft, forms::Line& head1, forms::Line& head2, double x1, double x2, double y);
void showArrow(forms::Line& shaft, forms::Line& head1, forms::Line& head2, bool visible = true);

// A piece of a written formula: letters on the line, a subscript lowered,
// a charge raised.
enum class Script { Line, Lowered, Raised };
// A label of a formula, transparent, hidden, as wide as its caption.
Label& formulaLabel(Label& label, const QString& caption, double left, double top, double points,
                    Colour colour = palette::Cyan);
// Sets a formula's labels end to end from left, each as wide as its
// caption in its own font; lowered and raised labels take their Top from
// the first label's line (the letters' Top), half a letter height lower or a
// quarter higher. Returns the right edge.
double layFormula(const std::vector<Label*>& labels, const std::vector<Script>& scripts, double left);
// The same, centred on x.
void layFormulaCentred(const std::vector<Label*>& labels, const std::vector<Script>& scripts, double centre);
// The same row centred on the middle of the span it had (first Left to last
// right edge), each label measured in its own font; Tops stay.
void joinFormula(const std::vector<Label*>& labels, int mode = 2);

// The width of a label's caption in its own font, in twips.
double captionWidth(const Label& label);

// The table: a row box (filled, 7815 x 855), a symbol or count label (30 pt,
// 975 wide, centred, as tall as its line so the tail of a g is not cut),
// and a typed cell over a count label.
Shape& rowBox(Shape& box, double left, double top, Colour fill);

// The hidden balance-last picture between a counting table's reactant
// symbols and product counts, its designed place given by its top left
// corner. It is drawn a little smaller about the same middle, so that its
// pans stand clear of the symbol on the left and the count on the right.
void placeBalanceLast(forms::Image& picture, double left, double top);
Label& tableLabel(Label& label, const QString& caption, double left, double top, Colour colour,
                  double width = 975, double height = 690);
forms::TextBox& tableCell(forms::TextBox& cell, const Label& over, double height = 690);

// The number question: box (no key filter unless maxDigits is given), its
// submit button to the right of it, and the praise label.
void numberQuestion(forms::TextBox& box, forms::CommandButton& submit, double left, double top,
                    int maxDigits = 0, double width = 1335, double height = 1155);

// Sets captions of labels in order (a row's words); fewer captions leave
// the rest as they are.
void setCaptions(const std::vector<Label*>& labels, const QStringList& captions);
void showAll(const std::vector<Label*>& labels, bool visible = true);
void showAll(forms::ControlArray<Label>& labels, bool visible = true);
// Elements first to last of an array, as a row.
std::vector<Label*> span(forms::ControlArray<Label>& labels, int first, int last);

} // namespace betut
