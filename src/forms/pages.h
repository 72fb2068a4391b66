// The registry of pages: every page is created by name, exists at most once,
// and can be walked by tests.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace forms {

class Form;

namespace Pages {

using Factory = std::function<Form*()>;

// Where a move to a page that does not exist ends up.
inline const QString kHomePage = QStringLiteral("MainMenu");

void registerPage(const QString& name, Factory factory);
bool isRegistered(const QString& name);
QStringList registered();

// The loaded page of that name, or nullptr.
Form* find(const QString& name);
// Loads the page if it is not loaded: creates it and runs its Form_Load.
Form* load(const QString& name);
// Loads the page if needed and shows it.
Form* show(const QString& name);
QList<Form*> loaded();
// The page whose Form_Load is running, or nullptr.
Form* loading();
// Unloads every page (tests).
void unloadAll();

// Internal: a page that unloads leaves the registry.
void forget(Form* form);

// Ends the program; tests replace it to observe the request.
void endProgram();
void setEndHook(std::function<void()> hook);

struct Registrar {
    Registrar(const char* name, Factory factory) { registerPage(QString::fromUtf8(name), std::move(factory)); }
};

} // namespace Pages
} // namespace forms

// Registers a page class under its design name.
#define REGISTER_PAGE(Class) \
    static const ::forms::Pages::Registrar registrar_##Class(#Class, [] { return new Class; })
