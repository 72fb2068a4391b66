// The keyboard and the mouse on every page where the situation arises: the
// focus after a clue however it is closed, Enter and Space while a page holds
// Continue off, double clicks across a page change, the tab order, the arrow
// keys at the ends, Enter and the arrows on a worked example's open entry.
// Keys go where Qt sends them (the focus widget), as a student's do.
#include <QPointer>

#include "support/keyboard.h"
#include "support/page_test.h"
#include "tutorials/balancing/worked_example_page.h"

using namespace forms;
using keyboard::continueOpen;
using keyboard::focusedControl;
using keyboard::press;

namespace {

class Keys : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        keyboard::activateHost();
    }

    // Runs the page on until a question waits for the student (Continue off
    // and a control of the page focused), ticking its timers through
    // animations. False when the page ends, leaves, or nothing waits.
    static bool toQuestion(QPointer<Form>& page, int maxSteps = 80)
    {
        for (int step = 0; step < maxSteps && page && !page->isUnloaded() && current() == page; ++step) {
            if (continueOpen(*page)) {
                keyboard::continueOf(*page)->press();
                settle();
                continue;
            }
            for (int t = 0; t < 400 && page && !continueOpen(*page) && !focusedControl(); ++t)
                keyboard::tick(*page);
            if (!page || current() != page)
                return false;
            if (continueOpen(*page))
                continue;
            FocusableControl* f = focusedControl();
            return f && f->form() == page && !keyboard::isNavigation(f) && f->Name() != QLatin1String("cmdContinue");
        }
        return false;
    }

    static std::vector<QString> allPages()
    {
        const QStringList names = Pages::registered();
        return std::vector<QString>(names.begin(), names.end());
    }

    static QString nameOf(const Control* c)
    {
        if (!c)
            return QStringLiteral("(nothing)");
        return c->Index() >= 0 ? QStringLiteral("%1(%2)").arg(c->Name()).arg(c->Index()) : c->Name();
    }

    // Where a click lands on the black page and on no control.
    static void clickBlackPage(Form& page) { clickPage(page, QPoint(2, 2)); }
    static void closeClueByClick(Form& page)
    {
        if (HelpBox()) {
            clickBlackPage(page);
            settle();
        }
    }

    // Runs the body on every registered page, freshly opened, and unloads
    // everything after it.
    template <class Body>
    void forEveryPage(Body&& body)
    {
        for (const QString& name : allPages()) {
            SCOPED_TRACE(name.toStdString());
            RandomizeWith(5);
            QPointer<Form> page = Pages::show(name);
            settle();
            body(name, page);
            Pages::unloadAll();
            settle();
        }
    }
};

bool isTypedAnswerBox(const Control* c)
{
    static const QStringList names{"txtNumberGuess", "txtStringGuess", "txtFormulaGuess"};
    return c && c->kind() == ControlKind::TextBox && names.contains(c->Name());
}

} // namespace

