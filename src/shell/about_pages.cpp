/*
 * Builds two information pages, one about the program with advice on screen flicker and one that
 * lists the steps to stop it. Each constructor creates and places the controls and connects the
 * clicks; Form_Load then lays the page out and completes a caption the constructor left empty or
 * unfinished. Control passes by page name through goTo: the first page leads to the second or to
 * the main menu, the second only to the main menu. The step list comes from a constant table whose
 * row numbers are also the label indexes.
 */
#include "shell/about_pages.h"

#include "forms/pages.h"
#include "shell/layout.h"
#include "shell/palette.h"

using namespace forms;

REGISTER_PAGE(InformationForm);
REGISTER_PAGE(InformationFormFixFlicker);

namespace {


} // namespace

InformationForm::InformationForm() : Form(QStringLiteral("InformationForm"))
{
    setCaption(QStringLiteral("About Valtorin"));
    setBackColor(palette::Black);

    Label& title = Label1.add(0);
    styleLabel(title, QStringLiteral("Valtorin"), 30, palette::Yellow, Alignment::Center);
    title.Move(3008, 360, 9255, 855);
    Label& enjoy = Label1.add(5);
    styleLabel(enjoy, QStringLiteral("I hope you enjoy using \"Valtorin\"."), 18, palette::Yellow, Alignment::Center);
    enjoy.Move(7560, 5640, 7575, 495);

    // The panel spans 195 to 8370 across (195 + 8175) and 6480 to 9615 down (6480 + 3135). The
    // question and Command1 are placed inside it by page coordinates of their own, so moving the
    // panel does not move them.
    Shape1.setShape(ShapeKind::RoundedRectangle);
    Shape1.Move(195, 6480, 8175, 3135);
    Shape1.setBorderColor(0x800000);
    Shape1.setBorderWidth(5);
    Shape1.setFillStyle(0);
    Shape1.setFillColor(palette::Navy);

    Label& question = Label2.add(1);
    styleLabel(question, QStringLiteral("Does your screen flicker?"), 18, palette::White, Alignment::Center);
    question.Move(1995, 6600, 4575, 495);
    // Index 0 is added after index 1, so an index here is an identity and not the order of
    // creation. Form_Load finds this label again as Label2[0] and gives it its text.
    Label& advice = Label2.add(0);
    styleLabel(advice, QString(), 14.25, palette::White, Alignment::Center);
    advice.Move(315, 7080, 7935, 2655);

    Command1.setCaption(QStringLiteral("Click here for instructions on how to stop this"));
    Command1.setGraphical(false);
    Command1.setFont(Font(QStringLiteral("Sans Serif"), 8.25));
    Command1.Move(1755, 8880, 5055, 375);
    Command1.setTabIndex(0);
    Command1.Click = [this] { Command1_Click(); };

    styleButton(cmdReturn, QStringLiteral("Return to Menu"), palette::NavigationRed, 14.25, 1695, 975);
    cmdReturn.Move(12720, 8880);
    cmdReturn.setTabIndex(1);
    cmdReturn.Click = [this] { cmdReturn_Click(); };

    // Styled and then hidden at once: Command1 and cmdReturn are the ways off this page.
    styleNavigationButtons(cmdContinue, cmdGoFast, cmdGoBack, nullptr);
    hideNavigationButtons(cmdContinue, cmdGoFast, cmdGoBack);
}

void InformationForm::Form_Load()
{
    LayOutPage(*this);
    const QString cr = QStringLiteral("\r");
    // Each carriage return starts a new line, so the advice is broken by hand into five lines to
    // suit the label's width and font. Changing either means breaking the text again.
    Label2[0].setCaption(QStringLiteral("Windows Aero is included in some versions of Windows 7 and ") + cr +
                         QStringLiteral("Windows Vista. It features animations which accompany the") + cr +
                         QStringLiteral("opening and closing of program windows, however you may find") + cr +
                         QStringLiteral("these animations annoying as you use 'Valtorin',") + cr +
                         QStringLiteral("as they cause the screen to flicker between the pages of the program."));
}

void InformationForm::Command1_Click() { goTo(QStringLiteral("InformationFormFixFlicker")); }
void InformationForm::cmdReturn_Click() { goTo(QStringLiteral("MainMenu")); }

