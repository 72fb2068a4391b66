/*
 * Plays the formula quiz without a page: questions are drawn, answers checked, sets scored and
 * levels raised. Randomness comes in as a function, so a test can script each draw or run a seeded
 * generator. A set goes from startAgain through the questions and their answers to scoreSet, and
 * the quiz object carries the clue counts, previous ions, best scores and level from one step to
 * the next. Many tests set those fields directly to reach a state without playing up to it.
 */
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <set>

#include "formulas/model/formula_quiz_logic.h"
#include "formulas/model/formula_type.h"

using namespace formulas;

namespace {

// Hands out the given draws in order, then fails the test if asked again.
struct Script {
    std::deque<double> draws;
    forms::RandomFn fn()
    {
        // The function keeps a pointer to this Script, which must therefore outlive it; the draws
        // can be refilled between questions.
        return [this] {
            if (draws.empty()) {
                ADD_FAILURE() << "more draws than scripted";
                // Returning here keeps front() from being called on an empty queue, which is
                // undefined.
                return 0.0;
            }
            double d = draws.front();
            draws.pop_front();
            return d;
        };
    }
};

// The draw that gives 1-based index i of n.
double pick(int i, int n) { return (i - 0.5) / n; }
// The counts of 11 cations and 12 anions are fixed here, so a change to the ion tables shifts what
// the scripted draws select. cat(2) is 1.5 / 11, the middle of the second slot, well away from
// rounding at its edges.
double cat(int i) { return pick(i, 11); }
double an(int i) { return pick(i, 12); }

FormulaQuiz openedQuiz()
{
    FormulaQuiz quiz;
    quiz.openQuiz();
    return quiz;
}

} // namespace

TEST(FormulaQuestions, DrawsNeverRepeatThePreviousIonsAndSkipForbiddenPairs)
{
    FormulaQuiz quiz = openedQuiz();
    Script s;
    s.draws = {cat(1), an(1)};
    quiz.nextFormulaQuestion(s.fn());
    EXPECT_EQ(quiz.FormulaAnswer, "NaCl");

    // Na again is drawn anew, Cl again is drawn anew.
    s.draws = {cat(1), cat(2), an(1), an(2)};
    quiz.nextFormulaQuestion(s.fn());
    EXPECT_EQ(quiz.FormulaAnswer, "HI");
    EXPECT_EQ(quiz.FormulaType, 1);

    // Al with nitride and a bracket type at level 1 are drawn again.
    s.draws = {cat(10), an(11), cat(4), an(9), cat(3), an(3)};
    // A refused pair is given up whole and both ions are drawn again, cation first, so six draws
    // make two refusals and then KBr.
    quiz.nextFormulaQuestion(s.fn());
    EXPECT_TRUE(s.draws.empty());
    EXPECT_EQ(quiz.FormulaAnswer, "KBr");
    // The previous indices already hold the question just asked, ready for the next draw to be
    // compared with them.
    EXPECT_EQ(quiz.PrevCationIndex, 3);
    EXPECT_EQ(quiz.PrevAnionIndex, 3);
    // NaCl, HI and KBr count as easy; the refused pairs do not.
    EXPECT_EQ(quiz.countLevel1FormulaeDone, 3);
    EXPECT_EQ(quiz.cation().Connector, 1);

    // So are hydrogen with hydroxide and with nitride. The answer uses the
    // printed symbol of iron.
    s.draws = {cat(2), an(5), cat(2), an(11), cat(9), an(4)};
    quiz.nextFormulaQuestion(s.fn());
    EXPECT_TRUE(s.draws.empty());
    EXPECT_EQ(quiz.FormulaAnswer, "FeF2");
    EXPECT_EQ(quiz.cation().IonName, "iron(II)");
}