// A wrong typed answer opens the clue; however the clue closes (a click on
// the black page, Enter on its OK, Escape) the answer box has the keyboard
// again, with the wrong text selected so the next key replaces it, and the
// next Enter is judged.
TEST_F(Keys, TypedAnswerKeepsTheKeyboardAfterItsClue)
{
    QStringList covered;
    forEveryPage([&](const QString& name, QPointer<Form>& page) {
        if (!toQuestion(page) || !isTypedAnswerBox(focusedControl()))
            return;
        auto& box = static_cast<TextBox&>(*focusedControl());
        const bool number = box.Name() == QLatin1String("txtNumberGuess");
        // A full stop is never a right number; no answer is a single Q.
        const QString wrong = number ? QStringLiteral(".") : QStringLiteral("Q");
        ASSERT_TRUE(keyboard::type(wrong));
        ASSERT_TRUE(press(Qt::Key_Return));
        if (!HelpBox()) {
            // The formula quiz answers a first wrong formula with a picture.
            return;
        }
        covered << name;

        clickBlackPage(*page);
        settle();
        EXPECT_EQ(HelpBox(), nullptr);
        ASSERT_EQ(focusedControl(), &box) << "after a click on the page the keyboard is with " << nameOf(focusedControl()).toStdString();
        EXPECT_EQ(box.SelLength(), box.Text().size()) << "the wrong text is selected";
        ASSERT_TRUE(keyboard::type(wrong));
        EXPECT_EQ(box.Text(), wrong) << "the key replaced the selected text";
        ASSERT_TRUE(press(Qt::Key_Return));
        ASSERT_NE(HelpBox(), nullptr) << "the answer typed after the click is judged";

        // The clue's OK has the focus: Enter closes it, as does Escape.
        for (Qt::Key closer : {Qt::Key_Return, Qt::Key_Escape}) {
            ASSERT_NE(HelpBox(), nullptr);
            EXPECT_EQ(focusedControl(), &HelpBox()->Command1);
            ASSERT_TRUE(press(closer));
            EXPECT_EQ(HelpBox(), nullptr) << "key " << closer;
            EXPECT_EQ(focusedControl(), &box) << "key " << closer;
            ASSERT_TRUE(keyboard::type(wrong));
            ASSERT_TRUE(press(Qt::Key_Return));
        }
        clickBlackPage(*page);
        settle();

        // A number is found by trying them all, each try by keys alone;
        // the right one opens no clue and takes the keyboard on (to Continue,
        // or to the box for the next number).
        if (number) {
            bool right = false;
            for (int n = 0; n <= 99 && !right; ++n) {
                ASSERT_EQ(focusedControl(), &box) << n;
                keyboard::type(QString::number(n));
                press(Qt::Key_Return);
                right = !HelpBox();
                if (!right) {
                    clickBlackPage(*page);
                    settle();
                }
            }
            EXPECT_TRUE(right) << "the right number is taken";
            EXPECT_TRUE(focusedControl() == keyboard::continueOf(*page) || focusedControl() == &box)
                << nameOf(focusedControl()).toStdString();
        }
    });
    // Numbers, words and formulae in every tutorial that asks them.
    for (const char* p : {"frmIsotopes4", "frmRadio8", "frmMakeIon5", "frmNCTut13", "frmWCFT7", "frmWCFT9",
                          "frmBETut4"})
        EXPECT_TRUE(covered.contains(QString::fromUtf8(p))) << p;
}

// Answer buttons: a wrong choice's clue closed by a click on the page leaves
// the keyboard on the choice; Tab goes on to the next choice, not to "Skip
// this page", until the right one is found.
TEST_F(Keys, AnswerButtonsKeepTheKeyboardAndTheirTabOrder)
{
    QStringList covered;
    forEveryPage([&](const QString& name, QPointer<Form>& page) {
        FocusableControl* f = toQuestion(page) ? focusedControl() : nullptr;
        if (!f || f->kind() != ControlKind::CommandButton || !f->Name().startsWith(QLatin1String("CmdAnswer")) ||
            !dynamic_cast<SteppedPage*>(page.data())) {
            return;
        }
        covered << name;
        // Tab visits every choice before any navigation button.
        std::vector<FocusableControl*> choices;
        for (FocusableControl* c : page->tabOrder())
            if (c->Name() == f->Name() && c->TabStop() && c->canTakeFocus())
                choices.push_back(c);
        std::vector<FocusableControl*> visited{f};
        for (size_t k = 1; k < choices.size(); ++k) {
            press(Qt::Key_Tab);
            visited.push_back(focusedControl());
        }
        std::sort(choices.begin(), choices.end());
        std::sort(visited.begin(), visited.end());
        EXPECT_EQ(visited, choices) << "Tab from the first choice goes through the others";
        for (size_t k = 1; k < choices.size(); ++k)
            press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(focusedControl(), f);

        for (int guard = 0; guard < 24 && page && current() == page && !continueOpen(*page); ++guard) {
            FocusableControl* choice = focusedControl();
            ASSERT_NE(choice, nullptr);
            if (keyboard::isNavigation(choice)) {
                press(Qt::Key_Tab);
                continue;
            }
            press(Qt::Key_Return);
            if (HelpBox()) {
                clickBlackPage(*page);
                settle();
                // Back with the choice, or with Continue when the choice
                // opened it (the page where neither choice is right).
                ASSERT_EQ(focusedControl(), continueOpen(*page) ? keyboard::continueOf(*page) : choice)
                    << "after the clue the keyboard is with " << nameOf(focusedControl()).toStdString();
            }
            if (page && current() == page && !continueOpen(*page))
                press(Qt::Key_Tab);
        }
        ASSERT_TRUE(page && current() == page);
        EXPECT_TRUE(continueOpen(*page)) << "the right choice is reached with Enter and Tab";
    });
    for (const char* p : {"frmMakeIon13", "frmNCTut6", "frmNCTut15", "frmWCFT10", "frmIsotopes10"})
        EXPECT_TRUE(covered.contains(QString::fromUtf8(p))) << p;
}

