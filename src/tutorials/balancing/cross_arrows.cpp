/*
 * Builds one bent arrow as hidden Line controls whose indexes follow the order of the ends passed
 * in, starting at 0.
 */
#include "tutorials/balancing/cross_arrows.h"

void designCrossArrow(forms::ControlArray<forms::Line>& lines, forms::Colour colour,
                      std::initializer_list<std::array<double, 4>> ends)
{
    int k = 0;
    for (const auto& e : ends) {
        forms::Line& l = lines.add(k++);
        l.setEnds(e[0], e[1], e[2], e[3]);
        l.setBorderColor(colour);
        l.setBorderWidth(4);
        l.setVisible(false);
    }
}
