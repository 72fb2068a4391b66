/*
 * Runs the formula quiz: it draws a cation and an anion that suit the level, judges typed answers
 * with stronger help after each mistake, and scores finished sets. openQuiz resets the state and
 * fills the ion tables, so it comes first; then nextFormulaQuestion and checkQuizFormula alternate
 * until the set is finished. scoreSet must run before startAgain, which moves the clue count to
 * the previous set and clears it. The type counters steer the mix of questions, and the clue
 * counts of two successive sets decide promotion.
 */
#include "formulas/model/formula_quiz_logic.h"

#include <algorithm>

#include "formulas/model/formula_type.h"

namespace formulas {
namespace {

// The tables are filled by position up to the size of Cations and Anions, so these lists must have
// at least as many entries as those arrays.
const char* const cationCodes[] = {"Na", "H", "K", "NH4", "Mg", "Ca", "Zn", "Cu", "Fe11", "Al", "Fe111"};
const char* const anionCodes[] = {"Cl", "I", "Br", "F", "OH", "NO3", "O", "S", "SO4", "CO3", "N", "PO4"};

// A random source that keeps giving rejected pairs must not hang the page:
// past this many draws the first pair the rules allow is taken.
constexpr int MaxDraws = 100000;

const char* const lineBreak = "\n";

} // namespace

bool isEasyType(int t) { return t == 1 || t == 2 || t == 3 || t == 5 || t == 7 || t == 9; }

// The diagnosis expects a bracketed anion for types 12 and 14 too, but they are left out here
// because levelAccepts keeps 11 to 14 for level 3.
bool isBracketType(int t) { return t == 4 || t == 6 || t == 8 || t == 10; }

bool levelAccepts(int level, int t, int easyDone, int bracketDone)
{
    switch (level) {
    case 1:
        return isEasyType(t);
    case 2:
        // Up to three easy formulae may come in a level 2 set; with easyDone at 3, type 7 is
        // refused and type 8 still accepted.
        if (easyDone < 3)
            return isEasyType(t) || isBracketType(t);
        return isBracketType(t);
    case 3:
        // An easy type needs room in both counts. Once four bracket types are done, only types 11
        // to 14 remain.
        if (isEasyType(t))
            return easyDone < 2 && bracketDone < 4;
        if (isBracketType(t))
            return bracketDone < 4;
        return t >= 11 && t <= 14;
    default:
        return false;
    }
}

bool quizAllowsPair(const chemtext::IonPiece& c, const chemtext::IonPiece& a)
{
    if (c.Charge == "3+" && a.Charge == "3-")
        return false;
    // H with OH would be water, and H with N ammonia, neither of which is written cation first as
    // the quiz demands.
    return !(c.Symbol == "H" && (a.Symbol == "OH" || a.Symbol == "N"));
}

chemtext::IonPiece& FormulaQuiz::cationAt(int index)
{
    // Indices run from 1; an index of 0 or one past the table makes at() throw instead of reading
    // a wrong ion.
    return Cations.at(static_cast<std::size_t>(index - 1));
}

chemtext::IonPiece& FormulaQuiz::anionAt(int index)
{
    return Anions.at(static_cast<std::size_t>(index - 1));
}

void FormulaQuiz::fillIonTables()
{
    auto fill = [](chemtext::IonPiece& piece, const char* code) {
        // The reset comes first so that nothing from an earlier fill survives, and the code must
        // be in place before the look-up, which is given only the piece.
        piece = {};
        piece.Code = code;
        piece.Connector = 1;
        chemtext::lookUpIon(piece);
    };
    for (std::size_t i = 0; i < Cations.size(); ++i)
        fill(Cations[i], cationCodes[i]);
    for (std::size_t i = 0; i < Anions.size(); ++i)
        fill(Anions[i], anionCodes[i]);
    CationCount = static_cast<int>(Cations.size());
    AnionCount = static_cast<int>(Anions.size());
    FormulaLevel = 1;
    CluesForLast5Tests = NoLastSet;
}

void FormulaQuiz::openQuiz()
{
    FormulaLevel = 1;
    countFormulaTests = 0;
    CluesFor5Tests = 0;
    // A new visit starts a new set, so the counts of a set left unfinished
    // on an earlier visit do not carry over.
    countLevel1FormulaeDone = 0;
    countLevel2FormulaeDone = 0;
    BestClues.fill(NoBestClues);
    fillIonTables();
}

bool FormulaQuiz::acceptable(int ci, int ai, int& type)
{
    const chemtext::IonPiece& c = cationAt(ci);
    const chemtext::IonPiece& a = anionAt(ai);
    if (!quizAllowsPair(c, a))
        return false;
    // The type is written even when the level then refuses the pair, so callers may use it only
    // after a true result.
    type = formulaTypeOf(c, a);
    return type != 0
        && levelAccepts(FormulaLevel, type, countLevel1FormulaeDone, countLevel2FormulaeDone);
}

void FormulaQuiz::accept(int ci, int ai, int type)
{
    CationIndex = ci;
    AnionIndex = ai;
    FormulaType = type;
    // Types 11 to 14 raise neither counter, so they do not use up the allowance of the other two
    // groups.
    if (isEasyType(type))
        ++countLevel1FormulaeDone;
    else if (isBracketType(type))
        ++countLevel2FormulaeDone;
    // Both ions are remembered separately: after Na with Cl, the next question has neither Na nor
    // Cl.
    PrevCationIndex = ci;
    PrevAnionIndex = ai;
    cation().Connector = 1;
    anion().Connector = 1;
    FormulaAnswer = expectedFormula(type, cation(), anion());
    CluesThisTest = 0;
}

void FormulaQuiz::nextFormulaQuestion(const forms::RandomFn& rnd)
{
    // Gives 1 to count for a random value from 0 up to but not including 1: 0.5 with 11 cations
    // gives Int(5.5) + 1 = 6. The range tests below catch a source that strays outside.
    auto draw = [&](int count) { return static_cast<int>(forms::Int(rnd() * count)) + 1; };
    int type = 0;
    int draws = 0;
    while (draws < MaxDraws) {
        const int ci = draw(CationCount);
        ++draws;
        if (ci < 1 || ci > CationCount || ci == PrevCationIndex)
            continue;
        int ai = 0;
        do {
            ai = draw(AnionCount);
            ++draws;
        } while ((ai < 1 || ai > AnionCount || ai == PrevAnionIndex) && draws < MaxDraws);
        // The inner loop can also end because the draws ran out, so the anion has to be tested
        // again before it is used.
        if (ai < 1 || ai > AnionCount || ai == PrevAnionIndex)
            break;
        if (acceptable(ci, ai, type)) {
            accept(ci, ai, type);
            return;
        }
    }
    // This scan keeps the same rules as the random draw. If no pair passes, the current question
    // stays as it was.
    for (int ci = 1; ci <= CationCount; ++ci)
        for (int ai = 1; ai <= AnionCount; ++ai)
            if (ci != PrevCationIndex && ai != PrevAnionIndex && acceptable(ci, ai, type)) {
                accept(ci, ai, type);
                return;
            }
}

QuizAnswer FormulaQuiz::checkQuizFormula(const std::string& typed, const forms::RandomFn& rnd)
{
    if (typed == FormulaAnswer) {
        ++countFormulaTests;
        // Clues join the set's total only with the right answer, so three wrong tries and then a
        // right one add 3.
        CluesFor5Tests += CluesThisTest;
        return {countFormulaTests >= FormulaeInSet ? QuizResponse::SetFinished : QuizResponse::Right, {}};
    }
    ++CluesThisTest;
    switch (CluesThisTest) {
    case 1:
        // Gives 0 or 1 and is kept, so that the second mistake shows the piece the first one did
        // not.
        AnionClueFirst = static_cast<int>(forms::Int(2 * rnd()));
        return {AnionClueFirst == 1 ? QuizResponse::ShowAnionPiece : QuizResponse::ShowCationPiece, {}};
    case 2:
        return {AnionClueFirst == 1 ? QuizResponse::ShowCationPiece : QuizResponse::ShowAnionPiece, {}};
    case 3:
        return {QuizResponse::ShowModel, {}};
    default:
        return {QuizResponse::ShowDiagnosis,
                diagnoseFormula(typed, cation().Symbol, anion().Symbol, FormulaType)};
    }
}

SetScore FormulaQuiz::scoreSet(const std::string& praise)
{
    SetScore score;
    const int n = CluesFor5Tests;
    const std::string s = forms::Str(static_cast<long long>(n));
    score.clues = n;
    score.perfect = n == 0;
    score.oldLevel = score.newLevel = FormulaLevel;
    // With no clues used, resultText stays empty and only the perfect flag tells the page.
    if (n == 1)
        score.resultText = praise + lineBreak + "You only needed" + lineBreak + s + lineBreak
            + "clue to complete 5 formulae.";
    else if (n == 2 || n == 3)
        score.resultText = praise + lineBreak + "You only needed" + lineBreak + s + lineBreak
            + "clues to complete 5 formulae.";
    else if (n >= 4)
        score.resultText = std::string("You needed") + lineBreak + s + lineBreak
            + "clues to complete 5 formulae.";

    // A score equal to one on record goes behind it.
    auto place = std::upper_bound(BestClues.begin(), BestClues.end(), n);
    // The list stays in ascending order, as upper_bound needs. With 2, 5, 7 on record, a 4 moves 5
    // and 7 back one place and a full list loses its last entry; a score no better than a full
    // list is not recorded.
    if (place != BestClues.end()) {
        std::move_backward(place, BestClues.end() - 1, BestClues.end());
        *place = n;
    }

    auto str = [](int v) { return forms::Str(static_cast<long long>(v)); };
    if (BestClues[1] == NoBestClues) {
        score.scoresText = "Your best score at this level is " + str(BestClues[0]);
    } else {
        score.scoresText = "Your best scores at this level are " + str(BestClues[0]) + ", " + str(BestClues[1]);
        for (std::size_t i = 2; i < BestClues.size() && BestClues[i] < NoBestClues; ++i)
            score.scoresText += ", " + str(BestClues[i]);
    }

    // Two successive sets are judged together, and level 3 has nowhere further to go.
    if (n + CluesForLast5Tests < PromotionClues && (FormulaLevel == 1 || FormulaLevel == 2)) {
        ++FormulaLevel;
        score.newLevel = FormulaLevel;
        // The records belong to one level, so they are wiped here, after scoresText has already
        // listed them.
        BestClues.fill(NoBestClues);
        CluesForLast5Tests = NoLastSet;
        // startAgain copies this value into CluesForLast5Tests, so the marker, not this set's
        // count, enters the new level.
        CluesFor5Tests = NoLastSet;
        score.scoresText += lineBreak;
        score.scoresText += FormulaLevel == 2 ? "Now try some medium difficulty formulae!"
                                              : "Now try some of the most difficult formulae!";
    }
    return score;
}

void FormulaQuiz::startAgain()
{
    // The level, the best scores and the last ions drawn are kept, so the next set follows on from
    // this one.
    countFormulaTests = 0;
    CluesForLast5Tests = CluesFor5Tests;
    countLevel1FormulaeDone = 0;
    countLevel2FormulaeDone = 0;
    CluesFor5Tests = 0;
}

FormulaQuiz& formulaQuizModule()
{
    // Built on the first call and shared by all callers, so the quiz state lasts until the program
    // ends.
    static FormulaQuiz quiz;
    return quiz;
}

} // namespace formulas
