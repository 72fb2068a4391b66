// The folders include one another one way only, and the engines include no
// Qt and nothing of the pages: a wrong include builds at first and then
// tangles the layers for good.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace fs = std::filesystem;

namespace {

// A folder may include itself and the folders of lower rank. The shell and
// the display toolkit lean on each other (the design rows line labels up,
// the periodic table is laid out like a page), so they count as one layer;
// the formula and equation subsystems stand side by side.
const std::map<std::string, int> kRank = {{"forms", 0},     {"shell", 1},     {"chemtext", 1},
                                          {"formulas", 2},  {"equations", 2}, {"tutorials", 3}};

bool mayInclude(const std::string& from, const std::string& to)
{
    if (from == to)
        return true;
    const int a = kRank.at(from), b = kRank.at(to);
    return b < a || (a == 1 && b == 1);
}

// The tutorial a file under tutorials/ belongs to ("atoms", "ions", ...;
// "common" for the routines several share), or "" outside tutorials/.
std::string tutorialOf(const std::string& path)
{
    const std::string prefix = "tutorials/";
    if (path.rfind(prefix, 0) != 0)
        return {};
    const std::size_t end = path.find('/', prefix.size());
    return end == std::string::npos ? std::string() : path.substr(prefix.size(), end - prefix.size());
}

} // namespace

TEST(Layering, FoldersIncludeOnlyLowerLayersAndEnginesOnlyEngines)
{
    const fs::path src = VALTORIN_SOURCE_DIR;
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    int files = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(src)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        const std::string rel = fs::relative(e.path(), src).generic_string();
        const std::string folder = rel.substr(0, rel.find('/'));
        if (!kRank.count(folder))
            continue; // the entry point
        ++files;
        const bool engine = rel.find("/model/") != std::string::npos;
        std::ifstream in(e.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            if (!std::regex_search(line, m, include))
                continue;
            const std::string target = m[2];
            if (m[1] == "<") {
                if (engine) {
                    EXPECT_NE(target[0], 'Q') << rel << " includes " << target;
                }
                continue;
            }
            const std::string to = target.substr(0, target.find('/'));
            ASSERT_TRUE(kRank.count(to)) << rel << " includes " << target;
            EXPECT_TRUE(mayInclude(folder, to)) << rel << " includes " << target;
            // A tutorial includes its own folder and the shared one, never
            // another tutorial's; the shared folder includes no tutorial's.
            const std::string own = tutorialOf(rel), theirs = tutorialOf(target);
            if (!own.empty() && !theirs.empty()) {
                EXPECT_TRUE(theirs == own || theirs == "common") << rel << " includes " << target;
            }
            if (engine) {
                EXPECT_TRUE(target.find("/model/") != std::string::npos || target == "forms/basic.h")
                    << rel << " includes " << target;
            }
        }
    }
    EXPECT_GT(files, 100);
}

TEST(Layering, EveryTutorialHasItsOwnFolder)
{
    const fs::path tutorials = fs::path(VALTORIN_SOURCE_DIR) / "tutorials";
    for (const char* folder : {"atoms", "isotopes", "radioactivity", "ions", "naming", "formulae", "balancing", "common"}) {
        EXPECT_TRUE(fs::is_directory(tutorials / folder)) << folder;
    }
    for (const fs::directory_entry& e : fs::directory_iterator(tutorials)) {
        EXPECT_TRUE(e.is_directory()) << e.path() << " stands outside a tutorial's folder";
    }
}
