// Naming compounds, page 4: table salt is made of sodium, a metal that
// explodes in water, and chlorine, a poisonous green gas that drifts across
// the page as a cloud of dots. The page is laid out in pixels.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"
#include "tutorials/naming/model/gas_strip.h"

class frmNCTut4 : public SteppedPage {
public:
    frmNCTut4();

    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    // "sodium ", then "and " "chlorine" joined on one line.
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::Image imgTableSalt{this, "imgTableSalt"};
    forms::Image imgSodium{this, "imgSodium"};
    // The strip the dots are set in has this shape's size; it is never seen.
    forms::Shape Shape1{this, "Shape1"};
    forms::PictureBox Picture1{this, "Picture1"};
    forms::Timer Timer1{this, "Timer1"};

    naming::GasStrip gas{0, 0, 0, -3, 0};

    void ShowStep() override;
    void Timer1_Timer();

protected:
    void beforeFirstStep() override;

private:
    design::Lines andChlorine;
};
