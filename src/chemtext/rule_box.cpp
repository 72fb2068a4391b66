#include "chemtext/rule_box.h"

#include "shell/palette.h"

using namespace forms;

namespace {

constexpr int kLines = 4;
constexpr double kPanelWidth = 8055, kPanelHeight = 2895;
constexpr double kInset = 120; // frame inside the panel, lines inside the frame
constexpr double kLineWidth = 7575, kLineHeight = 735, kLineStep = 600;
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

void DesignRuleBox(Shape& rect, Shape& bord, ControlArray<Label>& lblRule, double left, double top, double fontSize)
{
    rect.setShape(ShapeKind::Rectangle);
    rect.Move(left, top, kPanelWidth, kPanelHeight);
    rect.setFillStyle(0);
    rect.setFillColor(kPanel);
    rect.setBorderColor(kFrame);
    rect.setBorderWidth(3);
    rect.setVisible(false);

    bord.setShape(ShapeKind::Rectangle);
    bord.Move(left + kInset, top + kInset, kPanelWidth - 2 * kInset, kPanelHeight - 2 * kInset);
    bord.setFillStyle(1);
    bord.setBorderColor(kFrame);
    bord.setBorderWidth(3);
    bord.setVisible(false);

    for (int i = 0; i < kLines; ++i) {
        Label& l = lblRule.contains(i) ? lblRule[i] : lblRule.add(i);
        l.Move(left + 2 * kInset, top + kInset + i * kLineStep, kLineWidth, kLineHeight);
        l.setFont(palette::times(fontSize));
        l.setForeColor(kText);
        l.setAlignment(Alignment::Center);
        l.setBackStyle(0);
        l.setVisible(false);
    }
}
