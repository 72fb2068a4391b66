/*
 * Works out label rows and painted captions from plain numbers and texts, keeping no state between
 * calls. The two row functions reduce their mode to one centre point and leave the placing to
 * placeAround. The caption plans split a text into whole UTF-8 characters and pair each with a
 * colour or a lowered flag, ready to be painted in order.
 */
#include "chemtext/model/lineup_logic.h"

#include <numeric>

namespace chemtext {
namespace {

// Sets the labels end to end, centred on c.
RowPlaces placeAround(double c, const std::vector<double>& captionWidths)
{
    RowPlaces row;
    row.widths = captionWidths;
    const double total = static_cast<double>(
        forms::CInt(std::accumulate(captionWidths.begin(), captionWidths.end(), 0.0)));
    // With centre 100 and widths 30 and 41 the total is 71, and 64.5 rounds to the even 64, so the
    // labels start at 64 and 94.
    double left = static_cast<double>(forms::CInt(c - total / 2));
    for (double w : captionWidths) {
        row.lefts.push_back(left);
        left += w;
    }
    return row;
}

double sum(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

} // namespace

RowPlaces lineUpLabels(const std::vector<double>& lefts, const std::vector<double>& widths,
                       const std::vector<double>& captionWidths, int mode)
{
    // front() and back() are undefined on empty lists, and lists of unequal length cannot be
    // paired, so the current places go back unchanged.
    if (lefts.empty() || lefts.size() != widths.size() || lefts.size() != captionWidths.size())
        return {lefts, widths};
    // Mode 0 turns a start into a centre by adding half the new width: a start of 10 with captions
    // 70 wide in all gives 45, and placeAround comes back to 10.
    double c = 0;
    if (mode == 2)
        c = static_cast<double>(forms::CInt((lefts.front() + lefts.back() + widths.back()) / 2));
    else if (mode == 0 && lefts.size() == 3)
        c = static_cast<double>(forms::CInt(lefts.front() + sum(captionWidths) / 2));
    return placeAround(c, captionWidths);
}

RowPlaces lineUpInShape(double shapeLeft, double shapeWidth, const std::vector<double>& captionWidths, int mode)
{
    double c = 0;
    if (mode == 2)
        c = static_cast<double>(forms::CInt(shapeLeft + shapeWidth / 2));
    else if (mode == 0)
        c = static_cast<double>(forms::CInt(shapeLeft + sum(captionWidths) / 2));
    return placeAround(c, captionWidths);
}

LabelPlace fitLabelInShape(double shapeLeft, double shapeWidth, double labelLeft, double captionWidth, int mode)
{
    if (mode == 0)
        return {shapeLeft, captionWidth};
    // A shape at 10, 101 wide, with a caption of 40 gives 40.5; the half is kept.
    if (mode == 2)
        return {shapeLeft + shapeWidth / 2 - captionWidth / 2, captionWidth};
    return {labelLeft, captionWidth};
}

double paintStartX(double labelLeft, double labelWidth, double captionWidth)
{
    // A caption wider than its label starts to the left of it: a label at 0, 50 wide, with a
    // caption of 70 gives -10.
    return labelLeft + (labelWidth - captionWidth) / 2;
}

std::vector<std::string> splitCharacters(const std::string& text)
{
    std::vector<std::string> out;
    for (unsigned char c : text) {
        // Bytes of the form 10xxxxxx continue a character, so the two bytes C3 A9 stay one entry.
        // Such a byte at the very start opens an entry of its own, so no byte is lost and offsets
        // into the text still add up.
        if ((c & 0xC0) == 0x80 && !out.empty())
            out.back() += static_cast<char>(c);
        else
            out.emplace_back(1, static_cast<char>(c));
    }
    return out;
}

std::vector<PaintedChar> highlightPlan(const std::string& caption, const std::vector<Highlight>& words)
{
    // Colour by byte first, so a word is found exactly as it is spelt.
    std::vector<forms::Colour> byteColour(caption.size(), CaptionCyan);
    // Kept apart from the colours because a word may itself be given cyan.
    std::vector<bool> taken(caption.size(), false);
    for (const Highlight& h : words) {
        if (h.word.empty())
            continue;
        const std::size_t at = caption.find(h.word);
        if (at == std::string::npos)
            continue;
        for (std::size_t i = at; i < at + h.word.size(); ++i) {
            // In "hot water", with "water" listed before "at", the two shared letters keep the
            // colour of "water".
            if (taken[i])
                continue;
            taken[i] = true;
            byteColour[i] = h.colour;
        }
    }
    std::vector<PaintedChar> plan;
    std::size_t pos = 0;
    for (std::string& ch : splitCharacters(caption)) {
        // A character takes the colour of its first byte. pos counts bytes, not characters, and
        // must advance before ch is moved from.
        const forms::Colour colour = byteColour[pos];
        pos += ch.size();
        plan.push_back({std::move(ch), colour});
    }
    return plan;
}

SubscriptPlan subscriptPlan(const std::string& text, double textHeight)
{
    SubscriptPlan plan{static_cast<int>(forms::CInt(textHeight / 3)), {}};
    for (std::string& ch : splitCharacters(text)) {
        // Worked out before ch is moved from, as its text is gone afterwards.
        const bool digit = ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9';
        plan.chars.push_back({std::move(ch), digit});
    }
    return plan;
}

forms::Colour randomColour(const forms::RandomFn& rnd)
{
    // The draw must be at least 0 and below 1: 0.3 gives index 2, while 1 would index past the
    // last colour.
    return RandomColours[static_cast<std::size_t>(forms::Int(8 * rnd()))];
}

} // namespace chemtext
