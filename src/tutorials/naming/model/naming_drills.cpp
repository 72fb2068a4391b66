/*
 * Holds the tables of the two naming drills and answers questions about them without touching a
 * window. drillStep and drillLeaveStep both count steps by walking drillElements() with
 * followUpSteps, so a changed table row shifts the later steps in both alike. The word lookups
 * give the expected answers, typedWordIsRight judges a typed word against one, and the clue
 * functions fill the eight lines for a wrong answer.
 */
#include "tutorials/naming/model/naming_drills.h"

#include "shell/model/answer_logic.h"
#include "shell/model/colours.h"

namespace naming {

namespace {

struct IdeRow {
    const char* element;
    const char* word;
};
// Each element marked IdeWord in drillElements() needs a row here with the same spelling; without
// one ideWordFor returns an empty string.
constexpr IdeRow IdeWords[] = {
    {"BROMINE", "BROMIDE"},   {"SULFUR", "SULFIDE"}, {"IODINE", "IODIDE"},
    {"FLUORINE", "FLUORIDE"}, {"OXYGEN", "OXIDE"},   {"CHLORINE", "CHLORIDE"},
};

// The one word with a second spelling, and that spelling.
struct SecondSpelling {
    const char* word;
    const char* alsoRight;
};
constexpr SecondSpelling SecondSpellings[] = {{"SULFIDE", "SULPHIDE"}, {"SULFATE", "SULPHATE"}};

int followUpSteps(const DrillElement& e) { return e.followUp == FollowUp::None ? 0 : 1; }

} // namespace

const std::array<DrillElement, DrillElementCount>& drillElements()
{
    using F = FollowUp;
    // Fewer rows than DrillElementCount would still compile and leave entries with a null name, so
    // change the count and the rows together.
    static const std::array<DrillElement, DrillElementCount> table = {{
        {"COPPER", true, palette::BrightBlue, "compounds/copper.svg", F::WordPosition},
        {"ALUMINIUM", true, palette::Azure, "compounds/aluminium.svg", F::None},
        {"BROMINE", false, palette::Ochre, "compounds/bromine.svg", F::IdeWord},
        {"CALCIUM", true, palette::Teal, "compounds/calcium.svg", F::None},
        {"SULFUR", false, palette::Yellow, "compounds/sulfur.svg", F::IdeWord},
        {"IODINE", false, palette::Bronze, "compounds/iodine.svg", F::IdeWord},
        {"SODIUM", true, palette::Yellow, "compounds/sodium.svg", F::None},
        {"FLUORINE", false, palette::Purple, nullptr, F::IdeWord},
        {"LEAD", true, palette::Azure, "atoms/lead_sinkers.svg", F::WordPosition},
        {"IRON", true, palette::Bronze, "compounds/iron.svg", F::None},
        {"POTASSIUM", true, palette::Periwinkle, nullptr, F::WordPosition},
        {"OXYGEN", false, palette::Red, nullptr, F::IdeWord},
        {"ZINC", true, palette::Silver, "compounds/zinc.svg", F::None},
        {"MAGNESIUM", true, palette::Magenta, "compounds/magnesium.svg", F::None},
        {"CHLORINE", false, palette::Green, nullptr, F::IdeWord},
        {"SILVER", true, palette::Violet, "atoms/silver_ring.svg", F::WordPosition},
    }};
    return table;
}

// Here first is the step that asks about element k. COPPER takes steps 0 and 1, ALUMINIUM step 2
// and BROMINE steps 3 and 4, so step 4 gives IdeWord with element 2.
DrillStep drillStep(int step)
{
    const auto& table = drillElements();
    int first = 0;
    for (int k = 0; k < DrillElementCount; ++k) {
        if (step == first)
            return {DrillStep::Element, k};
        if (step == first + 1 && followUpSteps(table[k]) == 1)
            return {table[k].followUp == FollowUp::WordPosition ? DrillStep::WordPosition : DrillStep::IdeWord, k};
        first += 1 + followUpSteps(table[k]);
    }
    // Reached by a step that belongs to no element: 26 and above, and negative ones too.
    return {DrillStep::Leave, DrillElementCount - 1};
}

// Sixteen elements and ten follow-up questions make 26, so the last question is step 25.
int drillLeaveStep()
{
    int steps = 0;
    for (const DrillElement& e : drillElements())
        steps += 1 + followUpSteps(e);
    return steps;
}

int rightMetalButton(const DrillElement& e) { return e.metal ? MetalButton : NonMetalButton; }

bool metalAnswerIsRight(const DrillElement& e, int button) { return button == rightMetalButton(e); }

bool wordPositionIsRight(int button) { return button == FirstWordButton; }

std::string ideWordFor(const std::string& elementName)
{
    for (const IdeRow& r : IdeWords)
        if (elementName == r.element)
            return r.word;
    return {};
}

bool typedWordIsRight(const std::string& typed, const std::string& expected)
{
    // Only the typed word is put into capitals, so expected must already be in capitals.
    const std::string word = shell::upperCase(typed);
    if (word == expected)
        return true;
    // The match runs one way: with SULFIDE expected, a typed "sulphide" becomes SULPHIDE and is
    // accepted, but an expected SULPHIDE would not accept SULFIDE.
    for (const SecondSpelling& s : SecondSpellings)
        if (expected == s.word && word == s.alsoRight)
            return true;
    return false;
}

const std::array<AteElement, AteElementCount>& ateElements()
{
    static const std::array<AteElement, AteElementCount> table = {{
        {"NITROGEN", "NITRATE", palette::Violet},
        {"PHOSPHORUS", "PHOSPHATE", palette::Crimson},
        {"CARBON", "CARBONATE", palette::PaleGreen},
        {"SULFUR", "SULFATE", palette::Lime},
    }};
    return table;
}

// The comparison is exact, so the name must be in capitals as in the table.
std::string ateWordFor(const std::string& elementName)
{
    for (const AteElement& e : ateElements())
        if (elementName == e.name)
            return e.word;
    return {};
}

// The clue depends on the element alone. It is meant for a wrong answer, so the button pressed
// need not be passed in.
Lines8 metalClue(const DrillElement& e)
{
    if (e.metal)
        return {"No !!", e.name, "is a", "metal", "", "", "", ""};
    return {"", e.name, "is not a", "metal !", "", "", "", ""};
}

Lines8 wordPositionClue()
{
    return {"The name of", "the metal ", "is ALWAYS the ", "FIRST word", "in the name of", "the compound.", "", ""};
}

Lines8 ideClue(const std::string& elementName, const std::string& expected)
{
    return {"The ending of", elementName, "is changed to IDE", "", "that is", expected, "", ""};
}

Lines8 ateClue(const std::string& elementName, const std::string& expected)
{
    return {"", "The ending of", elementName, "is changed to ATE", "", "that is", expected, ""};
}

} // namespace naming