// While a page holds Continue off (an animation runs), Enter and Space do
// nothing: the keyboard waits on no navigation button; when Continue comes
// back on, it has the focus. The four navigation buttons keep their order at
// every step.
TEST_F(Keys, EnterAndSpaceWaitWhileContinueIsOff)
{
    QStringList covered;
    forEveryPage([&](const QString& name, QPointer<Form>& page) {
        auto* stepped = dynamic_cast<SteppedPage*>(page.data());
        for (int step = 0; stepped && step < 80 && page && current() == page; ++step) {
            // (The balancing quiz hides Skip and Go Back behind its Quit.)
            std::vector<int> places;
            for (auto* b : {&stepped->cmdContinue, &stepped->cmdGoFast, &stepped->cmdGoBack, &stepped->cmdQuit})
                if (b->Visible())
                    places.push_back(b->TabIndex());
            EXPECT_TRUE(std::is_sorted(places.begin(), places.end()) &&
                        std::adjacent_find(places.begin(), places.end()) == places.end())
                << "navigation order at step " << stepped->StepCount;
            // Wherever Continue is on, a key has somewhere to go.
            if (continueOpen(*page)) {
                EXPECT_NE(focusedControl(), nullptr) << "no control has the keyboard at step " << stepped->StepCount;
            }
            if (focusedControl() != &stepped->cmdContinue || !continueOpen(*page))
                break;
            ASSERT_TRUE(press(Qt::Key_Return));
            if (!page || current() != page || continueOpen(*page))
                continue;
            FocusableControl* f = Host::instance().focused();
            if (f != &stepped->cmdContinue && !keyboard::isNavigation(focusedControl()))
                break; // a question has the keyboard
            covered << name;
            const int at = stepped->StepCount;
            for (Qt::Key k : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Return}) {
                EXPECT_FALSE(keyboard::isNavigation(focusedControl())) << nameOf(focusedControl()).toStdString();
                press(k);
                ASSERT_TRUE(page && current() == page) << "key " << k << " left the page at step " << at;
                EXPECT_EQ(stepped->StepCount, at);
            }
            for (int t = 0; t < 600 && page && !continueOpen(*page); ++t)
                keyboard::tick(*page);
            ASSERT_TRUE(page && continueOpen(*page)) << "Continue comes back on";
            EXPECT_EQ(focusedControl(), &stepped->cmdContinue) << "and has the focus";
        }
    });
    for (const char* p : {"frmRadio6", "frmMakeIon7a"})
        EXPECT_TRUE(covered.contains(QString::fromUtf8(p))) << p;
}

