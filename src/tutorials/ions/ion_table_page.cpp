#include "tutorials/ions/ion_table_page.h"

#include <cmath>

#include "chemtext/periodic_table.h"
#include "shell/page_design.h"
#include "shell/palette.h"
#include "tutorials/ions/makeion_chain.h"
#include "tutorials/ions/model/ion_table_logic.h"

using namespace forms;

namespace makeions {

namespace {
constexpr Colour kClueFill = palette::PaleBlue;
constexpr double kCluePoints = 24;
// The gap over groups 3 to 12 in periods 1 to 3; its left edge a little
// left of group 3's boxes, so it never cuts their numbers.
constexpr double kGapLeft = 2548, kGapTop = 1560, kGapWidth = 7212;
// Before groups 13 to 16 are lit, the box may stand over them too.
constexpr double kWideGapWidth = 9392;
constexpr double kLinePad = 60;
// Above the table, over period 1's empty row: from just right of group 1's
// number to just left of group 18's, ending above the numbers of groups 2
// and 13 to 17. For a page whose table below the gap is lit.
constexpr double kAboveLeft = 1928, kAboveTop = 75, kAboveWidth = 11415, kAboveTopPad = 90;
// The lines keep clear of the box's rounded corners.
constexpr double kTopPad = 180, kSidePad = 120;
// Where the periods' boxes start (their numbers stand at the top): a box
// that reaches down into the table ends just above a period's numbers.
constexpr double kFirstPeriodTop = 1680, kPeriodPitch = 720, kAboveNumbers = 45;

double clearOfNumbers(double bottom)
{
    // Period 8 stands for the edge just below period 7's numbers.
    for (int period = 1; period <= 8; ++period) {
        const double edge = kFirstPeriodTop + (period - 1) * kPeriodPitch - kAboveNumbers;
        if (edge >= bottom)
            return edge;
    }
    return bottom;
}

// A clue line's words, with a family's name (quoted or not: "Alkali Metals",
// Basic Metal) and a bracketed remark each kept as one piece, so the line
// wraps between phrases.
QStringList cluePieces(const QString& caption)
{
    // The blanks inside a family's name hold while the caption is split.
    constexpr QChar kHeld(0x00A0);
    QString held = caption;
    for (const char* family : {"Alkaline Earth Metals", "Alkali Metals", "Noble Gases", "Basic Metal",
                               "Transition Metals"}) {
        const QString name = QString::fromLatin1(family);
        QString joined = name;
        joined.replace(QLatin1Char(' '), kHeld);
        held.replace(name, joined, Qt::CaseInsensitive);
    }
    QStringList pieces;
    QString piece;
    QChar closer;
    for (QString word : held.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        word.replace(kHeld, QLatin1Char(' '));
        if (closer.isNull() && (word.startsWith(QLatin1Char('"')) || word.startsWith(QLatin1Char('('))))
            closer = word.startsWith(QLatin1Char('"')) ? QChar('"') : QChar(')');
        piece += piece.isEmpty() ? word : QStringLiteral(" ") + word;
        if (!closer.isNull() && !(word.endsWith(closer) && (piece.size() > 1 || closer == QChar(')'))))
            continue;
        closer = QChar();
        pieces << piece;
        piece.clear();
    }
    if (!piece.isEmpty())
        pieces << piece;
    return pieces;
}

// The caption broken into lines of at most widthPx, at blanks between pieces;
// a piece wider than a line falls back to its words.
QString wrapByPhrases(const Font& font, const QString& caption, double widthPx)
{
    if (textWidthPx(font, caption) <= widthPx)
        return caption;
    QStringList words;
    for (const QString& piece : cluePieces(caption)) {
        if (textWidthPx(font, piece) <= widthPx)
            words << piece;
        else
            words << piece.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    QStringList lines;
    QString line;
    for (const QString& w : words) {
        const QString candidate = line.isEmpty() ? w : line + QStringLiteral(" ") + w;
        if (!line.isEmpty() && textWidthPx(font, candidate) > widthPx) {
            lines << line;
            line = w;
        } else {
            line = candidate;
        }
    }
    lines << line;
    return lines.join(QLatin1Char('\n'));
}
} // namespace

IonTablePage::IonTablePage(const char* name, double designWidth, double designHeight)
    : SteppedPage(makeIonChain(), name, designWidth, designHeight)
{
    design::periodicTable(LabelPTBox, LabelSymbol, LabelPTGroupNumber);
    design::text(Label1, {QString(), 150, {}, {}, 1470, Alignment::Center, palette::Cyan});
    design::text(Label2, {QString(), 780, {}, {}, {}, Alignment::Center, palette::Cyan});
}

void IonTablePage::designClueBox(int box, bool wide)
{
    // A second box starts below the numbers of the period where the first
    // one ends.
    aboveTable_.resize(std::size_t(box + 1), false);
    const double top = box == 0 ? kGapTop : ShapeClue[0].Top() + ShapeClue[0].Height() + kAboveNumbers + 300;
    design::box(ShapeClue.add(box), {kGapLeft, top, wide ? kWideGapWidth : kGapWidth, 0, kClueFill, kClueFill,
                                     ShapeKind::RoundedRectangle});
    // A clue box and its lines stand in front of the table and of the
    // headings a page lays over it.
    ShapeClue[box].ZOrder(0);
    boxBottoms_.resize(std::size_t(box + 1), top + kTopPad);
    boxBottoms_[std::size_t(box)] = top + kTopPad;
}

void IonTablePage::designClueBoxAboveTable(int box)
{
    design::box(ShapeClue.add(box), {kAboveLeft, kAboveTop, kAboveWidth, 0, kClueFill, kClueFill,
                                     ShapeKind::RoundedRectangle});
    ShapeClue[box].ZOrder(0);
    boxBottoms_.resize(std::size_t(box + 1), kAboveTop + kAboveTopPad);
    boxBottoms_[std::size_t(box)] = kAboveTop + kAboveTopPad;
    aboveTable_.resize(std::size_t(box + 1), false);
    aboveTable_[std::size_t(box)] = true;
}

void IonTablePage::designClueLine(int box, int index, const QString& caption)
{
    Shape& s = ShapeClue[box];
    const double width = s.Width() - 2 * kSidePad;
    const double top = boxBottoms_.at(std::size_t(box));
    // A long fact wraps, between phrases: as many lines as it takes at this
    // width.
    const QString lines = wrapByPhrases(palette::times(kCluePoints), caption, width / kTwipsPerPixel - 0.5);
    Label& l = design::text(LabelClue.add(index), {lines, top, s.Left() + kSidePad, width, {}, Alignment::Center,
                                                   palette::DarkBlue, kCluePoints});
    const double height = double(std::max<qsizetype>(1, l.layoutLines().size())) * lineHeightPx(l.font()) *
                          kTwipsPerPixel;
    l.setHeight(height);
    l.ZOrder(0);
    boxBottoms_[std::size_t(box)] = top + height;
    // Above the table the box ends just under its last line; in the gap it
    // ends just above the numbers of the period it reaches.
    if (std::size_t(box) < aboveTable_.size() && aboveTable_[std::size_t(box)])
        s.setHeight(boxBottoms_[std::size_t(box)] + kAboveTopPad - s.Top());
    else
        s.setHeight(clearOfNumbers(boxBottoms_[std::size_t(box)] + kTopPad) - s.Top());
}

void IonTablePage::designArrow(int index, bool halogens, const QString& caption)
{
    // Beside the main table's outer columns, from period 2 down to period 7;
    // the halogens' label in the strip right of group 18's boxes, so it
    // never runs onto Rn, with its arrow centred over it.
    constexpr double kLabelWidth = 1000, kArrowWidth = 400, kClear = 45;
    const Label& group18 = LabelPTBox[2];
    const double labelLeft = halogens ? group18.Left() + group18.Width() + kClear : 50;
    const double left = labelLeft + (kLabelWidth - kArrowWidth) / 2;
    design::picture(Picture1.add(index), {halogens ? "ions/arrow_up.svg" : "ions/arrow_down.svg", left, 2800,
                                          kArrowWidth, 2250});
    design::text(Label3.add(index), {caption, 5150, labelLeft, kLabelWidth, 1400, Alignment::Center, palette::Yellow,
                                     12});
}

void IonTablePage::prepareTable()
{
    PreparePeriodicTable(*this);
    ShowTableWhiteNumbers(*this);
    ShowGroupNumbers(*this);
    light(relitOnOpening(Name().toStdString()));
}

void IonTablePage::light(std::initializer_list<int> elements)
{
    for (int z : elements)
        HighlightElement(*this, z);
}

void IonTablePage::light(const std::vector<int>& elements)
{
    for (int z : elements)
        HighlightElement(*this, z);
}

void IonTablePage::heading(const QString& caption)
{
    Label1.setCaption(caption);
    Label1.setVisible(true);
}

void IonTablePage::showClue(int index) { LabelClue[index].setVisible(true); }

void IonTablePage::openClueBox(int box, int firstLine)
{
    ShapeClue[box].setVisible(true);
    showClue(firstLine);
}

void IonTablePage::hideClues()
{
    for (Shape& s : ShapeClue)
        s.setVisible(false);
    for (Label& l : LabelClue)
        l.setVisible(false);
}

void IonTablePage::showArrow(int index)
{
    Picture1[index].setVisible(true);
    Label3[index].setVisible(true);
}

} // namespace makeions
