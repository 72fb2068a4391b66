// Driving the making-ions pages: Continue, typed answers, answer buttons,
// timer ticks, and where the page went.
#pragma once

#include "forms/pages.h"
#include "shell/help_box.h"
#include "tutorials/common/tutorial_page_test.h"

class MakeIonPageTest : public TutorialPageTest {
protected:
    // Types into the number box and submits with Enter.
    static void answer(forms::TextBox& box, const QString& text)
    {
        box.setText(QString());
        type(box, text);
        key(box, Qt::Key_Return);
        settle();
    }
    static void ticks(forms::Timer& t, int n)
    {
        for (int i = 0; i < n && t.isRunning(); ++i)
            t.fireTimer();
    }
    // The help box stands with these lines (empty lines left out).
    static QStringList clueLines()
    {
        QStringList l;
        if (frmYellowHelp* h = HelpBox())
            for (const QString& s : h->printedLines)
                if (!s.isEmpty())
                    l << s;
        return l;
    }
    static void closeClue()
    {
        CloseHelpBox();
        settle();
    }
    // A joined line in any scale unit: each label as wide as its caption,
    // end to end.
    static void expectLinedUp(const std::vector<forms::Label*>& row)
    {
        for (size_t i = 0; i < row.size(); ++i) {
            EXPECT_NEAR(row[i]->widthTwips(), forms::textWidthPx(row[i]->font(), row[i]->Caption()) * 15, 15)
                << row[i]->Caption().toStdString();
            if (i > 0) {
                EXPECT_NEAR(row[i]->leftTwips(), row[i - 1]->leftTwips() + row[i - 1]->widthTwips(), 15);
            }
        }
    }
    // Where the last step of a page leads: its next page, or the main menu
    // while that page is not in the program.
    static QString after(const SteppedPage& p)
    {
        return forms::Pages::isRegistered(p.nextPage()) ? p.nextPage() : QStringLiteral("MainMenu");
    }
    // Continue on the last step: the page moves on to its next page.
    static void expectLastStepLeadsOn(SteppedPage& p)
    {
        const QString want = after(p);
        next(p);
        EXPECT_EQ(currentName(), want);
    }
    static int visibleCount(const forms::ControlArray<forms::Image>& a)
    {
        int n = 0;
        for (const forms::Image& i : a)
            n += i.Visible();
        return n;
    }
};
