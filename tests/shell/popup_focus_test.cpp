// Leaving through a pop-up's button opens the next page with its first tab
// stop focused, so Enter acts there at once, as on any page just shown.
#include "formulas/formula_quiz_page.h"
#include "support/page_test.h"

using namespace forms;

namespace {

struct LeaveThrough {
    const char* under;  // the page the pop-up stands over
    const char* popup;
    const char* button; // NAME or NAME(i)
};

void PrintTo(const LeaveThrough& w, std::ostream* os) { *os << w.popup << "." << w.button; }

class PopupFocus : public PageTest, public ::testing::WithParamInterface<LeaveThrough> {};

CommandButton* buttonOf(Form& f, const QString& name)
{
    const int open = name.indexOf('(');
    if (open < 0)
        return &f.button(name);
    return &f.buttons(name.left(open))[name.mid(open + 1).chopped(1).toInt()];
}

} // namespace

TEST_P(PopupFocus, EnterActsOnTheNextPage)
{
    const LeaveThrough& way = GetParam();
    RandomizeWith(3);
    Form& under = open(QString::fromUtf8(way.under));
    settle();
    // The formula quiz hands its score page what each choice does; opened
    // by name alone, the score page's choices only close it.
    if (auto* quiz = dynamic_cast<frmformulaQuiz*>(&under))
        quiz->cmd5Done_Click();
    else
        open(QString::fromUtf8(way.popup));
    settle();
    Form& popup = *Pages::find(QString::fromUtf8(way.popup));
    ASSERT_EQ(Host::instance().activePopup(), &popup);
    click(*buttonOf(popup, QString::fromUtf8(way.button)));
    settle();
    Form* next = current();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(Host::instance().activePopup(), nullptr);
    FocusableControl* f = Host::instance().focused();
    ASSERT_NE(f, nullptr) << next->Name().toStdString() << " has no focused control";
    EXPECT_EQ(f->form(), next);
    int clicks = 0;
    f->Click = [&] { ++clicks; };
    keyToFocus(Qt::Key_Return);
    settle();
    EXPECT_EQ(clicks, 1) << "Enter clicks " << f->Name().toStdString() << " on " << next->Name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PopupFocus,
    ::testing::Values(LeaveThrough{"frmformulaQuiz", "frmFormulaQuizScore", "Command1(1)"},
                      LeaveThrough{"frmElementQuiz", "frmSymQuizScore", "Command1(1)"},
                      LeaveThrough{"frmElementQuiz", "frmSymQuizScore", "Command2"},
                      LeaveThrough{"frmNumSymQuiz", "frmNumSymQuizScore", "Command1(1)"},
                      LeaveThrough{"frmNumSymQuiz", "frmNumSymQuizScore", "Command2"},
                      LeaveThrough{"frmCompQuiz", "frmCompQuizScore", "Command1(1)"},
                      LeaveThrough{"frmEqnQuiz", "frmEqnQuizChoice", "Command2"},
                      LeaveThrough{"frmEqnQuiz", "frmEqnQuizEndSet", "Command2"},
                      LeaveThrough{"frmEqnQuiz", "frmEqnQuizKeepGoing3", "Command2"},
                      LeaveThrough{"frmEqnQuiz", "frmEqnQuizEndOf3", "Command1"}),
    [](const auto& info) { return std::string(info.param.popup) + "_" + std::to_string(info.index); });
