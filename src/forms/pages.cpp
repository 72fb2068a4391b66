/*
 * Keeps one table of factories and one of live pages, both keyed by name. load() returns the live
 * page or builds one and runs its Form_Load; show() goes through load(), and find() drops entries
 * whose page is gone.
 */
#include "forms/pages.h"

#include <QApplication>
#include <QMap>
#include <QPointer>

#include "forms/form.h"
#include "forms/host.h"

namespace forms::Pages {

namespace {

// Built on first call, so static registrars in other source files can insert during start-up,
// whatever the initialisation order.
QMap<QString, Factory>& factories()
{
    static QMap<QString, Factory> m;
    return m;
}

QMap<QString, QPointer<Form>>& live()
{
    static QMap<QString, QPointer<Form>> m;
    return m;
}

std::function<void()>& endHook()
{
    static std::function<void()> h;
    return h;
}

} // namespace

void registerPage(const QString& name, Factory factory) { factories().insert(name, std::move(factory)); }
bool isRegistered(const QString& name) { return factories().contains(name); }
QStringList registered() { return factories().keys(); }

Form* find(const QString& name)
{
    auto it = live().find(name);
    if (it == live().end())
        return nullptr;
    Form* f = it->data();
    if (!f || f->isUnloaded()) {
        live().erase(it);
        return nullptr;
    }
    return f;
}

namespace {
Form* loadingNow = nullptr;
} // namespace

Form* loading() { return loadingNow; }

Form* load(const QString& name)
{
    if (Form* f = find(name))
        return f;
    auto it = factories().find(name);
    if (it == factories().end())
        return nullptr;
    Form* f = (*it)();
    f->markLoaded();
    // Entered before Form_Load runs, so a lookup of this name from inside it finds this page
    // instead of building a second.
    live().insert(name, f);
    // Form_Load may load another page; the outer one is restored afterwards.
    Form* outer = loadingNow;
    loadingNow = f;
    f->dispatch([f] { f->Form_Load(); });
    loadingNow = outer;
    return f->isUnloaded() ? nullptr : f;
}

Form* show(const QString& name)
{
    Form* f = load(name);
    if (f)
        f->Show();
    return f;
}

QList<Form*> loaded()
{
    QList<Form*> out;
    for (auto& p : live())
        if (p && !p->isUnloaded())
            out << p.data();
    return out;
}

void unloadAll()
{
    // loaded() returns a separate list, so entries can leave live() during the loop.
    for (Form* f : loaded())
        f->Unload();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void forget(Form* form)
{
    auto it = live().find(form->Name());
    // A newer page under the same name keeps its entry.
    if (it != live().end() && (it->data() == form || it->isNull()))
        live().erase(it);
}

void endProgram()
{
    if (endHook()) {
        endHook()();
        return;
    }
    for (Form* f : loaded())
        f->Unload();
    QApplication::quit();
}

void setEndHook(std::function<void()> hook) { endHook() = std::move(hook); }

} // namespace forms::Pages
