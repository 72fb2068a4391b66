// What several isotopes pages share: arrows from a part label to the symbol,
// atomic number or mass number of a nuclide drawn by ShowNuclideSymbol, set
// from where the nuclide's labels actually stand so they always meet it.
#pragma once

#include "forms/form.h"
#include <utility>
#include <vector>

#include "shell/stepped_page.h"

namespace isotopes {

enum class NuclidePart { Symbol = 0, AtomicNumber = 1, MassNumber = 2 };

// Three yellow lines first .. first + 2 of the array: from the edge of the
// label nearest the part to just short of the part's own edge.
void pointAt(forms::ControlArray<forms::Line>& arrows, int first, const forms::Control& from,
             const forms::ControlArray<forms::Label>& nuclide, NuclidePart part, int width);


// Helium's symbol, drawn as the page loads, and its parts pointed out one a
// step by a sentence and an arrow: Label1 on step 0, each part after it in
// the order given, then the next page.
class HeliumSymbolPage : public SteppedPage {
public:
    HeliumSymbolPage(const char* name, const QString& massNumber);

    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    // The symbol.
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    // Three lines per part, in the order the parts are shown.
    forms::ControlArray<forms::Line> Line1{this, "Line1"};

    void Form_Load() override;
    void ShowStep() override;

protected:
    // The sentence naming a part; the steps show them in this order.
    void pointOut(forms::Label& sentence, NuclidePart part) { parts_.push_back({&sentence, part}); }

private:
    QString massNumber_;
    std::vector<std::pair<forms::Label*, NuclidePart>> parts_;
};

// The carbon pages end the same way: the complete symbol drawn in Label6 and
// its three parts named one by one by pink labels with arrows.
class CarbonSymbolPage : public SteppedPage {
public:
    CarbonSymbolPage(const char* name);

    forms::ControlArray<forms::Label> Label6{this, "Label6"};
    forms::Label Label7{this, "Label7"};
    forms::Label Label8{this, "Label8"};
    forms::Label Label9{this, "Label9"};
    // Arrows at the symbol (0 to 2), atomic number (3 to 5), mass number (6 to 8).
    forms::ControlArray<forms::Line> Line1{this, "Line1"};

protected:
    // Draws the symbol with that mass number and sets the arrows at it.
    void showSymbol(const QString& massNumber);
    // 0 the symbol, 1 the atomic number, 2 the mass number.
    void showPart(int part);
};

} // namespace isotopes