// The arrows move the focus like Tab but stop at the first and the last tab
// stop, on every page and pop-up as it opens; Tab still goes round. (The
// guided walk of the balancing quiz's introduction moves right from Mg to MgO
// and back left, never round an end.)
TEST_F(Keys, ArrowsStopAtTheEndsTabGoesRound)
{
    forEveryPage([&](const QString&, QPointer<Form>&) {
        Form* up = activePopup() ? activePopup() : current();
        ASSERT_NE(up, nullptr);
        std::vector<FocusableControl*> ring;
        for (FocusableControl* c : up->tabOrder())
            if (c->TabStop() && c->canTakeFocus())
                ring.push_back(c);
        if (ring.size() < 2 || !focusedControl())
            return;
        // Only buttons move the focus with the arrows.
        const auto onButton = [] { return focusedControl() && focusedControl()->kind() == ControlKind::CommandButton; };
        for (size_t i = 0; i <= ring.size() && onButton(); ++i)
            press(Qt::Key_Left);
        if (onButton()) {
            FocusableControl* first = focusedControl();
            press(Qt::Key_Up);
            EXPECT_EQ(focusedControl(), first) << "Up from " << nameOf(first).toStdString();
            EXPECT_FALSE(keyboard::isNavigation(first) && first->Name() == QLatin1String("cmdQuit") &&
                         ring.front() != first);
        }
        for (size_t i = 0; i <= ring.size() && onButton(); ++i)
            press(Qt::Key_Right);
        if (onButton()) {
            FocusableControl* last = focusedControl();
            EXPECT_EQ(last, ring.back());
            press(Qt::Key_Down);
            EXPECT_EQ(focusedControl(), last) << "Down from " << nameOf(last).toStdString();
            press(Qt::Key_Tab);
            EXPECT_EQ(focusedControl(), ring.front()) << "Tab goes round";
        }
    });
}

// A tutorial page: Left on "Click here to continue" stays there (Left and
// Enter must not quit the tutorial); a pop-up's first choice: Up stays there.
TEST_F(Keys, ArrowsNeverReachQuitFromTheFirstButton)
{
    auto& page = open<SteppedPage>(QStringLiteral("frmAtoms2"));
    settle();
    ASSERT_EQ(focusedControl(), &page.cmdContinue);
    press(Qt::Key_Left);
    EXPECT_EQ(focusedControl(), &page.cmdContinue);
    press(Qt::Key_Up);
    EXPECT_EQ(focusedControl(), &page.cmdContinue);
    press(Qt::Key_Return);
    EXPECT_EQ(currentName(), QStringLiteral("frmAtoms2"));
    EXPECT_EQ(page.StepCount, 1);

    Pages::unloadAll();
    settle();
    Form& score = open(QStringLiteral("frmCompQuizScore"));
    settle();
    FocusableControl* first = focusedControl();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->form(), &score);
    press(Qt::Key_Up);
    press(Qt::Key_Left);
    EXPECT_EQ(focusedControl(), first);
}

// The aluminium page gives its two choices the first places of the tab order
// at run time: the others move up, so Tab goes from one choice to the other.
TEST_F(Keys, TabIndexSetAtRunTimeRenumbers)
{
    auto& page = open<SteppedPage>(QStringLiteral("frmMakeIon13"));
    settle();
    QPointer<Form> p(&page);
    ASSERT_TRUE(toQuestion(p));
    auto& answers = page.buttons(QStringLiteral("CmdAnswer"));
    EXPECT_EQ(answers[0].TabIndex(), 0);
    EXPECT_EQ(answers[1].TabIndex(), 1);
    std::vector<int> all;
    for (FocusableControl* c : page.tabOrder())
        all.push_back(c->TabIndex());
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i], int(i)) << "no two controls share a place";
    EXPECT_LT(page.cmdContinue.TabIndex(), page.cmdGoFast.TabIndex());
    ASSERT_EQ(focusedControl(), &answers[0]);
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedControl(), &answers[1]);
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedControl(), &page.cmdGoFast);
}

