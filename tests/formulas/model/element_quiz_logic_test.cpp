/*
 * Tests the two element quizzes, one on common elements and one on the first twenty, together with
 * their tables, answer checks and the score text. Seeded runs over fifty sets show that no element
 * comes twice within a set; scripted draws then fix single questions, so the order in which the
 * logic draws is part of what is tested. In both quizzes startSet asks the first question itself,
 * and submit and askQuestion take turns after that.
 */
#include <gtest/gtest.h>

#include <set>

#include "formulas/model/element_quiz_logic.h"
#include "shell/model/answer_logic.h"
#include "shell/model/scripted_random.h"

using namespace formulas;

TEST(ElementTables, FirstTwentyInOrderOfAtomicNumber)
{
    const char* symbols[] = {"H", "He", "Li", "Be", "B", "C", "N", "O", "F", "Ne",
                             "Na", "Mg", "Al", "Si", "P", "S", "Cl", "Ar", "K", "Ca"};
    const char* names[] = {"HYDROGEN", "HELIUM", "LITHIUM", "BERYLLIUM", "BORON", "CARBON", "NITROGEN",
                           "OXYGEN", "FLUORINE", "NEON", "SODIUM", "MAGNESIUM", "ALUMINIUM", "SILICON",
                           "PHOSPHORUS", "SULFUR", "CHLORINE", "ARGON", "POTASSIUM", "CALCIUM"};
    for (int i = 0; i < 20; ++i) {
        EXPECT_STREQ(firstTwentyElements()[i].symbol, symbols[i]) << "Z = " << i + 1;
        EXPECT_STREQ(firstTwentyElements()[i].name, names[i]) << "Z = " << i + 1;
    }
}

TEST(ElementTables, CommonElementsAgreeWithTheFirstTwentyAndAreDistinct)
{
    // Sets drop repeats, so the two sizes of 20 below prove that no name and no symbol occurs
    // twice.
    std::set<std::string> names, symbols;
    for (const Element& e : commonElements()) {
        names.insert(e.name);
        symbols.insert(e.symbol);
        for (const Element& f : firstTwentyElements())
            if (std::string(f.name) == e.name) {
                EXPECT_STREQ(f.symbol, e.symbol) << e.name;
            }
    }
    EXPECT_EQ(names.size(), 20u);
    EXPECT_EQ(symbols.size(), 20u);
    // Position matters here, since the quiz draws elements by index: row 13 has to be iron for the
    // scripted pick(13, 20) further down.
    EXPECT_STREQ(commonElements()[13].symbol, "Fe");
    EXPECT_STREQ(commonElements()[14].symbol, "Pb");
    EXPECT_STREQ(commonElements()[16].symbol, "Ag");
}

TEST(ElementAnswers, NamesInAnyCaseSymbolsExactly)
{
    // Only the typed case and the PH spelling of SULFUR are forgiven. Blanks are not trimmed at
    // either end, and an empty answer is wrong.
    struct { const char* typed; const char* expected; bool right; } names[] = {
        {"iron", "IRON", true}, {"Iron", "IRON", true}, {"IRON ", "IRON", false}, {" IRON", "IRON", false},
        {"sulphur", "SULFUR", true}, {"SuLpHuR", "SULFUR", true}, {"sulfur", "SULFUR", true},
        {"sulphr", "SULFUR", false}, {"", "IRON", false},
    };
    for (auto& c : names)
        EXPECT_EQ(elementNameIsRight(c.typed, c.expected), c.right) << "'" << c.typed << "'";
    EXPECT_TRUE(elementSymbolIsRight("Fe", "Fe"));
    EXPECT_FALSE(elementSymbolIsRight("fe", "Fe"));
    EXPECT_FALSE(elementSymbolIsRight("FE", "Fe"));
    EXPECT_FALSE(elementSymbolIsRight("Fe ", "Fe"));
}

