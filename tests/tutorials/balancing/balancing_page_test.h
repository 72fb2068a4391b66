// Driving the balancing tutorial's worked examples: Continue, keys on the
// flashing coefficient button, the answer buttons, and the table as the
// student reads it.
#pragma once

#include <QPointer>

#include "shell/help_box.h"
#include "support/page_test.h"
#include "tutorials/balancing/worked_example_page.h"

// One row of the table as shown: the two totals and the light behind them.
struct TableRow {
    int left, right;
    forms::Colour light;
    bool operator==(const TableRow&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const TableRow& r)
{
    return os << "(" << r.left << ", " << r.right << (r.light == 0x00FF00 ? " green)" : " red)");
}

class BalancingPageTest : public PageTest {
protected:
    static void next(SteppedPage& page)
    {
        click(page.cmdContinue);
        settle();
    }

    // A key typed on a button: a character, or Enter.
    static void press(forms::CommandButton& b, char c) { QTest::keyClick(b.widget(), c); }
    static void pressEnter(forms::CommandButton& b) { QTest::keyClick(b.widget(), Qt::Key_Return); }

    static forms::CommandButton& entryButton(WorkedExamplePage& p)
    {
        const betut::Entry* e = p.openEntry();
        if (!e)
            throw std::logic_error("no entry is open");
        return p.view.button(e->side, e->index);
    }
    static void typeRight(WorkedExamplePage& p)
    {
        press(entryButton(p), p.openEntry()->digit);
        settle();
    }
    static void answerRight(WorkedExamplePage& p)
    {
        const betut::Step& s = p.example().steps[std::size_t(p.StepCount)];
        click(p.CmdAnswer[betut::rightAnswer(*s.question)]);
        settle();
    }

    // Runs the page on, answering and typing right, until it stands at the
    // step.
    static void advanceTo(WorkedExamplePage& p, int step)
    {
        while (p.StepCount < step) {
            CloseHelpBox();
            const betut::Step& s = p.example().steps[std::size_t(p.StepCount)];
            if (p.openEntry())
                typeRight(p);
            else if (s.question && !p.cmdContinue.Enabled())
                answerRight(p);
            else
                next(p);
        }
        CloseHelpBox();
    }

    // The rows of the table in view.
    static std::vector<TableRow> table(WorkedExamplePage& p)
    {
        std::vector<TableRow> rows;
        for (int r = 1; r <= 5 && p.lblRNum[r].Visible(); ++r)
            rows.push_back({p.lblRNum[r].Caption().toInt(), p.lblPNum[r].Caption().toInt(), p.Shape1[r].FillColor()});
        return rows;
    }
    static constexpr forms::Colour G = 0x00FF00;
    static constexpr forms::Colour R = 0x0000FF;

    static QString helpLine(int i)
    {
        frmYellowHelp* box = HelpBox();
        return box && i < box->printedLines.size() ? box->printedLines[i] : QString();
    }
};
