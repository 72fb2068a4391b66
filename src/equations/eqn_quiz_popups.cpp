/*
 * Reports how far the student has got after a quiz set and turns the answer into one callback to
 * the quiz page. The wording that depends on the level or the number of sets is filled in by
 * Form_Load from the hand-over. Button clicks and loss of activation both end in act, which lets
 * the first one through, runs its callback and unloads the pop-up. What happens next is therefore
 * decided by the callbacks, not here.
 */
#include "equations/eqn_quiz_popups.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/layout.h"
#include "shell/palette.h"

using namespace forms;

REGISTER_PAGE(frmEqnQuizChoice);
REGISTER_PAGE(frmEqnQuizEndSet);
REGISTER_PAGE(frmEqnQuizKeepGoing3);
REGISTER_PAGE(frmEqnQuizEndOf3);

namespace {

constexpr double kWidth = 8100;
constexpr double kHeight = 5820;
constexpr Colour kBack = palette::LightOrange;
constexpr Colour kText = palette::DarkBlue;
constexpr Colour kAction = palette::Orange;
constexpr Colour kQuit = palette::Red;
const QString kWellDone = QStringLiteral("Well done !!");

// Every level but 1 comes out as medium, so this suits only the pop-ups for levels 1 and 2; the
// one for level 3 has "hard" written into its label.
QString levelName(int level) { return level == 1 ? QStringLiteral("easy") : QStringLiteral("medium"); }

} // namespace

// ---- Common --------------------------------------------------------------

EqnQuizPopup::EqnQuizPopup(const QString& name) : OwnedPopup(name, kWidth, kHeight)
{
    // A title for the pop-ups that set none of their own; frmEqnQuizChoice replaces it.
    setCaption(kWellDone);
    setBackColor(kBack);
    centrePopup(*this);
}

void EqnQuizPopup::act(const std::function<void()>& choice)
{
    // The choice itself moves the focus to the quiz page, which takes
    // activation from this pop-up: it must not act a second time then.
    if (!claimAction())
        return;
    // The choice is a reference into this pop-up's own hand-over, so the pop-up is unloaded only
    // after the call has returned.
    run(choice);
    Unload();
}

void EqnQuizPopup::designLabel(Label& l, const QString& caption, double left, double top, double width,
                               double height, double fontSize)
{
    l.setCaption(caption);
    l.Move(left, top, width, height);
    l.setFont(palette::times(fontSize));
    l.setForeColor(kText);
    l.setBackStyle(0);
    l.setAlignment(Alignment::Center);
    l.setWordWrap(true);
}

void EqnQuizPopup::designAction(CommandButton& b, const QString& caption, double left, double top, double width,
                                double height, int tabIndex)
{
    // The size goes in here, which leaves only the position for Move.
    styleButton(b, caption, kAction, 20.25, width, height);
    b.Move(left, top);
    b.setTabIndex(tabIndex);
}

void EqnQuizPopup::designQuit(CommandButton& b, double left, double top, int tabIndex)
{
    styleButton(b, QStringLiteral("Quit"), kQuit, 8.25, 975, 495);
    // Comes after styleButton, so this font name is the one that stays.
    b.setFontName(QStringLiteral("MS Sans Serif"));
    b.Move(left, top);
    b.setTabIndex(tabIndex);
}

// ---- frmEqnQuizChoice ----------------------------------------------------------

frmEqnQuizChoice::frmEqnQuizChoice() : EqnQuizPopup(QStringLiteral("frmEqnQuizChoice"))
{
    setCaption(QStringLiteral("What do you want to do now??"));
    // The empty captions here and on the two buttons are filled in by Form_Load, once the level is
    // known.
    designLabel(Label2, QString(), 1200, 360, 5895, 1935, 20.25);
    designLabel(Label1, QStringLiteral("Do you want to . . ."), 120, 2280, 3375, 615, 20.25);
    // Replaces the centring that designLabel has just set.
    Label1.setAlignment(Alignment::Left);
    designAction(Command1.add(0), QString(), 1200, 3000, 6015, 1095, 0);
    designAction(Command1.add(1), QString(), 1200, 4320, 6015, 1095, 1);
    designQuit(Command2, 0, 5280, 2);
    Command1.Click = [this](int i) { Command1_Click(i); };
    Command2.Click = [this] { Command2_Click(); };
}

void frmEqnQuizChoice::Form_Load()
{
    const int level = handOver().level;
    const int n = handOver().setsDone;
    // Button 0 names the current level and button 1 the next: level 1 offers easy or medium, level
    // 2 medium or hard.
    Command1[0].setCaption(level == 1 ? QStringLiteral("continue with easy equations")
                                      : QStringLiteral("continue with medium difficulty equations"));
    Command1[1].setCaption(level == 1 ? QStringLiteral("try some medium difficulty equations")
                                      : QStringLiteral("try some hard equations"));
    // One set gives "set of equations in the"; any other number, 0 included, takes the plural.
    const QString sets = QString::fromStdString(Str(static_cast<long long>(n))) +
                         (n == 1 ? QStringLiteral(" set") : QStringLiteral(" sets")) +
                         QStringLiteral(" of equations in the");
    // The breaks make four lines: the praise, "You have completed", the count and, for level 1,
    // "easy section."
    Label2.setCaption(RandomPraise() + QStringLiteral("\r\nYou have completed\r\n") + sets + QStringLiteral("\r\n") +
                      levelName(level) + QStringLiteral(" section."));
}

