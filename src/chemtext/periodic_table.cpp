/*
 * Builds a periodic table out of labels and changes how single elements look. Box and symbol are
 * separate labels joined by the atomic number, which is their index in both arrays. The design
 * routine creates them hidden, and the page routines later find the arrays by name and change
 * captions, colours and visibility. A box keeps its category colour as BackColor throughout;
 * lighting and hiding only switch BackStyle between opaque and transparent, so the colour is there
 * to return to.
 */
#include "chemtext/periodic_table.h"

#include "chemtext/model/elements.h"
#include "forms/basic.h"
#include "shell/layout.h"
#include "shell/page_design.h"
#include "shell/model/contrast.h"
#include "shell/palette.h"

using namespace forms;

namespace {

constexpr double kNumberPoints = 9;
constexpr double kSymbolPoints = 18;
constexpr double kGroupNumberPoints = 12;

ControlArray<Label>& boxes(Form& page) { return page.labels(QStringLiteral("LabelPTBox")); }
ControlArray<Label>& symbols(Form& page) { return page.labels(QStringLiteral("LabelSymbol")); }

QString nameOf(int z) { return QString::fromUtf8(elements::element(z).name.data(), elements::element(z).name.size()); }

// The symbol's place in its box: from a third of the way down to the foot.
void fitSymbolToBox(Label& symbol, const Label& box)
{
    // Int drops the fraction and the height takes the rest, so both feet meet: a box 49 high gives
    // an offset of 16 and a symbol 33 high.
    const double offset = double(Int(box.Height() / 3));
    symbol.Move(box.Left(), box.Top() + offset, box.Width(), box.Height() - offset);
}

void showAllBoxes(Form& page, Colour numberColour)
{
    // Runs first so that the boxes have their numbers before they appear.
    PreparePeriodicTable(page);
    for (Label& box : boxes(page)) {
        box.setBackStyle(0);
        box.setForeColor(numberColour);
        box.setVisible(true);
    }
}

} // namespace

namespace design {

void periodicTable(ControlArray<Label>& LabelPTBox, ControlArray<Label>& LabelSymbol,
                   ControlArray<Label>& LabelPTGroupNumber, const PeriodicTable& row)
{
    const Form& page = *LabelPTBox.form();
    // The shift is added while still in twips, before the conversion to the page's unit, so the
    // whole table moves together.
    auto place = [&](Label& l, const elements::Box& b) {
        l.Move(fromTwips(page, b.left + row.dx), fromTwips(page, b.top + row.dy), fromTwips(page, b.width),
               fromTwips(page, b.height));
        l.setVisible(false);
    };
    for (int z = elements::kFirstZ; z <= elements::kLastZ; ++z) {
        const elements::Element& e = elements::element(z);
        Label& box = LabelPTBox.add(z);
        box.setFont(palette::times(kNumberPoints));
        box.setAlignment(Alignment::Left);
        box.setBackStyle(1);
        box.setBackColor(elements::categoryColour(e.category));
        box.setForeColor(palette::Black);
        place(box, elements::boxOf(z));
    }
    for (int z = elements::kFirstZ; z <= elements::kLastZ; ++z) {
        const elements::Element& e = elements::element(z);
        Label& symbol = LabelSymbol.add(z);
        styleLabel(symbol, QString::fromUtf8(e.symbol.data(), e.symbol.size()), kSymbolPoints, palette::Black,
                   Alignment::Center);
        place(symbol, elements::boxOf(z));
        // Replaces the full-box place just given and reads the finished box, so the boxes must be
        // built before this loop.
        fitSymbolToBox(symbol, LabelPTBox[z]);
    }
    for (int g = 1; g <= elements::kGroupCount; ++g) {
        Label& number = LabelPTGroupNumber.add(g);
        styleLabel(number, QString::number(g), kGroupNumberPoints, palette::White, Alignment::Center);
        place(number, elements::groupNumberBoxOf(g));
    }
}

} // namespace design

void PreparePeriodicTable(Form& page)
{
    ControlArray<Label>& box = boxes(page);
    ControlArray<Label>& symbol = symbols(page);
    for (int z = elements::kFirstZ; z <= elements::kLastZ; ++z) {
        const QString name = nameOf(z);
        Label& b = box[z];
        b.setFontSize(kNumberPoints);
        b.setCaption(QString::number(z));
        b.setToolTipText(name);
        Label& s = symbol[z];
        s.setToolTipText(name);
        // Reads the box's present place, so a box moved since the table was built takes its symbol
        // along.
        fitSymbolToBox(s, b);
    }
}

void ShowTableBlackNumbers(Form& page) { showAllBoxes(page, palette::Black); }

void ShowTableWhiteNumbers(Form& page) { showAllBoxes(page, palette::White); }

void ShowGroupNumbers(Form& page)
{
    for (Label& number : page.labels(QStringLiteral("LabelPTGroupNumber")))
        number.setVisible(true);
}

void SetBoxNumberColour(Form& page, int Z, Colour colour) { boxes(page)[Z].setForeColor(colour); }

void ShowSymbolInColour(Form& page, int Z, Colour colour)
{
    Label& s = symbols(page)[Z];
    s.setForeColor(colour);
    s.setVisible(true);
}

void HighlightElement(Form& page, int Z)
{
    Label& b = boxes(page)[Z];
    // Worked out from the stored BackColor, which is valid even while the box is transparent, and
    // shared by number and symbol.
    const Colour text = palette::textColourOn(b.BackColor());
    b.setForeColor(text);
    b.setBackStyle(1);
    b.setVisible(true);
    ShowSymbolInColour(page, Z, text);
}

void HideElement(Form& page, int Z)
{
    Label& b = boxes(page)[Z];
    // A number lit in black on a light box goes back to white, or it would
    // vanish on the black page.
    if (b.BackStyle() == 1 && b.ForeColor() == palette::textColourOn(b.BackColor()))
        b.setForeColor(palette::White);
    // Must come after the test above, which reads BackStyle to tell whether the box is lit. On a
    // second call the test fails, so a number coloured in the meantime keeps its colour.
    b.setBackStyle(0);
    symbols(page)[Z].setVisible(false);
}
