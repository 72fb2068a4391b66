#include "tutorials/ions/makeion2.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/page_design.h"
#include "shell/palette.h"
#include "tutorials/common/orbit.h"
#include "tutorials/ions/makeion_chain.h"

using namespace forms;
using namespace makeions;

REGISTER_PAGE(frmMakeIon2);

namespace {
// The nucleus: four particles round this point; the orbit's radius is
// 1912.5 twips.
constexpr double kCx = 10800, kCy = 6300;
constexpr double kParticle = 375;
constexpr double kElectron = 255;
constexpr double kRadius = 1912.5;
} // namespace

frmMakeIon2::frmMakeIon2()
    : SteppedPage(makeIonChain(), "frmMakeIon2")
{
    // The four sentence lines stand from the start; the blanks after
    // "protons" and "electrons" hold a proton and an electron.
    design::Lines lines;
    lines.add(Label1, {360, {QStringLiteral("Neutral "), QStringLiteral("atoms have")}, {palette::Yellow, palette::Cyan}});
    lines.add(Label2, {1095, {QStringLiteral("the "), QStringLiteral("same "), QStringLiteral("number of")},
                       {palette::Cyan, palette::Yellow, palette::Cyan}});
    lines.add(Label3, {1830, {QStringLiteral("protons        "), QStringLiteral("(in the nucleus)")},
                       {palette::Red, palette::Cyan}});
    lines.add(Label4, {2565, {QStringLiteral("as "), QStringLiteral("electrons     "),
                              QStringLiteral("(orbiting the nucleus).")},
                       {palette::Cyan, palette::BrightBlue, palette::Cyan}});
    lines.setVisible(true);
    // Where the joins of step 0 put the lines, so the two pictures can
    // stand in the blanks.
    for (const auto& row : lines.rows())
        joinLabels(*this, row, 2);
    auto inBlank = [](Label& l, int blanks, Image& picture, const char* file, double size) {
        const double blankWidth = textWidthPx(l.font(), QString(blanks, ' ')) * kTwipsPerPixel;
        const double left = l.Left() + l.Width() - blankWidth + (blankWidth - size) / 2;
        design::picture(picture, {file, left, l.Top() + (l.Height() - size) / 2, size, size, true});
    };

    design::text(Label5, {QStringLiteral("For example . ."), 3600, 600, 7500, 2205, Alignment::Left});
    design::text(Label6, {QStringLiteral("A helium atom"), 4500, 600, 7500, 735});
    design::Lines has;
    has.add(Label7, {5235, {QStringLiteral("has "), QStringLiteral("2 "), QStringLiteral("protons")},
                     {palette::Cyan, palette::Yellow, palette::Cyan}, 600, 7500});
    design::text(Label8, {QStringLiteral("(and 2 neutrons)."), 5970, 600, 7500, 735});

    // The nucleus: protons top left and bottom right, neutrons the others;
    // its middle is the left edge of neutron 0 and the top of proton 1.
    design::picture(imgProton.add(0), {"atoms/proton.svg", kCx - kParticle, kCy - kParticle, kParticle, kParticle});
    design::picture(imgProton.add(1), {"atoms/proton.svg", kCx, kCy, kParticle, kParticle});
    design::picture(imgNeutron.add(0), {"atoms/neutron.svg", kCx, kCy - kParticle, kParticle, kParticle});
    design::picture(imgNeutron.add(1), {"atoms/neutron.svg", kCx - kParticle, kCy, kParticle, kParticle});
    const double e = kElectron / 2;
    design::picture(imgElectron.add(0), {"atoms/electron.svg", kCx - e, kCy - kRadius - e, kElectron, kElectron});
    design::picture(imgElectron.add(1), {"atoms/electron.svg", kCx - e, kCy + kRadius - e, kElectron, kElectron});
    inBlank(Label3[0], 8, imgProton.add(2), "atoms/proton.svg", kParticle);
    inBlank(Label4[1], 5, imgElectron.add(2), "atoms/electron.svg", kElectron);

    design::numberBox(txtNumberGuess, {1800, 6900, 1300, 960, 48});
    // Any text may be typed here; only "2" is right.
    txtNumberGuess.KeyPress = nullptr;
    design::submitButton(cmdSubmit, {3300, 6900, 1815, 960});
    design::praise(lblPraise, {1000, 8100});
    // Between the answer box and the atom, below the question: the clue
    // hides neither.
    design::placeholder(ShapeClueBox1, 5280, 5280, 3540, 4080);

    design::timer(Timer1, 20, [this] { Timer1_Timer(); });
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };

    questions_.number(kQuestionStep, 2,
                      clue({"How many ", "negative charges", "are needed to cancel", "2", "positive charges?", "", "",
                            ""},
                           30),
                      [this] {
                          imgElectron[0].setVisible(true);
                          imgElectron[1].setVisible(true);
                          Timer1.setEnabled(true);
                      });
}

void frmMakeIon2::beforeFirstStep()
{
    // The orbit's centre and radius from where the layout put the nucleus
    // and the upper electron.
    const double centreY = imgProton[1].Top();
    SetUpOrbit(imgNeutron[0].Left(), centreY,
               double(CInt(centreY)) - imgElectron[0].Top() - imgElectron[0].Height() / 2);
}

void frmMakeIon2::cmdSubmit_Click() { questions_.submit(*this, StepCount, txtNumberGuess, &ShapeClueBox1); }

void frmMakeIon2::Timer1_Timer() { OrbitTimerTick(imgElectron, Electrons::Two); }

void frmMakeIon2::ShowStep()
{
    switch (StepCount) {
    case 0:
        JoinLabels2(*this, Label1[0], Label1[1], 2);
        JoinLabels3(*this, Label2[0], Label2[1], Label2[2], 2);
        JoinLabels2(*this, Label3[0], Label3[1], 2);
        JoinLabels3(*this, Label4[0], Label4[1], Label4[2], 2);
        break;
    case 1:
        Label5.setVisible(true);
        Label6.setVisible(true);
        JoinLabels3(*this, Label7[0], Label7[1], Label7[2], 2);
        for (Label& l : Label7)
            l.setVisible(true);
        imgProton[0].setVisible(true);
        imgProton[1].setVisible(true);
        break;
    case 2:
        Label8.setVisible(true);
        imgNeutron[0].setVisible(true);
        imgNeutron[1].setVisible(true);
        break;
    case kQuestionStep:
        Label6.setVisible(false);
        for (Label& l : Label7)
            l.setVisible(false);
        Label8.setVisible(false);
        Label5.setForeColor(palette::Tangerine);
        Label5.setCaption(QStringLiteral("How many electrons are needed to cancel the 2 protons in the nucleus?"));
        AskNextNumber(*this);
        break;
    case 4:
        cmdGoFast_Click();
        break;
    }
}
