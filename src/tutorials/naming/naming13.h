// Naming compounds, page 13: the -ATE drill. For nitrogen, phosphorus,
// carbon and sulfur the student types the word each becomes when oxygen is
// in the compound too.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmNCTut13 : public SteppedPage {
public:
    frmNCTut13();

    // The element's name, large, at the top.
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    // "What will be the second word in the" / "name of a compound containing"
    // / "<ELEMENT>, oxygen and a metal?"
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    forms::TextBox txtStringGuess{this, "txtStringGuess"};
    forms::CommandButton cmdSubmitStringGuess{this, "cmdSubmitStringGuess"};
    forms::Label lblPraise{this, "lblPraise"};

    QString ElementName;
    QString ExpectedEnding;
    forms::Colour ElementColour = 0;

    void ShowStep() override;
    void cmdSubmitStringGuess_Click();

private:
    void AskAteEnding();
    design::Lines question;
};
