// Atoms tutorial, page 4: chemical symbols, with oxygen, carbon, chlorine,
// calcium and sodium as examples and two hints on capital letters.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmAtoms4 : public SteppedPage {
public:
    frmAtoms4();

    forms::Label Label1{this, "Label1"};
    // Three lines joined as (0, 1, 2), (3, 4, 5) and (6 .. 10); labels 1, 4,
    // 7 and 9 are yellow, the others cyan.
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    // "The symbol for" / element name / "is".
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    forms::Label Label5{this, "Label5"};
    forms::Label Label6{this, "Label6"};

    void ShowStep() override;

protected:
    void afterFirstStep() override;

private:
    design::Lines rule;
    void setCaptions(const QStringList& captions);
    void joinAndShowLines();
    void hideExample();
    void showElement(const QString& name, const QString& symbol, forms::Colour colour);
};
