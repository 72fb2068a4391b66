/*
 * Runs the quiz page from the first equation to the pop-up after a set. Form_Load creates the
 * sets, PrepareEquation puts up the current equation, and Continue either goes on to the next one
 * or opens a pop-up. The pop-up gets callbacks that lead back into PrepareForNewEquation, with or
 * without a rise in level, or to the main menu. The sets do not exist until Form_Load has run, so
 * the methods that use them check for that first.
 */
#include "equations/eqn_quiz.h"

#include "equations/eqn_quiz_popups.h"
#include "forms/pages.h"
#include "shell/layout.h"
#include "shell/palette.h"

using namespace forms;

REGISTER_PAGE(frmEqnQuiz);

namespace {

const QString kEntryPage = QStringLiteral("frmEqnQuizIntroChoice3");

void levelLabel(Label& l, const QString& caption, double top)
{
    l.setCaption(caption);
    l.Move(1440, top, 2055, 495);
    l.setFont(palette::times(18));
    l.setForeColor(palette::DarkGreen);
    l.setAlignment(Alignment::Center);
    l.setBackStyle(0);
}

} // namespace

frmEqnQuiz::frmEqnQuiz() : QuizEquationPage(QStringLiteral("frmEqnQuiz"), QStringLiteral("Balancing Equations Quiz"), 0)
{
    levelLabel(LabelEasy, QStringLiteral("easy"), 9360);
    levelLabel(LabelMedium, QStringLiteral("medium"), 8460);
    levelLabel(LabelDifficult, QStringLiteral("difficult"), 7560);
    // The index is the level less one, and the levels climb the page: easy is lowest. Only the
    // first tick starts visible, to match level 1.
    const double tickTops[3] = {9000, 8160, 7200};
    const Picture tick = Picture::load(QStringLiteral(":/assets/quizzes/tick.svg"));
    for (int i = 0; i < 3; ++i) {
        Image& t = ImageTick.add(i);
        t.setPicture(tick);
        t.Move(600, tickTops[i], 735, 1065);
        t.setVisible(i == 0);
    }
    lblPraise.Move(2348, 8010, 10455, 855);
    cmdContinue.setVisible(false);
}

void frmEqnQuiz::Form_Load()
{
    LayOutPage(*this);
    // The engine moves the focus, so the page must be in view first.
    Show();
    Randomize();
    // Replaces whatever sets an earlier load left, so loading the page starts the quiz afresh.
    sets_.emplace(ProgramRandom());
    Label2[0].setVisible(true);
    Label2[1].setVisible(true);
    PrepareEquation();
}

void frmEqnQuiz::Form_Unload()
{
    // A pop-up must not be left to act on a page that is gone.
    closePopup(popup_);
}

// The pointer becomes null once the pop-up is destroyed; the second test also rules out one that
// is unloaded but still exists.
Form* frmEqnQuiz::popup() const { return popup_ && !popup_->isUnloaded() ? popup_.data() : nullptr; }

void frmEqnQuiz::PrepareEquation()
{
    if (!sets_)
        return;
    // Continue stays out of sight until the new equation is balanced, when the check shows it
    // again.
    cmdContinue.setVisible(false);
    putUpEquation(sets_->currentEquation());
}

void frmEqnQuiz::PrepareForNewEquation()
{
    // If no set can be drawn, the page, its tick and its equation stay as they are.
    if (!sets_ || !sets_->drawNextSet())
        return;
    // At level 2 this shows ImageTick(1) and hides the other two.
    for (int i = 0; i < 3; ++i)
        ImageTick[i].setVisible(i == sets_->difficulty() - 1);
    PrepareEquation();
}

void frmEqnQuiz::raiseLevel()
{
    if (sets_)
        sets_->raiseLevel();
}

void frmEqnQuiz::cmdContinue_Click()
{
    // While a pop-up stands, it decides what comes next; and a click that
    // arrives after the pop-up has already put up a new set must not skip
    // that set's first equation.
    if (!sets_ || popup() || !PageBalanced)
        return;
    switch (sets_->continueAfterBalanced()) {
    case equations::QuizStep::NextEquation: PrepareEquation(); break;
    case equations::QuizStep::SetsLeft: showPopup<frmEqnQuizChoice>(QStringLiteral("frmEqnQuizChoice")); break;
    case equations::QuizStep::LevelDone: showPopup<frmEqnQuizEndSet>(QStringLiteral("frmEqnQuizEndSet")); break;
    case equations::QuizStep::SetsLeftHard:
        showPopup<frmEqnQuizKeepGoing3>(QStringLiteral("frmEqnQuizKeepGoing3"));
        break;
    case equations::QuizStep::QuizDone: showPopup<frmEqnQuizEndOf3>(QStringLiteral("frmEqnQuizEndOf3")); break;
    }
}

// The level and the number of sets done are read when the pop-up opens; the callbacks work on the
// quiz as it stands when they run.
template <class Popup>
void frmEqnQuiz::showPopup(const QString& name)
{
    EqnQuizHandOver h;
    h.level = difficulty();
    h.setsDone = NumberOfFilesDone();
    h.sameLevel = whileLoaded(*this, [this] { PrepareForNewEquation(); });
    h.levelUp = whileLoaded(*this, [this] {
        // The level must rise first, because the new set and the tick both follow the current
        // level.
        raiseLevel();
        PrepareForNewEquation();
    });
    h.toMenu = whileLoaded(*this, [this] { goTo(QStringLiteral("MainMenu")); });
    popup_ = EqnQuizPopup::open<Popup>(name, std::move(h));
}

void frmEqnQuiz::cmdQuit_Click() { goTo(kEntryPage); }
