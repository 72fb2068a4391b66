/*
 * Draws questions on two-part compounds from three fixed tables and marks the answers typed to
 * them. Starting a set resets the counters and asks the first question. Asking picks rows, then
 * fills the fields for one direction and empties those of the other, and the submit methods
 * compare against these fields. Submitting only marks and scores: the question stays current until
 * the next one is asked, so each question should be submitted once.
 */
#include "formulas/model/compound_quiz_logic.h"

#include "chemtext/model/lineup_logic.h"
#include "shell/model/answer_logic.h"

namespace formulas {

// Rows are picked by index, and askQuestion repeats the row counts 11, 6 and 5 of the three tables
// as plain numbers, so a table and its number must change together.
const std::array<Metal, 11>& metals()
{
    static const std::array<Metal, 11> table = {{
        {"COPPER", "Cu"}, {"ALUMINIUM", "Al"}, {"CALCIUM", "Ca"}, {"SODIUM", "Na"}, {"IRON", "Fe"}, {"MAGNESIUM", "Mg"},
        {"POTASSIUM", "K"}, {"ZINC", "Zn"}, {"SILVER", "Ag"}, {"LEAD", "Pb"}, {"HYDROGEN", "H"},
    }};
    return table;
}

const std::array<Partner, 6>& idePartners()
{
    static const std::array<Partner, 6> table = {{
        {"CHLORINE", "CHLORIDE", "Cl"}, {"FLUORINE", "FLUORIDE", "F"}, {"OXYGEN", "OXIDE", "O"},
        {"SULFUR", "SULFIDE", "S"},     {"IODINE", "IODIDE", "I"},     {"BROMINE", "BROMIDE", "Br"},
    }};
    return table;
}

// HYDROXIDE belongs here because, like the -ATE groups, it is one element's symbol plus the "O"
// that askQuestion adds as the third element.
const std::array<Partner, 5>& atePartners()
{
    static const std::array<Partner, 5> table = {{
        {"NITROGEN", "NITRATE", "N"}, {"PHOSPHORUS", "PHOSPHATE", "P"}, {"CARBON", "CARBONATE", "C"},
        {"SULFUR", "SULFATE", "S"},   {"HYDROGEN", "HYDROXIDE", "H"},
    }};
    return table;
}

int filterSymbolKey(int key, int limit, const std::string& text, bool& enterPressed)
{
    enterPressed = key == shell::KeyEnter;
    if (enterPressed)
        return 0;
    if (key == shell::KeyBackspace || key == shell::KeyFullStop)
        return key;
    // Room is judged before the key is added: with a limit of 2, a text of one character still
    // takes a letter and a text of two takes none.
    const bool room = shell::characterCount(text) < limit;
    const bool letter = (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
    if (letter)
        return room ? key : 0;
    if (key == ' ')
        return room && limit != 2 ? key : 0;
    return 0;
}

// The order of the boxes does not matter: "Cl", "", "Cu" matches an expected "Cu", "Cl", "".
// Expected symbols must differ among themselves, since a repeated one could never be answered;
// keeping hydrogen away from hydroxide avoids H, H, O.
bool symbolsAreRight(const std::array<std::string, 3>& typed, const std::array<std::string, 3>& expected)
{
    if (typed[0] == typed[1] || typed[0] == typed[2] || typed[1] == typed[2])
        return false;
    for (const std::string& e : expected)
        if (e != typed[0] && e != typed[1] && e != typed[2])
            return false;
    return true;
}

namespace {

bool isHydrogen(const char* name) { return std::string(name) == "HYDROGEN"; }

// Gives 0 to n - 1 provided rnd stays below 1: with n = 11, a draw of 0.5 gives 5.5, cut to row 5.
int draw(const forms::RandomFn& rnd, int n) { return static_cast<int>(forms::Int(n * rnd())); }

} // namespace

const Partner& CompoundQuiz::partner() const
{
    return CompoundKind == 0 ? idePartners()[static_cast<std::size_t>(IdeRow)]
                             : atePartners()[static_cast<std::size_t>(AteRow)];
}

// The rows are not reset, so the first question of a new set still avoids the metal and partner of
// the last one.
void CompoundQuiz::startSet(const forms::RandomFn& rnd)
{
    score = 0;
    QuestionCount = 0;
    askQuestion(rnd);
}

bool CompoundQuiz::askQuestion(const forms::RandomFn& rnd)
{
    // Must run before CompoundKind is drawn again, as it tells which table the last partner came
    // from. The other table's previous row is kept, so an -IDE partner is not repeated even when
    // -ATE questions came between.
    if (MetalRow != NoRow) {
        PreviousMetal = MetalRow;
        if (CompoundKind == 0)
            PreviousIde = IdeRow;
        else
            PreviousAte = AteRow;
    }
    if (QuestionCount >= QuestionsPerSet)
        return false;
    QuestionCount += 1;

    CompoundKind = draw(rnd, 2);
    QuestionDirection = draw(rnd, 2);
    ShowSymbols = draw(rnd, 2);
    QuestionColour = chemtext::randomColour(rnd);
    do
        MetalRow = draw(rnd, 11);
    while (MetalRow == PreviousMetal);
    const Metal& metal = metals()[static_cast<std::size_t>(MetalRow)];
    // Hydrogen with oxygen or with hydroxide would be water: never asked.
    if (CompoundKind == 0) {
        do
            IdeRow = draw(rnd, 6);
        while (IdeRow == PreviousIde || (isHydrogen(metal.name) && std::string(idePartners()[IdeRow].element) == "OXYGEN"));
    } else {
        do
            AteRow = draw(rnd, 5);
        while (AteRow == PreviousAte || (isHydrogen(metal.name) && isHydrogen(atePartners()[AteRow].element)));
    }
    const Partner& p = partner();
    const std::string name = std::string(metal.name) + " " + p.compoundName;

    ElementLines = {"", "", ""};
    QuestionName.clear();
    ExpectedAnswer.clear();
    ExpectedSymbols = {"", "", ""};
    if (QuestionDirection == 1) {
        ExpectedSymbols = {metal.symbol, p.symbol, CompoundKind == 1 ? "O" : ""};
        QuestionName = name;
        QuestionPrompt = "Type the symbols of the elements in this compound";
        return true;
    }
    ExpectedAnswer = name;
    QuestionPrompt = "What is the name of the compound that is made of these elements?";
    const std::string shownMetal = ShowSymbols == 1 ? metal.symbol : metal.name;
    const std::string shownPartner = ShowSymbols == 1 ? p.symbol : p.element;
    if (CompoundKind == 0) {
        const int m = draw(rnd, 2);
        ElementLines[static_cast<std::size_t>(m)] = shownMetal;
        ElementLines[static_cast<std::size_t>(1 - m)] = shownPartner;
    } else {
        // The metal takes a random line, the group's element one of the two
        // left (in top-to-bottom order), oxygen the last.
        const int m = draw(rnd, 3);
        const std::array<int, 2> left = m == 0 ? std::array{1, 2} : m == 1 ? std::array{0, 2} : std::array{0, 1};
        const int e = draw(rnd, 2);
        ElementLines[static_cast<std::size_t>(m)] = shownMetal;
        ElementLines[static_cast<std::size_t>(left[static_cast<std::size_t>(e)])] = shownPartner;
        ElementLines[static_cast<std::size_t>(left[static_cast<std::size_t>(1 - e)])] =
            ShowSymbols == 1 ? "O" : "OXYGEN";
    }
    return true;
}

// Only the ending is respelt, so "copper sulphide" becomes "COPPER SULPHIDE", then "COPPER
// SULFIDE". The tail follows the kind of the question, so a -PHATE ending is left as typed when a
// sulfide is asked for. The size test keeps the subtraction from wrapping below zero.
bool CompoundQuiz::nameIsRight(const std::string& typed) const
{
    std::string t = shell::upperCase(typed);
    const std::string tail = CompoundKind == 0 ? "PHIDE" : "PHATE";
    const bool sulfur = std::string(partner().element) == "SULFUR";
    if (sulfur && shell::characterCount(t) > 10 && t.size() >= tail.size() &&
        t.compare(t.size() - tail.size(), tail.size(), tail) == 0)
        t.replace(t.size() - tail.size(), tail.size(), CompoundKind == 0 ? "FIDE" : "FATE");
    return t == ExpectedAnswer;
}

AnswerOutcome CompoundQuiz::submitName(const std::string& typed, const forms::RandomFn& rnd)
{
    AnswerOutcome out;
    out.right = nameIsRight(typed);
    if (out.right) {
        out.message = shell::randomPraise(rnd);
        score += 1;
    } else {
        out.message = "The answer is \n" + ExpectedAnswer;
    }
    return out;
}

AnswerOutcome CompoundQuiz::submitSymbols(const std::array<std::string, 3>& typed, const forms::RandomFn& rnd)
{
    AnswerOutcome out;
    out.right = symbolsAreRight(typed, ExpectedSymbols);
    if (out.right) {
        out.message = shell::randomPraise(rnd);
        score += 1;
    } else {
        out.message = "The answers are \n" + ExpectedSymbols[0] + "      " + ExpectedSymbols[1];
        if (CompoundKind == 1)
            out.message += "       O";
    }
    return out;
}

} // namespace formulas
