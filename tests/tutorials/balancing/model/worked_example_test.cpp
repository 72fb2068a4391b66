// The worked examples' step tables: each ends on a balanced equation in
// lowest terms, each entry asks for the digit that gets there, and no text
// is ever shown over the table of atom counts.
#include <gtest/gtest.h>

#include <numeric>

#include "equations/model/atom_table.h"
#include "equations/model/balance_check.h"
#include "tutorials/balancing/model/worked_example.h"

using namespace betut;

namespace {

struct Page {
    int number;
    // A function rather than a finished example, so the tables are fetched while a test runs and
    // not while kPages is being initialised.
    const WorkedExample& (*example)();
    // The expected number of steps, written out by hand so that a step added or lost in a table
    // shows up as a failure.
    int steps;
};

const Page kPages[] = {
    {18, workedExample18, 14}, {20, workedExample20, 11}, {22, workedExample22, 22},
    {23, workedExample23, 15}, {25, workedExample25, 17}, {26, workedExample26, 9},
};

// Lists the coefficients with the reactants first and the products after them, the order
// ex.balanced is compared in. Both accessors count from 1, so the loops run up to and including
// the number of formulas.
std::vector<int> coefficients(const equations::Equation& e)
{
    std::vector<int> all;
    for (int i = 1; i <= e.NumReactants; ++i)
        all.push_back(e.Reactants(i).Coefficient);
    for (int i = 1; i <= e.NumProducts; ++i)
        all.push_back(e.Products(i).Coefficient);
    return all;
}

} // namespace

TEST(WorkedExamples, TheEntriesBalanceEveryElementInLowestTerms)
{
    for (const Page& p : kPages) {
        const WorkedExample& ex = p.example();
        const equations::Equation done = afterEntries(ex);
        EXPECT_EQ(coefficients(done), ex.balanced) << p.number;
        equations::AtomTable table = equations::setUpAtomTable(done);
        // setUpAtomTable lays out the rows and countAtoms fills in both sides, so tableBalanced
        // means something only after the two calls in this order.
        equations::countAtoms(done, table);
        EXPECT_TRUE(equations::tableBalanced(table)) << p.number;
        EXPECT_TRUE(equations::checkLowestTerms(done).ok) << p.number;
        const std::vector<int> c = coefficients(done);
        // A second check of lowest terms that does not lean on checkLowestTerms. Starting at 0 is
        // neutral, since gcd(0, k) is k. Page 22 ends on 2, 7, 4 and 6: the running value goes 2,
        // 1, 1, 1, so no common factor is left.
        EXPECT_EQ(std::accumulate(c.begin(), c.end(), 0, [](int g, int k) { return std::gcd(g, k); }), 1) << p.number;
        // Only the table's own start: before any entry nothing balances.
        equations::AtomTable start = equations::setUpAtomTable(ex.equation);
        equations::countAtoms(ex.equation, start);
        EXPECT_FALSE(equations::tableBalanced(start)) << p.number;
    }
}

