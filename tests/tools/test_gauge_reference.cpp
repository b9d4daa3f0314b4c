// docs/gauges.md stays in step with the module: made again from the built module, it is the same
// file, it has a row for every gauge of the table, and it names the sounds that a gauge makes only
// with another gauge's control set, with that control and in the right column.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cockpit.h"

namespace {
namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The cells of a gauge's row, from the gauge's name on; empty without a row.
std::vector<std::string> row_of(const std::string& md, const std::string& gauge) {
    const auto at = md.find("\n| `" + gauge + "` | ");
    if (at == std::string::npos) return {};
    const auto end = md.find(" |\n", at + 1);   // the row's closing bar
    const std::string row = md.substr(at + 3, end - at - 3);
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (std::size_t bar; (bar = row.find(" | ", from)) != std::string::npos; from = bar + 3)
        cells.push_back(row.substr(from, bar - from));
    cells.push_back(row.substr(from));
    return cells;
}

std::size_t count_of(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(GaugeReference, IsWhatTheBuiltModuleGivesWithARowPerGauge) {
    const fs::path made = fs::temp_directory_path() / ("cvt-gauges-" + std::to_string(::getpid()) + ".md");
    const std::string command = std::string("'") + CVT_GAUGES_TOOL + "' --sources '" CVT_SOURCE_DIR "/src' '" +
                                made.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string fresh = slurp(made), docs = slurp(fs::path(CVT_SOURCE_DIR) / "docs" / "gauges.md");
    fs::remove(made);
    EXPECT_EQ(fresh, docs) << "docs/gauges.md is behind the module: build/linux/tools/reference/cvt_gauges "
                              "--sources src docs/gauges.md makes it again";
    host::Module m(host::module_path());
    for (cvt::GaugeHeader** g = m.linkage().gauges; *g; ++g)
        EXPECT_NE(fresh.find(std::string("\n| `") + (*g)->name + "` | " + std::to_string((*g)->width) + " × "),
                  std::string::npos)
            << (*g)->name;

    enum Column { CLICKS = 5, BY_ITSELF = 6 };
    struct Needed {
        const char* gauge;
        Column column;
        const char* named;
    };
    const Needed needed[] = {
        {"Altimeter", BY_ITSELF, "cvTal_altalert.wav (with `Apcon`'s ap switch on)"},
        {"Apu", CLICKS, "cvTal_apu.wav (with `Tempcon`'s left pack switch on)"},
        {"Masterwarn", BY_ITSELF, "cvTal_gndwarn.wav (with `Selcall`'s ground power spot clicked)"},
        {"Firesw", BY_ITSELF, "cvTal_fire.wav (with `Lightsp`'s fire test button pressed)"},
        {"Cafire", BY_ITSELF,
         "cvTal_fire.wav (with `Lightsp`'s fire test button pressed, or with `Apu`'s generator switch lower half "
         "clicked)"},
        {"Cvsnd", BY_ITSELF, "cvTal_ccwelcome.wav (with `Apcon`'s cabin door switch clicked)"},
    };
    for (const Needed& n : needed) {
        SCOPED_TRACE(n.gauge);
        const std::vector<std::string> cells = row_of(fresh, n.gauge);
        ASSERT_EQ(cells.size(), 7u);
        EXPECT_NE(cells[n.column].find(n.named), std::string::npos) << cells[n.column];
        // Heard only with the control: not also among the gauge's own sounds, nor in the other column.
        const std::string sound = std::string(n.named).substr(0, std::string(n.named).find(' '));
        EXPECT_EQ(count_of(cells[CLICKS] + " " + cells[BY_ITSELF], sound), 1u);
        // What the control's own click plays is the control's gauge's, not this one's.
        for (const char* click : {"cvTal_kippclick.wav", "cvTal_click.wav", "cvTal_extpwr.wav"})
            EXPECT_EQ(cells[BY_ITSELF].find(click), std::string::npos) << click;
    }
}

}  // namespace
