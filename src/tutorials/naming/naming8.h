// Naming compounds, page 8: the element drill. Sixteen elements one after
// another: is each a metal or a non-metal? For four metals, will the name be
// the first or the second word of a compound's name? For each non-metal,
// what word does it become?
#pragma once

#include "shell/stepped_page.h"
#include "tutorials/naming/model/naming_drills.h"

class frmNCTut8 : public SteppedPage {
public:
    frmNCTut8();

    // The element's name, large, at the top.
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    // "<ELEMENT>" " is a " beside the metal and non-metal buttons.
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::ControlArray<forms::CommandButton> CmdAnswer{this, "CmdAnswer"};
    // The word-position question: "In the name of a compound" / "containing
    // <ELEMENT>" / "the word <ELEMENT> will be", centred on Shape2.
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    forms::ControlArray<forms::Label> Label6{this, "Label6"};
    forms::Shape Shape2{this, "Shape2"};
    forms::ControlArray<forms::CommandButton> CmdMetalAnswer{this, "CmdMetalAnswer"};
    // The typed-word question, centred on Shape1.
    forms::ControlArray<forms::Label> Label7{this, "Label7"};
    forms::Shape Shape1{this, "Shape1"};
    forms::TextBox txtStringGuess{this, "txtStringGuess"};
    forms::CommandButton cmdSubmitStringGuess{this, "cmdSubmitStringGuess"};
    forms::Label lblPraise{this, "lblPraise"};
    // One picture per element that has one, indexed as the drill's table.
    forms::ControlArray<forms::Image> imgElement{this, "imgElement"};
    forms::Shape ShapeClueBox1{this, "ShapeClueBox1"};
    forms::Shape ShapeClueBox2{this, "ShapeClueBox2"};
    forms::Shape ShapeClueBox3{this, "ShapeClueBox3"};

    QString ElementName;
    int CorrectAnswer = naming::MetalButton;
    forms::Colour ElementColour = 0;
    QString ExpectedEnding;

    void ShowStep() override;
    void CmdAnswer_Click(int index);
    void CmdMetalAnswer_Click(int index);
    void cmdSubmitStringGuess_Click();

protected:
    void beforeFirstStep() override;

private:
    void SetElementLabels();
    void AskWordPosition();
    void HideWordPosition();
    void AskIdeEnding();
    void HideIdeQuestion();
    void askElement(int element);
    const naming::DrillElement& element() const;

    int element_ = 0;
    int pictureShown_ = -1;
};
