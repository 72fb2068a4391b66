// The shared routines find a page's controls by name. A page that carries
// one control of a family must carry the rest of it, of the right kind, or a
// routine fails the first time a student reaches that step.
#include "shell/stepped_page.h"
#include "support/page_test.h"

using namespace forms;

namespace {

enum class Kind { Single, Array };

struct Need {
    const char* name;
    Kind kind;
};

struct Family {
    const char* trigger; // the control whose presence means the routines are used
    std::vector<Need> needs;
    // The answer-box routines serve the tutorial pages; the quizzes have
    // boxes of the same names that they run themselves.
    bool tutorialsOnly = false;
};

const std::vector<Family>& families()
{
    static const std::vector<Family> f = {
        {"CmdAnswer", {{"lblPraise", Kind::Single}, {"cmdContinue", Kind::Single}}},
        {"txtNumberGuess", {{"lblPraise", Kind::Single}, {"cmdSubmit", Kind::Single}, {"cmdContinue", Kind::Single}},
         true},
        {"txtStringGuess",
         {{"lblPraise", Kind::Single}, {"cmdSubmitStringGuess", Kind::Single}, {"cmdContinue", Kind::Single}}, true},
        {"txtFormulaGuess",
         {{"picFormulaGuess", Kind::Single}, {"cmdSubmitFormulaGuess", Kind::Single}, {"cmdContinue", Kind::Single}}},
        {"cmdRNum",
         {{"cmdPNum", Kind::Array}, {"lblEquation", Kind::Single}, {"Line1", Kind::Array},
          {"lblRSymbol", Kind::Array}, {"lblRNum", Kind::Array}, {"lblPNum", Kind::Array},
          {"lblPSymbol", Kind::Array}, {"Shape1", Kind::Array}}},
        {"shpRuleRect", {{"shpRuleBord", Kind::Single}, {"lblRule", Kind::Array}}},
        {"LabelPTBox", {{"LabelSymbol", Kind::Array}, {"LabelPTGroupNumber", Kind::Array}}},
    };
    return f;
}

bool has(Form& page, const char* name, Kind kind)
{
    const QString n = QString::fromUtf8(name);
    return kind == Kind::Single ? page.findControl(n) != nullptr : page.findArray(n) != nullptr;
}

class ControlContract : public PageTest, public ::testing::WithParamInterface<QString> {};

std::vector<QString> allPages()
{
    const QStringList names = Pages::registered();
    return std::vector<QString>(names.begin(), names.end());
}

} // namespace

TEST_P(ControlContract, PagesCarryEveryControlTheirRoutinesLookUp)
{
    Form* page = Pages::load(GetParam());
    ASSERT_NE(page, nullptr);
    for (const Family& fam : families()) {
        if (fam.tutorialsOnly && !dynamic_cast<SteppedPage*>(page))
            continue;
        const QString trigger = QString::fromUtf8(fam.trigger);
        if (!page->findControl(trigger) && !page->findArray(trigger))
            continue;
        for (const Need& n : fam.needs)
            EXPECT_TRUE(has(*page, n.name, n.kind)) << GetParam().toStdString() << " has " << fam.trigger
                                                    << " but no " << n.name;
    }
    // The typed boxes and buttons are of the kinds the routines take.
    for (const char* box : {"txtNumberGuess", "txtStringGuess", "txtFormulaGuess"})
        if (Control* c = page->findControl(QString::fromUtf8(box)))
            EXPECT_NE(dynamic_cast<TextBox*>(c), nullptr) << box;
    for (const char* b : {"cmdContinue", "cmdSubmit", "cmdSubmitStringGuess", "cmdSubmitFormulaGuess"})
        if (Control* c = page->findControl(QString::fromUtf8(b)))
            EXPECT_NE(dynamic_cast<CommandButton*>(c), nullptr) << b;
    if (Control* c = page->findControl(QStringLiteral("lblPraise")))
        EXPECT_NE(dynamic_cast<Label*>(c), nullptr);
}

INSTANTIATE_TEST_SUITE_P(AllPages, ControlContract, ::testing::ValuesIn(allPages()),
                         [](const auto& info) { return info.param.toStdString(); });
