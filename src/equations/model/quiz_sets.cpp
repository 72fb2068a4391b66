/*
 * Tracks the player's place in the quiz. continueAfterBalanced steps through a set and, at its
 * end, only records it as finished; the caller then picks the next one with drawNextSet, after
 * raiseLevel if the level is to go up.
 */
#include "equations/model/quiz_sets.h"

#include <algorithm>
#include <utility>

namespace equations {

QuizSets::QuizSets(forms::RandomFn random) : random_(std::move(random)) { drawNextSet(); }

bool QuizSets::setDone(int level, int set) const
{
    // done_ has five columns at each level and its [] is unchecked, so the range is tested first.
    if (level < 1 || level > kLevels || set < 1 || set > setsInLevel(level))
        return false;
    return done_[level - 1][set - 1];
}

int QuizSets::unfinishedSets() const
{
    int left = 0;
    for (int s = 1; s <= setsInLevel(difficulty_); ++s)
        left += setDone(difficulty_, s) ? 0 : 1;
    return left;
}

Equation QuizSets::currentEquation() const { return getEquation(difficulty_, set_, number_); }

QuizStep QuizSets::continueAfterBalanced()
{
    if (number_ < kEquationsPerSet) {
        ++number_;
        return QuizStep::NextEquation;
    }
    done_[difficulty_ - 1][set_ - 1] = true;
    ++filesDone_;
    number_ = 1;
    const bool top = difficulty_ == kLevels;
    if (filesDone_ == setsInLevel(difficulty_))
        return top ? QuizStep::QuizDone : QuizStep::LevelDone;
    return top ? QuizStep::SetsLeftHard : QuizStep::SetsLeft;
}

bool QuizSets::raiseLevel()
{
    if (difficulty_ == kLevels)
        return false;
    ++difficulty_;
    // set_ is left alone, so drawNextSet must follow: set 5 of level 2 has no counterpart at level
    // 3.
    filesDone_ = 0;
    return true;
}

bool QuizSets::drawNextSet()
{
    const int left = unfinishedSets();
    if (left == 0)
        return false;
    // One draw picks among the unfinished sets only, each as likely as the
    // others, as redrawing until an unfinished set came up would, but with
    // no chance of drawing for ever.
    auto pick = static_cast<int>(forms::Int(left * random_()));
    // Guards against a source that returns 1 or more: 3 * 1.0 would pick 3, past the last choice,
    // 2.
    pick = std::clamp(pick, 0, left - 1);
    for (int s = 1; s <= setsInLevel(difficulty_); ++s) {
        if (setDone(difficulty_, s))
            continue;
        // pick counts down over unfinished sets only. With set 2 done and pick 1, set 1 lowers it
        // to 0, set 2 is skipped and set 3 is taken.
        if (pick-- == 0) {
            set_ = s;
            break;
        }
    }
    number_ = 1;
    return true;
}

} // namespace equations
