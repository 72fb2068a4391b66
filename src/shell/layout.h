// What every page shares: the layout routine it runs first, the return-to-
// menu button, and the looks of the standard navigation buttons.
#pragma once

#include "forms/form.h"

// Moves the designed page as one block to the middle of the screen and puts
// the four navigation buttons in their fixed places.
void LayOutPage(forms::Form& page);

// Copies BackColor, Caption, font name and font size of the template button
// onto the target; place, size and visibility of the target stay.
void MakeReturnToMenuButton(forms::CommandButton& target, const forms::CommandButton& templateButton);

// The half difference between the screen and a page's design size, in twips.
QPointF pageOffsetTwips(const forms::Form& page);

// Sets a sentence label's caption, Times New Roman font, colour and
// alignment, on a transparent background.
void styleLabel(forms::Label& l, const QString& caption, double fontSize, forms::Colour colour,
                forms::Alignment align = forms::Alignment::Center);

// Sets a graphical button's caption, colour and font in one go.
void styleButton(forms::CommandButton& b, const QString& caption, forms::Colour back, double fontSize,
                 double width, double height);
