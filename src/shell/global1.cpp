#include "shell/global1.h"

#include "shell/layout.h"
#include "shell/palette.h"

using namespace forms;

Global1& Global1::get()
{
    static Global1* store = new Global1;
    return *store;
}

Global1::Global1() : Form(QStringLiteral("Global1"))
{
    for (int i = 0; i < kTileCount; ++i) {
        PictureBox& p = Picture1.add(i);
        p.setPicture(Picture::load(QStringLiteral(":/assets/tiles/tile%1.svg").arg(i, 2, 10, QChar('0'))));
    }
    ImageBalanceLast.setPicture(Picture::load(QStringLiteral(":/assets/shell/balance.svg")));
    ImageRainbowArrowDown.setPicture(Picture::load(QStringLiteral(":/assets/shell/rainbow_arrow_down.svg")));
    // At 14.25 pt the caption is wider than the 3975 twip button and its
    // second line is cut off; 12 pt keeps it on one line.
    styleButton(cmdReturnMainMenu, QStringLiteral("Click here to return to main menu"), palette::Orange, 12, 3975, 615);
}
