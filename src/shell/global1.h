// The picture store: a window that is never shown and lives for the whole
// run, holding the shared pictures and the template of the return-to-menu
// button.
#pragma once

#include "forms/form.h"

class Global1 : public forms::Form {
public:
    static Global1& get();

    forms::ControlArray<forms::PictureBox> Picture1{this, "Picture1"};
    forms::Image ImageBalanceLast{this, "ImageBalanceLast"};
    forms::Image ImageRainbowArrowDown{this, "ImageRainbowArrowDown"};
    forms::CommandButton cmdReturnMainMenu{this, "cmdReturnMainMenu"};

    static constexpr int kTileCount = 15;

private:
    Global1();
};
