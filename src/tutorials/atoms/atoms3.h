// Atoms tutorial, page 3: elements, with a diamond, lead sinkers and a
// silver ring as examples of substances made of one type of atom.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmAtoms3 : public SteppedPage {
public:
    frmAtoms3();

    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    // Two lines of three labels: (0, 1, 2) and (3, 4, 5); 1 and 4 are the
    // coloured words.
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::Image Image2{this, "Image2"};
    forms::Image Image3{this, "Image3"};
    forms::Image Image4{this, "Image4"};
    forms::ControlArray<forms::Label> Label4{this, "Label4"};

    void ShowStep() override;

private:
    design::Lines example;
    // Gives the six labels new captions, colours words 1 and 4, and joins
    // and shows both lines.
    void showExample(const QStringList& captions, forms::Colour word);
};
