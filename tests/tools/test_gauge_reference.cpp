// docs/gauges.md stays in step with the module: made again from the built module, it is the same
// file, and it has a row for every gauge of the table.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cockpit.h"

namespace {
namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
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
}

}  // namespace