TEST(WorkedExamples, StepsEndOnTheNextPageAndOpenOneThingAtATime)
{
    for (const Page& p : kPages) {
        const WorkedExample& ex = p.example();
        // An ASSERT, not an EXPECT: the loop below indexes steps up to p.steps and would read past
        // the end of a shorter table.
        ASSERT_EQ(int(ex.steps.size()), p.steps) << p.number;
        EXPECT_TRUE(ex.steps.front().draw) << p.number;
        for (int s = 0; s < p.steps; ++s) {
            const Step& step = ex.steps[std::size_t(s)];
            // The flag must be set on the last step and on no earlier one, or the page would be
            // left too soon.
            EXPECT_EQ(step.next, s == p.steps - 1) << p.number << " step " << s;
            // A step may ask a question or wait for a digit, not both, because each of them holds
            // Continue back until it is done.
            EXPECT_FALSE(step.question && step.entry) << p.number << " step " << s;
            if (step.question) {
                // A negative index means that no answer counts as right. The ASSERT stops here,
                // before the clue count below is judged.
                const int right = rightAnswer(*step.question);
                ASSERT_GE(right, 0) << p.number << " step " << s;
                // An answer's clue is what marks it as wrong, so exactly one answer must come
                // without one.
                int withoutClue = 0;
                for (const Answer& a : step.question->answers)
                    withoutClue += a.clue ? 0 : 1;
                EXPECT_EQ(withoutClue, 1) << p.number << " step " << s;
                // The step after a question puts its buttons away.
                EXPECT_TRUE(ex.steps[std::size_t(s + 1)].hideAnswers) << p.number << " step " << s;
            }
            if (step.entry) {
                const Entry& e = *step.entry;
                // The digit is a character, not a value. One key makes the whole coefficient, so
                // it lies between '1' and '9', and '0' is never asked for.
                EXPECT_GE(e.digit, '1');
                EXPECT_LE(e.digit, '9');
                EXPECT_GE(e.index, 1);
                // The index counts from 1 within the entry's own side, so the upper limit depends
                // on which side that is.
                EXPECT_LE(e.index, e.side == Side::Reactant ? ex.equation.NumReactants : ex.equation.NumProducts);
                // The page uses these two numbers to pick its flash timer and the Label2 element
                // that takes the typed digit.
                EXPECT_TRUE(e.timer >= 1 && e.timer <= 4) << p.number << " step " << s;
                EXPECT_TRUE(e.digitLabel >= 0 && e.digitLabel <= 3) << p.number << " step " << s;
            }
        }
    }
}

// Replays which Label1 captions stand in view after every step and checks
// that, once the table is up, none of them lies over one of its rows.
TEST(WorkedExamples, NoTextIsShownOverTheTable)
{
    for (const Page& p : kPages) {
        const WorkedExample& ex = p.example();
        // Three arrays in step with one another, indexed by the Label1 number from 0 to 19: the
        // text, whether it is in view, and its top edge.
        std::vector<std::string> caption(20);
        std::vector<bool> shown(20, false);
        std::vector<double> top(20, 0);
        for (int line = 1; line <= kTextLines; ++line)
            for (int k = 0; k < 3; ++k)
                top[std::size_t(firstLabelOf(line) + k)] = ex.places.lineTop + (line - 1) * kRowPitch;
        // Lowered labels belong to a line as well but stand 240 units further down, so they can
        // reach a row that the line itself clears.
        for (auto [label, line] : ex.loweredHomes)
            top[std::size_t(label)] = ex.places.lineTop + (line - 1) * kRowPitch + 240;
        const int rows = equations::setUpAtomTable(ex.equation).NumRows;
        bool tableUp = false;
        for (int s = 0; s < p.steps; ++s) {
            const Step& step = ex.steps[std::size_t(s)];
            // Once a step brings the table up it stays up for the rest of the replay.
            tableUp = tableUp || step.table;
            // The order matters: hiding comes first, then the new captions, then showing. A label
            // that a step both hides and shows therefore ends in view, with its new text.
            for (int i = 0; i < 20; ++i)
                if (step.hide.contains(i))
                    shown[std::size_t(i)] = false;
            for (const Fit& f : step.fits) {
                caption[std::size_t(f.label)] = f.caption;
                shown[std::size_t(f.label)] = true;
            }
            // Writing a line changes captions but not visibility. The labels come into view only
            // through the step's show set, or if they were shown already.
            for (const LineText& l : step.lines) {
                const int first = firstLabelOf(l.line);
                caption[std::size_t(first)] = l.first;
                caption[std::size_t(first + 1)] = l.middle;
                caption[std::size_t(first + 2)] = l.last;
                // A negative number means that nothing is lowered. Otherwise the middle or last
                // part of the line moves to the lowered label and its old place is emptied, so the
                // text is not counted in both places.
                if (l.lowered >= 0) {
                    const int part = first + (l.loweredPart == Part::Middle ? 1 : 2);
                    caption[std::size_t(l.lowered)] = caption[std::size_t(part)];
                    caption[std::size_t(part)].clear();
                }
            }
            for (int i = 0; i < 20; ++i)
                if (step.show.contains(i))
                    shown[std::size_t(i)] = true;
            if (!tableUp)
                continue;
            for (int i = 0; i < 20; ++i) {
                // A label in view without text covers nothing.
                if (!shown[std::size_t(i)] || caption[std::size_t(i)].empty())
                    continue;
                for (int r = 0; r < rows; ++r) {
                    const double rowTop = ex.places.rowTop + r * kRowPitch;
                    const double t = top[std::size_t(i)];
                    // Two spans overlap when each starts before the other ends. The comparisons
                    // are strict, so a label that ends exactly where a row begins passes. Only
                    // heights are compared, so a caption beside a row at the same height would
                    // fail too.
                    EXPECT_FALSE(t < rowTop + kRowHeight && rowTop < t + kRowHeight)
                        << p.number << " step " << s << ": \"" << caption[std::size_t(i)] << "\" over row " << r + 1;
                }
            }
        }
    }
}

