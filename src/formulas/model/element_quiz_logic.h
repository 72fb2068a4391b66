// The element quizzes without their pages: the element tables, the drawing
// of ten questions without repeats, the checking of typed answers and the
// texts of the score page. Names are kept in capitals, as answers are
// compared in capitals.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "forms/basic.h"

namespace formulas {

struct Element {
    const char* name;   // in capitals
    const char* symbol;
};

// The twenty common elements of the names-and-symbols quiz, index 0 to 19.
const std::array<Element, 20>& commonElements();
// The first twenty elements: entry i has atomic number i + 1.
const std::array<Element, 20>& firstTwentyElements();

// Questions come in sets of ten.
inline constexpr int QuestionsPerSet = 10;
// Caption of the next-question button once the tenth answer is in.
inline constexpr const char* FinishedCaption = "finished tests now";

// Capitals, with every "SULPHUR" read as "SULFUR".
std::string normalisedElementName(const std::string& typed);
// A typed element name: any letter case, sulphur for sulfur; nothing trimmed.
bool elementNameIsRight(const std::string& typed, const std::string& expectedName);
// A typed symbol: exactly, letter case included.
bool elementSymbolIsRight(const std::string& typed, const std::string& expectedSymbol);

// What the page shows after an answer: praise when right, else the answer.
struct AnswerOutcome {
    bool right = false;
    std::string message;
};

// Names and symbols of common elements. Public fields keep the names the
// page's code reads.
class CommonElementQuiz {
public:
    CommonElementQuiz();

    // Starts a set of ten (score and count back to 0, every element askable)
    // and asks its first question.
    void startSet(const forms::RandomFn& rnd);
    // Draws an element not yet asked in the set, the kind of question and the
    // question's colour, in that order.
    void askQuestion(const forms::RandomFn& rnd);
    // Judges the typed text; a right answer draws a praise.
    AnswerOutcome submit(const std::string& typed, const forms::RandomFn& rnd);

    // Ten answers are in: the next click opens the score page.
    bool setFinished() const { return QuestionCount > QuestionsPerSet - 1; }
    // The answer box takes this many letters or blanks.
    int keyLimit() const;
    // The answer box is as wide as this text in the box's font.
    std::string boxSizingText() const { return ExpectedAnswer + "    "; }

    int score = 0;
    int QuestionCount = 0;            // answers given in this set
    std::vector<bool> AskedFlags;     // by table index
    int ElementIndex = -1;            // the element asked about
    int QuestionKind = 0;             // 0: symbol shown, name asked; 1: the reverse
    forms::Colour QuestionColour = 0; // colour of the shown symbol or name
    std::string QuestionText;         // the symbol or name shown
    std::string QuestionPrompt;       // the question line
    std::string ExpectedAnswer;
};

// Names, symbols and atomic numbers of the first twenty elements.
enum ElementFact { FactSymbol = 0, FactName = 1, FactNumber = 2 };

class FirstTwentyQuiz {
public:
    FirstTwentyQuiz();

    void startSet(const forms::RandomFn& rnd);
    // Marks the element of the question before as asked, then, unless ten
    // questions have been asked, draws the shown kind, the asked kind (never
    // the same), an element not asked in this set and the question's colour.
    // Returns false when the set was already complete.
    bool askQuestion(const forms::RandomFn& rnd);
    AnswerOutcome submit(const std::string& typed, const forms::RandomFn& rnd);

    bool setFinished() const { return QuestionCount > QuestionsPerSet - 1; }
    // Key limit of the box of the asked kind; the number box has no filter (-1).
    int keyLimit() const;

    int score = 0;
    int QuestionCount = 0;        // number of the question being asked
    std::vector<bool> AskedFlags; // index atomic number - 1
    int GivenKind = FactSymbol;
    int AskedKind = FactName;
    int ElementNumber = 0;        // atomic number, 1 to 20
    forms::Colour QuestionColour = 0;
    std::string GivenPrompt;      // what is shown, 26 characters
    std::string QuestionText;     // the symbol, name or number shown
    std::string AskedPrompt;      // what is asked
    std::string ExpectedAnswer;
};

// The score page: its text, and whether that text or the two rainbow
// captions of a perfect score are shown. Line breaks are "\n".
struct ScoreReport {
    std::string text;
    bool showText = true;
    bool showRainbow = false;
};
// "Your score is", the score with a blank before it, "out of 10."; praise in
// front for 8 or 9 (one draw); a perfect 10 shows only the rainbow captions.
ScoreReport scoreReport(int score, const forms::RandomFn& rnd);

} // namespace formulas
