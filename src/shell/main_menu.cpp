/*
 * Builds the main menu from two tables and opens the page that belongs to the clicked button. The
 * constructor makes a button for each row of kEntries and an empty frame for each row of
 * kPictures; Form_Load then lays the page out and fills the frames from the shared store in
 * Global1. A click passes the button's index to targetOf, which finds the page name in the same
 * table.
 */
#include "shell/main_menu.h"

#include "forms/pages.h"
#include "shell/global1.h"
#include "shell/layout.h"
#include "shell/palette.h"

using namespace forms;

REGISTER_PAGE(MainMenu);

namespace {

constexpr Colour kTutorial = palette::LightMagenta;
constexpr Colour kQuiz = palette::LightBlue;

// The index ties a row to its Command1 element and to targetOf. It is not the number in the
// caption: index 10 carries "6." and index 5 carries "7.".
struct Entry {
    int index;
    const char* caption;
    const char* target;
    Colour colour;
    double left, top;
    int tabIndex;
};

// In reading order; the indexes are the design's.
const Entry kEntries[] = {
    {0, "1. Atoms, Elements and Compounds", "frmAtoms1", kTutorial, 720, 1320, 1},
    {1, "2. Elements and Symbols Quiz", "frmElemQuizIntro", kQuiz, 6840, 1320, 2},
    {2, "3. Naming Compounds Tutorial", "frmNCTut1", kTutorial, 720, 2760, 3},
    {3, "4. Naming Compounds Quiz", "frmCompQuiz", kQuiz, 6840, 2760, 4},
    {4, "5. About Isotopes Tutorial", "frmIsotopes1", kTutorial, 720, 4200, 5},
    {10, "6. Radioactivity Tutorial ", "frmRadio1", kTutorial, 6840, 4200, 6},
    {5, "7. Making Ions Tutorial", "frmMakeIon1", kTutorial, 3840, 5640, 7},
    {6, "8. Writing Chemical Formulae Tutorial", "frmWCFT1", kTutorial, 720, 7080, 8},
    {7, "9. Writing Chemical Formulae Quiz", "frmformulaQuiz", kQuiz, 6720, 7080, 9},
    {8, "10. Balancing Equations Tutorial", "frmBETut1", kTutorial, 720, 8520, 10},
    {9, "11. Balancing Equations Quiz", "frmEqnQuizIntroChoice3", kQuiz, 6720, 8520, 11},
    {11, "About Valtorin", "InformationForm", kQuiz, 4320, 9960, 14},
};

// The image field is the index in Image1, and tile is the index in the store's Picture1. The
// underscore keeps the name apart from forms::Picture, which the using directive makes visible in
// the members below.
struct Picture_ {
    int image;
    double left, top;
    int tile; // -1: the balance
};

// Each picture shares the top of its button. On the left it spans -600 to 615, ending 105 before
// the button at 720; on the right it starts 165 after the button's end, as in 6840 + 5835 + 165 =
// 12840. Negative places are meant before LayOutPage adds its offset.
const Picture_ kPictures[] = {
    {1, -600, 1320, 0}, {3, -600, 2760, 8}, {5, -600, 4200, 4}, {6, 12840, 4200, 9},
    {7, 9840, 5640, 6}, {8, -600, 7080, 13}, {10, -600, 8520, -1},
};

} // namespace

MainMenu::MainMenu() : Form(QStringLiteral("MainMenu"))
{
    setCaption(QStringLiteral("Valtorin Main Menu"));
    setBackColor(palette::Black);

    Label1.setCaption(QStringLiteral("Please choose an option . . . "));
    Label1.setFont(palette::times(30));
    Label1.setForeColor(palette::Cyan);
    Label1.setBackStyle(0);
    Label1.Move(240, 240, 7935, 975);

    for (const Entry& e : kEntries) {
        CommandButton& b = Command1.add(e.index);
        const bool about = e.index == 11;
        styleButton(b, QString::fromUtf8(e.caption), e.colour, about ? 14.25 : 20.25, about ? 4755 : 5835,
                    about ? 375 : 1215);
        b.Move(e.left, e.top);
        b.setTabIndex(e.tabIndex);
        // An entry whose page is not part of the program yet stays in view,
        // greyed, so the menu keeps its shape.
        b.setEnabled(Pages::isRegistered(QString::fromUtf8(e.target)));
    }
    // One handler serves the whole array and receives the table's index, not the position on the
    // screen.
    Command1.Click = [this](int index) { Command1_Click(index); };

    styleButton(cmdQuitMenu, QStringLiteral("Quit"), palette::Red, 20.25, 2235, 1215);
    cmdQuitMenu.Move(12840, 9120);
    // The entries hold 1 to 11 and the about button 14, so Tab reaches Quit before the about
    // button.
    cmdQuitMenu.setTabIndex(12);
    cmdQuitMenu.Click = [this] { cmdQuitMenu_Click(); };

    for (const Picture_& p : kPictures)
        Image1.add(p.image).Move(p.left, p.top, 1215, 1215);
}

QString MainMenu::targetOf(int index)
{
    for (const Entry& e : kEntries)
        if (e.index == index)
            return QString::fromUtf8(e.target);
    return {};
}

void MainMenu::Form_Load()
{
    LayOutPage(*this);
    Global1& store = Global1::get();
    for (const Picture_& p : kPictures)
        Image1[p.image].setPicture(p.tile < 0 ? store.ImageBalanceLast.picture() : store.Picture1[p.tile].picture());
}

void MainMenu::Command1_Click(int index)
{
    const QString target = targetOf(index);
    // Covers an index that is not in the table as well as a page that is not registered, should
    // the call come from something other than an enabled button.
    if (!Pages::isRegistered(target))
        return;
    goTo(target);
}

void MainMenu::cmdQuitMenu_Click() { Pages::endProgram(); }
