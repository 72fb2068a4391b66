// The periodic-table pages of the making-ions tutorial: each carries its own
// table, lights families in their colours, relights at its first step what
// the table pages before it lit, and lists a family's facts in clue boxes.
#pragma once

#include <initializer_list>

#include "shell/stepped_page.h"

namespace makeions {

class IonTablePage : public SteppedPage {
public:
    IonTablePage(const char* name, double designWidth = 15270, double designHeight = 10515);

    forms::ControlArray<forms::Label> LabelPTBox{this, "LabelPTBox"};
    forms::ControlArray<forms::Label> LabelSymbol{this, "LabelSymbol"};
    forms::ControlArray<forms::Label> LabelPTGroupNumber{this, "LabelPTGroupNumber"};
    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    // The reactivity arrows and their labels.
    forms::ControlArray<forms::Image> Picture1{this, "Picture1"};
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::ControlArray<forms::Shape> ShapeClue{this, "ShapeClue"};
    forms::ControlArray<forms::Label> LabelClue{this, "LabelClue"};

protected:
    // ---- Design ----
    // A clue box in the table's gap above the transition metals (wide: over
    // groups 13 to 16 as well, on pages that light none of them); a second
    // box stands below the first.
    void designClueBox(int box, bool wide = false);
    // A clue box above the table, over period 1's empty row, for a page
    // that has lit the elements under the gap.
    void designClueBoxAboveTable(int box);
    // Clue line `index` in a box, under the lines already in it; the box
    // grows to hold it.
    void designClueLine(int box, int index, const QString& caption);
    // The reactivity arrow of group 1 (left edge, pointing down) or of the
    // halogens (right edge, pointing up), with its label.
    void designArrow(int index, bool halogens, const QString& caption);

    // ---- Steps ----
    // The table with white numbers and group numbers, and what the table
    // pages before this one lit.
    void prepareTable();
    void light(std::initializer_list<int> elements);
    void light(const std::vector<int>& elements);
    void heading(const QString& caption);
    void showClue(int index);
    void openClueBox(int box, int firstLine);
    void hideClues();
    void showArrow(int index);

private:
    std::vector<double> boxBottoms_;
    std::vector<bool> aboveTable_;
};

} // namespace makeions
