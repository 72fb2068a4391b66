// The worked examples of the balancing tutorial as data: each page balances
// one equation in front of the student, one step at a time, and every step
// is made of the same few building blocks (draw the equation, show the
// table, write text lines, ask a question, open a coefficient entry, paint
// the finale, go on). A page is its equation, its design places and its
// table of steps; the page family runs the blocks in the order they are
// declared in Step. Plain C++: no widgets.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "equations/model/atom_table.h"
#include "equations/model/equation.h"

namespace betut {

using Side = equations::CoefficientSide;

// Label1(from) to Label1(to); an empty range names nothing.
struct Range {
    int from = -1;
    int to = -2;
    bool contains(int i) const { return i >= from && i <= to; }
};

// A text line, 1 to 6, made of three labels: Label1(3n - 3), (3n - 2) and
// (3n - 1), first and last part cyan, middle part in the page's key colour.
inline constexpr int kTextLines = 6;
inline int firstLabelOf(int line) { return 3 * line - 3; }

enum class Part { First, Middle, Last };

struct LineText {
    int line = 0;
    std::string first, middle, last;
    // A formula's subscript "2" inside a sentence: the label `lowered`, set
    // a little below its line, stands in for one part (which is emptied).
    int lowered = -1;
    Part loweredPart = Part::Last;
};

// A label given a caption and sized and centred on the centre line alone.
struct Fit {
    int label = 0;
    std::string caption;
};

// The eight lines of a help box; chem prints digits as subscripts and
// raises charges.
struct HelpText {
    bool chem = false;
    std::array<std::string, 8> lines;
};

// One answer button: its caption, and the clue a wrong choice opens. The
// right answer has no clue.
struct Answer {
    std::string caption;
    std::optional<HelpText> clue;
};

struct Question {
    std::vector<Answer> answers; // CmdAnswer(0), (1), ...
};
// The index of the answer without a clue.
int rightAnswer(const Question& q);

// A coefficient the student types: the button before a formula flashes
// until its one right digit is typed, which then stands in yellow in the
// digit label where the button was.
struct Entry {
    Side side = Side::Reactant;
    int index = 1; // cmdRNum(index) or cmdPNum(index)
    char digit = '1';
    int timer = 1;      // Timer1 to Timer4
    int digitLabel = 0; // Label2(0) to Label2(3)
    // A caption the button is given as the entry opens ("0.5"); otherwise it
    // shows what it holds.
    std::optional<std::string> caption;
};

// A step's blocks, run in the order declared.
struct Step {
    bool draw = false;          // the equation with gaps before every formula
    bool autoRedrawOff = false; // what is painted from now on is not kept
    bool hideAnswers = false;
    bool table = false;         // the atom table with its row lights
    Range hide;
    std::vector<Fit> fits;
    std::vector<LineText> lines; // written and laid out
    bool besideAnswers = false;  // lines centred on Shape2 instead of Shape1(1)
    Range show;
    bool balanceLast = false;    // the balance-last picture
    int arrow = 0;               // 2 or 3: the cross-multiplying arrow Line2 or Line3
    std::optional<HelpText> help;
    bool pageOwn = false;        // the page adds something of its own here
    std::optional<Question> question;
    std::optional<Entry> entry;
    int finale = -1;             // the Label1 painted in rainbow colours
    bool next = false;           // on to the next page
};

// Where a page's rows stand: the equation line and the buttons 120 twips
// above it, the table's labels and their lights 120 twips above them, the
// text lines; rows and lines 840 twips apart.
struct Places {
    double equationTop = 1470;
    double rowTop = 2670;
    double lineTop = 3510;
};
inline constexpr double kRowPitch = 840;
inline constexpr double kRowHeight = 735;

struct WorkedExample {
    equations::Equation equation; // every coefficient 1
    std::vector<int> balanced;    // the coefficients at the end, reactants then products
    Places places;
    // The line each lowered subscript label belongs to: writing that line
    // without it empties it.
    std::vector<std::pair<int, int>> loweredHomes; // (label, line)
    // Wrong keys on the reactants' buttons make no sound.
    bool quietReactantKeys = false;
    std::vector<Step> steps;
};

// What a key on the flashing button of an open entry does.
enum class KeyVerdict { Right, Beep, Silent };
KeyVerdict judgeKey(const WorkedExample& example, const Entry& entry, int keyAscii);

// The model's part of a right digit: the coefficient behind the button
// becomes the digit and the table is recounted from the coefficients.
void applyEntry(equations::Equation& equation, equations::AtomTable& table, const Entry& entry);

// The equation after the entries of steps 0 to lastStep have been typed
// (all steps when lastStep is -1).
equations::Equation afterEntries(const WorkedExample& example, int lastStep = -1);

// The right-hand total of an element while one product stands with 0.5
// before it: the other products counted from their coefficients, the halved
// one as half a formula.
int halvedRightCount(const equations::Equation& equation, const std::string& symbol, int halvedProduct);

const WorkedExample& workedExample18();
const WorkedExample& workedExample20();
const WorkedExample& workedExample22();
const WorkedExample& workedExample23();
const WorkedExample& workedExample25();
const WorkedExample& workedExample26();

} // namespace betut
