/*
 * Runs two quizzes on the names, symbols and atomic numbers of elements, and words the report on a
 * finished set. Both quizzes keep flags for the elements already asked, clear them when a set
 * starts, and store the expected answer with the question for submit to compare. They count
 * differently: the common-element quiz raises QuestionCount when an answer is submitted, the
 * first-twenty quiz when a question is asked. Code that tests for the end of a set must allow for
 * this.
 */
#include "formulas/model/element_quiz_logic.h"

#include "chemtext/model/lineup_logic.h"
#include "shell/model/answer_logic.h"

namespace formulas {

const std::array<Element, 20>& commonElements()
{
    static const std::array<Element, 20> table = {{
        {"HYDROGEN", "H"},   {"CARBON", "C"},     {"NITROGEN", "N"},   {"OXYGEN", "O"},    {"SODIUM", "Na"},
        {"MAGNESIUM", "Mg"}, {"ALUMINIUM", "Al"}, {"SILICON", "Si"},   {"PHOSPHORUS", "P"}, {"SULFUR", "S"},
        {"CHLORINE", "Cl"},  {"POTASSIUM", "K"},  {"CALCIUM", "Ca"},   {"IRON", "Fe"},     {"LEAD", "Pb"},
        {"COPPER", "Cu"},    {"SILVER", "Ag"},    {"ZINC", "Zn"},      {"BROMINE", "Br"},  {"IODINE", "I"},
    }};
    return table;
}

// The order carries meaning: the row is the atomic number less one, so oxygen, number 8, is row 7.
// The rows must not be re-sorted.
const std::array<Element, 20>& firstTwentyElements()
{
    static const std::array<Element, 20> table = {{
        {"HYDROGEN", "H"},  {"HELIUM", "He"},     {"LITHIUM", "Li"},   {"BERYLLIUM", "Be"}, {"BORON", "B"},
        {"CARBON", "C"},    {"NITROGEN", "N"},    {"OXYGEN", "O"},     {"FLUORINE", "F"},   {"NEON", "Ne"},
        {"SODIUM", "Na"},   {"MAGNESIUM", "Mg"},  {"ALUMINIUM", "Al"}, {"SILICON", "Si"},   {"PHOSPHORUS", "P"},
        {"SULFUR", "S"},    {"CHLORINE", "Cl"},   {"ARGON", "Ar"},     {"POTASSIUM", "K"},  {"CALCIUM", "Ca"},
    }};
    return table;
}

// Lets the older spelling count: "sulphur" becomes "SULPHUR", then "SULFUR". The search resumes
// after the text just put in, so each replacement is passed over once made.
std::string normalisedElementName(const std::string& typed)
{
    std::string s = shell::upperCase(typed);
    const std::string from = "SULPHUR", to = "SULFUR";
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

bool elementNameIsRight(const std::string& typed, const std::string& expectedName)
{
    return normalisedElementName(typed) == expectedName;
}

// Case counts here, unlike in names: "NA" or "na" is wrong for "Na".
bool elementSymbolIsRight(const std::string& typed, const std::string& expectedSymbol)
{
    return typed == expectedSymbol;
}

// ---- names and symbols of common elements ----

CommonElementQuiz::CommonElementQuiz() { shell::clearUsedFlags(AskedFlags, 20); }

void CommonElementQuiz::startSet(const forms::RandomFn& rnd)
{
    score = 0;
    QuestionCount = 0;
    shell::clearUsedFlags(AskedFlags, 20);
    askQuestion(rnd);
}

void CommonElementQuiz::askQuestion(const forms::RandomFn& rnd)
{
    ElementIndex = shell::pickUnusedIndex(20, AskedFlags, rnd);
    if (ElementIndex < 0) {
        // Only reachable by asking more than twenty questions without a new
        // set; start the round of elements again rather than index nothing.
        shell::clearUsedFlags(AskedFlags, 20);
        ElementIndex = shell::pickUnusedIndex(20, AskedFlags, rnd);
    }
    QuestionKind = static_cast<int>(forms::Int(2 * rnd()));
    QuestionColour = chemtext::randomColour(rnd);
    const Element& e = commonElements()[static_cast<std::size_t>(ElementIndex)];
    if (QuestionKind == 0) {
        QuestionText = e.symbol;
        QuestionPrompt = "What is the name of this element?";
        ExpectedAnswer = e.name;
    } else {
        QuestionText = e.name;
        QuestionPrompt = "What is the symbol of this element?";
        ExpectedAnswer = e.symbol;
    }
}

// Right or wrong, the answer uses up a question, so a second call for the same question would
// count twice. The random source is drawn on here only for praise.
AnswerOutcome CommonElementQuiz::submit(const std::string& typed, const forms::RandomFn& rnd)
{
    AnswerOutcome out;
    out.right = QuestionKind == 0 ? elementNameIsRight(typed, ExpectedAnswer)
                                  : elementSymbolIsRight(typed, ExpectedAnswer);
    if (out.right) {
        out.message = shell::randomPraise(rnd);
        score += 1;
    } else {
        out.message = "The answer is " + ExpectedAnswer;
    }
    QuestionCount += 1;
    return out;
}

// The two spare characters leave room for the longer spelling: SULFUR gives a limit of 8, and
// SULPHUR needs 7.
int CommonElementQuiz::keyLimit() const { return shell::characterCount(ExpectedAnswer) + 2; }

// ---- the first twenty elements ----

namespace {

// Both prompt lists are indexed by the same kind numbers that fact takes, so their order must stay
// symbol, name, atomic number.
const char* const GivenPrompts[] = {"The symbol is . . .       ", "The element is . . .      ",
                                    "The atomic number is . . ."};
const char* const AskedPrompts[] = {"What is the SYMBOL?", "What is the NAME?", "What is the ATOMIC NUMBER?"};

// Needs an atomic number from 1 to 20; 0 would wrap round to a huge index. Number 16 reads row 15
// and gives "S", "SULFUR" or "16".
std::string fact(int kind, int atomicNumber)
{
    const Element& e = firstTwentyElements()[static_cast<std::size_t>(atomicNumber - 1)];
    switch (kind) {
    case FactSymbol: return e.symbol;
    case FactName: return e.name;
    default: return std::to_string(atomicNumber);
    }
}

} // namespace

FirstTwentyQuiz::FirstTwentyQuiz() { shell::clearUsedFlags(AskedFlags, 20); }

// ElementNumber still holds the last element of the old set. With the count at 0, askQuestion does
// not mark it, so the new set starts with all twenty free.
void FirstTwentyQuiz::startSet(const forms::RandomFn& rnd)
{
    score = 0;
    QuestionCount = 0;
    shell::clearUsedFlags(AskedFlags, 20);
    askQuestion(rnd);
}

bool FirstTwentyQuiz::askQuestion(const forms::RandomFn& rnd)
{
    // The element of a question counts as asked once the next one is drawn.
    if (QuestionCount != 0 && ElementNumber >= 1)
        AskedFlags[static_cast<std::size_t>(ElementNumber - 1)] = true;
    if (QuestionCount >= QuestionsPerSet)
        return false;
    QuestionCount += 1;
    GivenKind = static_cast<int>(forms::Int(3 * rnd()));
    // The two kinds must differ, or the question would show its own answer. Given the name and
    // asked for the number, element 8 shows "OXYGEN" and expects "8".
    do
        AskedKind = static_cast<int>(forms::Int(3 * rnd()));
    while (AskedKind == GivenKind);
    // At most nine of the twenty are marked here, so a free one turns up.
    do
        ElementNumber = static_cast<int>(forms::Int(20 * rnd())) + 1;
    while (AskedFlags[static_cast<std::size_t>(ElementNumber - 1)]);
    GivenPrompt = GivenPrompts[GivenKind];
    QuestionText = fact(GivenKind, ElementNumber);
    AskedPrompt = AskedPrompts[AskedKind];
    ExpectedAnswer = fact(AskedKind, ElementNumber);
    QuestionColour = chemtext::randomColour(rnd);
    return true;
}

// A number is checked against ElementNumber itself; ExpectedAnswer then serves only the message
// for a wrong answer.
AnswerOutcome FirstTwentyQuiz::submit(const std::string& typed, const forms::RandomFn& rnd)
{
    AnswerOutcome out;
    switch (AskedKind) {
    case FactSymbol: out.right = elementSymbolIsRight(typed, ExpectedAnswer); break;
    case FactName: out.right = elementNameIsRight(typed, ExpectedAnswer); break;
    default: out.right = shell::numberAnswerIsRight(typed, ElementNumber); break;
    }
    if (out.right) {
        out.message = shell::randomPraise(rnd);
        score += 1;
    } else {
        out.message = "The answer is \n" + ExpectedAnswer;
    }
    return out;
}

// The limit follows the kind asked for: no symbol in the table is longer than two letters, and the
// longest name, PHOSPHORUS, has ten.
int FirstTwentyQuiz::keyLimit() const
{
    switch (AskedKind) {
    case FactSymbol: return 2;
    case FactName: return 20;
    default: return -1;
    }
}

// ---- the score page ----

ScoreReport scoreReport(int score, const forms::RandomFn& rnd)
{
    // A score of 8 or 9 puts a line of praise above the text. A score of 10 still fills the text
    // but switches it off in favour of the rainbow, so callers must look at showText and not at
    // whether the text is empty.
    ScoreReport r;
    r.text = "Your score is\n" + forms::Str(static_cast<long long>(score)) + "\nout of 10.";
    if (score == 8 || score == 9) {
        r.text = shell::randomPraise(rnd) + "\n" + r.text;
    } else if (score == 10) {
        r.showText = false;
        r.showRainbow = true;
    }
    return r;
}

} // namespace formulas
