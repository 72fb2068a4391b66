/*
 * Walks each registered page by pressing cmdContinue until that button is missing, hidden or
 * disabled, and writes to a text file which control holds the focus at that stop; nothing about
 * the pages is asserted.
 */
#include <QFile>
#include <QTextStream>
#include "support/page_test.h"
#include "shell/help_box.h"
using namespace forms;
namespace { class ZzExplore : public PageTest {}; }
TEST_F(ZzExplore, Questions)
{
    QFile file("/tmp/keysdump/questions.txt");
    // Opening for writing empties an earlier dump but does not create the folder, which must exist
    // or the test ends here.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QTextStream ts(&file);
    ts << "active window: " << (QApplication::activeWindow() ? "yes" : "no") << "\n";
    for (const QString& name : Pages::registered()) {
        RandomizeWith(7);
        QPointer<Form> page = Pages::show(name);
        settle();
        for (int step = 0; step < 80 && page && !page->isUnloaded(); ++step) {
            FocusableControl* f = Host::instance().focused();
            auto* c = dynamic_cast<CommandButton*>(page->findControl(QStringLiteral("cmdContinue")));
            // The same test on c ends the loop below, so a page writes at most one line, and none
            // when nothing is focused.
            if (f && (!c || !c->Enabled() || !c->Visible()))
                ts << name << " " << step << " focus=" << f->Name() << (f->Index() >= 0 ? QString::number(f->Index()) : "")
                   << " kind=" << int(f->kind()) << " qtfocus=" << (QApplication::focusWidget() == f->widget() ? "same" : "other")
                   << " popup=" << (activePopup() ? activePopup()->Name() : "-") << "\n";
            if (!c || !c->Visible() || !c->Enabled()) break;
            c->press();
            settle();
            if (Form* now = current())
                for (Control* t : now->controls())
                    if (auto* tm = dynamic_cast<forms::Timer*>(t); tm && tm->isRunning()) tm->fireTimer();
        }
        Pages::unloadAll();
        settle();
    }
}
