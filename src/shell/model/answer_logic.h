// The GUI-free half of the question widgets: praise, drawing questions
// without repeats, the key filters of the answer boxes and the checks of a
// typed answer. The widget routines call these; pages never need a control
// to use them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "forms/basic.h"

namespace shell {

// The praise texts, in the order of their draw number.
inline constexpr std::array<const char*, 6> PraiseTexts = {
    "** Brilliant **", "Fantastic !!",    "! Well Done !",
    "!* Marvellous *!", "!! Excellent !!", "*!* Very good *!*",
};

// One praise text, drawn with Int(6 * Rnd); repeats are allowed.
std::string randomPraise(const forms::RandomFn& rnd);

// Sets used[0] to used[n - 1] to false, growing the flags to n if needed.
void clearUsedFlags(std::vector<bool>& used, int n);

// Picks an index 0 to n - 1 whose flag is not set, every free index equally
// likely, marks it and returns it. One draw: Int(Rnd * free) selects among the
// free indices in ascending order, so with no flag set it is Int(Rnd * n).
// Returns -1, drawing nothing, when every index is taken (or n <= 0): callers
// must clear the flags before drawing more than n times.
int pickUnusedIndex(int n, std::vector<bool>& used, const forms::RandomFn& rnd);

// Key codes the filters know by value.
inline constexpr int KeyBackspace = 8;
inline constexpr int KeyEnter = 13;
inline constexpr int KeyFullStop = 46;

// Number of characters of a UTF-8 text (not bytes), as the limits count them.
int characterCount(const std::string& text);

// KeyPress filters: take the pressed key code, the longest text allowed and
// the box's text before the key; return the key to keep, 0 to drop it.
// Backspace, Enter and "." always pass; a digit passes while the text is
// shorter than maxLen.
int filterNumberKey(int key, int maxLen, const std::string& text);
// Backspace, Enter and "." always pass; letters A-Z, a-z and the blank pass
// while the text is shorter than maxLen; digits never pass.
int filterLetterKey(int key, int maxLen, const std::string& text);

// ASCII capitals; the letter filters let nothing else into a word box.
std::string upperCase(const std::string& text);

// A typed number is right only as the exact decimal digits of the number:
// "02", "2." and " 2" are wrong for 2, and so is an empty box.
bool numberAnswerIsRight(const std::string& typed, long long expected);

// A typed word, turned to capitals first when asked, compared exactly: no
// blank is trimmed.
bool wordAnswerIsRight(const std::string& typed, const std::string& expected, bool toCapitals);

} // namespace shell
