#include "tutorials/atoms/spaced_lines.h"

#include "chemtext/lineup.h"

namespace atoms {

void joinWithBlanks(forms::Form& page, const design::Lines& lines)
{
    for (const design::LabelRow& row : lines.rows()) {
        joinLabels(page, row, 2);
        const double blank = forms::textWidthPx(row.front()->font(), QStringLiteral(" ")) *
                             forms::unitsPerPixel(page.scaleMode());
        const double shift = blank * double(row.size() - 1) / 2;
        for (std::size_t i = 0; i < row.size(); ++i) {
            row[i]->setLeft(row[i]->Left() - shift + blank * double(i));
            row[i]->setVisible(true);
        }
    }
}

} // namespace atoms
