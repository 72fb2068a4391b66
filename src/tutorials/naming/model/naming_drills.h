// The two drills of the naming-compounds tutorial without a window: which
// element each step of the element drill asks about and what it asks, the
// right answers, the -IDE and -ATE words a student types, and the clue lines
// a wrong answer opens.
#pragma once

#include <array>
#include <string>

#include "forms/basic.h"

namespace naming {

using Lines8 = std::array<std::string, 8>;

// The answer buttons of the metal question and of the word-position one.
inline constexpr int MetalButton = 0;
inline constexpr int NonMetalButton = 1;
inline constexpr int FirstWordButton = 0;
inline constexpr int SecondWordButton = 1;

// The word boxes take at most this many letters and blanks.
inline constexpr int WordBoxLength = 12;

// What follows an element once it has been called a metal or a non-metal.
enum class FollowUp { None, WordPosition, IdeWord };

struct DrillElement {
    const char* name;    // in capitals, as the page writes it
    bool metal;
    forms::Colour colour;
    const char* picture; // under assets/, or nullptr for none
    FollowUp followUp;
};

// The sixteen elements in the order of the drill.
inline constexpr int DrillElementCount = 16;
const std::array<DrillElement, DrillElementCount>& drillElements();

// What one step of the element drill shows.
struct DrillStep {
    enum Kind { Element, WordPosition, IdeWord, Leave };
    Kind kind;
    int element; // the element the step is about (the last one for Leave)
};
DrillStep drillStep(int step);
// The step that leaves the page: one past the last question.
int drillLeaveStep();

// The button that is right for the element.
int rightMetalButton(const DrillElement& e);
bool metalAnswerIsRight(const DrillElement& e, int button);
// A metal's name is always the first word of a compound's name.
bool wordPositionIsRight(int button);

// The word a non-metal becomes as the second word of a name, or "" for an
// element that has none in the drill.
std::string ideWordFor(const std::string& elementName);

// A typed word, in any letter case, compared exactly with nothing trimmed.
// Sulfur's words may be spelt with "PH" as well: SULPHIDE for SULFIDE and
// SULPHATE for SULFATE; no other word has a second spelling.
bool typedWordIsRight(const std::string& typed, const std::string& expected);

// The non-metals that take oxygen with them, in the order of the -ATE drill.
struct AteElement {
    const char* name;
    const char* word;
    forms::Colour colour;
};
inline constexpr int AteElementCount = 4;
const std::array<AteElement, AteElementCount>& ateElements();
// The -ATE word of a non-metal in the drill, or "".
std::string ateWordFor(const std::string& elementName);

// Clue lines after a wrong answer.
Lines8 metalClue(const DrillElement& e);
Lines8 wordPositionClue();
Lines8 ideClue(const std::string& elementName, const std::string& expected);
Lines8 ateClue(const std::string& elementName, const std::string& expected);

} // namespace naming
