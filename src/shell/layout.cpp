#include "shell/layout.h"

#include "shell/palette.h"

#include <QGuiApplication>
#include <QScreen>

using namespace forms;

QPointF pageOffsetTwips(const Form& page)
{
    QSize screen(1920, 1080);
    if (QScreen* s = QGuiApplication::primaryScreen())
        screen = s->availableGeometry().size();
    const double dx = (screen.width() * kTwipsPerPixel - page.designWidth()) / 2.0;
    const double dy = (screen.height() * kTwipsPerPixel - page.designHeight()) / 2.0;
    return {dx, dy};
}

void LayOutPage(Form& page)
{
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
            if (c->Index() < 0) {
                for (const Fixed& f : fixed) {
                    if (c->Name() == QLatin1String(f.name)) {
                        c->setLeft(f.left);
                        c->setTop(9480);
                    }
                }
            }
            c->Move(c->Left() + d.x(), c->Top() + d.y());
            break;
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

void styleNavigationButtons(CommandButton& cmdContinue, CommandButton& cmdGoFast, CommandButton& cmdGoBack,
                            CommandButton* cmdQuit)
{
    styleButton(cmdContinue, QStringLiteral("Click here to continue"), 0x00C000, 14.25, 3975, 615);
    styleButton(cmdGoFast, QStringLiteral("Skip this page"), 0x0000C0, 9.75, 975, 615);
    styleButton(cmdGoBack, QStringLiteral("Go Back"), 0x0000C0, 9.75, 975, 615);
    cmdContinue.setTabIndex(0);
    cmdGoFast.setTabIndex(1);
    cmdGoBack.setTabIndex(2);
    if (cmdQuit) {
        styleButton(*cmdQuit, QStringLiteral("Quit"), 0x0000C0, 14.25, 1095, 615);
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
