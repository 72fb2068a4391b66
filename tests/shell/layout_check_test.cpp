// Every registered page reads cleanly at every step: at step 0, after each
// Continue with its timers run to their end, with a wrong answer's clue box
// up at each question, and with the praise after the answer.
#include <QPointer>
#include <QRegularExpression>

#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "support/layout_check.h"
#include "support/page_test.h"

using namespace forms;

namespace {

// A fault the check knows of: the page, a pattern over "step N[ state]:
// fault", and why it stands.
struct Known {
    const char* page;
    const char* pattern;
    const char* reason;
};

// Not yet mended; each goes when its page is.
const std::vector<Known>& knownFaults()
{
    static const std::vector<Known> k = {
    };
    return k;
}

// Overlaps the page's own design numbers make, in its own words.
const std::vector<Known>& exceptions()
{
    static const std::vector<Known> e = {
        {"frmAtoms9", R"re(cut: picture Image1\(\d\) cuts Label2\(\d\) )re",
         "the pictures end with their left edge at the right edge of the name labels"},
        // Electrons that leave or arrive by the edge of the page.
        {"frmMakeIon9", R"re(off screen: imgElectron3\(1\))re",
         "StartSlide for imgElectron3(1) with target Left = the page's inner width ... the electron leaves by the "
         "right edge"},
        {"frmMakeIon10", R"re(off screen: imgElectron3\(1\))re",
         "its Left := the page's inner width (ScaleWidth, just beyond the right edge); slide back"},
        {"frmMakeIon11", R"re(off screen: imgElectron4)re",
         "imgElectron4 slides to Left = the page's inner width, Top 0 (out by the top right corner)"},
        {"frmMakeIon12", R"re(off screen: Image1)re",
         "Image1's Left := the page's inner width; Image1 shown; slide to (ElectronHomeLeft, its own Top)"},
        {"frmMakeIon13", R"re(off screen: Image1)re", "Image1 slides to Left 0, Top = minus its Height"},
        {"frmMakeIon15", R"re(off screen: imgElectron1)re",
         "imgElectron1 slides to Left = the page's inner width, Top 0 (out by the top right corner)"},
        {"frmElemQuizIntro", R"re(caption: Command1\(1\) )re",
         "\"learn names, symbols and atomic numbers of the first 20 elements\" (6375 x 2175 twips), ... all Times "
         "New Roman 30"},
        {"frmEqnQuizIntroChoice3", R"re(caption: Command1\(0\) )re",
         "three yellow &H00FFFF graphical buttons in Times New Roman 30, Left 4448, 6375 wide: \"Introduction to   "
         "Balancing Equations   Quiz\" | 2310, 2175"},
    };
    return e;
}

class LayoutCheck : public PageTest, public ::testing::WithParamInterface<QString> {
protected:
    // What the walk saw: every fault with where it stood, and the count of
    // states looked at.
    QStringList seen;
    int steps = 0;
    int clues = 0;

    void look(Form& page, const QString& where)
    {
        for (const QString& f : layout::faultsOf(page))
            seen << where + QStringLiteral(": ") + f;
    }

    static bool alive(const QPointer<Form>& p) { return !p.isNull() && !p->isUnloaded() && current() == p; }

    static bool usable(const Control* c) { return c && c->Visible() && c->Enabled(); }

    static CommandButton* continueOf(Form& page)
    {
        return dynamic_cast<CommandButton*>(page.findControl(QStringLiteral("cmdContinue")));
    }

    // Runs every timer of the page until none runs (endless ones stop at a
    // bound), as a student who waits would see it.
    static void tickToEnd(QPointer<Form> page)
    {
        for (int round = 0; round < 300 && alive(page); ++round) {
            std::vector<forms::Timer*> running;
            for (Control* c : page->controls())
                if (auto* t = dynamic_cast<forms::Timer*>(c); t && t->isRunning())
                    running.push_back(t);
            if (running.empty())
                break;
            for (forms::Timer* t : running) {
                if (!alive(page))
                    break;
                if (t->isRunning())
                    t->fireTimer();
            }
        }
        settle();
    }

    static bool popupUp()
    {
        for (QObject* o : Host::instance().children())
            if (auto* f = qobject_cast<Form*>(o); f && f->isPopup() && f->isShown() && !f->isUnloaded())
                return true;
        return false;
    }
    static void closePopups()
    {
        CloseHelpBox();
        for (QObject* o : Host::instance().children())
            if (auto* f = qobject_cast<Form*>(o); f && f->isPopup() && !f->isUnloaded())
                f->Unload();
        settle();
    }

    // A clue up: look at it, then close it.
    void lookAtClue(QPointer<Form> page, const QString& where)
    {
        if (alive(page) && popupUp()) {
            ++clues;
            look(*page, where + QStringLiteral(" clue"));
        }
        closePopups();
    }

    void submitTyped(QPointer<Form> page, const char* box, const char* submit, const QString& wrong,
                     const QString& where)
    {
        auto* t = dynamic_cast<TextBox*>(page->findControl(QString::fromLatin1(box)));
        auto* s = dynamic_cast<CommandButton*>(page->findControl(QString::fromLatin1(submit)));
        if (!usable(t) || !usable(s))
            return;
        t->setText(wrong);
        s->press();
        settle();
        lookAtClue(page, where);
    }

