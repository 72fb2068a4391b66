/*
 * Gives a rule panel its look, then fills and shows it. The two design routines take the controls
 * as arguments and leave them hidden, while ShowRuleBox and SetRuleText look them up on the page
 * by name. Captions and visibility are set apart, so a page may change the text before or after
 * showing the box. Both design routines go through designPanel and designLine, so a change there
 * alters both kinds of box.
 */
#include "chemtext/rule_box.h"

#include "shell/palette.h"

using namespace forms;

namespace {

constexpr int kLines = 4;
constexpr double kPanelWidth = 8055, kPanelHeight = 2895;
constexpr double kInset = 120; // frame inside the panel, lines inside the frame
// A line is taller than the step, so neighbouring labels overlap by 735 - 600 = 135 twips. The
// fourth line ends at 120 + 3 * 600 + 735 = 2655, above the inner frame's foot at 2895 - 120 =
// 2775.
constexpr double kLineHeight = 735, kLineStep = 600;
constexpr Colour kPanel = palette::LightBlue;
constexpr Colour kFrame = palette::Blue;
constexpr Colour kText = palette::White;

} // namespace

void ShowRuleBox(Form& page)
{
    page.shape(QStringLiteral("shpRuleRect")).setVisible(true);
    page.shape(QStringLiteral("shpRuleBord")).setVisible(true);
    ControlArray<Label>& lines = page.labels(QStringLiteral("lblRule"));
    for (int i = 0; i < kLines; ++i)
        lines[i].setVisible(true);
}

void SetRuleText(Form& page, const QString& line0, const QString& line1, const QString& line2, const QString& line3)
{
    ControlArray<Label>& lines = page.labels(QStringLiteral("lblRule"));
    const QString* texts[kLines] = {&line0, &line1, &line2, &line3};
    for (int i = 0; i < kLines; ++i)
        lines[i].setCaption(*texts[i]);
}

namespace {

void designPanel(Shape& rect, Shape& bord, double left, double top, double width, double height)
{
    rect.setShape(ShapeKind::Rectangle);
    rect.Move(left, top, width, height);
    rect.setFillStyle(0);
    rect.setFillColor(kPanel);
    rect.setBorderColor(kFrame);
    rect.setBorderWidth(3);
    rect.setVisible(false);

    bord.setShape(ShapeKind::Rectangle);
    bord.Move(left + kInset, top + kInset, width - 2 * kInset, height - 2 * kInset);
    bord.setFillStyle(1);
    bord.setBorderColor(kFrame);
    bord.setBorderWidth(3);
    bord.setVisible(false);
}

void designLine(Label& l, double left, double top, double width, double fontSize)
{
    l.Move(left, top, width, kLineHeight);
    l.setFont(palette::times(fontSize));
    l.setForeColor(kText);
    l.setAlignment(Alignment::Center);
    l.setBackStyle(0);
    l.setVisible(false);
}

} // namespace

void DesignRuleBox(Shape& rect, Shape& bord, ControlArray<Label>& lblRule, double left, double top, double fontSize)
{
    designPanel(rect, bord, left, top, kPanelWidth, kPanelHeight);
    // A line the page has already added is restyled in place; a missing one is added first.
    for (int i = 0; i < kLines; ++i)
        designLine(lblRule.contains(i) ? lblRule[i] : lblRule.add(i), left + 2 * kInset,
                   top + kInset + i * kLineStep, kPanelWidth - 4 * kInset, fontSize);
}

void DesignRuleBoxLines(Shape& rect, Shape& bord, const std::vector<Label*>& lines, double left, double top,
                        double width, double height, double fontSize)
{
    // The height is not worked out from the lines: five of them reach 120 + 4 * 600 + 735 = 3255
    // twips down, which the caller's height must cover. No pointer in the list may be null.
    designPanel(rect, bord, left, top, width, height);
    // These boxes hold longer lines for their width than the standard one:
    // a line may take the panel's whole width, so that it never wraps.
    for (std::size_t i = 0; i < lines.size(); ++i)
        designLine(*lines[i], left, top + kInset + double(i) * kLineStep, width, fontSize);
}
