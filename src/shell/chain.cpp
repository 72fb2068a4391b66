/*
 * Works out each page's neighbours once, in the constructor, and keeps them as links that are then
 * looked up by name.
 */
#include "shell/chain.h"

#include <stdexcept>

#include "forms/pages.h"

Chain::Chain(std::initializer_list<ChainRow> rows)
{
    const std::vector<ChainRow> list(rows);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ChainRow& r = list[i];
        ChainLink l;
        l.name = QString::fromUtf8(r.name);
        l.caption = QString::fromUtf8(r.caption);
        // A name given in the row wins over position. For plain rows A, B and C, A gets home and
        // B, while C gets B and home.
        l.previous = r.back ? QString::fromUtf8(r.back)
                            : i == 0 ? forms::Pages::kHomePage : QString::fromUtf8(list[i - 1].name);
        l.next = r.next ? QString::fromUtf8(r.next)
                        : i + 1 == list.size() ? forms::Pages::kHomePage : QString::fromUtf8(list[i + 1].name);
        links_.push_back(std::move(l));
    }
}

ChainLink Chain::link(const QString& name) const
{
    // If a name appears twice, the earlier row is the one found.
    for (const ChainLink& l : links_)
        if (l.name == name)
            return l;
    throw std::logic_error(("page not in its tutorial's chain: " + name).toStdString());
}

QStringList Chain::names() const
{
    QStringList n;
    for (const ChainLink& l : links_)
        n << l.name;
    return n;
}
