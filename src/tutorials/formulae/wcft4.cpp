/*
 * Explains one drawn ion with two texts that stand in the same place on its left, one after the
 * other. Label2, lined up through symbol, carries the first text and is rewritten for step 2;
 * Label3, through points, carries the second, which comes with two arrows blinking together on
 * Timer3. Rows whose captions carry no blanks go through wcft::spacedOut, the reworded ones
 * through joinAndShow.
 */
#include "tutorials/formulae/wcft4.h"
#include "shell/page_design.h"

#include "chemtext/draw_ions.h"
#include "forms/pages.h"
#include "tutorials/formulae/wcft_chain.h"
#include "tutorials/formulae/wcft_common.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmWCFT4);

frmWCFT4::frmWCFT4()
    : SteppedPage(wcftChain(), "frmWCFT4")
{
    title.add(Label1, {1200, {"This symbol represents the", "Oxide", "ion . . . ."}, {Cyan, wcft::OxideWord, Cyan}});

    design::placeholder(Shape1, 6311, 5010, 3375, 3375);

    // Both explanations stand on the left of the piece; the arrows point at
    // it from the right.
    const double left = 600, width = 5400;
    symbol.add(Label2, {5010, {"O", "is the"}, {Red, Cyan}, left, width});
    symbol.add(Label2, {5745, {"symbol for", ""}, {}, left, width});
    symbol.add(Label2, {6480, {"oxygen", ""}, {Red, Cyan}, left, width});
    symbol.add(Label2, {7215, {""}, {}, left, width});

    // The explanation of the points is numbered from 1.
    Label3.add(0).setVisible(false);
    // These rows use the same left edge and the same first four tops as the symbol rows, 5010 to
    // 7215, so step 3 has to hide symbol before step 4 shows points.
    points.add(Label3, {5010, {"These"}, {}, left, width});
    points.add(Label3, {5745, {"show that"}, {}, left, width});
    points.add(Label3, {6480, {"oxygen", "has"}, {Red, Cyan}, left, width});
    points.add(Label3, {7215, {"gained", "two"}, {Magenta, Cyan}, left, width});
    points.add(Label3, {7950, {"electrons."}, {}, left, width});

    design::arrow(Line1, 0, {12431, 7530, 10871, 7530, Magenta, 5, 600, 0.6435});
    // An arrow takes three lines of the array, so the second one starts at index 3.
    design::arrow(Line1, 3, {12431, 5850, 10871, 5850, Magenta, 5, 600, 0.6435});

    design::timer(Timer3, wcft::kBlinkInterval);
    Timer3.Tick = [this] { Timer3_Timer(); };

    Ion1.Code = "O";
    Ion1.Connector = 1;
}

void frmWCFT4::beforeFirstStep() { setAutoRedraw(true); }

void frmWCFT4::Timer3_Timer() { wcft::blinkLines(Line1); }

void frmWCFT4::ShowStep()
{
    switch (StepCount) {
    case 0:
        wcft::spacedOut(*this, title[0]);
        title.setVisible(true);
        break;
    case 1:
        chemtext::DrawIon(*this, Ion1, Shape1);
        // spacedOut only places the labels, so the rows still need setVisible afterwards.
        for (const design::LabelRow& row : symbol.rows())
            wcft::spacedOut(*this, row);
        symbol.setVisible(true);
        break;
    case 2: {
        // Seven captions fill rows of 2, 2, 2 and 1 labels; "negative" has the third row to
        // itself, with an empty partner at index 5.
        const char* captions[7] = {"Oxide ", "ions", "have ", "two", "negative", "", "charges."};
        const Colour colours[7] = {Red, Cyan, Cyan, Magenta, BrightBlue, Cyan, Cyan};
        for (int i = 0; i < 7; ++i) {
            Label2[i].setCaption(QString::fromUtf8(captions[i]));
            Label2[i].setForeColor(colours[i]);
        }
        symbol.joinAndShow(*this);
        break;
    }
    case 3:
        symbol.setVisible(false);
        break;
    case 4:
        for (const design::LabelRow& row : points.rows())
            wcft::spacedOut(*this, row);
        points.setVisible(true);
        Timer3.setEnabled(true);
        break;
    case 5:
        cmdGoFast_Click();
        break;
    }
}
