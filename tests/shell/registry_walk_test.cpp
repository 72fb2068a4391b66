// Every registered page loads, lays out, runs through its steps and unloads
// without a crash, and no timer of it fires once it is gone.
#include "support/page_test.h"

using namespace forms;

namespace {

class RegistryWalk : public PageTest, public ::testing::WithParamInterface<QString> {};

} // namespace

TEST_P(RegistryWalk, LoadsStepsAndUnloads)
{
    const QString name = GetParam();
    RandomizeWith(7);
    QPointer<Form> page = Pages::show(name);
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(page->isShown() || page->isPopup());
    settle();
    // Click on while the page offers Continue; questions that disable it
    // end the walk there (their own drive tests answer them).
    for (int step = 0; step < 80 && page && !page->isUnloaded(); ++step) {
        auto* c = dynamic_cast<CommandButton*>(page->findControl(QStringLiteral("cmdContinue")));
        if (!c || !c->Visible() || !c->Enabled())
            break;
        c->press();
        settle();
        // A tick of every running timer on whatever page is up now.
        if (Form* now = current())
            for (Control* t : now->controls())
                if (auto* tm = dynamic_cast<forms::Timer*>(t); tm && tm->isRunning())
                    tm->fireTimer();
    }
    std::vector<QPointer<Form>> all;
    for (Form* f : Pages::loaded())
        all.emplace_back(f);
    Pages::unloadAll();
    settle();
    for (auto& f : all)
        EXPECT_TRUE(f.isNull());
    QTest::qWait(30);
}

std::vector<QString> allPages()
{
    const QStringList names = Pages::registered();
    return std::vector<QString>(names.begin(), names.end());
}

INSTANTIATE_TEST_SUITE_P(AllPages, RegistryWalk, ::testing::ValuesIn(allPages()),
                         [](const auto& info) { return info.param.toStdString(); });
