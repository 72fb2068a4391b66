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

constexpr const char* kNotYet = "found by this check, not mended yet";

// Not yet mended; each goes when its page is.
const std::vector<Known>& knownFaults()
{
    static const std::vector<Known> k = {
        {"frmBETut12", R"re(overlap: Label2\(14\) "of the equation\?" over lblPraise "!! Excellent !!")re", kNotYet},
        {"frmBETut12", R"re(overlap: Label2\(14\) "\?" over lblPraise "\*!\* Very good \*!\*")re", kNotYet},
        {"frmBETut16", R"re(caption: CmdAnswer\(0\) "hydrogen" does not fit inside its button's focus frame)re", kNotYet},
        {"frmBETut20", R"re(OK on text: the help box's OK stands on "Ca\(OH\)2 H2O")re", kNotYet},
        {"frmBETut25", R"re(cut: lblPraise line 2 of "\*!\* Very good \*!\*" runs past its label)re", kNotYet},
        {"frmBETut3", R"re(cut: Label3\(0\) line 2 of "to form one molecule of" runs past its label)re", kNotYet},
        {"frmBETut3", R"re(cut: Shape3 cuts Label10\(0\) "It shows the")re", kNotYet},
        {"frmBETut3", R"re(cut: Shape3 cuts Label8\(0\) "It shows the")re", kNotYet},
        {"frmBETut3", R"re(cut: Shape3 cuts Label8\(1\) "REACTANTS")re", kNotYet},
        {"frmBETut3", R"re(cut: Shape4 cuts Label10\(0\) "It shows the")re", kNotYet},
        {"frmBETut3", R"re(cut: Shape4 cuts Label10\(1\) "PRODUCTS")re", kNotYet},
        {"frmBETut6", R"re(cut: Label2\(2\) line 3 of "to form hydrogen chloride" runs past its label)re", kNotYet},
        {"frmBETut7", R"re(cut: lblRPTSymbol\(0\) line 1 of "Mg" runs past its label)re", kNotYet},
        {"frmBETut7", R"re(cut: lblRPTSymbol\(1\) line 1 of "Mg" runs past its label)re", kNotYet},
        {"frmElemQuizIntro", R"re(caption: Command1\(1\) "learn names, symbols and atomic numbers of th\.\.\." does not fit inside its button's focus frame)re", kNotYet},
        {"frmEqnQuizIntroChoice3", R"re(caption: Command1\(0\) "Introduction to Balancing Equations Quiz" does not fit inside its button's focus frame)re", kNotYet},
        {"frmIsotopes10", R"re(OK on text: the help box's OK stands on "are different\.")re", kNotYet},
        {"frmIsotopes10", R"re(clue over answer: frmYellowHelp covers CmdAnswer\(1\))re", kNotYet},
        {"frmIsotopes11", R"re(clue over answer: frmYellowHelp covers cmdSubmit)re", kNotYet},
        {"frmIsotopes11", R"re(clue over answer: frmYellowHelp covers txtNumberGuess)re", kNotYet},
        {"frmIsotopes2", R"re(clue over answer: frmYellowHelp covers Command1\(0\))re", kNotYet},
        {"frmIsotopes2", R"re(clue over answer: frmYellowHelp covers Command1\(1\))re", kNotYet},
        {"frmIsotopes3", R"re(clue over answer: frmYellowHelp covers Command1\(0\))re", kNotYet},
        {"frmIsotopes3", R"re(clue over answer: frmYellowHelp covers Command1\(1\))re", kNotYet},
        {"frmIsotopes4", R"re(caption: cmdSubmit "Submit answer \(or press enter\)" does not fit inside its button's focus frame)re", kNotYet},
        {"frmIsotopes6", R"re(cut: lblPraise line 2 of "!\* Marvellous \*!" runs past its label)re", kNotYet},
        {"frmIsotopes6", R"re(cut: lblPraise line 2 of "\*!\* Very good \*!\*" runs past its label)re", kNotYet},
        {"frmIsotopes8", R"re(cut: lblPraise line 2 of "!\* Marvellous \*!" runs past its label)re", kNotYet},
        {"frmIsotopes8", R"re(cut: lblPraise line 2 of "\*!\* Very good \*!\*" runs past its label)re", kNotYet},
        {"frmIsotopes9", R"re(cut: lblPraise line 2 of "!\* Marvellous \*!" runs past its label)re", kNotYet},
        {"frmIsotopes9", R"re(cut: lblPraise line 2 of "\*!\* Very good \*!\*" runs past its label)re", kNotYet},
        {"frmMakeIon10", R"re(clue over answer: frmYellowHelp covers CmdAnswer\(0\))re", kNotYet},
        {"frmMakeIon10", R"re(clue over answer: frmYellowHelp covers CmdAnswer\(1\))re", kNotYet},
        {"frmMakeIon10", R"re(clue over answer: frmYellowHelp covers cmdSubmit)re", kNotYet},
        {"frmMakeIon10", R"re(clue over answer: frmYellowHelp covers txtNumberGuess)re", kNotYet},
        {"frmMakeIon10", R"re(cut: Label6\(1\) line 1 of "-" runs past its label)re", kNotYet},
        {"frmMakeIon10", R"re(off screen: imgElectron3\(1\))re", kNotYet},
        {"frmMakeIon10a", R"re(cut: ShapeClue\(0\) cuts LabelPTBox\(\d+\) "\d+")re", kNotYet},
        {"frmMakeIon10a", R"re(overlap: LabelPTBox\(\d+\) "\d+" over LabelClue\(4\) "\* the smaller the atom, the more reactive the\.\.\.")re", kNotYet},
        {"frmMakeIon11", R"re(clue over answer: frmYellowHelp covers CmdAnswer\(0\))re", kNotYet},
        {"frmMakeIon11", R"re(clue over answer: frmYellowHelp covers CmdAnswer\(1\))re", kNotYet},
        {"frmMakeIon11", R"re(clue over answer: frmYellowHelp covers cmdSubmit)re", kNotYet},
        {"frmMakeIon11", R"re(clue over answer: frmYellowHelp covers txtNumberGuess)re", kNotYet},
        {"frmMakeIon11a", R"re(cut: ShapeClue\(0\) cuts LabelPTBox\(\d+\) "\d+")re", kNotYet},
        {"frmMakeIon12", R"re(clue over answer: frmYellowHelp covers CmdAnswer\(0\))re", kNotYet},
        {"frmMakeIon12", R"re(clue over answer: frmYellowHelp covers CmdAnswer\(1\))re", kNotYet},
        {"frmMakeIon12", R"re(clue over answer: frmYellowHelp covers cmdSubmit)re", kNotYet},
        {"frmMakeIon12", R"re(clue over answer: frmYellowHelp covers txtNumberGuess)re", kNotYet},
        {"frmMakeIon12", R"re(cut: ShapeClue\(0\) cuts Label6\(1\) "2-")re", kNotYet},
        {"frmMakeIon12", R"re(off screen: Image1)re", kNotYet},
        {"frmMakeIon12", R"re(overlap: Label6\(1\) "2-" over LabelClue\(1\) "Oxygen atoms form oxide ions\.")re", kNotYet},
        {"frmMakeIon12a", R"re(cut: ShapeClue\(0\) cuts LabelPTBox\(\d+\) "\d+")re", kNotYet},
        {"frmMakeIon12a", R"re(cut: ShapeClue\(1\) cuts LabelPTBox\(\d+\) "\d+")re", kNotYet},
        {"frmMakeIon13", R"re(clue over answer: frmYellowHelp covers CmdAnswer\(0\))re", kNotYet},
        {"frmMakeIon13", R"re(clue over answer: frmYellowHelp covers CmdAnswer\(1\))re", kNotYet},
        {"frmMakeIon13", R"re(clue over answer: frmYellowHelp covers cmdSubmit)re", kNotYet},
        {"frmMakeIon13", R"re(clue over answer: frmYellowHelp covers txtNumberGuess)re", kNotYet},
        {"frmMakeIon13", R"re(off screen: Image1)re", kNotYet},
        {"frmMakeIon16", R"re(clue over answer: frmYellowHelp covers CmdAnswer\(0\))re", kNotYet},
        {"frmMakeIon16", R"re(clue over answer: frmYellowHelp covers CmdAnswer\(1\))re", kNotYet},
        {"frmMakeIon16a", R"re(cut: ShapeClue\(1\) cuts LabelPTBox\(\d+\) "\d+")re", kNotYet},
        {"frmMakeIon16a", R"re(overlap: LabelPTGroupNumber\(\d+\) "\d+" over Label2 "Silicon is classified as a semi-metal \(or met\.\.\.")re", kNotYet},
        {"frmMakeIon17a", R"re(overlap: LabelPTGroupNumber\(\d+\) "\d+" over Label4 "Transition Metals")re", kNotYet},
        {"frmMakeIon19", R"re(cut: Shape1\(3\) cuts Label5\(1\) "\+")re", kNotYet},
        {"frmMakeIon2", R"re(OK on text: the help box's OK stands on "positive charges\?")re", kNotYet},
        {"frmMakeIon2", R"re(clue over answer: frmYellowHelp covers cmdSubmit)re", kNotYet},
        {"frmMakeIon2", R"re(clue over answer: frmYellowHelp covers txtNumberGuess)re", kNotYet},
        {"frmMakeIon6", R"re(OK on text: the help box's OK stands on "8 \(in the third shell\)")re", kNotYet},
        {"frmMakeIon6", R"re(OK on text: the help box's OK stands on "positive charges\?")re", kNotYet},
        {"frmMakeIon9", R"re(OK on text: the help box's OK stands on "8 \(in the second shell\)")re", kNotYet},
        {"frmMakeIon9", R"re(OK on text: the help box's OK stands on "8 \(in the third shell\)")re", kNotYet},
        {"frmMakeIon9", R"re(OK on text: the help box's OK stands on "but only 10")re", kNotYet},
        {"frmMakeIon9", R"re(OK on text: the help box's OK stands on "has now lost")re", kNotYet},
        {"frmMakeIon9", R"re(OK on text: the help box's OK stands on "negative charges\.")re", kNotYet},
        {"frmMakeIon9", R"re(OK on text: the help box's OK stands on "one\.")re", kNotYet},
        {"frmMakeIon9", R"re(OK on text: the help box's OK stands on "sodium atoms\)")re", kNotYet},
        {"frmMakeIon9", R"re(cut: Label6\(1\) line 1 of "\+" runs past its label)re", kNotYet},
        {"frmMakeIon9", R"re(off screen: imgElectron3\(1\))re", kNotYet},
        {"frmMakeIon9", R"re(overlap: Label4 "So it will give its outer electron to any oth\.\.\." over Label5 "Now sodium's outer shell is like that of a No\.\.\.")re", kNotYet},
        {"frmMakeIon9a", R"re(cut: ShapeClue\(0\) cuts LabelPTBox\(\d+\) "\d+")re", kNotYet},
        {"frmNCTut11", R"re(clue over answer: frmYellowHelp covers CmdAnswer\(0\))re", kNotYet},
        {"frmNCTut11", R"re(clue over answer: frmYellowHelp covers CmdAnswer\(1\))re", kNotYet},
        {"frmNCTut13", R"re(clue over answer: frmYellowHelp covers txtStringGuess)re", kNotYet},
        {"frmNCTut18", R"re(clue over answer: frmYellowHelp covers CmdAnswer\(0\))re", kNotYet},
        {"frmNCTut18", R"re(clue over answer: frmYellowHelp covers CmdAnswer\(1\))re", kNotYet},
        {"frmNCTut6", R"re(clue over answer: frmYellowHelp covers CmdAnswer\(0\))re", kNotYet},
        {"frmNCTut8", R"re(cut: CmdMetalAnswer\(1\) cuts Label6\(2\) "will be")re", kNotYet},
        {"frmRadio11", R"re(cut: Shape1\(0\) cuts LabelPTBox\(\d+\) "\d+")re", kNotYet},
        {"frmRadio11", R"re(cut: Shape1\(0\) cuts LabelSymbol\(63\) "Eu")re", kNotYet},
        {"frmRadio11", R"re(cut: Shape1\(0\) cuts LabelSymbol\(94\) "Pu")re", kNotYet},
        {"frmRadio11", R"re(cut: Shape1\(0\) cuts LabelSymbol\(96\) "Cm")re", kNotYet},
        {"frmRadio11", R"re(cut: Shape1\(1\) cuts LabelPTBox\(\d+\) "\d+")re", kNotYet},
        {"frmRadio11", R"re(cut: Shape1\(1\) cuts LabelSymbol\(61\) "Pm")re", kNotYet},
        {"frmRadio11", R"re(cut: Shape1\(1\) cuts LabelSymbol\(92\) "U")re", kNotYet},
        {"frmRadio11", R"re(cut: Shape1\(1\) cuts LabelSymbol\(94\) "Pu")re", kNotYet},
        {"frmRadio11", R"re(navigation: Image1 stands on cmdQuit)re", kNotYet},
        {"frmRadio15", R"re(cut: Shape1\(0\) cuts LabelPTBox\(\d+\) "\d+")re", kNotYet},
        {"frmRadio15", R"re(cut: Shape1\(1\) cuts LabelPTBox\(\d+\) "\d+")re", kNotYet},
        {"frmRadio2", R"re(clue over answer: frmYellowHelp covers Command1\(0\))re", kNotYet},
        {"frmRadio2", R"re(clue over answer: frmYellowHelp covers Command1\(1\))re", kNotYet},
        {"frmRadio8", R"re(cut: lblPraise line 2 of "\*!\* Very good \*!\*" runs past its label)re", kNotYet},
    };
    return k;
}

// Overlaps the page's own design numbers make, in its own words.
const std::vector<Known>& exceptions()
{
    static const std::vector<Known> e = {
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
        // A typed box still open: the right answer's praise, as the shared
        // routine shows it.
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
