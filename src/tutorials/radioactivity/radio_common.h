// What the radioactivity pages share: the Greek letters as pictures (in the
// gaps of sentences, as headings, as particle symbols), the yellow arrows and
// plus signs of the decay rows, and the clue panels.
#pragma once

#include "shell/page_design.h"
#include "shell/stepped_page.h"

namespace radio {

enum class Greek { Alpha, Beta, Gamma };

// The letter's picture, loaded into the image and hidden.
forms::Image& letter(forms::Image& image, Greek g);
// The letter set into the nth gap of the sentence.
forms::Image& letterInGap(forms::Image& image, Greek g, const forms::Label& sentence, int gap = 0);

// A heading: a large letter and beside it a 72 pt label ("-decay", "-rays"),
// both shown from the start, centred across the page at that top.
void heading(forms::Image& image, forms::Label& label, Greek g, const QString& caption, double top);

// A particle's symbol: the large letter with its mass number above and its
// charge below, right-aligned against its left edge.
struct ParticleSymbol {
    double left = 0, top = 0; // the letter's place
    double size = 1380;       // the letter's height and width
    double points = 48;
};
void particleSymbol(forms::Image& image, forms::Label& upper, forms::Label& lower, Greek g, const QString& up,
                    const QString& down, const ParticleSymbol& row);

// The tutorial's arrows, three yellow lines of width 6 from (x1, y1) to the
// tip (x2, y2), and plus signs of two such lines; the decay rows' ones are
// hidden until shown.
void arrow(forms::ControlArray<forms::Line>& lines, int first, double x1, double y1, double x2, double y2,
           bool visible = false);
void arrowRight(forms::ControlArray<forms::Line>& lines, int first, double left, double right, double y);
void plus(forms::ControlArray<forms::Line>& lines, int first, double centreX, double centreY, double size = 480);
void showLines(forms::ControlArray<forms::Line>& lines, int first, int count, bool visible);

// Clue panels: a rounded shape with its text on it (Times New Roman 24),
// filled, or an empty frame of the given colour and width.
struct Panel {
    QString text;
    double left = 0, top = 0, width = 0, height = 0;
    forms::Colour fill = 0x404000;
    forms::Colour text_colour = palette::White;
    bool filled = true;
    forms::Colour frame = 0x404000;
    int frameWidth = 1;
};
void panel(forms::Shape& shape, forms::Label& label, const Panel& row);
// The same as element k of a page's panel arrays, the shape made first so
// its text lies over it.
void panel(forms::ControlArray<forms::Shape>& shapes, forms::ControlArray<forms::Label>& labels, int k,
           const Panel& row);
void showPanel(forms::Shape& shape, forms::Label& label, bool visible);

// Moves a picture one glide step: the move of tick t of `steps`, from its
// start to its end, Int on each axis and the top rounded. False when the
// glide is over (the caller stops its timer).
bool glideStep(forms::Image& image, int tick, int steps, double fromX, double fromY, double toX, int toY);

} // namespace radio

namespace radio {

// A heavy nucleus: a large nucleus picture with helium nuclei clustered on
// it (elements first .. first + count - 1 of the array), all hidden.
void heavyNucleus(forms::Image& nucleus, forms::ControlArray<forms::Image>& helium, int first, int count, double left,
                  double top, double size);
void showAll(forms::ControlArray<forms::Image>& images, bool visible);

// A page showing americium-241's alpha decay in two rows: the nuclei as
// pictures above, their symbols below, with arrows and plus signs.
class AlphaDecayPage : public SteppedPage {
public:
    explicit AlphaDecayPage(const char* name);

    // Americium: the large nucleus and nine helium nuclei; the new nucleus
    // has one fewer.
    forms::ControlArray<forms::Image> Image1{this, "Image1"};
    forms::ControlArray<forms::Image> Image2{this, "Image2"};
    forms::Image ImageHelium{this, "ImageHelium"};
    // 0 to 2 the arrow above, 3 to 5 the arrow below; 6, 7 and 8, 9 the
    // plus signs above and below.
    forms::ControlArray<forms::Line> Line1{this, "Line1"};
    forms::ControlArray<forms::Label> Label6{this, "Label6"};
    forms::ControlArray<forms::Label> Label7{this, "Label7"};
    forms::Image ImageAlpha{this, "ImageAlpha"};
    forms::Label LabelAlphaMass{this, "LabelAlphaMass"};
    forms::Label LabelAlphaAtomic{this, "LabelAlphaAtomic"};

protected:
    void showNewNucleus();
    void showAlphaPicture();
    void showAlphaSymbol();
    void showWholeDecay();
};

// A page showing carbon-14's beta decay in the same two rows.
class BetaDecayPage : public SteppedPage {
public:
    explicit BetaDecayPage(const char* name);

    // 0 carbon-14, 1 the new nucleus; their extra neutrons in green and the
    // proton one has become.
    forms::ControlArray<forms::Image> Image1{this, "Image1"};
    forms::ControlArray<forms::Shape> ShapeNeutron{this, "ShapeNeutron"};
    forms::Image ImageProton{this, "ImageProton"};
    forms::Image ImageElectron{this, "ImageElectron"};
    forms::ControlArray<forms::Line> Line1{this, "Line1"};
    forms::Label LabelDecay{this, "LabelDecay"};
    forms::Image ImageBetaSmall{this, "ImageBetaSmall"};
    forms::ControlArray<forms::Label> Label6{this, "Label6"};
    forms::ControlArray<forms::Label> Label7{this, "Label7"};
    forms::Image ImageBeta{this, "ImageBeta"};
    forms::Label LabelBetaMass{this, "LabelBetaMass"};
    forms::Label LabelBetaCharge{this, "LabelBetaCharge"};

protected:
    void showParent();
    void showArrows();
    void showProducts();
};

} // namespace radio
