// The atom pages of the making-ions tutorial share one machine: the shell
// questions and answer buttons with their clues, the outline of the shell
// the atom wants as its outer one, the electrons that slide away or arrive,
// the rows of protons and electrons revealed by timers, the removal of
// cancelling pairs, and the ion's symbol. Each page is then its own step
// table over these routines.
//
// The atoms are drawn from a nucleus, shell-ring pictures (one per shell,
// its outer ring at the picture's edge) and electron pictures placed around
// the rings, all centred on one point.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "shell/model/colours.h"
#include "shell/stepped_page.h"
#include "tutorials/ions/ion_questions.h"
#include "tutorials/ions/model/ion_atom_logic.h"

namespace makeions {

// The colours of this tutorial's questions: the light green most of them
// take, and the orange, blue and violet of the pages that colour each
// question of the count (the oxygen and aluminium pages' orange is a shade
// redder than the palette's, whose orange the neon and argon questions take).
inline constexpr forms::Colour kQuestionGreen = palette::LightGreen;
inline constexpr forms::Colour kQuestionOrange = palette::Tangerine;
inline constexpr forms::Colour kQuestionBlue = palette::Periwinkle;
inline constexpr forms::Colour kQuestionViolet = palette::Violet;

// Rings are this far apart, in twips at design; a shell picture of shell n
// is 2 n times as wide.
inline constexpr double kShellGap = 750;
inline constexpr double kElectronSize = 255;
inline constexpr double kNucleusSize = 960;

// Places a nucleus, a shell picture or the electrons of one ring around an
// atom centred on (cx, cy), in twips at design.
// Nuclei are the pictures of assets/nuclei/ ("11p12n.svg").
void placeNucleus(forms::Image& image, Place centre, const char* nucleus, double size = kNucleusSize);
void placeShell(forms::Image& image, Place centre, int shell);
// Elements first .. first + count - 1 of the array, around ring `shell`,
// the first at startDegrees.
void placeRing(forms::ControlArray<forms::Image>& electrons, int first, Place centre, int shell, int count,
               double startDegrees, double size = kElectronSize);
// A clue box's rounded light-blue rectangle.
void styleClueBox(forms::Shape& box, double left, double top, double width, double height);


// The three rows of a reveal-and-remove count: how many protons and
// electrons show, how many pairs go.
struct RowCounts {
    int protons = 0;
    int electrons = 0;
    int pairs = 0;
};

// The outline: arc A around shell picture a from a1 to a2 (radius its
// Width / 2 less shrinkA), arc B around picture b over the rest of the turn.
struct Outline {
    forms::Image* a = nullptr;
    double shrinkA = 0;
    forms::Image* b = nullptr;
    double a1 = 0, a2 = 0;
    // What the outline swaps: the outer shell's picture goes, the inner one
    // shows.
    forms::Image* hide = nullptr;
    forms::Image* show = nullptr;
};

// The count every atom page ends with, in the page's own words and
// numbers: how many protons the nucleus has, how many electrons the ion
// has now, and whether the charges cancel out.
struct ChargeCount {
    int protonStep = 0, electronStep = 0, cancelStep = 0;
    QString protonQuestion, electronQuestion, cancelQuestion;
    long long protons = 0, electrons = 0;
    Clue protonClue, electronClue, cancelClue;
    // Pages that colour each question (proton, electron, cancel) stand the
    // number box beside the question from the start; the others move it
    // onto its markers when the protons are asked.
    std::optional<std::array<forms::Colour, 3>> questionColours;
};

class IonAtomPage : public SteppedPage {
public:
    // Chlorine, calcium, oxygen and aluminium are laid out in pixels.
    IonAtomPage(const char* name, bool pixels);

    forms::Label Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    // The seven-part sentence: (0, 1, 2) on the first line, (3 .. 6) on the
    // next.
    forms::ControlArray<forms::Label> Label3{this, "Label3"};
    forms::Label Label4{this, "Label4"};
    forms::Label Label5{this, "Label5"};
    forms::ControlArray<forms::Label> Label7{this, "Label7"};

