// The window-free half of the making-ions periodic-table pages: which
// elements each group holds as the sweep lights it, what each tick of the
// sweep does, and which families a table page relights when it opens.
#pragma once

#include <string>
#include <vector>

#include "chemtext/model/elements.h"

namespace makeions {

// The elements of a column of the main table, top to bottom (group 3 holds
// only scandium and yttrium: the rows below the table are no group's).
std::vector<int> groupMembers(int group);

// Every element of a family, in order of atomic number.
std::vector<int> familyMembers(elements::Category family);

// One tick of the sweep through the 18 groups, k being the group the tick
// lights: the group it puts out first (0: none), the group it lights (0:
// none), and whether it is the last tick, which hands control back.
struct SweepTick {
    int hideGroup = 0;
    int showGroup = 0;
    bool finish = false;
};
SweepTick sweepTick(int k);
inline constexpr int kSweepTicks = 19;

// What a table page relights when it opens: the families the table pages
// before it lit, in the order they lit them.
std::vector<int> relitOnOpening(const std::string& page);

} // namespace makeions
