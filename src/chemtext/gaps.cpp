/*
 * Finds a run of blanks in a label's laid-out caption by measuring the text before it, then sizes
 * and centres a picture there.
 */
#include "chemtext/gaps.h"

#include <algorithm>

using namespace forms;

QRectF GapInCaption(const Label& label, int n)
{
    const Font& font = label.font();
    const double unit = unitsPerPixel(label.form() ? label.form()->scaleMode() : ScaleMode::Twips);
    const double lineHeight = lineHeightPx(font) * unit;
    const QStringList lines = label.layoutLines();
    int seen = 0;
    for (int row = 0; row < lines.size(); ++row) {
        const QString& line = lines[row];
        const double width = textWidthPx(font, line) * unit;
        double x0 = label.Left();
        if (label.alignment() == Alignment::Center)
            x0 += (label.Width() - width) / 2;
        else if (label.alignment() == Alignment::Right)
            x0 += label.Width() - width;
        for (qsizetype i = 0; i < line.size();) {
            if (line[i] != ' ') {
                ++i;
                continue;
            }
            qsizetype j = i;
            while (j < line.size() && line[j] == ' ')
                ++j;
            // Single blanks between words fail the first test and leave the count alone; gaps are
            // numbered on across all lines.
            if (j - i >= 2 && seen++ == n) {
                const double left = x0 + textWidthPx(font, line.left(i)) * unit;
                const double right = x0 + textWidthPx(font, line.left(j)) * unit;
                return {left, label.Top() + row * lineHeight, right - left, lineHeight};
            }
            i = j;
        }
    }
    return {};
}

void PlacePictureInGap(Image& picture, const Label& label, int n)
{
    const QRectF gap = GapInCaption(label, n);
    // Without such a gap the picture keeps its old place and size.
    if (gap.isEmpty())
        return;
    // A letter stands a little inside the line, as the words beside it do,
    // and leaves a little room to the words either side of a narrow gap.
    const double size = std::min(gap.height() * 0.8, gap.width() * 0.8);
    // In a gap 10 wide and 20 high the size is 8 and the picture sits 7.2 below the line's top.
    picture.Move(gap.center().x() - size / 2, gap.top() + (gap.height() - size) * 0.6, size, size);
}