    forms::Image imgNucleus{this, "imgNucleus"};
    forms::Image imgShell1{this, "imgShell1"};
    forms::Image imgShell2{this, "imgShell2"};
    forms::ControlArray<forms::Image> imgShell3{this, "imgShell3"};
    forms::Image imgShell4{this, "imgShell4"};
    forms::ControlArray<forms::Image> imgElectron1{this, "imgElectron1"};
    forms::ControlArray<forms::Image> imgElectron2{this, "imgElectron2"};
    forms::ControlArray<forms::Image> imgElectron3{this, "imgElectron3"};
    forms::Image imgElectron4{this, "imgElectron4"};
    // The electrons that move, as one picture (oxygen, aluminium).
    forms::Image Image1{this, "Image1"};

    forms::Line Line1{this, "Line1"};
    forms::Line Line2{this, "Line2"};
    forms::Line Line3{this, "Line3"};
    forms::Line Line4{this, "Line4"};
    forms::Line Line5{this, "Line5"};
    forms::Shape shpPinkShell{this, "shpPinkShell"};
    // The outline's two arcs as short straight lines, so they can stand in
    // front of the shell pictures they run along.
    forms::ControlArray<forms::Line> OutlineArc{this, "OutlineArc"};

    forms::ControlArray<forms::Image> imgRowProton{this, "imgRowProton"};
    forms::ControlArray<forms::Image> imgRowElectron{this, "imgRowElectron"};

    forms::ControlArray<forms::Label> Label6{this, "Label6"};
    forms::ControlArray<forms::Shape> ShapeClue{this, "ShapeClue"};
    forms::ControlArray<forms::Label> LabelClue{this, "LabelClue"};
    forms::Shape ShapeClueBox1{this, "ShapeClueBox1"};
    forms::Shape Shape1{this, "Shape1"};
    forms::Shape Shape2{this, "Shape2"};

    forms::TextBox txtNumberGuess{this, "txtNumberGuess"};
    forms::CommandButton cmdSubmit{this, "cmdSubmit"};
    forms::Label lblPraise{this, "lblPraise"};
    forms::ControlArray<forms::CommandButton> CmdAnswer{this, "CmdAnswer"};
    forms::ControlArray<forms::CommandButton> CmdAnswerYN{this, "CmdAnswerYN"};
    forms::ControlArray<forms::CommandButton> CmdAnswerText{this, "CmdAnswerText"};

    forms::Timer tmrMove{this, "tmrMove"};
    forms::Timer tmrProton{this, "tmrProton"};
    forms::Timer tmrElectron{this, "tmrElectron"};
    forms::Timer tmrDelete{this, "tmrDelete"};

    // The counters of the rows: the next picture to reveal, the next pair
    // to remove.
    int ProtonsShown() const { return protons_.next(); }
    int ElectronsShown() const { return electrons_.next(); }
    int PairsRemoved() const { return pairs_.next(); }
    // The arriving electron's own Left, taken before it is moved to the
    // right edge (chlorine, oxygen).
    double ElectronHomeLeft = 0;

    virtual void cmdSubmit_Click();
    virtual void CmdAnswer_Click(int index);
    void tmrMove_Timer();
    void tmrProton_Timer();
    void tmrElectron_Timer();
    void tmrDelete_Timer();

    const QuestionBook& questions() const { return questions_.book(); }

protected:
    // The counters start at 0 on every load.
    void beforeFirstStep() override;

    // ---- Design, in the constructor ----
    // The heading, the sentence lines and the question label at the page's
    // standard places; captions of the sentence come with the steps.
    void designTexts(double sentenceTop, bool withLabel2, bool threeLines = false);
    // The atom: nucleus, shells 1 to `shells` and their electrons (2, 8, 8
    // around rings 1 to 3), all hidden.
    void designAtom(Place centre, int shells, const char* nucleus, double start2 = 22.5, double start3 = -22.5);
    // Number box (its keys filtered to two digits), its submit button and
    // praise; yes/no and text-choice
    // buttons (prototypes when `prototypes`, else CmdAnswer itself).
    void designAnswers(const QStringList& textChoices, double textPoints, bool prototypes);
    // Rows of protons and electrons in lines of at most ten (one line of
    // eleven protons when oneLine), and the counts the timers stop at.
    void designRows(int protonPictures, int electronPictures, RowCounts counts, bool oneLine = false);
    // The ion's symbol and its raised charge.
    void designSymbol(const QString& symbol, const QString& charge, forms::Colour colour, double chargePoints,
                      double left, double top);
    // The naming-rule box with its lines; the lines listed in `stacked`
    // stand one under the other in that order, the others where the page
    // puts them.
    // reachLeft widens the box into the gap beside a small atom (by
    // kRuleReach beside sodium's and oxygen's), so its lines wrap less and
    // it ends above the rows and the ion's symbol.
    static constexpr double kRuleReach = 1500;
    void designRuleBox(const QStringList& lines, const std::vector<int>& stacked, double reachLeft = 0);
    // Lines that close the outline, and the pink ring round the new outer
    // shell.
    void designOutline(const Outline& outline, int lineWidth, forms::Image& pinkShell, int pinkWidth);
    void designMarkers();
    // Switches the page to pixels once every design place is set.
    void finishDesign();

