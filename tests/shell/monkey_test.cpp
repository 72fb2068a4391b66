// A student who clicks anything, types anything and presses Enter at random
// must never crash the program, whatever page they start from.
#include <random>

#include "support/page_test.h"

using namespace forms;

namespace {

// The parameter is the name of the page the run starts from.
class Monkey : public PageTest, public ::testing::WithParamInterface<QString> {};

std::vector<QString> startPages()
{
    const QStringList names = Pages::registered();
    return std::vector<QString>(names.begin(), names.end());
}

// A pop-up comes before the page under it, because it stands on top and takes the input. The
// result is null when neither is there.
Form* activeForm()
{
    if (Form* p = Host::instance().activePopup())
        return p;
    return Host::instance().currentPage();
}

} // namespace

TEST_P(Monkey, RandomClicksKeysAndTicksNeverCrash)
{
    RandomizeWith(11);
    // The seed comes from the page name, so each page gets its own sequence of actions and a
    // failing run can be repeated.
    std::mt19937 gen(std::hash<std::string>{}(GetParam().toStdString()));
    Pages::show(GetParam());
    settle();
    int ended_at = -1;
    for (int i = 0; i < 150; ++i) {
        // The flag must be cleared here, or every later round would restart the menu instead of
        // acting.
        if (ended) {
            // Quit was chosen: start again from the menu.
            ended = false;
            ended_at = i;
            Pages::unloadAll();
            Pages::show(QStringLiteral("MainMenu"));
            settle();
        }
        // Looked up afresh each round, since the last action may have closed or replaced the form.
        Form* f = activeForm();
        if (!f) {
            Pages::show(QStringLiteral("MainMenu"));
            settle();
            continue;
        }
        std::vector<CommandButton*> buttons;
        for (Control* c : f->controls())
            if (auto* b = dynamic_cast<CommandButton*>(c); b && b->Visible() && b->Enabled())
                buttons.push_back(b);
        // Out of ten, five choices click a button, three press a key, one clicks the page and one
        // fires the timers. With no usable button the first five fall through to the key press.
        const int choice = int(gen() % 10);
        if (choice < 5 && !buttons.empty()) {
            click(*buttons[gen() % buttons.size()]);
        } else if (choice < 8) {
            if (FocusableControl* fc = Host::instance().focused(); fc && fc->widget()) {
                static const Qt::Key keys[] = {Qt::Key_A, Qt::Key_2, Qt::Key_Period, Qt::Key_Backspace,
                                               Qt::Key_Return, Qt::Key_Space, Qt::Key_Left, Qt::Key_Tab,
                                               Qt::Key_N, Qt::Key_Delete};
                QTest::keyClick(fc->widget(), keys[gen() % std::size(keys)]);
            }
        } else if (choice < 9) {
            clickPage(*f, QPoint(int(gen() % 1200), int(gen() % 1000)));
        } else {
            // Running timers are fired by hand, so the test never waits for an interval.
            for (Control* c : f->controls())
                if (auto* t = dynamic_cast<forms::Timer*>(c); t && t->isRunning())
                    t->fireTimer();
        }
        settle();
    }
    (void)ended_at;
    Pages::unloadAll();
    settle();
}

// GoogleTest calls startPages() while it is being initialised, after the static registrars have
// run, so the list of pages is filled by then.
INSTANTIATE_TEST_SUITE_P(FromEveryPage, Monkey, ::testing::ValuesIn(startPages()),
                         [](const auto& info) { return info.param.toStdString(); });
