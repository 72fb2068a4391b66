// Which equation the balancing quiz puts up: the level, the set drawn at
// random among that level's unfinished sets, and the equation within it.
// Levels only rise; finishing a set is what the pop-ups report on.
#pragma once

#include <array>

#include "equations/model/equation.h"
#include "equations/model/equation_bank.h"
#include "forms/basic.h"

namespace equations {

// What Continue leads to once an equation is balanced.
enum class QuizStep {
    NextEquation, // the next equation of the same set is up
    SetsLeft,     // a set of level 1 or 2 finished, more left: frmEqnQuizChoice
    LevelDone,    // the last set of level 1 or 2 finished: frmEqnQuizEndSet
    SetsLeftHard, // a set of level 3 finished, more left: frmEqnQuizKeepGoing3
    QuizDone,     // the last set of level 3 finished: frmEqnQuizEndOf3
};

class QuizSets {
public:
    // Level 1, nothing finished, equation 1 of a random easy set.
    explicit QuizSets(forms::RandomFn random);

    int difficulty() const { return difficulty_; }
    int numberOfFilesDone() const { return filesDone_; } // sets finished at this level
    int setNumber() const { return set_; }
    int equationNumber() const { return number_; }

    bool setDone(int level, int set) const;
    int unfinishedSets() const; // at the current level

    // getEquation(difficulty, setNumber, equationNumber).
    Equation currentEquation() const;

    // Continue after a balanced equation: the next equation of the set, or
    // the set is marked finished and the pop-up to show is returned.
    QuizStep continueAfterBalanced();

    // Up one level, nothing finished there yet. False (and no change) at the top.
    bool raiseLevel();

    // A new set at the current level, drawn evenly among the unfinished ones,
    // starting at its first equation. False (and no change) when none is left.
    bool drawNextSet();

private:
    forms::RandomFn random_;
    int difficulty_ = 1;
    int filesDone_ = 0;
    int set_ = 1;
    int number_ = 1;
    // done_[level - 1][set - 1]; the largest level has 5 sets.
    std::array<std::array<bool, 5>, kLevels> done_{};
};

} // namespace equations
