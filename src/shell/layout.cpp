/*
 * Works out places on the screen in twips and gives buttons and labels their standard looks.
 * LayOutPage and centrePopup both build on screenSizeTwips, one shifting the controls of a page,
 * the other placing a window. LayOutPage adds its offset to the places the controls have at that
 * moment, so it belongs once after the design places are set; a second run would shift the page
 * again.
 */
#include "shell/layout.h"

#include "shell/palette.h"

#include <QGuiApplication>
#include <QScreen>

using namespace forms;

QSizeF screenSizeTwips()
{
    QSize screen(1280, 1024);
    if (QScreen* s = QGuiApplication::primaryScreen())
        screen = s->availableGeometry().size();
    return QSizeF(screen.width() * kTwipsPerPixel, screen.height() * kTwipsPerPixel);
}

// A screen 19200 wide and a page designed 15000 wide give 2100. The result is negative when the
// page is larger than the screen.
QPointF pageOffsetTwips(const Form& page)
{
    const QSizeF screen = screenSizeTwips();
    return {(screen.width() - page.designWidth()) / 2.0, (screen.height() - page.designHeight()) / 2.0};
}

void centrePopup(Form& popup, std::optional<double> topOverPage)
{
    const QSizeF screen = screenSizeTwips();
    const double w = popup.designWidth();
    const double h = popup.designHeight();
    constexpr double pageHeight = 10515; // the design height of a page
    // On a screen 15360 high, a topOverPage of 600 gives (15360 - 10515) / 2 + 600 = 3022.5.
    // Without it the pop-up's own height is centred.
    const double top = topOverPage ? (screen.height() - pageHeight) / 2 + *topOverPage : (screen.height() - h) / 2;
    popup.setPopup(true);
    popup.setPopupGeometry(std::max(0.0, (screen.width() - w) / 2), std::max(0.0, top), w, h);
}

void LayOutPage(Form& page)
{
    // The offset and the fixed places are in twips, so the page is switched for the run and gets
    // its own scale mode back at the end.
    const ScaleMode remembered = page.scaleMode();
    page.setScaleMode(ScaleMode::Twips);
    const QPointF d = pageOffsetTwips(page);
    struct Fixed { const char* name; double left; };
    static const Fixed fixed[] = {{"cmdContinue", 10920}, {"cmdGoFast", 9720}, {"cmdGoBack", 8520}, {"cmdQuit", 7200}};
    const std::vector<Control*> all = page.controls();
    for (Control* c : all) {
        switch (c->kind()) {
        case ControlKind::Label:
        case ControlKind::CommandButton:
        case ControlKind::Shape:
        case ControlKind::PictureBox:
        case ControlKind::TextBox:
        case ControlKind::Image:
            // Control array members have an index of 0 or more and keep their designed place, even
            // under one of the fixed names.
            if (c->Index() < 0) {
                for (const Fixed& f : fixed) {
                    if (c->Name() == QLatin1String(f.name)) {
                        c->setLeft(f.left);
                        c->setTop(9480);
                    }
                }
            }
            // The fixed places are design coordinates too and get the same offset: with an offset
            // of 2100, cmdQuit goes from 7200 to 9300.
            c->Move(c->Left() + d.x(), c->Top() + d.y());
            break;
        // A line is moved by a distance, which shifts both its ends and keeps its length and
        // slope.
        case ControlKind::Line:
            static_cast<forms::Line*>(c)->moveByTwips(d.x(), d.y());
            break;
        case ControlKind::Timer:
            break;
        }
    }
    page.setScaleMode(remembered);
}

void MakeReturnToMenuButton(CommandButton& target, const CommandButton& templateButton)
{
    target.setBackColor(templateButton.BackColor());
    target.setCaption(templateButton.Caption());
    target.setFontName(templateButton.FontName());
    target.setFontSize(templateButton.FontSize());
}

void styleButton(CommandButton& b, const QString& caption, Colour back, double fontSize, double width, double height)
{
    b.setCaption(caption);
    b.setBackColor(back);
    b.setGraphical(true);
    b.setFont(palette::times(fontSize));
    b.setWidth(width);
    b.setHeight(height);
}

void styleLabel(Label& l, const QString& caption, double fontSize, Colour colour, Alignment align)
{
    l.setCaption(caption);
    l.setFont(palette::times(fontSize));
    l.setForeColor(colour);
    l.setAlignment(align);
    l.setBackStyle(0);
    l.setWordWrap(true);
}

// The widths fit the places in LayOutPage. Quit ends at 7200 + 1095 = 8295, Go Back at 9495 and
// Skip at 10695, so each stands 225 before its right neighbour. Changing a width or a place here
// or there breaks that spacing.
void styleNavigationButtons(CommandButton& cmdContinue, CommandButton& cmdGoFast, CommandButton& cmdGoBack,
                            CommandButton* cmdQuit)
{
    styleButton(cmdContinue, QStringLiteral("Click here to continue"), palette::ContinueGreen, 14.25, 3975, 615);
    styleButton(cmdGoFast, QStringLiteral("Skip this page"), palette::NavigationRed, 9.75, 975, 615);
    styleButton(cmdGoBack, QStringLiteral("Go Back"), palette::NavigationRed, 9.75, 975, 615);
    cmdContinue.setTabIndex(0);
    cmdGoFast.setTabIndex(1);
    cmdGoBack.setTabIndex(2);
    if (cmdQuit) {
        styleButton(*cmdQuit, QStringLiteral("Quit"), palette::NavigationRed, 14.25, 1095, 615);
        cmdQuit->setTabIndex(3);
    }
}

void hideNavigationButtons(CommandButton& cmdContinue, CommandButton& cmdGoFast, CommandButton& cmdGoBack)
{
    for (CommandButton* b : {&cmdContinue, &cmdGoFast, &cmdGoBack}) {
        b->setVisible(false);
        b->setTabStop(false);
    }
}
