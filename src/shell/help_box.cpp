#include "shell/help_box.h"

#include <QPointer>

#include "forms/host.h"
#include "forms/keys.h"
#include "forms/pages.h"
#include "shell/layout.h"
#include "shell/palette.h"

using namespace forms;

namespace {

QPointer<frmYellowHelp>& current()
{
    static QPointer<frmYellowHelp> box;
    return box;
}

// The page that was up when the box opened: leaving it takes the box along,
// while the page moved to may already have opened a box of its own.
QPointer<Form>& openedOver()
{
    static QPointer<Form> page;
    return page;
}

constexpr double kBoxWidth = 5820;
constexpr double kBoxHeight = 4200;

// A fresh box at its design place: across the middle of the screen, in the
// upper part of the page, where it covers no navigation button.
frmYellowHelp& freshBox()
{
    CloseHelpBox();
    auto* box = new frmYellowHelp;
    current() = box;
    // A page that opens a box while it loads is not up yet.
    Form* over = Pages::loading();
    if (!over && Host::exists())
        over = Host::instance().currentPage();
    openedOver() = over;
    return *box;
}

std::array<QString, 8> pack(const QString& l1, const QString& l2, const QString& l3, const QString& l4,
                            const QString& l5, const QString& l6, const QString& l7, const QString& l8)
{
    return {l1, l2, l3, l4, l5, l6, l7, l8};
}

std::array<QString, 8> fromEngine(const std::array<std::string, 8>& lines)
{
    std::array<QString, 8> out;
    for (size_t i = 0; i < 8; ++i)
        out[i] = QString::fromStdString(lines[i]);
    return out;
}

void printCentred(frmYellowHelp& box, const std::array<QString, 8>& lines)
{
    box.CurrentY = 0;
    for (const QString& line : lines) {
        box.CurrentX = (box.Width() - box.TextWidth(line)) / 2;
        box.Print(line);
        box.printedLines << line;
    }
}

void showPlain(const std::array<QString, 8>& lines)
{
    frmYellowHelp& box = freshBox();
    box.setAutoRedraw(true);
    box.setFontSize(HelpBoxFontSize(lines));
    box.Show();
    printCentred(box, lines);
}

void showChem(const std::array<QString, 8>& lines)
{
    frmYellowHelp& box = freshBox();
    box.setAutoRedraw(true);
    box.setFontSize(HelpBoxFontSize(lines));
    // The line height, never 0, even when line 1 is empty.
    const double offset = double(CInt(box.TextHeight(lines[0]) / 3));
    box.Show();
    box.CurrentY = 0;
    for (const QString& line : lines) {
        box.CurrentX = (box.Width() - box.TextWidth(line)) / 2;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar ch = line[i];
            const QString s(ch);
            const bool sign = ch == '+' || ch == '-';
            double shift = 0;
            if (sign) {
                shift = -offset;
            } else if (ch.isDigit() && !(i == 0 || line[i - 1] == ' ')) {
                const bool charge = i + 1 < line.size() && (line[i + 1] == '+' || line[i + 1] == '-');
                shift = charge ? -offset : offset;
            }
            box.CurrentY += shift;
            box.Print(s, false);
            box.CurrentY -= shift;
        }
        box.Print(QString());
        box.printedLines << line;
    }
}

} // namespace

frmYellowHelp::frmYellowHelp() : Form(QStringLiteral("frmYellowHelp"), kBoxWidth, kBoxHeight)
{
    setBackColor(palette::LightYellow);
    setForeColor(palette::DarkBlue);
    setDrawFont(palette::times(30));
    centrePopup(*this, 600);
    styleButton(Command1, QStringLiteral("OK"), palette::Yellow, 8.25, 1455, 495);
    Command1.setFontName(QStringLiteral("MS Sans Serif"));
    Command1.Move(2183, 3600);
    Command1.Click = [this] { Command1_Click(); };
    // Escape closes the box as OK does, as it closes any dialog.
    Command1.KeyPress = [this](int& key) {
        if (key == vbKeyEscape)
            Command1_Click();
    };
}

void frmYellowHelp::Command1_Click() { Unload(); }

void frmYellowHelp::Form_Deactivate() { Unload(); }

int HelpBoxFontSize(const std::array<QString, 8>& lines)
{
    if (!lines[7].isEmpty())
        return 19;
    if (!lines[6].isEmpty())
        return 22;
    if (!lines[5].isEmpty())
        return 26;
    return 30;
}

void ShowHelpBox(const QString& l1, const QString& l2, const QString& l3, const QString& l4, const QString& l5,
                 const QString& l6, const QString& l7, const QString& l8)
{
    showPlain(pack(l1, l2, l3, l4, l5, l6, l7, l8));
}

void ShowHelpBox(const std::array<std::string, 8>& lines) { showPlain(fromEngine(lines)); }

void ShowHelpBoxChem(const QString& l1, const QString& l2, const QString& l3, const QString& l4, const QString& l5,
                     const QString& l6, const QString& l7, const QString& l8)
{
    showChem(pack(l1, l2, l3, l4, l5, l6, l7, l8));
}

void ShowHelpBoxChem(const std::array<std::string, 8>& lines) { showChem(fromEngine(lines)); }

void ShowHelpBoxOver(const QString& l1, const QString& l2, const QString& l3, const QString& l4, const QString& l5,
                     const QString& l6, const QString& l7, const QString& l8, const Shape& shape, int fontSize)
{
    frmYellowHelp& box = freshBox();
    // The box lies exactly over the shape's place on the page.
    const QRect r = shape.pixelRect();
    QPoint screenAt = shape.form() ? shape.form()->mapToGlobal(r.topLeft() + shape.form()->clientOrigin()) : r.topLeft();
    box.setPopupGeometry(screenAt.x() * kTwipsPerPixel, screenAt.y() * kTwipsPerPixel, shape.widthTwips(),
                         shape.heightTwips());
    box.setFontSize(fontSize);
    CommandButton& ok = box.Command1;
    ok.setLeft(box.Width() / 2 - ok.Width() / 2);
    ok.setTop(box.Height() - 2 * ok.Height());
    box.setAutoRedraw(true);
    box.Show();
    printCentred(box, pack(l1, l2, l3, l4, l5, l6, l7, l8));
}

void ShowHelpBoxOver(const std::array<std::string, 8>& lines, const Shape& shape, int fontSize)
{
    const std::array<QString, 8> l = fromEngine(lines);
    ShowHelpBoxOver(l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], shape, fontSize);
}

frmYellowHelp* HelpBox()
{
    frmYellowHelp* b = current();
    return b && !b->isUnloaded() ? b : nullptr;
}

void CloseHelpBox()
{
    if (frmYellowHelp* b = HelpBox())
        b->Unload();
    current() = nullptr;
}

void CloseHelpBoxOpenedOver(const Form& page)
{
    if (openedOver() == &page)
        CloseHelpBox();
}
