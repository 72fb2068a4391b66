// The sweep through the groups and what each table page relights.
#include <gtest/gtest.h>

#include <algorithm>

#include "tutorials/ions/model/ion_table_logic.h"

using namespace makeions;

// Checks three plain functions that need no page: the elements of a group, what one tick of the
// sweep hides and shows, and the elements a table page lights when it opens. Elements are given as
// atomic numbers, and lists written out in full are compared in order.
TEST(IonTableLogic, GroupsAreTheMainTablesColumns)
{
    EXPECT_EQ(groupMembers(1), (std::vector<int>{1, 3, 11, 19, 37, 55, 87}));
    EXPECT_EQ(groupMembers(3), (std::vector<int>{21, 39}));
    EXPECT_EQ(groupMembers(4), (std::vector<int>{22, 40, 72, 104}));
    EXPECT_EQ(groupMembers(13), (std::vector<int>{5, 13, 31, 49, 81, 113}));
    EXPECT_EQ(groupMembers(18), (std::vector<int>{2, 10, 18, 36, 54, 86, 118}));
    int all = 0;
    for (int g = 1; g <= 18; ++g)
        all += int(groupMembers(g).size());
    // The 15 elements from 57 to 71 and the 15 from 89 to 103 belong to no group here, which
    // leaves 88.
    EXPECT_EQ(all, 118 - 30);
}

TEST(IonTableLogic, EachSweepTickPutsOutTheGroupBeforeAndLightsItsOwn)
{
    struct Case {
        int k, hide, show;
        bool finish;
    };
    // 0 stands for no group: tick 1 has none to put out, and tick 19 puts out the last group,
    // lights none and ends the sweep.
    const Case cases[] = {{1, 0, 1, false}, {2, 1, 2, false}, {18, 17, 18, false}, {19, 18, 0, true}};
    for (const Case& c : cases) {
        const SweepTick t = sweepTick(c.k);
        EXPECT_EQ(t.hideGroup, c.hide) << c.k;
        EXPECT_EQ(t.showGroup, c.show) << c.k;
        EXPECT_EQ(t.finish, c.finish) << c.k;
    }
}

TEST(IonTableLogic, EachPageRelightsWhatThePagesBeforeItLit)
{
    auto has = [](const std::vector<int>& v, int z) { return std::find(v.begin(), v.end(), z) != v.end(); };
    EXPECT_TRUE(relitOnOpening("frmMakeIon9a").empty());
    const auto p10 = relitOnOpening("frmMakeIon10a");
    // All of group 18, then group 1 without hydrogen: 7 + 6 = 13, the base of the sizes below.
    EXPECT_EQ(p10, (std::vector<int>{2, 10, 18, 36, 54, 86, 118, 3, 11, 19, 37, 55, 87}));
    EXPECT_EQ(relitOnOpening("frmMakeIon11a").size(), 13u + 6u);
    EXPECT_EQ(relitOnOpening("frmMakeIon12a").size(), 13u + 6u + 6u);
    const auto p13 = relitOnOpening("frmMakeIon13a");
    EXPECT_TRUE(has(p13, 34) && has(p13, 6) && !has(p13, 1));
    const auto p16 = relitOnOpening("frmMakeIon16a");
    EXPECT_TRUE(has(p16, 13) && has(p16, 116));
    EXPECT_FALSE(has(p16, 1));
    const auto p17 = relitOnOpening("frmMakeIon17a");
    EXPECT_TRUE(has(p17, 1) && has(p17, 84) && has(p17, 5));
    for (const char* page : {"frmMakeIon10a", "frmMakeIon13a", "frmMakeIon17a"})
        for (int z : relitOnOpening(page))
            EXPECT_FALSE((z >= 57 && z <= 71) || (z >= 89 && z <= 103)) << page << " " << z;
}
