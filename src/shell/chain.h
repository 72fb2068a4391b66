// A tutorial's pages in order, with their captions: one table per tutorial,
// from which every page takes its name, caption, Go Back and next page. The
// first page goes back to the main menu and the last one leads to it, unless
// a row says otherwise.
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

struct ChainRow {
    const char* name;
    const char* caption;
    const char* back = nullptr; // nullptr: the page before it
    const char* next = nullptr; // nullptr: the page after it
};

struct ChainLink {
    QString name;
    QString caption;
    QString previous;
    QString next;
};

class Chain {
public:
    Chain(std::initializer_list<ChainRow> rows);

    // The page's place in the chain; a name not in it fails loudly.
    ChainLink link(const QString& name) const;
    QStringList names() const;
    const QString& first() const { return links_.front().name; }

private:
    std::vector<ChainLink> links_;
};