// A double click on a button that brings up another page: the second press
// lands where the first did, on the new page, and does nothing there; a
// click a moment later works. Every page's Skip, Go Back and Quit, and its
// Continue at the step that leaves the page.
TEST_F(Keys, DoubleClickDoesNotReachTheNextPage)
{
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    int changes = 0;
    for (const QString& name : allPages()) {
        SCOPED_TRACE(name.toStdString());
        for (const char* buttonName : {"cmdGoFast", "cmdGoBack", "cmdQuit", "cmdContinue"}) {
            RandomizeWith(5);
            QPointer<Form> page = Pages::show(name);
            settle();
            auto* stepped = dynamic_cast<SteppedPage*>(page.data());
            if (!stepped || activePopup())
                break;
            CommandButton& b = stepped->button(QString::fromUtf8(buttonName));
            if (!b.Visible() || !b.Enabled())
                continue;
            const QPoint at = b.widget()->mapTo(&Host::instance(), b.widget()->rect().center());
            // Continue is clicked on, one click at a time, until one of
            // its clicks brings up the next page.
            for (int step = 0; step < 80 && page && current() == page && b.Visible() && b.Enabled(); ++step)
                keyboard::clickHostAt(at, interval * 3);
            Form* next = current();
            if (!next || next == page || activePopup())
                continue;
            ++changes;
            QPointer<Form> guard(next);
            auto* steppedNext = dynamic_cast<SteppedPage*>(next);
            const int at0 = steppedNext ? steppedNext->StepCount : 0;
            keyboard::clickHostAt(at, interval / 4);
            ASSERT_TRUE(guard) << buttonName << ": the second click of the double click acted on " << next->Name().toStdString();
            EXPECT_EQ(current(), next) << buttonName << " then " << currentName().toStdString();
            if (steppedNext) {
                EXPECT_EQ(steppedNext->StepCount, at0) << buttonName;
            }
            Pages::unloadAll();
            settle();
        }
        Pages::unloadAll();
        settle();
    }
    EXPECT_GT(changes, 300);
}

// The same place clicked again after the double-click interval is an
// ordinary click on the new page.
TEST_F(Keys, ASlowSecondClickActs)
{
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    auto& page = open<SteppedPage>(QStringLiteral("frmAtoms2"));
    settle();
    const QPoint at = page.cmdGoFast.widget()->mapTo(&Host::instance(), page.cmdGoFast.widget()->rect().center());
    keyboard::clickHostAt(at, interval * 3);
    EXPECT_EQ(currentName(), QStringLiteral("frmAtoms3"));
    keyboard::clickHostAt(at, interval + 50);
    EXPECT_EQ(currentName(), QStringLiteral("frmAtoms4"));
}

// On a worked example's open entry Enter is one more wrong key (it beeps,
// or nothing on the quiet reactant buttons of page 22) and the arrows keep
// the focus on the flashing button, so the digit typed next reaches it.
TEST_F(Keys, OpenEntryTakesEnterAndKeepsTheArrows)
{
    QStringList covered;
    forEveryPage([&](const QString& name, QPointer<Form>& page) {
        auto* example = dynamic_cast<WorkedExamplePage*>(page.data());
        if (!example)
            return;
        int entries = 0;
        for (int guard = 0; guard < 40 && page && current() == page; ++guard) {
            if (!toQuestion(page))
                break;
            const betut::Entry* entry = example->openEntry();
            if (!entry) {
                // A question of answer buttons: its right choice by trying.
                for (int k = 0; k < 4 && !continueOpen(*page); ++k) {
                    press(Qt::Key_Return);
                    closeClueByClick(*page);
                    if (!continueOpen(*page))
                        press(Qt::Key_Tab);
                }
                continue;
            }
            ++entries;
            FocusableControl* button = focusedControl();
            ASSERT_NE(button, nullptr);
            const bool quiet = example->example().quietReactantKeys && entry->side == betut::Side::Reactant;
            const int before = beeps;
            press(Qt::Key_Return);
            EXPECT_EQ(beeps, before + (quiet ? 0 : 1)) << "Enter on " << nameOf(button).toStdString();
            EXPECT_EQ(example->openEntry(), entry);
            for (Qt::Key k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up})
                press(k);
            ASSERT_EQ(focusedControl(), button) << "the arrows leave the open entry where it is";
            keyboard::type(QString(QChar(entry->digit)));
            EXPECT_NE(example->openEntry(), entry) << "the right digit closes the entry";
        }
        EXPECT_GT(entries, 0);
        covered << name;
    });
    EXPECT_EQ(covered.size(), 6);
}

