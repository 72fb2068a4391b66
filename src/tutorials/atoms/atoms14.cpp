/*
 * Brings up the periodic table in stages: the prepared table, its numbers in black, then two timed
 * sweeps that colour the numbers yellow and the symbols white, one element per tick. ShowStep
 * starts a sweep by resetting its index and enabling its timer, and the sweep ends itself after
 * the last element. Each sweep has its own index and timer, so the second can start while the
 * first is still running. Three clue boxes share one place and are shown and hidden by alternate
 * steps.
 */
#include "tutorials/atoms/atoms14.h"

#include "chemtext/model/elements.h"
#include "chemtext/periodic_table.h"
#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/atoms/atoms_chain.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmAtoms14);

namespace {
// The clue boxes fill the gap above the transition metals.
constexpr double kClueLeft = 2628, kClueTop = 1770, kClueWidth = 7120, kClueHeight = 1980;
constexpr double kSweepInterval = 10;
constexpr double kSentenceWidth = 12600;
} // namespace

frmAtoms14::frmAtoms14()
    : SteppedPage(atomsChain(), "frmAtoms14")
{
    // This and the measurements below run in a fixed order: each label must have its text and font
    // before the next one can be placed after it.
    useBrightRedNavigation();
    // Two lines above the table; the name follows on the second line, after
    // the first sentence's last words, and reads on from it.
    design::text(Label1, {"Scientists use the atomic number to arrange all the elements in a table.", 120, 600,
                          kSentenceWidth, 1470, Alignment::Left});
    const double blank = textWidthPx(Label1.font(), QStringLiteral(" ")) * kTwipsPerPixel;
    // One line height below Label1's top of 120. This matches the end of the first sentence only
    // while that sentence wraps to exactly two lines at kSentenceWidth.
    const double secondLineTop = 120 + lineHeightPx(Label1.font()) * kTwipsPerPixel;
    // The left edge of 600, plus the width of Label1's last wrapped line, plus two blanks after
    // the full stop. Changing the sentence or its width moves Label2 and Label3 along with it.
    const double nameLeft =
        600 + textWidthPx(Label1.font(), Label1.layoutLines().back()) * kTwipsPerPixel + 2 * blank;
    design::text(Label2, {"This table is called the", secondLineTop, nameLeft, 6000, {}, Alignment::Left});
    design::text(Label3, {"Periodic Table.", secondLineTop,
                          nameLeft + textWidthPx(Label2.font(), Label2.Caption()) * kTwipsPerPixel + blank, 4000, {},
                          Alignment::Left, Yellow});

    design::periodicTable(LabelPTBox, LabelSymbol, LabelPTGroupNumber);

    const struct { const char* text; double points; } clues[3] = {
        {"These numbers are the atomic numbers of the elements.", 27.75},
        {"These are the symbols of the elements.", 27.75},
        {"Hover the mouse over the element to see the name.", 27.75},
    };
    for (int i = 0; i < 3; ++i) {
        design::box(ShapeClue.add(i), {kClueLeft, kClueTop, kClueWidth, kClueHeight, Yellow, Yellow,
                                       ShapeKind::RoundedRectangle});
        // The text is inset by 240 above and below and by 60 at each side, giving an area of 7000
        // by 1500 inside the box.
        design::text(LabelClue.add(i), {clues[i].text, kClueTop + 240, kClueLeft + 60, kClueWidth - 120,
                                        kClueHeight - 480, Alignment::Center, DarkBlue, clues[i].points});
    }

    for (Timer* t : {&TimerAppearNumbers, &TimerAppearSymbols}) {
        t->setInterval(kSweepInterval);
        t->setEnabled(false);
    }
    TimerAppearNumbers.Tick = [this] { TimerAppearNumbers_Timer(); };
    TimerAppearSymbols.Tick = [this] { TimerAppearSymbols_Timer(); };
}

// Colours one number per tick. The tick after kLastZ colours nothing and only switches the timer
// off, so no index beyond the last element reaches SetBoxNumberColour.
void frmAtoms14::TimerAppearNumbers_Timer()
{
    if (NumberIndex <= elements::kLastZ)
        SetBoxNumberColour(*this, NumberIndex, Yellow);
    else
        TimerAppearNumbers.setEnabled(false);
    NumberIndex += 1;
}

void frmAtoms14::TimerAppearSymbols_Timer()
{
    if (SymbolIndex <= elements::kLastZ)
        ShowSymbolInColour(*this, SymbolIndex, White);
    else
        TimerAppearSymbols.setEnabled(false);
    SymbolIndex += 1;
}

void frmAtoms14::showClue(int index, bool visible)
{
    ShapeClue[index].setVisible(visible);
    LabelClue[index].setVisible(visible);
}

void frmAtoms14::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        PreparePeriodicTable(*this);
        break;
    case 1:
        Label2.setVisible(true);
        Label3.setVisible(true);
        ShowTableBlackNumbers(*this);
        break;
    case kNumbersStep:
        // The index goes back to 1 before the timer starts, since a finished sweep leaves it past
        // kLastZ.
        NumberIndex = 1;
        showClue(0, true);
        TimerAppearNumbers.setEnabled(true);
        break;
    case 3:
        // Hides only the clue; a sweep still under way carries on to its end.
        showClue(0, false);
        break;
    case kSymbolsStep:
        SymbolIndex = 1;
        showClue(1, true);
        TimerAppearSymbols.setEnabled(true);
        break;
    case 5:
        showClue(1, false);
        break;
    case 6:
        showClue(2, true);
        break;
    case 7:
        showClue(2, false);
        break;
    case 8:
        cmdGoFast_Click();
        break;
    }
}
