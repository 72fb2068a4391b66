// The rule box: a rule the student must remember, in up to four centred
// white lines on a blue-violet panel inside a double blue frame. A page that
// shows one carries shpRuleRect, shpRuleBord and lblRule(0) to lblRule(3).
#pragma once

#include <QString>
#include <vector>

#include "forms/form.h"

// Shows the panel, its inner frame and the four lines, in that order.
void ShowRuleBox(forms::Form& page);
// Sets the four lines' captions; what is shown stays shown and what is hidden
// stays hidden. An empty text leaves its line empty.
void SetRuleText(forms::Form& page, const QString& line0, const QString& line1, const QString& line2,
                 const QString& line3);

// Gives a page's rule-box controls their look, hidden, with the panel's top
// left corner at (left, top): the frame 120 twips inside the panel, the lines
// 120 twips inside the frame and 600 twips apart. lblRule(0) to (3) are added
// to the array if the page has not added them.
void DesignRuleBox(forms::Shape& shpRuleRect, forms::Shape& shpRuleBord, forms::ControlArray<forms::Label>& lblRule,
                   double left, double top, double fontSize = 24);

// The same look for a box of any size and number of lines (a summary of
// several rules side by side), its lines as wide as the panel.
void DesignRuleBoxLines(forms::Shape& rect, forms::Shape& bord, const std::vector<forms::Label*>& lines, double left,
                        double top, double width, double height, double fontSize);