namespace {

// One line of the instructions. Its position in the table becomes its index in Label1, and top is
// handed to Move unchanged.
struct Step {
    const char* caption;
    Colour colour;
    double top;
};

// A line that belongs with the one above starts 360 below it, as 1680 does after 1320; a new group
// starts at least 600 below, as 2280 does after 1680. Rows 0, 1, 11 and 12 are also picked out by
// number further down, so inserting a row means renumbering those tests.
const Step kSteps[17] = {
    {"To Disable Aero", palette::Cyan, 360},
    {"In Windows Explorer, right-click on the application file ", palette::LightBlue, 1320},
    {"Choose 'Troubleshoot compatibility'", palette::LightBlue, 1680},
    {"Message appears 'Detecting Issues'", palette::Cyan, 2280},
    {"Tick the box 'The program opens but doesn't display correctly' then click 'Next'", palette::LightBlue, 2640},
    {"'What display problems do you notice?'", palette::Cyan, 3240},
    {"Tick the box 'Window transparency isn't displayed properly' then click 'Next'", palette::LightBlue, 3600},
    {"'Test compatibility settings for the program", palette::Cyan, 4200},
    {"settings applied:", palette::Cyan, 4560},
    {"Display settings: Disable Aero'", palette::Cyan, 4920},
    {"Click 'Start the program...'", palette::LightBlue, 5280},
    {"'Valtorin' will start to run.  If the 'Program Compatibility' window is still visible, click in the "
     "'Valtorin' window.",
     palette::LightMagenta, 5940},
    {"'Valtorin' should now run without the screen flickering when each new page is opened. Quit 'Valtorin', and "
     "the 'Program Compatibility' window will appear. Click 'Next'.",
     palette::LightMagenta, 6720},
    {"Troubleshooting has completed. Is the program fixed?", palette::LightBlue, 7800},
    {"Choose 'Yes, save these settings for this program'", palette::Cyan, 8160},
    {"Troubleshooting has completed.", palette::LightBlue, 8880},
    {"Choose 'Close the troubleshooter'", palette::Cyan, 9240},
};

} // namespace

InformationFormFixFlicker::InformationFormFixFlicker() : Form(QStringLiteral("InformationFormFixFlicker"))
{
    setCaption(QStringLiteral("About Valtorin - How to Disable Aero"));
    setBackColor(palette::Black);
    // The bound repeats the size of kSteps; change the two together.
    for (int i = 0; i < 17; ++i) {
        Label& l = Label1.add(i);
        styleLabel(l, QString::fromUtf8(kSteps[i].caption), i == 0 ? 26.25 : 14.25, kSteps[i].colour,
                   Alignment::Left);
        // The usual size holds one line of 14.25 point text. Exceptions go by row: row 0 is taller
        // for its 26.25 point heading, row 1 is wider, partly for the file name added on loading,
        // and rows 11 and 12 hold longer text. Row 11, for instance, runs from 5940 to 6555 and so
        // ends above row 12 at 6720.
        double width = 9255, height = 375;
        if (i == 1) width = 11415;
        if (i == 11) { width = 10695; height = 615; }
        if (i == 12) { width = 11655; height = 1095; }
        if (i == 0) height = 735;
        l.Move(1200, kSteps[i].top, width, height);
    }
    styleButton(cmdReturn, QStringLiteral("Return to Menu"), palette::NavigationRed, 14.25, 1455, 975);
    cmdReturn.Move(12600, 8880);
    cmdReturn.setTabIndex(0);
    cmdReturn.Click = [this] { cmdReturn_Click(); };
    styleNavigationButtons(cmdContinue, cmdGoFast, cmdGoBack, nullptr);
    hideNavigationButtons(cmdContinue, cmdGoFast, cmdGoBack);
    // A click here is only counted; it opens no page.
    cmdContinue.Click = [this] { ++continueClicks; };
}

void InformationFormFixFlicker::Form_Load()
{
    LayOutPage(*this);
    // The table's caption ends in a space, so the file name follows it directly. This extends
    // whatever the label holds now and relies on the constructor's text still being there
    // unextended.
    Label1[1].setCaption(Label1[1].Caption() + QStringLiteral("valtorin.exe"));
}

void InformationFormFixFlicker::cmdReturn_Click() { goTo(QStringLiteral("MainMenu")); }