TEST(FormulaQuestions, AStuckRandomSourceStillGivesAQuestion)
{
    FormulaQuiz quiz = openedQuiz();
    Script s;
    s.draws = {cat(1), an(1)};
    quiz.nextFormulaQuestion(s.fn());
    // Drawing again until the ions differ would never end with this source, so the quiz has to
    // reach an acceptable pair without its help.
    quiz.nextFormulaQuestion([] { return 0.0; }); // always Na and Cl again
    EXPECT_NE(quiz.CationIndex, 1);
    EXPECT_NE(quiz.AnionIndex, 1);
    EXPECT_TRUE(levelAccepts(1, quiz.FormulaType, 0, 0));
    // The previous ions outlive a new visit to the quiz.
    quiz.openQuiz();
    EXPECT_EQ(quiz.PrevCationIndex, quiz.CationIndex);
}

TEST(FormulaQuestions, LevelRulesHoldOverManySeededSets)
{
    // Indexed by level, so slot 0 stays empty.
    std::set<int> typesAtLevel[4];
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937_64 gen(seed);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        forms::RandomFn rnd = [&] { return uniform(gen); };
        FormulaQuiz quiz = openedQuiz();
        for (int level = 1; level <= 3; ++level) {
            quiz.FormulaLevel = level;
            for (int set = 0; set < 3; ++set) {
                quiz.startAgain();
                int easy = 0, bracket = 0;
                for (int q = 0; q < FormulaeInSet; ++q) {
                    // Taken before the call, which overwrites both with the new question's ions.
                    const int prevC = quiz.PrevCationIndex, prevA = quiz.PrevAnionIndex;
                    quiz.nextFormulaQuestion(rnd);
                    const int t = quiz.FormulaType;
                    ASSERT_NE(quiz.CationIndex, prevC);
                    ASSERT_NE(quiz.AnionIndex, prevA);
                    ASSERT_TRUE(quizAllowsPair(quiz.cation(), quiz.anion()));
                    ASSERT_EQ(t, formulaTypeOf(quiz.cation(), quiz.anion()));
                    // The two counts still describe the questions before this one, as the level
                    // rule expects; they are raised only afterwards.
                    ASSERT_TRUE(levelAccepts(level, t, easy, bracket)) << "level " << level << " type " << t;
                    if (level == 3 && bracket == 4) {
                        // After four bracket questions at level 3 only types 11 to 14 may follow.
                        ASSERT_GE(t, 11);
                    }
                    easy += isEasyType(t) ? 1 : 0;
                    bracket += isBracketType(t) ? 1 : 0;
                    ASSERT_EQ(quiz.countLevel1FormulaeDone, easy);
                    ASSERT_EQ(quiz.countLevel2FormulaeDone, bracket);
                    ASSERT_EQ(quiz.FormulaAnswer, expectedFormula(t, quiz.cation(), quiz.anion()));
                    typesAtLevel[level].insert(t);
                }
                // At most this many easy and bracket questions in one set.
                const int maxEasy[] = {0, 5, 3, 2}, maxBracket[] = {0, 0, 5, 4};
                ASSERT_LE(easy, maxEasy[level]);
                ASSERT_LE(bracket, maxBracket[level]);
                ASSERT_TRUE(level != 1 || easy == 5);
            }
        }
    }
    // Level 1 keeps to the types below 11 without brackets, level 2 adds 4, 6, 8 and 10, and 11 to
    // 14 come only at level 3. Exact equality also needs enough questions for each permitted type
    // to turn up, hence the 900 sets per level.
    EXPECT_EQ(typesAtLevel[1], (std::set<int>{1, 2, 3, 5, 7, 9}));
    EXPECT_EQ(typesAtLevel[2], (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(typesAtLevel[3].size(), 14u);
}

TEST(FormulaAnswers, WrongTriesClimbTheClueLadder)
{
    FormulaQuiz quiz = openedQuiz();
    Script s;
    s.draws = {cat(5), an(1)};
    quiz.nextFormulaQuestion(s.fn());
    ASSERT_EQ(quiz.FormulaAnswer, "MgCl2");

    auto check = [&](const std::string& typed, double draw = 0.5) {
        return quiz.checkQuizFormula(typed, [draw] { return draw; });
    };
    // Only the case of the letters is wrong here, and that is enough. The draw picks the first
    // clue: 0.7 shows the anion, 0.2 further down the cation, and the second wrong try shows the
    // other one.
    EXPECT_EQ(check("mgcl2", 0.7).response, QuizResponse::ShowAnionPiece);
    EXPECT_EQ(quiz.AnionClueFirst, 1);
    EXPECT_EQ(check("mgcl2").response, QuizResponse::ShowCationPiece);
    EXPECT_EQ(check("mgcl2").response, QuizResponse::ShowModel);
    QuizAnswer fourth = check("mgcl2");
    EXPECT_EQ(fourth.response, QuizResponse::ShowDiagnosis);
    EXPECT_EQ(fourth.clue.box, 'b');
    QuizAnswer fifth = check("MgCl");
    EXPECT_EQ(fifth.response, QuizResponse::ShowDiagnosis);
    EXPECT_EQ(fifth.clue.box, 'o');
    EXPECT_EQ(check("MgCl2").response, QuizResponse::Right);
    // Each of the five wrong tries cost one clue; the right answer adds none and moves the test
    // count on.
    EXPECT_EQ(quiz.CluesFor5Tests, 5);
    EXPECT_EQ(quiz.countFormulaTests, 1);

    s.draws = {cat(1), an(2)};
    quiz.nextFormulaQuestion(s.fn());
    // The clues of one question start again from 0, while those of the set run on: 5 here and 2
    // more make the 7 below.
    EXPECT_EQ(quiz.CluesThisTest, 0);
    EXPECT_EQ(check("NaCl", 0.2).response, QuizResponse::ShowCationPiece);
    EXPECT_EQ(check("NaCl").response, QuizResponse::ShowAnionPiece);
    // Makes the next right answer the fifth, which ends the set.
    quiz.countFormulaTests = 4;
    EXPECT_EQ(check("NaI").response, QuizResponse::SetFinished);
    EXPECT_EQ(quiz.CluesFor5Tests, 7);
}

TEST(FormulaScores, ResultTextByNumberOfClues)
{
    // The praise appears for up to 3 clues, and a set without clues has no text, only the perfect
    // flag. One clue takes the singular.
    struct { int clues; const char* text; } cases[] = {
        {0, ""},
        {1, "Great\nYou only needed\n 1\nclue to complete 5 formulae."},
        {2, "Great\nYou only needed\n 2\nclues to complete 5 formulae."},
        {3, "Great\nYou only needed\n 3\nclues to complete 5 formulae."},
        {4, "You needed\n 4\nclues to complete 5 formulae."},
        {12, "You needed\n 12\nclues to complete 5 formulae."},
    };
    for (auto& c : cases) {
        // A new quiz for each case leaves a single score in the list, hence "score is" below.
        FormulaQuiz quiz = openedQuiz();
        quiz.CluesFor5Tests = c.clues;
        SetScore score = quiz.scoreSet("Great");
        EXPECT_EQ(score.perfect, c.clues == 0);
        EXPECT_EQ(score.resultText, c.text);
        EXPECT_EQ(score.scoresText, "Your best score at this level is " + forms::Str(static_cast<long long>(c.clues)));
    }
}

TEST(FormulaScores, BestFiveKeepTheLowestInOrder)
{
    FormulaQuiz quiz = openedQuiz();
    quiz.BestClues = {2, 5, NoBestClues, NoBestClues, NoBestClues};
    quiz.CluesFor5Tests = 5;
    // An equal score is kept as a second entry, and unused places are left out of the text.
    EXPECT_EQ(quiz.scoreSet("").scoresText, "Your best scores at this level are  2,  5,  5");
    EXPECT_EQ(quiz.BestClues, (std::array<int, 5>{2, 5, 5, NoBestClues, NoBestClues}));

    quiz.BestClues = {1, 2, 3, 4, 5};
    quiz.CluesFor5Tests = 5;
    EXPECT_EQ(quiz.scoreSet("").scoresText, "Your best scores at this level are  1,  2,  3,  4,  5");
    EXPECT_EQ(quiz.BestClues, (std::array<int, 5>{1, 2, 3, 4, 5}));
    quiz.CluesFor5Tests = 0;
    quiz.scoreSet("");
    // The new 0 goes in front and pushes the 5 out of the full list.
    EXPECT_EQ(quiz.BestClues, (std::array<int, 5>{0, 1, 2, 3, 4}));
}

TEST(FormulaScores, TwoGoodSetsInARowRaiseTheLevel)
{
    // Scoring has to come before startAgain, which moves the clues to the last set's count and
    // clears them.
    auto playSet = [](FormulaQuiz& quiz, int clues) {
        quiz.CluesFor5Tests = clues;
        SetScore score = quiz.scoreSet("");
        quiz.startAgain();
        return score;
    };
    FormulaQuiz quiz = openedQuiz();
    EXPECT_EQ(playSet(quiz, 0).newLevel, 1); // the first set never promotes
    EXPECT_EQ(playSet(quiz, 8).newLevel, 1); // 0 + 8
    // Two sets in a row must need at most 7 clues together: 8 + 4 and 4 + 4 fall short, 4 + 3 is
    // enough.
    EXPECT_EQ(playSet(quiz, 4).newLevel, 1); // 8 + 4
    EXPECT_EQ(playSet(quiz, 4).newLevel, 1); // 4 + 4
    SetScore up = playSet(quiz, 3);           // 4 + 3
    EXPECT_EQ(up.oldLevel, 1);
    EXPECT_EQ(up.newLevel, 2);
    // The text still lists the scores of the level just left, sorted, although the list itself is
    // emptied by the promotion.
    EXPECT_EQ(up.scoresText, "Your best scores at this level are  0,  3,  4,  4,  8\n"
                             "Now try some medium difficulty formulae!");
    EXPECT_EQ(quiz.BestClues[0], NoBestClues);
    // The 3 clues are not carried over, so a promotion needs two new sets at the new level.
    EXPECT_EQ(quiz.CluesForLast5Tests, NoLastSet);
    EXPECT_EQ(quiz.CluesFor5Tests, 0);

    EXPECT_EQ(playSet(quiz, 0).newLevel, 2); // first set at the new level
    SetScore top = playSet(quiz, 7);
    EXPECT_EQ(top.newLevel, 3);
    EXPECT_EQ(top.scoresText, "Your best scores at this level are  0,  7\n"
                              "Now try some of the most difficult formulae!");
    playSet(quiz, 0);
    SetScore stay = playSet(quiz, 0);
    // 0 + 0 would be good enough, but level 3 is the highest, so the level stays and no invitation
    // follows the scores.
    EXPECT_EQ(stay.newLevel, 3);
    EXPECT_EQ(stay.scoresText, "Your best scores at this level are  0,  0");
}

TEST(FormulaScores, StartAgainOpensANewSet)
{
    FormulaQuiz quiz = openedQuiz();
    quiz.countFormulaTests = 5;
    quiz.CluesFor5Tests = 6;
    quiz.countLevel1FormulaeDone = 3;
    quiz.countLevel2FormulaeDone = 2;
    quiz.startAgain();
    EXPECT_EQ(quiz.countFormulaTests, 0);
    EXPECT_EQ(quiz.CluesForLast5Tests, 6);
    EXPECT_EQ(quiz.CluesFor5Tests, 0);
    EXPECT_EQ(quiz.countLevel1FormulaeDone, 0);
    EXPECT_EQ(quiz.countLevel2FormulaeDone, 0);
    EXPECT_EQ(quiz.FormulaLevel, 1);
    quiz.FormulaLevel = 3;
    // Unlike startAgain, opening the quiz goes back to level 1 and forgets the last set.
    quiz.openQuiz();
    EXPECT_EQ(quiz.FormulaLevel, 1);
    EXPECT_EQ(quiz.CluesForLast5Tests, NoLastSet);
}