    // ---- Questions ----
    void number(int step, long long answer, Clue clue, std::function<void()> effect = {});
    void buttons(int step, int right, Clue clue, std::function<void()> effect = {});
    // How many electrons each shell holds, asked from `firstStep` on for
    // shells 1 to `shells`: a right answer shows that shell's electrons.
    void shellQuestions(int firstStep, int shells, const Clue& clue);
    // The three counting questions: a right count of protons or electrons
    // reveals its row, a right "no" removes the pairs that cancel.
    void countCharges(ChargeCount count);

    // ---- Steps ----
    // Sentence lines: parts 0 to 2 joined, then 3 to 6 (or 3, 4 and 5, 6
    // on three lines).
    void setSentence(const QStringList& captions);
    // "A neutral sodium atom has 11 protons and 11 electrons."
    void setNeutralSentence(const QString& atom, int particles);
    // That sentence shown up to part `lastPart`, with the nucleus.
    void showNeutralAtom(const QString& atom, int particles, int lastPart = 6, bool threeLines = false);
    void joinSentence(bool threeLines = false);
    void showSentence(bool visible, int from = 0, int to = 6);
    void dressYesNo();
    void dressTextChoice();
    void moveAnswerToMarkers();
    void drawOutline();
    void clearOutline();
    // The atom's pictures from back to front: nucleus, shells, the pink
    // shell, the outline over them, and the electrons in front of it all.
    void stackAtom();
    // Slides a picture in `steps` ticks; when the slide ends the outline
    // gives way to the pink shell if asked.
    void slide(forms::Control& picture, double toLeft, double toTop, int steps, bool pinkAtEnd);
    // The arriving picture starts just beyond the right edge, level with
    // where it stood or `below` lower, and slides back there.
    void slideInFromRight(forms::Image& picture, int steps, double below = 0);
    // Shell n's picture replaces the one before it and the question asks
    // how many electrons it holds.
    void askShell(int shell);
    // Once shells 1 and 2 are full: "We have now used up 10 of sodium's
    // electrons." and the 3rd shell in place of the 2nd.
    void showTenUsedUp(const QString& atom);
    // The question what the atom will do, answered by the two text choices.
    void offerChoice(const QString& question);
    // The steps of the count, in that order: what else the page changes at
    // the proton step it does before askProtons, which clears the answer
    // buttons of the question before.
    void askProtons();
    void askElectrons();
    void askCancel();
    // What is left over once the pairs are gone.
    void showOverall(const QString& caption);
    // The ion's symbol after the sentence that introduces it; the pictures
    // no pair took are hidden unless the page keeps them in view.
    void showIonSymbol(const QString& caption, bool keepLeftOver = false);
    void startRevealProtons() { tmrProton.setEnabled(true); }
    void startRevealElectrons() { tmrElectron.setEnabled(true); }
    // Removal starts once both rows stand in full, so no removed picture
    // can reappear.
    void startRemoval();
    // Before the symbol step hides the left-over pictures: any reveal or
    // removal still running ends at once.
    void finishRows();
    void showSymbol();
    void showPink();

    Outline outline_;
    std::vector<forms::Line*> outlineLines_;

private:
    void revealNext(forms::ControlArray<forms::Image>& row, RowTicker& ticker, forms::Timer& timer);
    void removeNext();

    // The question's colour at step k of the count (0 protons, 1 electrons,
    // 2 cancel), on pages that colour them.
    void colourQuestion(int k);

    PageQuestions questions_;
    ChargeCount count_;
    RowCounts counts_;
    RowTicker protons_, electrons_, pairs_;
    bool pinkAtSlideEnd_ = false;
    int slideSteps_ = 0;
    forms::Control* sliding_ = nullptr;
    forms::ScaleMode slideUnit_ = forms::ScaleMode::Twips;
    bool pixels_ = false;
    bool prototypes_ = false;
};

} // namespace makeions
