// Driving the balancing tutorial's pages: Continue clicks, typing into the
// focused box, the help box's lines, and where the page went.
#pragma once

#include <QStringList>

#include "shell/help_box.h"
#include "shell/layout.h"
#include "shell/stepped_page.h"
#include "forms/pages.h"
#include "support/page_test.h"

class BETutTest : public PageTest {
protected:
    static void next(SteppedPage& page)
    {
        click(page.cmdContinue);
        settle();
    }
    static void steps(SteppedPage& page, int n)
    {
        for (int i = 0; i < n; ++i)
            next(page);
    }
    // Types into a box and presses Enter there.
    static void answer(forms::TextBox& box, const QString& text)
    {
        box.setText(QString());
        type(box, text);
        key(box, Qt::Key_Return);
        settle();
    }
    // The lines of the help box standing now (empty when none stands).
    static QStringList helpLines()
    {
        frmYellowHelp* box = HelpBox();
        return box ? box->printedLines : QStringList();
    }
    // The page after page n, or the main menu while it is not built.
    static QString following(int n)
    {
        const QString name = QStringLiteral("frmBETut%1").arg(n + 1);
        return forms::Pages::isRegistered(name) ? name : QStringLiteral("MainMenu");
    }
    static bool helpSays(const QString& line) { return helpLines().contains(line); }
    static void closeHelp()
    {
        CloseHelpBox();
        settle();
    }
};

// Pixels of exactly this colour inside a control's place on the page as
// rendered, drawings included.
inline int pixelsIn(forms::Form& page, const QRect& place, forms::Colour colour)
{
    const QImage img = page.snapshot();
    const QRgb want = forms::toQColor(colour).rgb() & 0xFFFFFF;
    const QRect r = place.intersected(img.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == want)
                ++n;
    return n;
}
inline int pixelsOf(forms::Form& page, const forms::Control& where, forms::Colour colour)
{
    return pixelsIn(page, where.pixelRect(), colour);
}
// A place on the page given in design twips, as the page lays it out.
inline QRect placeOn(forms::Form& page, double left, double top, double width, double height)
{
    const QPointF offset = pageOffsetTwips(page);
    return QRect(int((left + offset.x()) / 15), int((top + offset.y()) / 15), int(width / 15), int(height / 15));
}