TEST(CommonElementQuiz, NoElementTwiceInASetAndEveryOneAgainInTheNext)
{
    forms::RandomizeWith(3);
    CommonElementQuiz quiz;
    for (int set = 0; set < 50; ++set) {
        quiz.startSet(forms::ProgramRandom());
        std::set<int> asked;
        for (int q = 0; q < 10; ++q) {
            ASSERT_TRUE(asked.insert(quiz.ElementIndex).second) << "set " << set << " question " << q;
            // This quiz counts answers, not questions: the count is 0 while the first question
            // stands and rises with each submit, right or wrong. FirstTwentyQuiz below already
            // stands at 1 then.
            EXPECT_EQ(quiz.QuestionCount, q);
            quiz.submit("", forms::ProgramRandom());
            // The first question came from startSet, so ten questions need only nine calls here.
            if (q < 9)
                quiz.askQuestion(forms::ProgramRandom());
        }
        EXPECT_TRUE(quiz.setFinished());
    }
    // A new set starts with all twenty free: the lowest draw asks the first one.
    ScriptedRandom low({0.0, 0.0, 0.0});
    quiz.startSet(low.fn());
    EXPECT_EQ(quiz.ElementIndex, 0);
}

TEST(CommonElementQuiz, QuestionKindsAndTheirChecks)
{
    CommonElementQuiz quiz;
    // Element 13 (iron), kind 0: symbol shown, name asked.
    ScriptedRandom r({pick(13, 20), 0.2, pick(4, 8), pick(0, 6)});
    // The four draws are element, kind, colour and, once the answer is right, the praise.
    quiz.startSet(r.fn());
    EXPECT_EQ(quiz.QuestionText, "Fe");
    EXPECT_EQ(quiz.QuestionPrompt, "What is the name of this element?");
    EXPECT_EQ(quiz.QuestionColour, 0x00FFFFu);
    // Both leave room beyond the four letters of IRON: a limit of six and a sizing text of eight
    // characters.
    EXPECT_EQ(quiz.keyLimit(), 6);
    EXPECT_EQ(quiz.boxSizingText(), "IRON    ");
    AnswerOutcome right = quiz.submit("iron", r.fn());
    EXPECT_TRUE(right.right);
    EXPECT_EQ(right.message, "** Brilliant **");
    EXPECT_EQ(quiz.score, 1);
    EXPECT_EQ(quiz.QuestionCount, 1);

    // Element 9 (sulfur), kind 1: name shown, symbol asked; a wrong symbol.
    ScriptedRandom s({pick(9, 19), 0.7, 0.0}); // 13 taken: the tenth free is 9
    quiz.askQuestion(s.fn());
    EXPECT_EQ(quiz.QuestionText, "SULFUR");
    EXPECT_EQ(quiz.QuestionPrompt, "What is the symbol of this element?");
    // A symbol must match in case, so "s" is wrong for S. The question count still rises while the
    // score stays.
    AnswerOutcome wrong = quiz.submit("s", s.fn());
    EXPECT_FALSE(wrong.right);
    EXPECT_EQ(wrong.message, "The answer is S");
    EXPECT_EQ(quiz.score, 1);
    EXPECT_EQ(quiz.QuestionCount, 2);
}

TEST(FirstTwentyQuiz, KindsDifferAndNoElementRepeatsInASet)
{
    forms::RandomizeWith(5);
    FirstTwentyQuiz quiz;
    for (int set = 0; set < 50; ++set) {
        quiz.startSet(forms::ProgramRandom());
        std::set<int> asked;
        for (int q = 1; q <= 10; ++q) {
            EXPECT_EQ(quiz.QuestionCount, q);
            EXPECT_NE(quiz.GivenKind, quiz.AskedKind);
            ASSERT_TRUE(asked.insert(quiz.ElementNumber).second) << "set " << set << " question " << q;
            // The quiz supplies its own right answer, whichever fact was asked, so the score must
            // equal the question number. At q = 1 this also shows that startSet clears the old
            // score.
            quiz.submit(quiz.ExpectedAnswer, forms::ProgramRandom());
            EXPECT_EQ(quiz.score, q);
            EXPECT_EQ(quiz.askQuestion(forms::ProgramRandom()), q < 10);
        }
        EXPECT_TRUE(quiz.setFinished());
    }
}