void frmEqnQuizChoice::Command1_Click(int index)
{
    // Form_Deactivate sends index 0, so clicking away from the pop-up carries on at the same level
    // and does not move the student up.
    act(index == 1 ? handOver().levelUp : handOver().sameLevel);
}

// ---- frmEqnQuizEndSet ------------------------------------------------------------

frmEqnQuizEndSet::frmEqnQuizEndSet() : EqnQuizPopup(QStringLiteral("frmEqnQuizEndSet"))
{
    designLabel(Label6, QString(), 1080, 480, 5895, 735, 27.75);
    // Labels 1 to 5 read as one sentence: "You have completed all of the sets of equations in the
    // easy section." Label4, the level, is filled in on loading.
    designLabel(Label1, QStringLiteral("You have completed"), 930, 1200, 6255, 735, 20.25);
    designLabel(Label2, QStringLiteral("all"), 2730, 1800, 2655, 615, 27.75);
    designLabel(Label3, QStringLiteral("of the sets of equations in the "), 960, 2520, 6495, 735, 20.25);
    designLabel(Label4, QString(), 2423, 3120, 3255, 735, 27.75);
    designLabel(Label5, QStringLiteral("section."), 2783, 3960, 2535, 495, 20.25);
    designAction(Command1, QString(), 1823, 4560, 4455, 1095, 0);
    designQuit(Command2, 120, 5160, 1);
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void frmEqnQuizEndSet::Form_Load()
{
    Label6.setCaption(RandomPraise());
    Label4.setCaption(levelName(handOver().level));
    Command1.setCaption(QStringLiteral("Click Me\r\nto do harder equations !"));
}

void frmEqnQuizEndSet::Command1_Click()
{
    // No sets are left at this level, so staying is not offered: the button and a loss of
    // activation both lead a level up.
    act(handOver().levelUp);
}

// ---- frmEqnQuizKeepGoing3 -------------------------------------------------------

frmEqnQuizKeepGoing3::frmEqnQuizKeepGoing3() : EqnQuizPopup(QStringLiteral("frmEqnQuizKeepGoing3"))
{
    designLabel(Label5, QString(), 983, 360, 6135, 855, 27.75);
    designLabel(Label1, QStringLiteral("You have completed"), 1950, 1320, 4215, 735, 20.25);
    designLabel(Label2, QString(), 2730, 2160, 2655, 615, 27.75);
    designLabel(Label3, QString(), 810, 3120, 6495, 735, 20.25);
    // The level is fixed text because this pop-up serves level 3 alone; only the count and the
    // wording around it change.
    designLabel(Label4, QStringLiteral("hard section."), 2850, 3720, 2415, 495, 20.25);
    designAction(Command1, QStringLiteral("Click Me to keep going !"), 1643, 4440, 4815, 1215, 0);
    designQuit(Command2, 120, 5160, 1);
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void frmEqnQuizKeepGoing3::Form_Load()
{
    // The number stands in a label of its own, so the singular or plural has to be chosen
    // separately for Label3 below it.
    const int n = handOver().setsDone;
    Label5.setCaption(RandomPraise());
    Label2.setCaption(QString::fromStdString(Str(static_cast<long long>(n))));
    Label3.setCaption(n == 1 ? QStringLiteral("set of equations in the") : QStringLiteral("sets of equations in the"));
}

void frmEqnQuizKeepGoing3::Command1_Click()
{
    // Clicking away counts as this button too, so the student goes on with another hard set unless
    // Quit is pressed first.
    act(handOver().sameLevel);
}

// ---- frmEqnQuizEndOf3 ------------------------------------------------------------

frmEqnQuizEndOf3::frmEqnQuizEndOf3() : EqnQuizPopup(QStringLiteral("frmEqnQuizEndOf3"))
{
    designLabel(Label1, QStringLiteral("CONGRATULATIONS!! "), 90, 480, 7935, 1095, 36);
    // The label is the template of the title painted over its place in
    // changing colours; it is not shown itself.
    Label1.setVisible(false);
    designLabel(Label2, QStringLiteral("You have balanced all the most difficult equations!  "), 1200, 2160, 6255,
                1095, 20.25);
    // No separate Quit button is needed, since this one, like a loss of activation, already leads
    // to the main menu.
    designAction(Command1, QStringLiteral("Click Me to return to the main menu"), 1523, 4200, 5055, 1095, 0);
    Command1.Click = [this] { Command1_Click(); };
    // Each tick paints the title again, which is what makes its colours change.
    Timer1.setInterval(80);
    Timer1.setEnabled(true);
    Timer1.Tick = [this] { Timer1_Timer(); };
}

void frmEqnQuizEndOf3::Form_Load()
{
    // The title is there from the start, not only from the first tick.
    Timer1_Timer();
}

void frmEqnQuizEndOf3::Timer1_Timer()
{
    // The hidden label is passed in as the pattern, so the title's text, font and place are
    // changed on Label1 in the constructor.
    PaintRainbowCaption(*this, Label1);
}
