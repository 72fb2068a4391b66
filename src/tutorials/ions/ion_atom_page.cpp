/*
 * Builds the atom pages of the ion tutorials and runs their questions, animations and rows of
 * charges. A page calls the design methods and registers its questions by step number, then its
 * steps call the ask, show and slide methods. Submit and the answer buttons pass StepCount to
 * questions_, which holds the answers; the effects left there reveal electron rings or start work
 * on the rows. Three tickers, reset from counts_ before the first step, drive those rows one
 * picture at a time, and finishRows brings them to their end when a step moves on early.
 */
#include "tutorials/ions/ion_atom_page.h"

#include <algorithm>
#include <cmath>

#include "chemtext/lineup.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "shell/layout.h"
#include "shell/motion.h"
#include "shell/page_design.h"
#include "shell/palette.h"
#include "tutorials/ions/makeion_chain.h"

using namespace forms;

namespace makeions {

namespace {

constexpr Colour kRuleBoxFill = palette::PaleBlue;
constexpr double kRowPicture = 375;
constexpr double kRowPitch = 480;
constexpr double kRowLeft = 7300;
constexpr double kRowTop = 7500;
// Where the navigation row stands on the designed page; the last line of
// electrons keeps this far above it.
constexpr double kNavigationTop = 9480, kNavigationGap = 150;
constexpr double kRuleTop = 5600;

} // namespace

// ---- Pictures of atoms ----

void placeNucleus(Image& image, Place c, const char* nucleus, double size)
{
    // The row's file is read while it is built, so a temporary name serves.
    const QByteArray file = "nuclei/" + QByteArray(nucleus);
    design::picture(image, {file.constData(), c.x - size / 2, c.y - size / 2, size, size});
}

// shell runs from 1 to 4, as files is indexed with shell - 1. The radius is the one placeRing
// uses, so electrons land on the drawn circle.
void placeShell(Image& image, Place c, int shell)
{
    static const char* files[] = {"ions/shell1.svg", "ions/shell2.svg", "ions/shell3.svg", "ions/shell4.svg"};
    const double r = kShellGap * shell;
    design::picture(image, {files[shell - 1], c.x - r, c.y - r, 2 * r, 2 * r});
}

void placeRing(ControlArray<Image>& electrons, int first, Place c, int shell, int count, double startDegrees,
               double size)
{
    // The picture size goes in with the radius because the places that come back are used directly
    // as the left and top of each picture.
    const std::vector<Place> places = ringPlaces(c, kShellGap * shell, count, startDegrees, size);
    for (int k = 0; k < count; ++k) {
        // Elements that already exist are placed again, so a ring can be redone, or built in parts
        // by giving a later first.
        Image& e = electrons.contains(first + k) ? electrons[first + k] : electrons.add(first + k);
        design::picture(e, {"atoms/electron.svg", places[std::size_t(k)].x, places[std::size_t(k)].y, size, size});
    }
}

void styleClueBox(Shape& box, double left, double top, double width, double height)
{
    design::box(box, {left, top, width, height, kRuleBoxFill, kRuleBoxFill, ShapeKind::RoundedRectangle});
}

// ---- The page ----

IonAtomPage::IonAtomPage(const char* name, bool pixels)
    : SteppedPage(makeIonChain(), name), pixels_(pixels)
{
    // The arcs of the outline are drawn in the page's colour and pen, and
    // kept with the page so a help box passing over cannot wipe them.
    setForeColor(palette::Magenta);
    setDrawWidth(4);
    setDrawFont(palette::times(30));
    setAutoRedraw(true);

    design::timer(tmrMove, 50);
    for (Timer* t : {&tmrProton, &tmrElectron, &tmrDelete}) {
        t->setInterval(100);
        t->setEnabled(false);
    }
    tmrMove.Tick = [this] { tmrMove_Timer(); };
    tmrProton.Tick = [this] { tmrProton_Timer(); };
    tmrElectron.Tick = [this] { tmrElectron_Timer(); };
    tmrDelete.Tick = [this] { tmrDelete_Timer(); };
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
    CmdAnswer.Click = [this](int i) { CmdAnswer_Click(i); };

    for (Shape* s : {&ShapeClueBox1, &Shape1, &Shape2, &shpPinkShell})
        s->setVisible(false);
    for (forms::Line* l : {&Line1, &Line2, &Line3, &Line4, &Line5})
        l->setVisible(false);
}

void IonAtomPage::designTexts(double sentenceTop, bool withLabel2, bool threeLines)
{
    design::text(Label1, {QString(), 120, {}, {}, 2205});
    if (withLabel2) {
        design::text(Label2.add(0), {QString(), 975, 600, 7035, 735, Alignment::Left, palette::Yellow});
        design::text(Label2.add(1), {QString(), 975, 7635, 7035, 735, Alignment::Left});
    }
    const Colour colours[7] = {palette::Cyan, palette::Magenta, palette::Cyan, palette::Red,
                               palette::Cyan, palette::BrightBlue, palette::Cyan};
    for (int i = 0; i < 7; ++i) {
        // Line and place within it: (0, 1, 2), then (3 .. 6) or (3, 4), (5, 6).
        const int line = i < 3 ? 0 : threeLines && i >= 5 ? 2 : 1;
        const int first = line == 0 ? 0 : line == 1 ? 3 : 5;
        const int count = line == 0 ? 3 : threeLines ? 2 : 4;
        // The width of 14070 is shared by the labels of a line. Label 5 with two lines has first 3
        // and count 4, so it starts at 600 + 2 * 3517.5 = 7635; with three lines it opens the last
        // line at 600 and is 7035 wide.
        const double each = 14070.0 / count;
        design::text(Label3.add(i), {QString(), sentenceTop + line * 735, 600 + (i - first) * each, each, 735,
                                     Alignment::Center, colours[i]});
    }
    design::text(Label4, {QString(), 3300, kRowLeft, 7370, 2205, Alignment::Center, kQuestionGreen});
    design::text(Label5, {QString(), 4850, kRowLeft, 7370, 1470});
}

void IonAtomPage::designAtom(Place c, int shells, const char* nucleus, double start2, double start3)
{
    placeNucleus(imgNucleus, c, nucleus);
    placeShell(imgShell1, c, 1);
    placeShell(imgShell2, c, 2);
    placeRing(imgElectron1, 0, c, 1, 2, 90);
    placeRing(imgElectron2, 0, c, 2, 8, start2);
    // Shells 1 and 2 are always placed, with 2 and 8 electrons. The fourth shell gets no ring
    // here, and element 0 of imgShell3 is made only from three shells on, which askShell and
    // showTenUsedUp rely on.
    if (shells >= 3) {
        placeShell(imgShell3.add(0), c, 3);
        placeRing(imgElectron3, 0, c, 3, 8, start3);
    }
    if (shells >= 4)
        placeShell(imgShell4, c, 4);
}

void IonAtomPage::designAnswers(const QStringList& textChoices, double textPoints, bool prototypes)
{
    prototypes_ = prototypes;
    design::numberBox(txtNumberGuess, {8700, 4850, 1300, 960, 48});
    design::submitButton(cmdSubmit, {10200, 4850, 1815, 960});
    design::praise(lblPraise, {kRowLeft, 5900, 7370});
    for (int i = 0; i < 2; ++i) {
        const design::Button yesNo{i == 0 ? QStringLiteral("yes") : QStringLiteral("no"), i == 0 ? 8300.0 : 10735.0,
                                   4850, 1935, 855, palette::Yellow, 24};
        // With prototypes, CmdAnswer is one working pair that later takes its look from the yes/no
        // or the text pair, so it is left undressed and hidden; without them it is styled as yes
        // and no directly.
        if (prototypes) {
            design::button(CmdAnswerYN.add(i), yesNo);
            design::button(CmdAnswerText.add(i),
                           {textChoices.value(i), 7500, 3500 + i * 1000.0, 6970, 855, palette::Yellow, textPoints});
            CmdAnswer.add(i).setVisible(false);
        } else {
            design::button(CmdAnswer.add(i), yesNo);
        }
    }
}

void IonAtomPage::designRows(int protonPictures, int electronPictures, RowCounts counts, bool oneLine)
{
    counts_ = counts;
    // Two lines of each stand a little higher, so the second line of
    // electrons keeps clear of the navigation row.
    const int lines = (std::max(oneLine ? 0 : protonPictures, electronPictures) + 9) / 10;
    // The lowest electron line must end 150 above the navigation row. One line would allow 8475,
    // so kRowTop wins at 7500; 11 pictures need two lines, and 9480 - 150 - 1080 - 480 - 375 gives
    // 7395, whose last line ends at 7395 + 480 + 1080 + 375 = 9330.
    const double rowTop = std::min(kRowTop, kNavigationTop - kNavigationGap - (lines - 1) * 1080 - 480 - kRowPicture);
    for (int i = 0; i < protonPictures; ++i) {
        const int line = oneLine ? 0 : i / 10, col = oneLine ? i : i % 10;
        design::picture(imgRowProton.add(i), {"atoms/proton.svg", kRowLeft + col * kRowPitch,
                                              rowTop + line * 1080, kRowPicture, kRowPicture});
    }
    for (int i = 0; i < electronPictures; ++i) {
        const int line = i / 10, col = i % 10;
        design::picture(imgRowElectron.add(i), {"atoms/electron.svg", kRowLeft + col * kRowPitch,
                                                rowTop + 480 + line * 1080, kRowPicture, kRowPicture});
    }
}

void IonAtomPage::designSymbol(const QString& symbol, const QString& charge, Colour colour, double chargePoints,
                               double left, double top)
{
    Label& s = Label6.add(0);
    styleLabel(s, symbol, 72, colour, Alignment::Left);
    // Measured after styleLabel has set the font, so the label is as wide as the symbol and the
    // charge can start at its right edge.
    const double w = textWidthPx(s.font(), symbol) * kTwipsPerPixel;
    s.Move(left, top, w, 1650);
    s.setVisible(false);
    Label& c = Label6.add(1);
    styleLabel(c, charge, chargePoints, colour, Alignment::Left);
    // As tall as the charge's line, so the sign is never cut at the bottom.
    c.Move(left + w, top - 240, 1400, std::max(1200.0, textHeightPx(c.font(), charge) * kTwipsPerPixel));
    c.setVisible(false);
}

void IonAtomPage::designRuleBox(const QStringList& lines, const std::vector<int>& stacked, double reachLeft)
{
    // The lines stand one under the other, each as tall as its wrapped
    // caption; the box holds them.
    const double boxLeft = kRowLeft - reachLeft, boxWidth = 7370 + reachLeft;
    const double width = boxWidth - 300;
    double top = kRuleTop + 100;
    for (int i = 0; i < lines.size(); ++i) {
        Label& l = LabelClue.add(i);
        // As many rows as the caption wraps to at this width.
        design::text(l, {lines[i], top, boxLeft + 150, width, {}, Alignment::Center, palette::DarkBlue, 20.25});
        const auto rows = std::max<qsizetype>(1, l.layoutLines().size());
        const double height = double(rows) * textHeightPx(l.font(), lines[i]) * kTwipsPerPixel;
        l.setHeight(height);
        // A line not listed in stacked leaves top alone, so the next caption is laid at the same
        // place and the box grows no taller for it.
        if (std::find(stacked.begin(), stacked.end(), i) != stacked.end())
            top += height + 60;
    }
    styleClueBox(ShapeClue.add(0), boxLeft, kRuleTop, boxWidth, top - kRuleTop + 40);
    // The box was made after its lines: it goes behind them.
    ShapeClue[0].ZOrder(1);
}

void IonAtomPage::designOutline(const Outline& o, int lineWidth, Image& pinkShell, int pinkWidth)
{
    outline_ = o;
    // The geometry is read from the two pictures as they stand now, so they must be placed first;
    // moving them later leaves the outline behind.
    const Place c{o.a->Left() + o.a->Width() / 2, o.a->Top() + o.a->Height() / 2};
    const auto joins = outlineJoins(c, o.a->Width() / 2 - o.shrinkA, o.b->Width() / 2, o.a1, o.a2);
    for (int k = 0; k < 2; ++k) {
        forms::Line& l = k == 0 ? Line1 : Line2;
        l.setEnds(joins[k].from.x, joins[k].from.y, joins[k].to.x, joins[k].to.y);
        l.setBorderColor(palette::Magenta);
        l.setBorderWidth(lineWidth);
        l.setVisible(false);
        outlineLines_.push_back(&l);
    }
    shpPinkShell.setShape(ShapeKind::Circle);
    shpPinkShell.setBorderColor(palette::Magenta);
    shpPinkShell.setBorderWidth(pinkWidth);
    shpPinkShell.Move(pinkShell.Left(), pinkShell.Top(), pinkShell.Width(), pinkShell.Height());
    shpPinkShell.setVisible(false);
    // The arcs: A around picture a from a1 to a2, B around b over the rest
    // of the turn, anticlockwise, one short line per 7.5 degrees.
    auto arc = [&](const Image& shell, double radius, double from, double to) {
        const Place centre{shell.Left() + shell.Width() / 2, shell.Top() + shell.Height() / 2};
        // Angles are in radians. Arc B runs from a2 on to a1, which can give a negative span: from
        // 310 to 50 degrees it is -260, plus 360 is 100, cut into ceil(100 / 7.5) = 14 pieces.
        // Equal angles give a whole turn.
        double span = to - from;
        if (span <= 0)
            span += 2 * M_PI;
        const int pieces = std::max(2, int(std::ceil(span / (M_PI / 24))));
        Place last = onCircle(centre, radius, from);
        for (int k = 1; k <= pieces; ++k) {
            const Place next = onCircle(centre, radius, from + span * k / pieces);
            // Both arcs append to one array, so drawOutline and clearOutline can switch the whole
            // curve with one loop; a second call would add to it rather than replace it.
            forms::Line& l = OutlineArc.add(OutlineArc.Count());
            l.setEnds(last.x, last.y, next.x, next.y);
            l.setBorderColor(ForeColor());
            l.setBorderWidth(DrawWidth());
            l.setVisible(false);
            last = next;
        }
    };
    arc(*o.a, o.a->Width() / 2 - design::fromTwips(*this, o.shrinkA), o.a1, o.a2);
    arc(*o.b, o.b->Width() / 2, o.a2, o.a1);
}

void IonAtomPage::stackAtom()
{
    // Each control sent to the back goes behind those sent before it, so
    // the front-most go first.
    std::vector<Control*> frontToBack;
    for (ControlArray<Image>* row : {&imgElectron1, &imgElectron2, &imgElectron3})
        for (Image& e : *row)
            frontToBack.push_back(&e);
    frontToBack.push_back(&imgElectron4);
    frontToBack.push_back(&Image1);
    for (forms::Line& l : OutlineArc)
        frontToBack.push_back(&l);
    // The lines that close the outline, then the strokes a page hides part
    // of a ring with.
    for (forms::Line* l : outlineLines_)
        frontToBack.push_back(l);
    frontToBack.push_back(&shpPinkShell);
    frontToBack.push_back(&imgShell4);
    for (Image& s : imgShell3)
        frontToBack.push_back(&s);
    for (Image* s : {&imgShell2, &imgShell1, &imgNucleus})
        frontToBack.push_back(s);
    for (Control* c : frontToBack)
        c->ZOrder(1);
}

void IonAtomPage::designMarkers()
{
    // The first two markers match the number box and Submit in size and left edge but stand 1400
    // higher, at 3450 instead of 4850; moveAnswerToMarkers moves the pair there.
    design::placeholder(Shape1, 8700, 3450, 1300, 960);
    design::placeholder(Shape2, 10200, 3450, 1815, 960);
    design::placeholder(ShapeClueBox1, 600, 3000, 6600, 4200);
}

void IonAtomPage::finishDesign()
{
    // The design methods work in twips, so this belongs after them: the same numbers read as
    // pixels would put the controls far off the page.
    if (pixels_)
        setScaleMode(ScaleMode::Pixels);
}

void IonAtomPage::beforeFirstStep()
{
    protons_ = RowTicker(counts_.protons);
    electrons_ = RowTicker(counts_.electrons);
    pairs_ = RowTicker(counts_.pairs);
    ElectronHomeLeft = 0;
    // The answer buttons start as yes and no, hidden as their prototypes are.
    if (prototypes_)
        dressYesNo();
}

// ---- Questions ----

void IonAtomPage::number(int step, long long answer, Clue clue, std::function<void()> effect)
{
    questions_.number(step, answer, std::move(clue), std::move(effect));
}

void IonAtomPage::buttons(int step, int right, Clue clue, std::function<void()> effect)
{
    questions_.buttons(step, right, std::move(clue), std::move(effect));
}

void IonAtomPage::shellQuestions(int firstStep, int shells, const Clue& clue)
{
    // Only the first three shells have a ring to fill here, so shells is at most 3. With firstStep
    // 4 and three shells, steps 4, 5 and 6 expect 2, 8 and 8.
    ControlArray<Image>* rows[3] = {&imgElectron1, &imgElectron2, &imgElectron3};
    for (int k = 0; k < shells; ++k) {
        ControlArray<Image>* row = rows[k];
        number(firstStep + k, k == 0 ? 2 : 8, clue, [row] {
            for (Image& e : *row)
                e.setVisible(true);
        });
    }
}

void IonAtomPage::countCharges(ChargeCount count)
{
    number(count.protonStep, count.protons, count.protonClue, [this] { startRevealProtons(); });
    number(count.electronStep, count.electrons, count.electronClue, [this] { startRevealElectrons(); });
    buttons(count.cancelStep, 1, count.cancelClue, [this] { startRemoval(); });
    // Moved last, because the calls above still copy the clues out of count; the effects reach the
    // page through this and hold nothing of count.
    count_ = std::move(count);
}

void IonAtomPage::cmdSubmit_Click() { questions_.submit(*this, StepCount, txtNumberGuess, &ShapeClueBox1); }

void IonAtomPage::CmdAnswer_Click(int index) { questions_.choose(*this, StepCount, index, &ShapeClueBox1); }

// ---- Steps ----

void IonAtomPage::setSentence(const QStringList& captions)
{
    for (int i = 0; i < 7; ++i)
        Label3[i].setCaption(captions.value(i));
}

void IonAtomPage::setNeutralSentence(const QString& atom, int particles)
{
    setSentence({QStringLiteral("A "), QStringLiteral("neutral "), atom + QStringLiteral(" atom has"),
                 QStringLiteral("%1 protons ").arg(particles), QStringLiteral("and "),
                 QStringLiteral("%1 electrons").arg(particles), QStringLiteral(".")});
}

void IonAtomPage::showNeutralAtom(const QString& atom, int particles, int lastPart, bool threeLines)
{
    setNeutralSentence(atom, particles);
    // The captions come first, because the labels are lined up with the text they hold; lastPart
    // can hold back the end of the sentence for a later step.
    joinSentence(threeLines);
    showSentence(true, 0, lastPart);
    imgNucleus.setVisible(true);
}

void IonAtomPage::joinSentence(bool threeLines)
{
    JoinLabels3(*this, Label3[0], Label3[1], Label3[2], 2);
    // threeLines must be the value given to designTexts, so that the labels joined are the ones
    // standing on one line.
    if (threeLines) {
        JoinLabels2(*this, Label3[3], Label3[4], 2);
        JoinLabels2(*this, Label3[5], Label3[6], 2);
    } else {
        JoinLabels4(*this, Label3[3], Label3[4], Label3[5], Label3[6], 2);
    }
}

void IonAtomPage::showSentence(bool visible, int from, int to)
{
    for (int i = from; i <= to; ++i)
        Label3[i].setVisible(visible);
}

void IonAtomPage::askShell(int shell)
{
    // imgShell3[0] is taken whichever shell is asked for, so the page must have been designed with
    // three shells or more.
    Image* pictures[4] = {&imgShell1, &imgShell2, &imgShell3[0], &imgShell4};
    static const char* const names[4] = {"1st", "2nd", "3rd", "4th"};
    if (shell > 1)
        pictures[shell - 2]->setVisible(false);
    pictures[shell - 1]->setVisible(true);
    Label4.setCaption(QStringLiteral("How many electrons will be in the %1 shell?").arg(QLatin1String(names[shell - 1])));
    Label4.setVisible(true);
    AskNextNumber(*this);
}

void IonAtomPage::showTenUsedUp(const QString& atom)
{
    showSentence(false);
    Label4.setVisible(false);
    HideNumberAnswer(*this);
    Label1.setCaption(QStringLiteral("We have now used up"));
    Label2[0].setCaption(QStringLiteral("10 "));
    Label2[1].setCaption(QStringLiteral("of %1's electrons.").arg(atom));
    JoinLabels2(*this, Label2[0], Label2[1], 2);
    Label2[1].setVisible(true);
    imgShell2.setVisible(false);
    imgShell3[0].setVisible(true);
}

void IonAtomPage::colourQuestion(int k)
{
    if (count_.questionColours)
        Label1.setForeColor((*count_.questionColours)[k]);
}

void IonAtomPage::offerChoice(const QString& question)
{
    Label1.setCaption(question);
    Label1.setVisible(true);
    // CmdAnswerText is filled only when designAnswers was given prototypes, so this choice is for
    // pages designed that way.
    dressTextChoice();
    OfferAnswerButtons(*this);
}

void IonAtomPage::askProtons()
{
    HideAnswerButtons(*this);
    colourQuestion(0);
    Label1.setCaption(count_.protonQuestion);
    if (count_.questionColours) {
        AskNextNumber(*this);
    } else {
        // Without question colours the number box is first lifted to the markers; askElectrons
        // then finds it there and need not move it.
        moveAnswerToMarkers();
        AskNumber(*this);
    }
}

void IonAtomPage::askElectrons()
{
    colourQuestion(1);
    Label1.setCaption(count_.electronQuestion);
    AskNumber(*this);
}

void IonAtomPage::askCancel()
{
    colourQuestion(2);
    Label1.setCaption(count_.cancelQuestion);
    HideNumberAnswer(*this);
    // The same two buttons may last have carried the text choice, so their yes and no look is put
    // back before they are offered.
    if (prototypes_)
        dressYesNo();
    OfferAnswerButtons(*this);
}

void IonAtomPage::showOverall(const QString& caption)
{
    HideAnswerButtons(*this);
    if (count_.questionColours)
        Label1.setForeColor(palette::Cyan);
    Label1.setCaption(caption);
}

void IonAtomPage::showIonSymbol(const QString& caption, bool keepLeftOver)
{
    // A timer still running could bring back pictures hidden below, so the rows are completed
    // first.
    finishRows();
    if (count_.questionColours)
        Label4.setForeColor(palette::Cyan);
    Label4.setCaption(caption);
    showSymbol();
    if (keepLeftOver)
        return;
    // Only what lies beyond the pairs is hidden here. With 11 protons, 10 electrons and 10 pairs,
    // just proton 10 goes and the electron loop does nothing.
    for (int i = counts_.pairs; i < counts_.protons; ++i)
        imgRowProton[i].setVisible(false);
    for (int i = counts_.pairs; i < counts_.electrons; ++i)
        imgRowElectron[i].setVisible(false);
}

void IonAtomPage::dressYesNo()
{
    for (int i = 0; i < 2; ++i)
        CopyButtonLook(CmdAnswer[i], CmdAnswerYN[i]);
}

void IonAtomPage::dressTextChoice()
{
    for (int i = 0; i < 2; ++i)
        CopyButtonLook(CmdAnswer[i], CmdAnswerText[i]);
}

void IonAtomPage::moveAnswerToMarkers()
{
    MoveControlTo(txtNumberGuess, Shape1.Left(), Shape1.Top());
    MoveControlTo(cmdSubmit, Shape2.Left(), Shape2.Top());
}

void IonAtomPage::drawOutline()
{
    const Outline& o = outline_;
    // The order is set again at each call, so the electrons lie over the outline and the outline
    // over the shells, whatever was raised since.
    stackAtom();
    for (forms::Line& l : OutlineArc)
        l.setVisible(true);
    for (forms::Line* l : outlineLines_)
        l->setVisible(true);
    if (o.hide)
        o.hide->setVisible(false);
    if (o.show)
        o.show->setVisible(true);
}

void IonAtomPage::clearOutline()
{
    for (forms::Line& l : OutlineArc)
        l.setVisible(false);
    for (forms::Line* l : outlineLines_)
        l->setVisible(false);
}

void IonAtomPage::showPink()
{
    clearOutline();
    shpPinkShell.setVisible(true);
}

void IonAtomPage::slide(Control& picture, double toLeft, double toTop, int steps, bool pinkAtEnd)
{
    sliding_ = &picture;
    slideSteps_ = steps;
    pinkAtSlideEnd_ = pinkAtEnd;
    slideUnit_ = scaleMode();
    StartSlide(*this, picture, toLeft, toTop, tmrMove, steps);
}

void IonAtomPage::slideInFromRight(Image& picture, int steps, double below)
{
    picture.setVisible(true);
    // The designed place must be read before the move, as it is where the slide ends. ScaleWidth
    // then puts the picture just outside the right edge, lowered by below.
    ElectronHomeLeft = picture.Left();
    const double homeTop = picture.Top();
    picture.Move(ScaleWidth(), homeTop + below);
    slide(picture, ElectronHomeLeft, homeTop, steps, true);
}

void IonAtomPage::tmrMove_Timer()
{
    if (!sliding_)
        return;
    // A slide keeps the unit it started in, whatever a later step sets.
    const ScaleMode now = scaleMode();
    setScaleMode(slideUnit_);
    SlideStep(*sliding_, tmrMove);
    setScaleMode(now);
    // Clearing the flag keeps further ticks from showing the pink circle again after a step has
    // hidden it.
    if (SlideTick() > slideSteps_ && pinkAtSlideEnd_) {
        pinkAtSlideEnd_ = false;
        showPink();
    }
}

void IonAtomPage::revealNext(ControlArray<Image>& row, RowTicker& ticker, Timer& timer)
{
    const int i = ticker.tick();
    // A negative index means this tick has nothing to show. The timer stops in the same call that
    // finishes the row.
    if (i >= 0)
        row[i].setVisible(true);
    if (ticker.done())
        timer.setEnabled(false);
}

void IonAtomPage::removeNext()
{
    const int i = pairs_.tick();
    if (i >= 0) {
        imgRowProton[i].setVisible(false);
        imgRowElectron[i].setVisible(false);
    }
    if (pairs_.done())
        tmrDelete.setEnabled(false);
}

void IonAtomPage::tmrProton_Timer() { revealNext(imgRowProton, protons_, tmrProton); }
void IonAtomPage::tmrElectron_Timer() { revealNext(imgRowElectron, electrons_, tmrElectron); }
void IonAtomPage::tmrDelete_Timer() { removeNext(); }

void IonAtomPage::startRemoval()
{
    // Both rows are completed at once before removal starts; otherwise a late reveal could put
    // back a picture whose pair has gone. The handlers also switch off their own timers when done.
    while (!protons_.done())
        tmrProton_Timer();
    while (!electrons_.done())
        tmrElectron_Timer();
    tmrDelete.setEnabled(true);
}

void IonAtomPage::finishRows()
{
    while (!protons_.done())
        tmrProton_Timer();
    while (!electrons_.done())
        tmrElectron_Timer();
    // Pairs are cleared only if removal has begun; before that both rows stay complete. After the
    // last pair the timer is off, so calling again changes nothing.
    if (tmrDelete.Enabled())
        while (!pairs_.done())
            removeNext();
}

void IonAtomPage::showSymbol()
{
    Label4.setVisible(true);
    for (Label& l : Label6)
        l.setVisible(true);
}

} // namespace makeions
