// The page template every tutorial page follows: a step counter, a step
// routine, and the four navigation buttons ("Click here to continue" runs the
// next step, "Skip this page" moves on, "Go Back" and "Quit").
#pragma once

#include "forms/form.h"
#include "shell/chain.h"

class SteppedPage : public forms::Form {
public:
    // A tutorial page takes its name, caption, previous and next page from its
    // tutorial's chain. A next page the program does not have yet leads to
    // the main menu.
    SteppedPage(const Chain& chain, const char* name, double designWidth = 15270, double designHeight = 10515);
    // Pages outside a tutorial name their neighbours themselves; the main
    // menu is "MainMenu".
    SteppedPage(const QString& name, const QString& caption, const QString& previous, const QString& next,
                double designWidth = 15270, double designHeight = 10515);

    forms::CommandButton cmdContinue{this, "cmdContinue"};
    forms::CommandButton cmdGoFast{this, "cmdGoFast"};
    forms::CommandButton cmdGoBack{this, "cmdGoBack"};
    forms::CommandButton cmdQuit{this, "cmdQuit"};

    int StepCount = 0;

    void Form_Load() override;
    // A help box still standing goes with the page it was opened on.
    void Form_Unload() override;
    // Shows what belongs to the step now counted; the case one past the last
    // step calls cmdGoFast_Click.
    virtual void ShowStep() = 0;

    virtual void cmdContinue_Click();
    virtual void cmdGoFast_Click();
    virtual void cmdGoBack_Click();
    virtual void cmdQuit_Click();

    const QString& nextPage() const { return next_; }
    // The keyboard goes back to Continue when the control that had it goes.
    forms::FocusableControl* keyboardHome() const override
    {
        return const_cast<forms::CommandButton*>(&cmdContinue);
    }
    const QString& previousPage() const { return previous_; }

protected:
    // Pages whose first step moves the focus show themselves before it.
    bool showBeforeFirstStep = false;
    // Runs after the layout and before step 0.
    virtual void beforeFirstStep() {}
    // Runs after step 0 inside Form_Load.
    virtual void afterFirstStep() {}
    // "Quit", "Go Back" and "Skip this page" in bright red instead of dark red.
    void useBrightRedNavigation();
    // The last page of a tutorial turns Continue into the way back to the menu.
    void makeContinueReturnToMenu();

private:
    SteppedPage(const ChainLink& link, double designWidth, double designHeight);
    QString previous_;
    QString next_;
};

// A tutorial's first page: a title with its shadow and a subtitle, no steps;
// "Click here to continue" does what "Skip this page" does.
class TitlePage : public SteppedPage {
public:
    TitlePage(const Chain& chain, const char* name, const QString& title, const QString& subtitle,
              double designWidth = 15270, double designHeight = 10515);

    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};

    void Form_Load() override;
    void ShowStep() override {}
    void cmdContinue_Click() override { cmdGoFast_Click(); }
};
