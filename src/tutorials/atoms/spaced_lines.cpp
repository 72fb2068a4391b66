/*
 * Opens up rows that joinLabels has closed, moving each label right by the blanks before it and
 * the whole row left by half their sum.
 */
#include "tutorials/atoms/spaced_lines.h"

#include <vector>

#include "chemtext/lineup.h"

namespace atoms {

void joinWithBlanks(forms::Form& page, const design::Lines& lines)
{
    for (const design::LabelRow& row : lines.rows()) {
        joinLabels(page, row, 2);
        const double blank = forms::textWidthPx(row.front()->font(), QStringLiteral(" ")) *
                             forms::unitsPerPixel(page.scaleMode());
        // A full stop or comma keeps to the word before it.
        std::vector<double> gaps(row.size(), 0);
        double total = 0;
        // The gaps accumulate. With a blank of 4, two words and a full stop get 0, 4 and 4; total
        // is 4, so the row starts 2 further left and ends 2 further right.
        for (std::size_t i = 1; i < row.size(); ++i) {
            const QString& c = row[i]->Caption();
            const bool punctuation = !c.isEmpty() && QStringLiteral(".,;:!?").contains(c.front());
            total += punctuation ? 0 : blank;
            gaps[i] = total;
        }
        for (std::size_t i = 0; i < row.size(); ++i) {
            row[i]->setLeft(row[i]->Left() - total / 2 + gaps[i]);
            row[i]->setVisible(true);
        }
    }
}

} // namespace atoms
