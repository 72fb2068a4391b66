/*
 * Answers a page's questions from its example data: which choice is right, what a key does and
 * which coefficients follow. applyEntry changes the live equation, while afterEntries replays the
 * same digits on a copy and leaves the example untouched.
 */
#include "tutorials/balancing/model/worked_example.h"

#include <algorithm>

namespace betut {

int rightAnswer(const Question& q)
{
    const auto it = std::find_if(q.answers.begin(), q.answers.end(), [](const Answer& a) { return !a.clue; });
    // Gives -1 when every answer has a clue or there are none, so check before using it as an
    // index.
    return it == q.answers.end() ? -1 : int(it - q.answers.begin());
}

KeyVerdict judgeKey(const WorkedExample& example, const Entry& entry, int keyAscii)
{
    if (keyAscii == static_cast<unsigned char>(entry.digit))
        return KeyVerdict::Right;
    return example.quietReactantKeys && entry.side == Side::Reactant ? KeyVerdict::Silent : KeyVerdict::Beep;
}

void applyEntry(equations::Equation& equation, equations::AtomTable& table, const Entry& entry)
{
    equations::chemicalAt(equation, entry.side, entry.index).Coefficient = entry.digit - '0';
    // The recount must follow the new coefficient, or the table would still show the old totals.
    equations::countAtoms(equation, table);
}

equations::Equation afterEntries(const WorkedExample& example, int lastStep)
{
    equations::Equation e = example.equation;
    const int last = lastStep < 0 ? int(example.steps.size()) - 1 : lastStep;
    // A lastStep beyond the end replays all steps. Where two entries set the same coefficient, the
    // later digit replaces the earlier one.
    for (int s = 0; s <= last && s < int(example.steps.size()); ++s) {
        if (const auto& entry = example.steps[std::size_t(s)].entry)
            equations::chemicalAt(e, entry->side, entry->index).Coefficient = entry->digit - '0';
    }
    return e;
}

int halvedRightCount(const equations::Equation& equation, const std::string& symbol, int halvedProduct)
{
    int total = 0;
    for (int p = 1; p <= std::clamp(equation.NumProducts, 0, equations::kMaxChemicals); ++p) {
        const equations::Chemical& c = equation.Products(p);
        for (int k = 1; k <= std::clamp(c.NumElements, 0, equations::kMaxElements); ++k) {
            // The halved product ignores its own coefficient: a count of 2 adds 2 / 2 = 1. This is
            // integer division, so only even counts halve exactly.
            if (c.Elements(k).Symbol == symbol)
                total += p == halvedProduct ? c.Elements(k).Count / 2 : c.Coefficient * c.Elements(k).Count;
        }
    }
    return total;
}

} // namespace betut
