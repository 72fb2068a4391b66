/*
 * Questions are filed by step in one map, and the typed flag keeps a typed number from being
 * judged against a button question, or the reverse. RowTicker hands out picture indexes until its
 * count runs out. The remaining functions turn angles and radii into screen positions, all of them
 * by way of onCircle.
 */
#include "tutorials/ions/model/ion_atom_logic.h"

#include <cmath>

#include "shell/model/answer_logic.h"

namespace makeions {

void QuestionBook::number(int step, long long answer, Clue clue)
{
    // A second question for the same step replaces the first, whichever kind it was.
    questions_[step] = Question{true, answer, std::move(clue)};
}

void QuestionBook::buttons(int step, int right, Clue clue)
{
    questions_[step] = Question{false, right, std::move(clue)};
}

Verdict QuestionBook::judgeNumber(int step, const std::string& typed) const
{
    auto it = questions_.find(step);
    if (it == questions_.end() || !it->second.typed)
        return Verdict::NotAsked;
    return shell::numberAnswerIsRight(typed, it->second.answer) ? Verdict::Right : Verdict::Wrong;
}

Verdict QuestionBook::judgeButton(int step, int index) const
{
    auto it = questions_.find(step);
    if (it == questions_.end() || it->second.typed)
        return Verdict::NotAsked;
    return index == it->second.answer ? Verdict::Right : Verdict::Wrong;
}

const Clue* QuestionBook::clue(int step) const
{
    auto it = questions_.find(step);
    return it == questions_.end() ? nullptr : &it->second.clue;
}

int yesNoForKey(int keyAscii)
{
    if (keyAscii == 'Y' || keyAscii == 'y')
        return 0;
    if (keyAscii == 'N' || keyAscii == 'n')
        return 1;
    return -1;
}

int RowTicker::tick()
{
    if (done())
        return -1;
    // With a count of 3 the calls return 0, 1, 2 and then -1 from there on; a count of zero or
    // less gives -1 at once.
    return next_++;
}

Place onCircle(Place centre, double radius, double angle)
{
    return {centre.x + radius * std::cos(angle), centre.y - radius * std::sin(angle)};
}

std::vector<Place> ringPlaces(Place centre, double radius, int n, double startDegrees, double size)
{
    std::vector<Place> places;
    for (int k = 0; k < n; ++k) {
        // Eight places from 22.5 degrees come 45 apart: 22.5, 67.5, 112.5 and so on. With n at
        // zero or less the loop never runs, so nothing is divided by zero.
        const double a = (startDegrees + k * 360.0 / n) * M_PI / 180.0;
        const Place c = onCircle(centre, radius, a);
        places.push_back({c.x - size / 2, c.y - size / 2});
    }
    return places;
}

Segment across(Place centre, double r1, double r2, double angle)
{
    return {onCircle(centre, r1, angle), onCircle(centre, r2, angle)};
}

std::array<Segment, 2> outlineJoins(Place centre, double ra, double rb, double a1, double a2)
{
    return {across(centre, ra, rb, a1), across(centre, ra, rb, a2)};
}

} // namespace makeions
