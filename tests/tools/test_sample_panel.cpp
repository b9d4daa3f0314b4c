// The sample panel.cfg shipped in dist: every gauge of the module placed once on a window whose
// ident the gauges' window calls name, the sound manager on a window that is always shown, and
// the README showing the same file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <set>
#include <string>

#include "cockpit.h"

namespace {
namespace fs = std::filesystem;

// Drops carriage returns, so a file with Windows line ends compares equal to one without and
// getline leaves no stray character at the end of a line.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::string s(std::istreambuf_iterator<char>(in), {});
    std::string out;
    for (char c : s)
        if (c != '\r') out += c;
    return out;
}

struct Window {
    std::string ident;
    bool visible = false;
    std::vector<std::string> gauges;
};

// Groups the file by its [section] lines: ident, visible and gauge lines belong to the last
// section read. A section with none of these gets no entry.
std::map<std::string, Window> windows_of(const std::string& cfg) {
    std::map<std::string, Window> windows;
    std::string section;
    std::istringstream in(cfg);
    for (std::string line; std::getline(in, line);) {
        // The marker is 11 characters long, and the name runs from its end to the next comma. In
        // "gauge00=cvTalvero!Msnd,0" the marker is at 7, the name starts at 18 and the comma is at
        // 22, so the length is 22 - 7 - 11 = 4.
        const auto bang = line.find("=cvTalvero!");
        if (line.size() > 2 && line.front() == '[')
            section = line;
        else if (line.rfind("ident=", 0) == 0)
            windows[section].ident = line.substr(6);
        else if (line == "visible=1")
            windows[section].visible = true;
        else if (line.rfind("gauge", 0) == 0 && bang != std::string::npos)
            windows[section].gauges.push_back(line.substr(bang + 11, line.find(',', bang) - bang - 11));
    }
    return windows;
}

TEST(SamplePanel, PlacesEveryGaugeOfTheModuleOnceAtItsDefaultWidth) {
    const std::string cfg = slurp(fs::path(CVT_DIST_DIR) / "panel.cfg");
    ASSERT_FALSE(cfg.empty()) << "dist/panel.cfg is missing";
    host::Module module(host::module_path());
    std::map<std::string, int> placed;
    for (auto& [section, w] : windows_of(cfg))
        for (const std::string& g : w.gauges) ++placed[g];
    int in_table = 0;
    // The module's table ends with a null pointer. Looking up a name that is not in the file adds
    // it with count 0, which fails the comparison with 1.
    for (cvt::GaugeHeader** g = module.linkage().gauges; *g; ++g, ++in_table) {
        EXPECT_EQ(placed[(*g)->name], 1) << (*g)->name;
        // The comma after the name stops a gauge from matching another whose longer name begins
        // the same way.
        const std::string line = std::string("cvTalvero!") + (*g)->name + ", ";
        const auto at = cfg.find(line);
        ASSERT_NE(at, std::string::npos) << (*g)->name;
        // The width is what follows the last comma on the line, with no space before it.
        const std::string rest = cfg.substr(at, cfg.find('\n', at) - at);
        EXPECT_EQ(rest.substr(rest.rfind(',') + 1), std::to_string((*g)->width)) << rest;
    }
    // After the loop the map holds the table's names, so a larger size means that the file places
    // a gauge the module does not have.
    EXPECT_EQ(placed.size(), std::size_t(in_table));
}

TEST(SamplePanel, HasTheWindowsTheGaugesOpenAndTheSoundManagerOnAShownOne) {
    const auto windows = windows_of(slurp(fs::path(CVT_DIST_DIR) / "panel.cfg"));
    std::set<std::string> idents;
    for (auto& [section, w] : windows) idents.insert(w.ident);
    for (const char* ident : {"20", "27", "21", "28", "500", "501", "502", "503", "504", "505", "506", "507"})
        EXPECT_TRUE(idents.count(ident)) << "ident " << ident;
    bool msnd_shown = false;
    // One visible window holding the gauge is enough; further hidden ones would not undo it.
    for (auto& [section, w] : windows)
        for (const std::string& g : w.gauges) msnd_shown |= g == "Msnd" && w.visible;
    EXPECT_TRUE(msnd_shown);
}

TEST(SamplePanel, TheReadmeShowsTheSameFile) {
    const std::string cfg = slurp(fs::path(CVT_DIST_DIR) / "panel.cfg");
    const std::string readme = slurp(fs::path(CVT_SOURCE_DIR) / "README.md");
    // The whole file has to stand between the fences, and its own last line break is what puts the
    // closing fence on a new line.
    EXPECT_NE(readme.find("```ini\n" + cfg + "```"), std::string::npos)
        << "the README's sample differs from dist/panel.cfg (tools/panel/make_panel.py writes it)";
}

}  // namespace
