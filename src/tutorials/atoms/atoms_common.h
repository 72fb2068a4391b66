// Looks shared by the pages of the atoms tutorial: the colours its words are
// picked out in, and the 30 pt cyan sentence labels every page is built from.
#pragma once

#include "forms/form.h"
#include "shell/layout.h"

namespace atoms {

inline constexpr forms::Colour Cyan = 0xFFFF00;
inline constexpr forms::Colour Yellow = 0x00FFFF;
inline constexpr forms::Colour Red = 0x0000FF;
inline constexpr forms::Colour Green = 0x00FF00;
inline constexpr forms::Colour Blue = 0xFF0000;
inline constexpr forms::Colour White = 0xFFFFFF;
inline constexpr forms::Colour Grey = 0x888888;
inline constexpr forms::Colour Pink = 0xD098FF;

// A transparent Times New Roman label, hidden until a step shows it.
inline void styleSentence(forms::Label& l, const QString& caption, double left, double top, double width,
                          double height, forms::Alignment align = forms::Alignment::Center,
                          forms::Colour colour = Cyan, double points = 30)
{
    styleLabel(l, caption, points, colour, align);
    l.Move(left, top, width, height);
    l.setVisible(false);
}

// A picture from the tutorial's own folder, hidden until a step shows it.
inline void placePicture(forms::Image& image, const char* file, double left, double top, double width, double height)
{
    image.setPicture(forms::Picture::load(QStringLiteral(":/assets/atoms/") + QString::fromUtf8(file)));
    image.Move(left, top, width, height);
    image.setVisible(false);
}

} // namespace atoms
