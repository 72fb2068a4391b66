/*
 * Turns typed text, key codes and timer ticks into verdicts, leaving the caller to erase, draw and
 * run the timers. Only CellJudge keeps state, its count of wrong numbers; the tick functions
 * depend on the count passed in, so the caller has to advance it.
 */
#include "tutorials/balancing/model/betut_rules.h"

#include <cctype>

namespace balancing {

namespace {

// The cast matters because isdigit is undefined for negative values, which a plain char can hold
// for non-ASCII bytes.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

} // namespace

bool ReadsAsNumber(const std::string& text)
{
    // [sign] digits [. digits] | [sign] . digits, then an optional exponent.
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // Digits on both sides of the point are counted together, so "3." and ".5" pass while "." and
    // "+" fail.
    if (digits == 0)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t exponent = 0;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++exponent;
        }
        if (exponent == 0)
            return false;
    }
    return i == n;
}

CellOutcome CellJudge::judge(const std::string& text, const std::string& expected)
{
    if (text.empty())
        return CellOutcome::Ignore;
    // Compared as text, not by value: with "2" expected, "2.0" counts as a wrong number.
    if (text == expected)
        return CellOutcome::Right;
    if (!style_.judgesNumbers)
        return CellOutcome::Erase;
    if (!ReadsAsNumber(text))
        return CellOutcome::Erase;
    ++tries_;
    // With clueFrom at 4, the fourth wrong number opens the clue, and so does each later one until
    // open resets the count.
    return style_.clueFrom > 0 && tries_ >= style_.clueFrom ? CellOutcome::WrongWithClue : CellOutcome::Wrong;
}

BlinkStep RowBoxBlink(int tick)
{
    switch (tick) {
    case 0: return BlinkStep::Nothing;
    case 1:
    case 3: return BlinkStep::Hide;
    case 2: return BlinkStep::Show;
    default: return BlinkStep::ShowAndStop;
    }
}

ReplayStep HClReplay(int tick)
{
    switch (tick) {
    case 0: return ReplayStep::Clear;
    case 1: return ReplayStep::DrawFirst;
    case 2: return ReplayStep::DrawSecond;
    default: return ReplayStep::Stop;
    }
}

int YesNoKeyAnswer(int keyAscii)
{
    if (keyAscii == 'y' || keyAscii == 'Y')
        return 0;
    if (keyAscii == 'n' || keyAscii == 'N')
        return 1;
    return -1;
}

} // namespace balancing