namespace {

// The button Enter presses carries a white band two pixels wide just inside
// its edge (it shows on the black page); the focused one also a dashed line
// two pixels wide in its caption's colour (black) inside its bevel.
struct Marks {
    bool band = false;
    bool dashes = false;
};

Marks marksOf(Form& form, CommandButton& b)
{
    const QImage img = form.snapshot();
    const QRect r = b.widget()->geometry();
    auto white = [&](int x, int y) { return (img.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; };
    auto black = [&](int x, int y) { return (img.pixel(x, y) & 0xFFFFFF) == 0; };
    const int mx = r.center().x(), my = r.center().y();
    Marks m;
    m.band = white(mx, r.top() + 1) && white(mx, r.top() + 2) && white(r.left() + 1, my) && white(r.left() + 2, my) &&
             white(mx, r.bottom() - 1) && white(mx, r.bottom() - 2) && white(r.right() - 1, my) &&
             white(r.right() - 2, my);
    // Along the top, on the two rows just outside the part the mark keeps
    // for the caption (7 and 8 pixels in unless the caption reaches them):
    // black over a third of it, both rows.
    int rows[2] = {0, 0};
    const int from = r.left() + 12, to = r.right() - 12;
    const int markTop = r.top() + b.insideFocusMark().top() - 2;
    for (int x = from; x <= to; ++x)
        for (int k = 0; k < 2; ++k)
            rows[k] += black(x, markTop + k);
    m.dashes = to > from && rows[0] * 3 > (to - from) && rows[1] * 3 > (to - from);
    return m;
}

} // namespace

TEST_F(Keys, TheButtonEnterPressesIsMarkedForAProjector)
{
    int marked = 0;
    forEveryPage([&](const QString&, QPointer<Form>&) {
        Form* up = activePopup() ? activePopup() : current();
        auto* b = dynamic_cast<CommandButton*>(focusedControl());
        if (up && b && b->form() == up && b->heightTwips() >= 450) {
            const Marks m = marksOf(*up, *b);
            EXPECT_TRUE(m.band) << nameOf(b).toStdString();
            EXPECT_TRUE(m.dashes) << nameOf(b).toStdString();
            ++marked;
        }
    });
    EXPECT_GT(marked, 100);

    // A typed question: the focus in the box, the Default button framed; a
    // clue over the page takes Enter, and the frame with it.
    auto& page = open<SteppedPage>(QStringLiteral("frmIsotopes4"));
    settle();
    QPointer<Form> p(&page);
    ASSERT_TRUE(toQuestion(p));
    CommandButton& submit = page.button(QStringLiteral("cmdSubmit"));
    ASSERT_TRUE(submit.Default());
    Marks m = marksOf(page, submit);
    EXPECT_TRUE(m.band);
    EXPECT_FALSE(m.dashes);
    EXPECT_FALSE(marksOf(page, page.cmdGoFast).band);
    keyboard::type(QStringLiteral("9"));
    press(Qt::Key_Return);
    ASSERT_NE(HelpBox(), nullptr);
    EXPECT_FALSE(marksOf(page, submit).band);
    m = marksOf(*HelpBox(), HelpBox()->Command1);
    EXPECT_TRUE(m.band && m.dashes);
}
