// The writing-formulae quiz without its pages: the ion tables, the choice of
// questions by level, the ladder of clues for wrong answers, the set scores,
// the five best results and the rise of level.
#pragma once

#include <array>
#include <string>

#include "chemtext/model/ions.h"
#include "forms/basic.h"
#include "formulas/model/formula_diagnosis.h"

namespace formulas {

inline constexpr int FormulaeInSet = 5;
inline constexpr int NoBestClues = 1000; // an empty place among the best five
inline constexpr int NoLastSet = 20;     // no previous set at this level
// Two sets in a row with fewer clues than this together raise the level.
inline constexpr int PromotionClues = 8;

// The types of the easy questions (1, 2, 3, 5, 7, 9) and of the bracket
// questions (4, 6, 8, 10); 11 to 14 are neither.
bool isEasyType(int formulaType);
bool isBracketType(int formulaType);
// Whether a question of this type may be asked at the level, given the easy
// and bracket questions already asked in the set.
bool levelAccepts(int level, int formulaType, int easyDone, int bracketDone);
// The pairs the quiz never asks: a 3+ with a 3- ion (no formula type), and
// hydrogen with hydroxide or nitride.
bool quizAllowsPair(const chemtext::IonPiece& cation, const chemtext::IonPiece& anion);

enum class QuizResponse {
    Right,           // praise and the model
    SetFinished,     // right, and the fifth of the set: offer the score page
    ShowCationPiece, // the clues for wrong answers, in the order they come
    ShowAnionPiece,
    ShowModel,
    ShowDiagnosis,
};

struct QuizAnswer {
    QuizResponse response = QuizResponse::Right;
    FormulaClue clue; // for ShowDiagnosis
};

// What the score page shows after a set.
struct SetScore {
    int clues = 0;
    bool perfect = false;    // no clue: the rainbow captions, no result text
    std::string resultText;  // empty when perfect
    std::string scoresText;
    int oldLevel = 1;
    int newLevel = 1;        // differs from oldLevel when the level rose
};

class FormulaQuiz {
public:
    // The ion tables, held from index 0; cationAt and anionAt count from 1
    // as the question indexes do.
    std::array<chemtext::IonPiece, 11> Cations{};
    std::array<chemtext::IonPiece, 12> Anions{};
    int CationCount = 0;
    int AnionCount = 0;
    int CationIndex = 0;
    int AnionIndex = 0;
    // Kept for the whole run, across visits to the quiz: 0 before any question.
    int PrevCationIndex = 0;
    int PrevAnionIndex = 0;
    int FormulaType = 0;
    std::string FormulaAnswer;
    int FormulaLevel = 1;     // 1 easy, 2 medium, 3 difficult
    int countFormulaTests = 0; // right answers in the set
    int CluesThisTest = 0;    // wrong tries at the current question
    int CluesFor5Tests = 0;   // wrong tries in the set
    int CluesForLast5Tests = NoLastSet;
    int countLevel1FormulaeDone = 0; // easy questions asked in the set
    int countLevel2FormulaeDone = 0; // bracket questions asked in the set
    std::array<int, 5> BestClues{NoBestClues, NoBestClues, NoBestClues, NoBestClues, NoBestClues};
    int AnionClueFirst = 0;   // 1 when the first clue showed the anion

    chemtext::IonPiece& cationAt(int index);
    chemtext::IonPiece& anionAt(int index);
    chemtext::IonPiece& cation() { return cationAt(CationIndex); }
    chemtext::IonPiece& anion() { return anionAt(AnionIndex); }

    // Fills both tables with connector 1; level 1; no previous set.
    void fillIonTables();
    // The quiz page opens: level 1, an empty set, empty best scores, the tables.
    void openQuiz();
    // Chooses the next question: never the previous cation or anion, never a
    // 3+ with a 3- ion, hydrogen with hydroxide or nitride, and only the
    // types the level allows. Sets the answer and clears the try count.
    void nextFormulaQuestion(const forms::RandomFn& rnd);
    // A submitted formula: right, or the next step up the clue ladder.
    QuizAnswer checkQuizFormula(const std::string& typed, const forms::RandomFn& rnd);
    // The set is over: its result text, the best five, the rise of level.
    // `praise` is the random praise that opens the text of a good set.
    SetScore scoreSet(const std::string& praise);
    // A new set at the level reached; the page then asks the next question.
    void startAgain();

private:
    bool acceptable(int cationIndex, int anionIndex, int& type);
    void accept(int cationIndex, int anionIndex, int type);
};

// The quiz's state for the whole run of the program.
FormulaQuiz& formulaQuizModule();

} // namespace formulas
