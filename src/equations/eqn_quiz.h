// The balancing-equations quiz: sets of five equations at three levels, the
// student typing a coefficient in front of each formula while the atom table
// turns green row by row. After each set a pop-up tells how far the student
// has got and leads on.
#pragma once

#include <QPointer>
#include <optional>

#include "equations/eqn_quiz_page.h"
#include "equations/model/quiz_sets.h"

class frmEqnQuiz : public QuizEquationPage {
public:
    frmEqnQuiz();

    forms::Label LabelEasy{this, "LabelEasy"};
    forms::Label LabelMedium{this, "LabelMedium"};
    forms::Label LabelDifficult{this, "LabelDifficult"};
    forms::ControlArray<forms::Image> ImageTick{this, "ImageTick"};

    void Form_Load() override;
    void Form_Unload() override;
    void cmdContinue_Click() override;
    void cmdQuit_Click() override;

    // Puts up the current equation of the current set.
    void PrepareEquation();
    // A new unfinished set at the current level, its first equation up and
    // the tick beside the level. The pop-ups' choices lead here.
    void PrepareForNewEquation();
    // Up one level, nothing finished there yet (the pop-ups that move on).
    void raiseLevel();

    int difficulty() const { return sets_ ? sets_->difficulty() : 1; }
    int NumberOfFilesDone() const { return sets_ ? sets_->numberOfFilesDone() : 0; }
    int SetNumber() const { return sets_ ? sets_->setNumber() : 0; }
    int EquationNumber() const { return sets_ ? sets_->equationNumber() : 0; }
    bool setDone(int level, int set) const { return sets_ && sets_->setDone(level, set); }
    // The pop-up standing over the page after a set, or nullptr.
    forms::Form* popup() const;

private:
    template <class Popup>
    void showPopup(const QString& name);
    std::optional<equations::QuizSets> sets_;
    QPointer<forms::Form> popup_;
};
