// Atoms tutorial, page 9: the three particles of an atom. Each is explained
// in a panel with its picture, which then glides to its name.
#pragma once

#include <array>

#include "shell/page_design.h"
#include "shell/stepped_page.h"

class frmAtoms9 : public SteppedPage {
public:
    frmAtoms9();

    forms::Label Label1{this, "Label1"};
    // "Protons", "Electrons", "Neutrons" in a column on the left.
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    // The grey panel and what stands on it: three lines joined as (0, 1),
    // (2, 3, 4) and (5, 6, 7), and the pictures of the particles.
    forms::Shape Shape1{this, "Shape1"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    // 0 proton, 1 electron, 2 neutron.
    forms::ControlArray<forms::Image> Image1{this, "Image1"};
    forms::ControlArray<forms::Timer> Timer1{this, "Timer1"};

    // One glide per particle, by picture index.
    int GlideSteps = 20;
    std::array<int, 3> GlideTick{};
    std::array<double, 3> GlideFromX{}, GlideFromY{};
    std::array<double, 3> GlideToX{};
    std::array<int, 3> GlideToY{};

    void ShowStep() override;
    void Timer1_Timer(int index);

protected:
    void afterFirstStep() override;

private:
    design::Lines explanation;
    void explain(int particle, const QStringList& captions);
    void setHighlights(int a, int b);
    void hideExplanation();
};
