// The radioactivity pages that look an element up in the periodic table:
// the whole table in white, then the parent and the new element lit and
// ringed, with a pointer from one to the other.
#pragma once

#include "shell/stepped_page.h"

namespace radio {

struct LookUp {
    int from;            // the decaying element
    int to;              // what it has become
    const char* fromText;
    const char* toText;
    const char* pointer; // picture, placed beside the two rings
    bool pointerAbove;
};

class TableLookUpPage : public SteppedPage {
public:
    TableLookUpPage(const char* name, const LookUp& lookUp);

    forms::ControlArray<forms::Label> LabelPTBox{this, "LabelPTBox"};
    forms::ControlArray<forms::Label> LabelSymbol{this, "LabelSymbol"};
    forms::ControlArray<forms::Label> LabelPTGroupNumber{this, "LabelPTGroupNumber"};
    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::ControlArray<forms::Shape> Shape1{this, "Shape1"};
    forms::Image Image1{this, "Image1"};

    void ShowStep() override;

private:
    LookUp lookUp_;
};

} // namespace radio
