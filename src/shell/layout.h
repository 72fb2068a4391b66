// What every page shares: the layout routine it runs first, the return-to-
// menu button, and the looks of the standard navigation buttons.
#pragma once

#include <optional>

#include "forms/form.h"

// Moves the designed page as one block to the middle of the screen and puts
// the four navigation buttons in their fixed places.
void LayOutPage(forms::Form& page);

// Copies BackColor, Caption, font name and font size of the template button
// onto the target; place, size and visibility of the target stay.
void MakeReturnToMenuButton(forms::CommandButton& target, const forms::CommandButton& templateButton);

// The screen's available size in twips; 1280 x 1024 pixels' worth when
// there is no screen.
QSizeF screenSizeTwips();

// The half difference between the screen and a page's design size, in twips.
QPointF pageOffsetTwips(const forms::Form& page);

// Makes the page a pop-up of its design size in the middle of the screen,
// or, given topOverPage, with its top that far below the top of a page laid
// out on the screen (twips); never past the screen's left or top edge.
void centrePopup(forms::Form& popup, std::optional<double> topOverPage = std::nullopt);

// Sets a sentence label's caption, Times New Roman font, colour and
// alignment, on a transparent background.
void styleLabel(forms::Label& l, const QString& caption, double fontSize, forms::Colour colour,
                forms::Alignment align = forms::Alignment::Center);

// Gives the navigation buttons (Quit where the page has one) their standard captions, colours, fonts,
// sizes and tab order (their places are LayOutPage's).
void styleNavigationButtons(forms::CommandButton& cmdContinue, forms::CommandButton& cmdGoFast,
                            forms::CommandButton& cmdGoBack, forms::CommandButton* cmdQuit);
// Pages outside the tutorials carry Continue, Skip and Go Back unused:
// hidden and out of the tab order.
void hideNavigationButtons(forms::CommandButton& cmdContinue, forms::CommandButton& cmdGoFast,
                           forms::CommandButton& cmdGoBack);

// Sets a graphical button's caption, colour and font in one go.
void styleButton(forms::CommandButton& b, const QString& caption, forms::Colour back, double fontSize,
                 double width, double height);
