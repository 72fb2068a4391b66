/*
 * Places controls and runs the slide on top of the arithmetic in slide_logic. StartSlide stores
 * the path and turns the timer on; SlideStep, called on each tick, moves the picture or turns the
 * timer off. The state is shared, so a second StartSlide replaces the path of the first.
 */
#include "shell/motion.h"

using namespace forms;

void MoveControlTo(Control& control, double left, double top)
{
    control.setLeft(left);
    control.setTop(top);
}

void StartSlide(Form&, Control& image, double toLeft, double toTop, forms::Timer& timer, int steps)
{
    shell::beginSlide(shell::programSlide(), image.Left(), image.Top(), toLeft, toTop, steps);
    timer.setEnabled(true);
}

void SlideStep(Control& image, forms::Timer& timer)
{
    // In a slide of 4 steps from left 100 to 200, the first tick gives 125, the fourth 200, and
    // the fifth stops the timer.
    shell::SlideMove m = shell::advanceSlide(shell::programSlide());
    if (m.stopTimer) {
        timer.setEnabled(false);
        return;
    }
    MoveControlTo(image, m.left, m.top);
}

int SlideTick() { return shell::programSlide().SlideTick; }

void CopyButtonLook(CommandButton& target, const CommandButton& source)
{
    target.setLeft(source.Left());
    target.setWidth(source.Width());
    target.setTop(source.Top());
    target.setHeight(source.Height());
    target.setBackColor(source.BackColor());
    target.setCaption(source.Caption());
    target.setFontName(source.FontName());
    target.setFontSize(source.FontSize());
    target.setVisible(source.Visible());
}