    // Gives a wrong answer, looks at its clue, then answers right where a
    // generic right answer exists. True when Continue is open afterwards.
    bool answer(QPointer<Form> page, const QString& where)
    {
        submitTyped(page, "txtNumberGuess", "cmdSubmit", QStringLiteral("99"), where);
        submitTyped(page, "txtStringGuess", "cmdSubmitStringGuess", QStringLiteral("QQ"), where);
        submitTyped(page, "txtFormulaGuess", "cmdSubmitFormulaGuess", QStringLiteral("Qq"), where);
        if (!alive(page))
            return false;
        // Answer buttons (while a question holds Continue back, every other
        // button of the page but the navigation row and the submit buttons):
        // tried in turn, each wrong one opening its clue, until the right one
        // opens the way on.
        static const QStringList notAnswers = {
            QStringLiteral("cmdContinue"), QStringLiteral("cmdGoFast"), QStringLiteral("cmdGoBack"),
            QStringLiteral("cmdQuit"), QStringLiteral("cmdSubmit"), QStringLiteral("cmdSubmitStringGuess"),
            QStringLiteral("cmdSubmitFormulaGuess")};
        std::vector<CommandButton*> buttons;
        for (Control* c : page->controls())
            if (auto* b = dynamic_cast<CommandButton*>(c); b && !notAnswers.contains(b->Name()) && usable(b))
                buttons.push_back(b);
        std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) {
            return std::pair(a->Name(), a->Index()) < std::pair(b->Name(), b->Index());
        });
        for (CommandButton* b : buttons) {
            if (!alive(page) || usable(continueOf(*page)))
                break;
            if (!usable(b))
                continue;
            b->press();
            settle();
            lookAtClue(page, where);
        }
        if (!alive(page))
            return false;
        // A number box: the numbers tried in turn, as a patient student
        // would, so the page's own right-answer steps run.
        for (int n = 0; n < 100 && alive(page) && !usable(continueOf(*page)); ++n) {
            auto* box = dynamic_cast<TextBox*>(page->findControl(QStringLiteral("txtNumberGuess")));
            auto* submit = dynamic_cast<CommandButton*>(page->findControl(QStringLiteral("cmdSubmit")));
            if (!usable(box) || !usable(submit))
                break;
            box->setText(QString::number(n));
            submit->press();
            closePopups();
        }
        if (!alive(page))
            return false;
        // A tutorial's typed box still open: the right answer's praise, as
        // the shared routine shows it (the quizzes run their boxes themselves).
        if (!dynamic_cast<SteppedPage*>(page.data()) || !page->findControl(QStringLiteral("lblPraise")))
            return usable(continueOf(*page));
        if (usable(page->findControl(QStringLiteral("txtNumberGuess"))))
            PraiseNumberAnswer(*page);
        else if (usable(page->findControl(QStringLiteral("txtStringGuess"))))
            PraiseTextAnswer(*page);
        settle();
        return usable(continueOf(*page));
    }
};

std::vector<QString> allPages()
{
    const QStringList names = Pages::registered();
    return std::vector<QString>(names.begin(), names.end());
}

bool matches(const Known& k, const QString& page, const QString& fault)
{
    return page == QLatin1String(k.page) && QRegularExpression(QString::fromUtf8(k.pattern)).match(fault).hasMatch();
}

} // namespace

TEST_P(LayoutCheck, EveryStepAndClueReadsCleanly)
{
    const QString name = GetParam();
    RandomizeWith(7);
    QPointer<Form> page = Pages::show(name);
    ASSERT_FALSE(page.isNull());
    settle();
    for (int step = 0; step < 80 && alive(page); ++step) {
        tickToEnd(page);
        if (!alive(page))
            break;
        const QString where = QStringLiteral("step %1").arg(step);
        ++steps;
        look(*page, where);
        CommandButton* next = continueOf(*page);
        if (!next)
            break;
        if (!usable(next)) {
            if (!answer(page, where))
                break;
            look(*page, where + QStringLiteral(" answered"));
        }
        closePopups();
        if (!alive(page) || !usable(continueOf(*page)))
            break;
        continueOf(*page)->press();
        settle();
    }
    RecordProperty("steps", steps);
    RecordProperty("clues", clues);
    std::printf("[layout] %s: %d steps, %d clue states\n", qPrintable(name), steps, clues);
    // VALTORIN_LAYOUT_ALL=1 prints every fault, listed or not.
    if (qEnvironmentVariableIsSet("VALTORIN_LAYOUT_ALL"))
        for (const QString& f : seen)
            std::printf("[fault] %s %s\n", qPrintable(name), qPrintable(f));

    QStringList unexpected;
    for (const QString& f : seen) {
        bool listed = false;
        for (const auto* list : {&knownFaults(), &exceptions()})
            for (const Known& k : *list)
                listed = listed || matches(k, name, f);
        if (!listed)
            unexpected << f;
    }
    unexpected.removeDuplicates();
    EXPECT_TRUE(unexpected.isEmpty()) << name.toStdString() << ":\n  " << unexpected.join("\n  ").toStdString();
    // A known fault that no longer shows has been mended: strike it off.
    for (const auto* list : {&knownFaults(), &exceptions()})
        for (const Known& k : *list)
            if (name == QLatin1String(k.page)) {
                EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const QString& f) { return matches(k, name, f); }))
                    << name.toStdString() << ": no longer shows " << k.pattern;
            }
    Pages::unloadAll();
    settle();
}

INSTANTIATE_TEST_SUITE_P(AllPages, LayoutCheck, ::testing::ValuesIn(allPages()),
                         [](const auto& info) { return info.param.toStdString(); });
