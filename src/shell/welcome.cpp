#include "shell/welcome.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/global1.h"
#include "shell/layout.h"
#include "shell/palette.h"

using namespace forms;

REGISTER_PAGE(Welcome);

namespace {

struct TilePlace { double left, top; };

// The frame runs down the left side, along the bottom, up the right side and
// back along the top; the corner tiles are shared by two sides.
const TilePlace kTilePlaces[Welcome::kTiles] = {
    {1808, 1230}, {1808, 2550}, {1808, 3990}, {1808, 5310}, {1808, 6750}, {1808, 8070},
    {3248, 8070}, {4808, 8070}, {6248, 8070}, {7808, 8070}, {9248, 8070}, {10808, 8070},
    {12248, 8070}, {12248, 6750}, {12248, 5310}, {12248, 3990}, {12248, 2550}, {12248, 1230},
    {10808, 1230}, {9248, 1230}, {7808, 1230}, {6248, 1230}, {4808, 1230}, {3248, 1230},
};

} // namespace

Welcome::Welcome() : Form(QStringLiteral("Welcome"), 15270, 10365)
{
    setCaption(QStringLiteral("Valtorin"));
    setBackColor(palette::Black);

    Label2.setCaption(QStringLiteral("Valtorin"));
    Label2.setFont(palette::times(72));
    Label2.setForeColor(palette::DarkMagenta);
    Label2.setBackColor(palette::Black);
    Label2.setAlignment(Alignment::Center);
    Label2.Move(4455, 3120, 6375, 1695);
    // The label is only the template of the painted title: the rainbow
    // letters printed over its place are what the student sees.
    Label2.setVisible(false);

    for (int i = 0; i < kTiles; ++i) {
        Image& tile = Image1.add(i);
        tile.Move(kTilePlaces[i].left, kTilePlaces[i].top, 1215, 1215);
    }

    Timer1.setInterval(50);
    Timer1.setEnabled(true);
    Timer1.Tick = [this] { Timer1_Timer(); };

    styleButton(cmdWelcomeContinue, QStringLiteral("Click here to continue"), palette::Green, 14.25, 5295, 615);
    cmdWelcomeContinue.Move(5588, 7350);
    cmdWelcomeContinue.setTabIndex(0);
    cmdWelcomeContinue.Click = [this] { cmdWelcomeContinue_Click(); };
    styleButton(cmdWelcomeQuit, QStringLiteral("Quit"), palette::NavigationRed, 14.25, 975, 615);
    cmdWelcomeQuit.Move(4388, 7350);
    cmdWelcomeQuit.setTabIndex(1);
    cmdWelcomeQuit.Click = [this] { cmdWelcomeQuit_Click(); };
}

void Welcome::Form_Load() { LayOutPage(*this); }

void Welcome::Timer1_Timer()
{
    Randomize();
    const int t = int(Int(kTiles * Rnd()));
    const int p = int(Int(Global1::kTileCount * Rnd()));
    Image1[t].setPicture(Global1::get().Picture1[p].picture());
    PaintRainbowCaption(*this, Label2);
}

void Welcome::cmdWelcomeContinue_Click() { goTo(QStringLiteral("MainMenu")); }

void Welcome::cmdWelcomeQuit_Click() { Pages::endProgram(); }
