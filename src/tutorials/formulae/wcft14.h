// Writing formulae, page 14: how many hydroxide ions join one aluminium ion,
// and the formula of aluminium hydroxide.
#pragma once

#include "shell/page_design.h"
#include "tutorials/formulae/wcft_question.h"

class frmWCFT14 : public WcftFormulaPage {
public:
    frmWCFT14();

    // "To make aluminium hydroxide"
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    forms::Label Label5{this, "Label5"};
    // The pieces apart (0 the aluminium) and joined; Shape0(3), below the
    // aluminium's joined place, serves in both pictures.
    forms::ControlArray<forms::Shape> Shape0{this, "Shape0"};
    forms::ControlArray<forms::Shape> Shape1{this, "Shape1"};
    forms::TextBox txtNumberGuess{this, "txtNumberGuess"};
    forms::CommandButton cmdSubmit{this, "cmdSubmit"};
    // Where the clue for a wrong number stands.
    forms::Shape ShapeClueBox1{this, "ShapeClueBox1"};

    design::Lines title, question, questionEnd;

    static constexpr int NumberStep = 1;
    static constexpr int FormulaStep = 3;

    void ShowStep() override;
    void cmdSubmit_Click();
};
