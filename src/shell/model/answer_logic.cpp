/*
 * Draws praise and question indexes, filters keys and checks typed answers, with no control
 * involved. Nothing is remembered here: the caller holds the used flags and passes in the random
 * source, so a fixed source gives repeatable results. For a round of questions, clearUsedFlags
 * comes first, followed by up to n calls of pickUnusedIndex.
 */
#include "shell/model/answer_logic.h"

#include <algorithm>

namespace shell {

// Needs rnd() in [0, 1): 0.5 gives index 3, whereas 1 would give 6, one past the last text.
std::string randomPraise(const forms::RandomFn& rnd)
{
    return PraiseTexts[static_cast<std::size_t>(forms::Int(6 * rnd()))];
}

void clearUsedFlags(std::vector<bool>& used, int n)
{
    if (n <= 0)
        return;
    if (used.size() < static_cast<std::size_t>(n))
        used.resize(static_cast<std::size_t>(n));
    // Flags from n upwards keep their values when the vector is longer.
    std::fill(used.begin(), used.begin() + n, false);
}

int pickUnusedIndex(int n, std::vector<bool>& used, const forms::RandomFn& rnd)
{
    if (n <= 0)
        return -1;
    if (used.size() < static_cast<std::size_t>(n))
        used.resize(static_cast<std::size_t>(n));
    int freeCount = 0;
    for (int i = 0; i < n; ++i)
        freeCount += used[i] ? 0 : 1;
    // Drawing again until a free index turns up would spin for ever once all
    // are taken; choosing among the free ones directly keeps each equally
    // likely and always ends.
    if (freeCount == 0)
        return -1;
    // The number k counts free indexes to pass over. With n = 5 and 1 and 3 taken, three are free;
    // a draw of 0.5 gives k = 1, which passes over 0 and picks 2.
    long long k = forms::Int(freeCount * rnd());
    for (int i = 0; i < n; ++i) {
        if (used[i])
            continue;
        if (k-- == 0) {
            used[i] = true;
            return i;
        }
    }
    return -1; // unreachable while rnd() stays in [0, 1)
}

int characterCount(const std::string& text)
{
    int count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are left out, so a two-byte "é" counts
    // once.
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

namespace {

bool isDigit(int key) { return key >= '0' && key <= '9'; }
bool isLetter(int key) { return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z'); }
bool alwaysPasses(int key) { return key == KeyBackspace || key == KeyEnter || key == KeyFullStop; }

} // namespace

int filterNumberKey(int key, int maxLen, const std::string& text)
{
    if (alwaysPasses(key))
        return key;
    if (isDigit(key))
        return characterCount(text) < maxLen ? key : 0;
    return 0;
}

int filterLetterKey(int key, int maxLen, const std::string& text)
{
    if (isDigit(key))
        return 0;
    if (alwaysPasses(key))
        return key;
    if (isLetter(key) || key == ' ')
        return characterCount(text) < maxLen ? key : 0;
    return 0;
}

std::string upperCase(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

bool numberAnswerIsRight(const std::string& typed, long long expected)
{
    // Comparing as text avoids parsing, so a very long row of digits cannot overflow; it is just
    // unequal.
    return typed == std::to_string(expected);
}

// The expected word is not converted. With toCapitals it must be given in capitals: "iron" matches
// "IRON" but not "Iron".
bool wordAnswerIsRight(const std::string& typed, const std::string& expected, bool toCapitals)
{
    return (toCapitals ? upperCase(typed) : typed) == expected;
}

} // namespace shell
