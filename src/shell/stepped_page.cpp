/*
 * Drives a page by a counter. Form_Load lays the page out, runs the hooks and shows step 0; each
 * Continue click then adds one and calls ShowStep again, while the other three buttons leave by
 * page name. TitlePage replaces the load and has no steps.
 */
#include "shell/stepped_page.h"

#include "shell/global1.h"
#include "shell/help_box.h"
#include "shell/layout.h"
#include "shell/palette.h"

using namespace forms;

SteppedPage::SteppedPage(const QString& name, const QString& caption, const QString& previous, const QString& next,
                         double designWidth, double designHeight)
    : Form(name, designWidth, designHeight), previous_(previous), next_(next)
{
    setCaption(caption);
    setBackColor(palette::Black);
    styleNavigationButtons(cmdContinue, cmdGoFast, cmdGoBack, &cmdQuit);
    // The lambdas call virtual methods at click time, so an override such as TitlePage's
    // cmdContinue_Click is reached although the base constructor sets the handler.
    cmdContinue.Click = [this] { cmdContinue_Click(); };
    cmdGoFast.Click = [this] { cmdGoFast_Click(); };
    cmdGoBack.Click = [this] { cmdGoBack_Click(); };
    cmdQuit.Click = [this] { cmdQuit_Click(); };
}

SteppedPage::SteppedPage(const Chain& chain, const char* name, double designWidth, double designHeight)
    : SteppedPage(chain.link(QString::fromUtf8(name)), designWidth, designHeight)
{
}

SteppedPage::SteppedPage(const ChainLink& link, double designWidth, double designHeight)
    : SteppedPage(link.name, link.caption, link.previous, link.next, designWidth, designHeight)
{
}

void SteppedPage::Form_Unload() { CloseHelpBoxOpenedOver(*this); }

void SteppedPage::Form_Load()
{
    LayOutPage(*this);
    beforeFirstStep();
    if (showBeforeFirstStep)
        Show();
    // Set after beforeFirstStep, so a count set in that hook is lost, and a page loaded again
    // starts from step 0.
    StepCount = 0;
    ShowStep();
    afterFirstStep();
}

void SteppedPage::cmdContinue_Click()
{
    // Counts before showing: Form_Load has already shown step 0, so the first click shows step 1.
    ++StepCount;
    ShowStep();
}

void SteppedPage::cmdGoFast_Click() { goTo(next_); }
void SteppedPage::cmdGoBack_Click() { goTo(previous_); }
void SteppedPage::cmdQuit_Click() { goTo(QStringLiteral("MainMenu")); }

void SteppedPage::useBrightRedNavigation()
{
    cmdGoFast.setBackColor(palette::NavigationBrightRed);
    cmdGoBack.setBackColor(palette::NavigationBrightRed);
    cmdQuit.setBackColor(palette::NavigationBrightRed);
}

void SteppedPage::makeContinueReturnToMenu()
{
    MakeReturnToMenuButton(cmdContinue, Global1::get().cmdReturnMainMenu);
}

TitlePage::TitlePage(const Chain& chain, const char* name, const QString& title, const QString& subtitle,
                     double designWidth, double designHeight)
    : SteppedPage(chain, name, designWidth, designHeight)
{
    // The shadow is created first so that the title is painted over it.
    Label& s = Label1.add(1);
    Label& t = Label1.add(0);
    for (Label* l : {&s, &t}) {
        l->setCaption(title);
        l->setFont(palette::times(72));
        l->setAlignment(Alignment::Center);
        l->setBackStyle(0);
        l->setWordWrap(true);
    }
    t.setForeColor(palette::Magenta);
    s.setForeColor(palette::LightBlue);
    // The shadow lies 45 units right of and below the title. On the default width of 15270 both
    // are 14070 wide, which leaves the title a margin of 600 on either side.
    t.Move(600, 1800, designWidth - 1200, 3375);
    s.Move(645, 1845, designWidth - 1200, 3375);
    Label2.setCaption(subtitle);
    Label2.setFont(palette::times(20.25));
    Label2.setForeColor(palette::Cyan);
    Label2.setAlignment(Alignment::Center);
    Label2.setBackStyle(0);
    Label2.Move(1200, 5760, designWidth - 2400, 1215);
}

// Does not call the base Form_Load, so the step hooks do not run for a title page.
void TitlePage::Form_Load()
{
    LayOutPage(*this);
    Label1[1].setCaption(Label1[0].Caption());
}
