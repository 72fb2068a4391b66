// Rainbow captions repainted on every tick never build up: with every letter
// in one colour, the caption after many ticks is the caption after one.
#include "support/page_test.h"

using namespace forms;

namespace {

struct Rainbow {
    const char* page;
    const char* label;
};

// googletest finds this by argument-dependent lookup, so a failing case is named like
// Welcome.Label2 instead of as raw bytes.
void PrintTo(const Rainbow& r, std::ostream* os) { *os << r.page << "." << r.label; }

class RainbowCaption : public PageTest, public ::testing::WithParamInterface<Rainbow> {};

} // namespace

TEST_P(RainbowCaption, DoesNotBuildUp)
{
    Form& page = open(QString::fromUtf8(GetParam().page));
    settle();
    // A constant source makes each random draw alike. It has to be in place before the first tick,
    // or the letters of the two pictures could differ in colour.
    SetRandomSource([] { return 0.3; });
    const QRect caption = page.label(QString::fromUtf8(GetParam().label)).pixelRect();
    Timer& timer = page.timer(QStringLiteral("Timer1"));
    timer.fireTimer();
    const QImage once = page.composed().copy(caption);
    // With the tick already fired this makes 50.
    for (int tick = 0; tick < 49; ++tick)
        timer.fireTimer();
    const QImage after50 = page.composed().copy(caption);
    EXPECT_NE(once, QImage(once.size(), once.format())) << "letters are painted";
    EXPECT_EQ(after50, once);
}

INSTANTIATE_TEST_SUITE_P(Pages, RainbowCaption,
                         ::testing::Values(Rainbow{"Welcome", "Label2"}, Rainbow{"frmFormulaQuizScore", "lblColor"},
                                           Rainbow{"frmFormulaQuizScore", "lblColor2"},
                                           Rainbow{"frmSymQuizScore", "lblColor"},
                                           Rainbow{"frmEqnQuizEndOf3", "Label1"}),
                         [](const auto& info) {
                             // googletest allows only letters, digits and underscores in these
                             // names, so the parts are joined by an underscore, not the dot
                             // PrintTo uses.
                             return std::string(info.param.page) + "_" + info.param.label;
                         });
