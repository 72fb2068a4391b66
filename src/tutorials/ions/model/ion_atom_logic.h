// The window-free half of the making-ions atom pages: which answer a step
// takes and its clue, the rows of protons and electrons revealed and removed
// one picture a tick, and the geometry of the atom drawings (electrons
// around their rings, the outline of the wanted shell and the lines that
// close it).
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace makeions {

// A clue in the help box: eight lines, and the font size when the box is
// laid over the page's clue-box marker (0: the standard box).
struct Clue {
    std::array<std::string, 8> lines;
    int overSize = 0;
};

enum class Verdict { NotAsked, Right, Wrong };

// The questions of one page, by the step that asks them: a typed number or
// a choice of answer buttons.
class QuestionBook {
public:
    void number(int step, long long answer, Clue clue);
    void buttons(int step, int right, Clue clue);

    Verdict judgeNumber(int step, const std::string& typed) const;
    Verdict judgeButton(int step, int index) const;
    // The clue of the question the step asks, or nullptr.
    const Clue* clue(int step) const;

private:
    struct Question {
        bool typed = false;
        long long answer = 0;
        Clue clue;
    };
    std::map<int, Question> questions_;
};

// The yes/no buttons also take the keys Y and N: 0 for yes, 1 for no, -1
// for any other key.
int yesNoForKey(int keyAscii);

// A row of pictures revealed (or a row of pairs removed) one a tick, up to
// a count of the page's own, not the number of pictures the row holds.
class RowTicker {
public:
    explicit RowTicker(int count = 0) : count_(count) {}
    // The picture this tick reveals, or -1 once the count is reached.
    int tick();
    bool done() const { return next_ >= count_; }
    int next() const { return next_; }
    int count() const { return count_; }

private:
    int count_;
    int next_ = 0;
};

struct Place {
    double x = 0, y = 0;
};
struct Segment {
    Place from, to;
};

// A point on a circle; angles in radians counted anticlockwise on the screen
// from the right-hand side of the centre (screen y grows downward).
Place onCircle(Place centre, double radius, double angle);

// Where n pictures of the given size stand (their top-left corners) when
// their centres are spread evenly around a ring, the first at startDegrees.
std::vector<Place> ringPlaces(Place centre, double radius, int n, double startDegrees, double size);

// The outline of a wanted shell is two arcs around one centre: A from
// angle a1 to a2 on radius ra, B on radius rb over the rest of the turn.
// The two lines that close it run from one radius to the other at the two
// angles where the arcs meet.
std::array<Segment, 2> outlineJoins(Place centre, double ra, double rb, double a1, double a2);

// A short line across a ring, from radius r1 to radius r2 at one angle.
Segment across(Place centre, double r1, double r2, double angle);

} // namespace makeions