TEST(WorkedExamples, OnlyTheEntrysDigitIsRightAndPage22sReactantsStayQuiet)
{
    const Entry product{Side::Product, 1, '2', 1, 0, {}};
    const Entry reactant{Side::Reactant, 2, '7', 4, 2, {}};
    struct Case { const WorkedExample& ex; const Entry& entry; int key; KeyVerdict verdict; };
    // The same reactant entry is silent on a wrong key with page 22's example and beeps with page
    // 26's, so the quiet comes from the example and not from the entry. Page 22's product entry
    // still beeps.
    const Case cases[] = {
        {workedExample22(), product, '2', KeyVerdict::Right},
        {workedExample22(), product, '3', KeyVerdict::Beep},
        {workedExample22(), product, 'a', KeyVerdict::Beep},
        {workedExample22(), product, ' ', KeyVerdict::Beep},
        {workedExample22(), product, 13, KeyVerdict::Beep},
        {workedExample22(), reactant, '7', KeyVerdict::Right},
        {workedExample22(), reactant, '2', KeyVerdict::Silent},
        {workedExample22(), reactant, 13, KeyVerdict::Silent},
        {workedExample26(), reactant, '3', KeyVerdict::Beep},
        {workedExample26(), reactant, '7', KeyVerdict::Right},
    };
    for (const Case& c : cases)
        EXPECT_EQ(judgeKey(c.ex, c.entry, c.key), c.verdict) << c.key;
}

TEST(WorkedExamples, HalfAHydrogenMoleculeCountsOneAtom)
{
    // Page 23 while 0.5 stands before H2: Na + H2O -> NaOH + 0.5 H2, then the
    // coefficients typed one by one.
    const equations::Equation start = workedExample23().equation;
    struct Case { std::vector<int> coefficients; int right; };
    // The coefficients stand in the order Na, H2O, NaOH, H2, and the last one stays 1 while 0.5 is
    // on show. Hydrogen on the right is NaOH's coefficient plus half of the 2 atoms in H2: 1 + 1 =
    // 2 at first, and 2 + 1 = 3 once NaOH has its 2.
    const Case cases[] = {{{1, 1, 1, 1}, 2}, {{2, 1, 1, 1}, 2}, {{2, 2, 1, 1}, 2}, {{2, 2, 2, 1}, 3}};
    for (const Case& c : cases) {
        equations::Equation e = start;
        e.Reactants(1).Coefficient = c.coefficients[0];
        e.Reactants(2).Coefficient = c.coefficients[1];
        e.Products(1).Coefficient = c.coefficients[2];
        e.Products(2).Coefficient = c.coefficients[3];
        EXPECT_EQ(halvedRightCount(e, equations::padSymbol("H"), 2), c.right);
        // Oxygen on the right stands only in NaOH, so halving product 2 must leave its count equal
        // to NaOH's coefficient.
        EXPECT_EQ(halvedRightCount(e, equations::padSymbol("O"), 2), c.coefficients[2]);
    }
}