TEST(FirstTwentyQuiz, DrawsRedrawUntilKindsDifferAndTheElementIsFree)
{
    FirstTwentyQuiz quiz;
    // given 2; asked 2 again, then 0; element 20 (calcium); colour.
    ScriptedRandom r({pick(2, 3), pick(2, 3), pick(0, 3), pick(19, 20), 0.0});
    quiz.startSet(r.fn());
    EXPECT_EQ(quiz.GivenPrompt, "The atomic number is . . .");
    EXPECT_EQ(quiz.QuestionText, "20");
    EXPECT_EQ(quiz.AskedPrompt, "What is the SYMBOL?");
    EXPECT_EQ(quiz.ExpectedAnswer, "Ca");
    EXPECT_EQ(quiz.keyLimit(), 2);
    // Four draws are enough without a clash; the fifth comes from repeating the asked kind. Draws
    // count from 0 and ElementNumber from 1, so pick(19, 20) gives element 20.
    EXPECT_EQ(*r.taken, 5u);
    // Next question: calcium is now taken, so a draw of 20 is drawn again.
    ScriptedRandom s({pick(0, 3), pick(2, 3), pick(19, 20), pick(10, 20), 0.0});
    quiz.askQuestion(s.fn());
    EXPECT_EQ(quiz.ElementNumber, 11);
    EXPECT_EQ(quiz.GivenPrompt, "The symbol is . . .       ");
    EXPECT_EQ(quiz.QuestionText, "Na");
    EXPECT_EQ(quiz.AskedPrompt, "What is the ATOMIC NUMBER?");
    // The limit follows the asked kind: 2 for a symbol, 20 for a name and -1 for a number.
    EXPECT_EQ(quiz.keyLimit(), -1);
}

TEST(FirstTwentyQuiz, AnswerChecksByAskedKind)
{
    FirstTwentyQuiz quiz;
    // The fields are set by hand, without startSet, so each case controls the asked kind and the
    // expected text itself. Numbers are compared as text: "020" is wrong for 20.
    quiz.ElementNumber = 20;
    struct { int kind; const char* expected; const char* typed; bool right; } cases[] = {
        {FactNumber, "20", "20", true}, {FactNumber, "20", "020", false}, {FactNumber, "20", "20 ", false},
        {FactNumber, "20", " 20", false}, {FactName, "CALCIUM", "calcium", true},
        {FactName, "CALCIUM", "calcium ", false}, {FactSymbol, "Ca", "Ca", true}, {FactSymbol, "Ca", "CA", false},
    };
    for (auto& c : cases) {
        quiz.AskedKind = c.kind;
        quiz.ExpectedAnswer = c.expected;
        ScriptedRandom r({0.0});
        AnswerOutcome out = quiz.submit(c.typed, r.fn());
        EXPECT_EQ(out.right, c.right) << "'" << c.typed << "'";
        if (!c.right) {
            EXPECT_EQ(out.message, std::string("The answer is \n") + c.expected);
        }
    }
    quiz.AskedKind = FactName;
    quiz.ExpectedAnswer = "SULFUR";
    ScriptedRandom r({0.0});
    EXPECT_TRUE(quiz.submit("Sulphur", r.fn()).right);
    EXPECT_EQ(quiz.keyLimit(), 20);
}

TEST(ScoreReport, TextsAtZeroSevenEightAndTen)
{
    ScriptedRandom none({});
    ScoreReport zero = scoreReport(0, none.fn());
    EXPECT_EQ(zero.text, "Your score is\n 0\nout of 10.");
    EXPECT_TRUE(zero.showText);
    EXPECT_FALSE(zero.showRainbow);
    ScoreReport seven = scoreReport(7, none.fn());
    EXPECT_EQ(seven.text, "Your score is\n 7\nout of 10.");
    EXPECT_EQ(*none.taken, 0u); // no praise drawn below 8

    ScriptedRandom praise({pick(2, 6)});
    ScoreReport eight = scoreReport(8, praise.fn());
    EXPECT_EQ(eight.text, "! Well Done !\nYour score is\n 8\nout of 10.");
    EXPECT_TRUE(eight.showText);

    // Ten is the special case: the text is switched off and the rainbow takes its place, the
    // reverse of what a score of zero gives.
    ScoreReport ten = scoreReport(10, none.fn());
    EXPECT_FALSE(ten.showText);
    EXPECT_TRUE(ten.showRainbow);
}
