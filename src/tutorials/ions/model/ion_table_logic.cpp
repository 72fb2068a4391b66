/*
 * Group and family lists are built by walking the atomic numbers in rising order and keeping those
 * that match, so both come out sorted. sweepTick works out a tick from its number alone and keeps
 * no state between calls. relitOnOpening adds up the table pages' contributions, through
 * familyMembers, until it reaches the page asked for.
 */
#include "tutorials/ions/model/ion_table_logic.h"

#include <map>

namespace makeions {

using elements::Category;

std::vector<int> groupMembers(int group)
{
    std::vector<int> z;
    for (int e = elements::kFirstZ; e <= elements::kLastZ; ++e) {
        const elements::TablePlace p = elements::placeOf(e);
        if (p.row <= 7 && p.group == group)
            z.push_back(e);
    }
    return z;
}

std::vector<int> familyMembers(Category family)
{
    std::vector<int> z;
    for (int e = elements::kFirstZ; e <= elements::kLastZ; ++e)
        if (elements::element(e).category == family)
            z.push_back(e);
    return z;
}

SweepTick sweepTick(int k)
{
    SweepTick t;
    // The group lit by the tick before goes out: k = 1 only lights group 1, k = 5 hides 4 and
    // lights 5, and k = 19 only hides 18 and finishes.
    if (k >= 2 && k <= kSweepTicks)
        t.hideGroup = k - 1;
    if (k >= 1 && k <= elements::kGroupCount)
        t.showGroup = k;
    t.finish = k == kSweepTicks;
    return t;
}

std::vector<int> relitOnOpening(const std::string& page)
{
    // Each page adds what the table page before it lit.
    struct Adds {
        const char* page;
        std::vector<Category> families;
        std::vector<int> elements;
    };
    static const Adds chain[] = {
        {"frmMakeIon9a", {}, {}},
        {"frmMakeIon10a", {Category::NobleGas, Category::AlkaliMetal}, {}},
        {"frmMakeIon11a", {Category::Halogen}, {}},
        {"frmMakeIon12a", {Category::AlkalineEarthMetal}, {}},
        {"frmMakeIon13a", {}, {8, 16, 34, 6, 7, 15}},
        {"frmMakeIon15a", {Category::BasicMetal}, {}},
        // Hydrogen, lit on the page before, is not relit here.
        {"frmMakeIon16a", {}, {}},
        {"frmMakeIon17a", {Category::SemiMetal}, {1}},
    };
    std::vector<int> lit;
    // Row order matters, since a page gets its own additions and those of the rows above it:
    // frmMakeIon11a gets the noble gases, the alkali metals, then the halogens. A name not in the
    // table ends with an empty list.
    for (const Adds& a : chain) {
        for (Category c : a.families)
            for (int z : familyMembers(c))
                lit.push_back(z);
        lit.insert(lit.end(), a.elements.begin(), a.elements.end());
        if (page == a.page)
            return lit;
    }
    return {};
}

} // namespace makeions
