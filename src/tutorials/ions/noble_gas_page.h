// Making ions, pages 5 and 6: neon and argon, whose shells are filled by
// questions until the outer one is full.
#pragma once

#include "shell/stepped_page.h"
#include "tutorials/ions/ion_questions.h"

namespace makeions {

struct NobleGas {
    const char* page;
    QString heading, name, nucleusSentence, happy;
    int protons;
    int shells;
    forms::Colour numberColour;
    // Clues over the marker box at these sizes (0: the standard box).
    int protonClueSize, shellClueSize;
    const char* nucleus;
    // The statement once the shells are full.
    QString full;
};

class NobleGasPage : public SteppedPage {
public:
    explicit NobleGasPage(const NobleGas& gas);

    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::Label Label4{this, "Label4"};
    forms::Label Label5{this, "Label5"};
    forms::Image imgNucleus{this, "imgNucleus"};
    forms::Image imgShell1{this, "imgShell1"};
    forms::Image imgShell2{this, "imgShell2"};
    forms::Image imgShell3{this, "imgShell3"};
    forms::ControlArray<forms::Image> imgElectron1{this, "imgElectron1"};
    forms::ControlArray<forms::Image> imgElectron2{this, "imgElectron2"};
    forms::ControlArray<forms::Image> imgElectron3{this, "imgElectron3"};
    forms::Shape Shape1{this, "Shape1"};
    forms::TextBox txtNumberGuess{this, "txtNumberGuess"};
    forms::CommandButton cmdSubmit{this, "cmdSubmit"};
    forms::Label lblPraise{this, "lblPraise"};
    forms::Shape ShapeClueBox1{this, "ShapeClueBox1"};

    void ShowStep() override;
    void cmdSubmit_Click();

    static constexpr int kProtonStep = 2, kFirstShellStep = 3;

private:
    forms::Image& shell(int n);
    forms::ControlArray<forms::Image>& electrons(int n);
    NobleGas gas_;
    PageQuestions questions_;
};

} // namespace makeions
