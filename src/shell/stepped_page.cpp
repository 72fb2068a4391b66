#include "shell/stepped_page.h"

#include "shell/global1.h"
#include "shell/layout.h"

using namespace forms;

namespace {
constexpr Colour kBrightRed = 0x0000FF;
} // namespace

SteppedPage::SteppedPage(const QString& name, const QString& caption, const QString& previous, const QString& next,
                         double designWidth, double designHeight)
    : Form(name, designWidth, designHeight), previous_(previous), next_(next)
{
    setCaption(caption);
    setBackColor(0x000000);
    styleNavigationButtons(cmdContinue, cmdGoFast, cmdGoBack, &cmdQuit);
    cmdContinue.Click = [this] { cmdContinue_Click(); };
    cmdGoFast.Click = [this] { cmdGoFast_Click(); };
    cmdGoBack.Click = [this] { cmdGoBack_Click(); };
    cmdQuit.Click = [this] { cmdQuit_Click(); };
}

void SteppedPage::Form_Load()
{
    LayOutPage(*this);
    beforeFirstStep();
    if (showBeforeFirstStep)
        Show();
    StepCount = 0;
    ShowStep();
    afterFirstStep();
}

void SteppedPage::cmdContinue_Click()
{
    ++StepCount;
    ShowStep();
}

void SteppedPage::cmdGoFast_Click() { goTo(next_); }
void SteppedPage::cmdGoBack_Click() { goTo(previous_); }
void SteppedPage::cmdQuit_Click() { goTo(QStringLiteral("MainMenu")); }

void SteppedPage::useBrightRedNavigation()
{
    cmdGoFast.setBackColor(kBrightRed);
    cmdGoBack.setBackColor(kBrightRed);
    cmdQuit.setBackColor(kBrightRed);
}

void SteppedPage::makeContinueReturnToMenu()
{
    MakeReturnToMenuButton(cmdContinue, Global1::get().cmdReturnMainMenu);
}

TitlePage::TitlePage(const QString& name, const QString& caption, const QString& next, const QString& title,
                     const QString& subtitle, double designWidth, double designHeight)
    : SteppedPage(name, caption, QStringLiteral("MainMenu"), next, designWidth, designHeight)
{
    // The shadow is created first so that the title is painted over it.
    Label& s = Label1.add(1);
    Label& t = Label1.add(0);
    for (Label* l : {&s, &t}) {
        l->setCaption(title);
        l->setFont(Font(QStringLiteral("Times New Roman"), 72));
        l->setAlignment(Alignment::Center);
        l->setBackStyle(0);
        l->setWordWrap(true);
    }
    t.setForeColor(0xFF00FF);
    s.setForeColor(0xFF8080);
    t.Move(600, 1800, designWidth - 1200, 3375);
    s.Move(645, 1845, designWidth - 1200, 3375);
    Label2.setCaption(subtitle);
    Label2.setFont(Font(QStringLiteral("Times New Roman"), 20.25));
    Label2.setForeColor(0xFFFF00);
    Label2.setAlignment(Alignment::Center);
    Label2.setBackStyle(0);
    Label2.Move(1200, 5760, designWidth - 2400, 1215);
}

void TitlePage::Form_Load()
{
    LayOutPage(*this);
    Label1[1].setCaption(Label1[0].Caption());
}
