// The compound-naming quiz without its page: the tables of metals and
// partners, the drawing of a question, and the checking of a typed name or of
// the symbols typed into three boxes.
#pragma once

#include <array>
#include <string>

#include "forms/basic.h"
#include "formulas/model/element_quiz_logic.h"

namespace formulas {

struct Metal {
    const char* name; // in capitals
    const char* symbol;
};

// A non-metal partner: the element, its name in a compound, its symbol. The
// -ATE groups (and hydroxide) also contain oxygen.
struct Partner {
    const char* element;
    const char* compoundName;
    const char* symbol;
};

const std::array<Metal, 11>& metals();
const std::array<Partner, 6>& idePartners();
const std::array<Partner, 5>& atePartners();

// No row drawn yet.
inline constexpr int NoRow = -1;

// KeyPress filter of the symbol boxes. Enter becomes 0 and sets enterPressed
// (which is cleared for any other key); Backspace and "." pass; letters pass
// while the text is shorter than the limit, a blank too unless the limit is 2;
// digits and every other key become 0.
int filterSymbolKey(int key, int limit, const std::string& text, bool& enterPressed);

// Three box texts are right when all differ and each expected symbol is one
// of them (exact case). An empty expected symbol asks for an empty box.
bool symbolsAreRight(const std::array<std::string, 3>& typed, const std::array<std::string, 3>& expected);

class CompoundQuiz {
public:
    // Starts a set of ten and asks its first question.
    void startSet(const forms::RandomFn& rnd);
    // Remembers the rows just used, then, unless ten questions have been
    // asked, draws kind, direction, names-or-symbols, colour, a metal other
    // than the last one and a partner other than the last of its table, never
    // hydrogen with oxygen or with hydroxide, and the lines of the elements.
    // Returns false when the set was already complete.
    bool askQuestion(const forms::RandomFn& rnd);
    // The typed name in capitals; SULPHIDE and SULPHATE count for sulfur
    // compounds only.
    AnswerOutcome submitName(const std::string& typed, const forms::RandomFn& rnd);
    AnswerOutcome submitSymbols(const std::array<std::string, 3>& typed, const forms::RandomFn& rnd);

    bool setFinished() const { return QuestionCount > QuestionsPerSet - 1; }
    // Whether the typed name is right for the current question.
    bool nameIsRight(const std::string& typed) const;
    // The partner of the current question, from the table of its kind; only
    // once a question has been asked.
    const Partner& partner() const;

    int score = 0;
    int QuestionCount = 0;
    int CompoundKind = 0;       // 0: an -IDE partner; 1: an -ATE group (with oxygen)
    int QuestionDirection = 0;  // 0: elements shown, name typed; 1: name shown, symbols typed
    int ShowSymbols = 0;        // direction 0: 1 shows symbols, 0 names
    forms::Colour QuestionColour = 0;
    int MetalRow = NoRow;
    int IdeRow = NoRow;
    int AteRow = NoRow;
    // The rows last used. None before the first question of the page, so
    // that question may be any compound.
    int PreviousMetal = NoRow;
    int PreviousIde = NoRow;
    int PreviousAte = NoRow;
    std::string QuestionPrompt;
    std::array<std::string, 3> ElementLines; // direction 0, one element a line
    std::string QuestionName;                // direction 1, the compound shown
    std::string ExpectedAnswer;
    std::array<std::string, 3> ExpectedSymbols;
};

} // namespace formulas
