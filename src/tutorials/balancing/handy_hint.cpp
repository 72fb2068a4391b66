/*
 * Places a hint page's title and text lines through design::text, giving them one shared height so
 * that lines with the same top stay level when a step joins them end to end.
 */
#include "tutorials/balancing/handy_hint.h"

namespace {
constexpr double kHintHeight = 855;
} // namespace

void designHandyHintTitle(forms::Label& title, const QString& caption, double left)
{
    design::text(title, {caption, 1290, left, 3495, kHintHeight, forms::Alignment::Center, palette::Yellow,
                         palette::SentencePoints, true});
}

forms::Label& designHintLine(forms::Label& label, const QString& caption, forms::Colour colour, double left,
                             double top, double width, bool shown)
{
    return design::text(label, {caption, top, left, width, kHintHeight, forms::Alignment::Center, colour,
                                palette::SentencePoints, shown});
}
