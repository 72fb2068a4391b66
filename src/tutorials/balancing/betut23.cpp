/*
 * Adds a temporary coefficient of 0.5 before H2 to a worked example run by WorkedExamplePage.
 * pageStep blinks it, fixes it in place and finally hides it, while showHalvedHydrogenRow
 * overwrites the hydrogen row's right-hand count and light.
 */
#include "tutorials/balancing/betut23.h"

#include "forms/pages.h"
#include "shell/page_design.h"

using namespace forms;

REGISTER_PAGE(frmBETut23);

namespace {
const QString kHalf = QStringLiteral("0.5");
constexpr int kH2 = 2; // the product that stands at 0.5
} // namespace

frmBETut23::frmBETut23() : WorkedExamplePage("frmBETut23", betut::workedExample23(), palette::Magenta)
{
    design::buttons(CmdAnswer, {{"yes", 5337, 6247, 2055}, {"no", 8104, 6247, 2055}});
    design::praise(lblPraise, {8408, 7567});
    CmdAnswer.KeyPress = [this](int i, int& k) { CmdAnswer_KeyPress(i, k); };
    Label2[1].setCaption(kHalf);
    design::timer(Timer6, 300, [this] { Timer6_Timer(); });
}

void frmBETut23::pageStep()
{
    switch (StepCount) {
    case 0:
        // Where H2's coefficient goes, ready for the blinking.
        PlaceDigitLabel(Label2[1], cmdPNum[kH2], kHalf);
        Label2[1].setVisible(false);
        break;
    case kHalfBlinkStep:
        Timer6.setEnabled(true);
        break;
    case kHalfStandsStep:
        // The blink may stop on its hidden half, so the label is shown explicitly after the timer
        // is off.
        Timer6.setEnabled(false);
        Label2[1].setVisible(true);
        showHalvedHydrogenRow();
        break;
    case kFinaleStep:
        // The 1 before H2 is not written.
        Label2[1].setVisible(false);
        break;
    }
}

void frmBETut23::rightDigitTyped(const betut::Entry&)
{
    // Up to this step a typed coefficient can change the counts while 0.5 still stands, so the
    // halved row is written again.
    if (StepCount <= kLastHalvedEntryStep)
        showHalvedHydrogenRow();
}

void frmBETut23::showHalvedHydrogenRow()
{
    const std::string hydrogen = equations::padSymbol("H");
    const int row = equations::findRow(PageAtomTable, hydrogen);
    // Row 0 means hydrogen has no row, and nothing is drawn.
    if (row == 0)
        return;
    // One NaOH and half an H2 give 1 + 1 = 2 hydrogens, matching the 2 in one H2O.
    const int right = betut::halvedRightCount(PageEquation, hydrogen, kH2);
    lblPNum[row].setCaption(QString::number(right));
    Shape1[row].setFillColor(PageAtomTable.Rows(row).LeftCount == right ? equations::kBalancedLight
                                                                         : equations::kUnbalancedLight);
}

void frmBETut23::CmdAnswer_KeyPress(int, int& keyAscii)
{
    const char c = char(keyAscii);
    // Indexes follow the button order in the constructor, yes then no; other keys do nothing.
    if (c == 'y' || c == 'Y')
        CmdAnswer_Click(0);
    else if (c == 'n' || c == 'N')
        CmdAnswer_Click(1);
}
