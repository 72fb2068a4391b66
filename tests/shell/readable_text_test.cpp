// Every word a page shows reads on what lies under it, at every step: at
// least 3:1 where the words are blue (pure blue on the black page reads at
// 2.4:1), and wherever they stand on the two lightest colours, the basic
// metals' yellow and the semi-metals' light green.
#include <QPointer>

#include "shell/model/contrast.h"
#include "shell/palette.h"
#include "support/page_test.h"

using namespace forms;

namespace {

class ReadableText : public PageTest, public ::testing::WithParamInterface<QString> {};

// The colour under the middle of a transparent label: the topmost opaque
// label or filled shape painted before it, or the page.
Colour backgroundOf(const Form& page, const Label& label)
{
    if (!label.transparent())
        return label.BackColor();
    Colour back = page.BackColor();
    const QPoint middle = label.pixelRect().center();
    for (const Control* c : page.controls()) {
        if (c == &label)
            break;
        if (!c->isLightweight() || !c->Visible() || !c->pixelRect().contains(middle))
            continue;
        if (auto* l = dynamic_cast<const Label*>(c); l && !l->transparent())
            back = l->BackColor();
        else if (auto* s = dynamic_cast<const Shape*>(c); s && s->FillStyle() == 0)
            back = s->FillColor();
    }
    return back;
}

bool bluish(Colour c)
{
    const unsigned r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return b > 0 && b > r + 0x20 && b > g + 0x20;
}

bool lightest(Colour c) { return c == palette::Yellow || c == palette::Green; }

void checkPage(const Form& page, int step, QStringList& faults)
{
    for (const Control* c : page.controls()) {
        auto* l = dynamic_cast<const Label*>(c);
        if (!l || !l->Visible() || l->Caption().trimmed().isEmpty())
            continue;
        const Colour back = backgroundOf(page, *l);
        const Colour fore = l->ForeColor();
        if ((bluish(fore) || lightest(back)) && palette::contrastRatio(fore, back) < palette::MinTextContrast)
            faults << QStringLiteral("step %1: %2(%3) \"%4\" %5 on %6")
                          .arg(step)
                          .arg(l->Name())
                          .arg(l->Index())
                          .arg(l->Caption().left(30))
                          .arg(fore, 6, 16, QLatin1Char('0'))
                          .arg(back, 6, 16, QLatin1Char('0'));
    }
}

} // namespace

TEST_P(ReadableText, EveryStepsWordsReadOnWhatLiesUnderThem)
{
    const QString name = GetParam();
    RandomizeWith(7);
    QPointer<Form> page = Pages::show(name);
    ASSERT_FALSE(page.isNull());
    settle();
    QStringList faults;
    for (int step = 0; step < 80 && page && !page->isUnloaded() && current() == page; ++step) {
        // Timers run to their end, so what they light is seen too.
        for (int tick = 0; tick < 200; ++tick) {
            bool ran = false;
            for (Control* t : page->controls())
                if (auto* tm = dynamic_cast<forms::Timer*>(t); tm && tm->isRunning()) {
                    tm->fireTimer();
                    ran = true;
                }
            if (!ran || !page || current() != page)
                break;
        }
        if (!page || current() != page)
            break;
        checkPage(*page, step, faults);
        auto* c = dynamic_cast<CommandButton*>(page->findControl(QStringLiteral("cmdContinue")));
        if (!c || !c->Visible() || !c->Enabled())
            break;
        c->press();
        settle();
    }
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << ":\n  " << faults.join("\n  ").toStdString();
    Pages::unloadAll();
    settle();
}

std::vector<QString> readablePages()
{
    const QStringList names = Pages::registered();
    return std::vector<QString>(names.begin(), names.end());
}

INSTANTIATE_TEST_SUITE_P(AllPages, ReadableText, ::testing::ValuesIn(readablePages()),
                         [](const auto& info) { return info.param.toStdString(); });
