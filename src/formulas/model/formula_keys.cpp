/*
 * Decides what a key does to a typed formula and how that formula splits into normal and subscript
 * runs. The caller holds the text: applyFormulaKey sorts the key with classifyFormulaKey and hands
 * back a changed copy, and formulaRuns can then cut that text up for printing.
 */
#include "formulas/model/formula_keys.h"

namespace formulas {
namespace {

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

} // namespace

FormulaKey classifyFormulaKey(int k)
{
    if ((k >= 'a' && k <= 'z') || (k >= 'A' && k <= 'Z') || k == '(' || k == ')')
        return FormulaKey::Normal;
    if (k >= '0' && k <= '9')
        return FormulaKey::Subscript;
    if (k == BackspaceKey)
        return FormulaKey::Backspace;
    return FormulaKey::Dropped;
}

FormulaKeyEffect applyFormulaKey(const std::string& text, int keyAscii)
{
    FormulaKeyEffect effect{classifyFormulaKey(keyAscii), keyAscii, text, false};
    switch (effect.kind) {
    case FormulaKey::Normal:
    case FormulaKey::Subscript:
        effect.text += static_cast<char>(keyAscii);
        break;
    case FormulaKey::Backspace:
        if (!text.empty()) {
            effect.text.pop_back();
            effect.redraw = true;
        }
        break;
    case FormulaKey::Dropped:
        // A zero key tells the text box to swallow the keystroke, keeping it in step with the
        // unchanged text.
        effect.keyAscii = 0;
        break;
    }
    return effect;
}

bool formulaKeyDownPasses(int keyCode)
{
    // These are key codes, not the character codes used above, where 38 would be '&'.
    constexpr int home = 36, left = 37, up = 38, del = 46;
    return keyCode != home && keyCode != left && keyCode != up && keyCode != del;
}

std::vector<FormulaRun> formulaRuns(std::string_view text)
{
    std::vector<FormulaRun> runs;
    for (char ch : text) {
        const bool sub = isDigit(ch);
        // The empty test must come first, as back() needs an element. "C12H" gives three runs.
        if (runs.empty() || runs.back().subscript != sub)
            runs.push_back({{}, sub});
        runs.back().text += ch;
    }
    return runs;
}

double subscriptFontSize(double fontSize) { return 2 * fontSize / 3; }

double subscriptDrop(double lineHeightAtSubscriptSize) { return 2 * lineHeightAtSubscriptSize / 3; }

} // namespace formulas
