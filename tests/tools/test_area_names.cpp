// The named areas that the cockpit program and the gauge reference speak of stay in step with
// the module: one name for every child area of every gauge, in a form a script can type.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "area_names.h"
#include "areas/areas.h"
#include "cockpit.h"

namespace {

TEST(AreaNames, NameEveryChildAreaOfEveryGaugeOfTheModule) {
    host::Cockpit c;
    std::set<std::string> in_module;
    for (cvt::GaugeHeader** g = c.module().linkage().gauges; *g; ++g) {
        const std::string name = (*g)->name;
        in_module.insert(name);
        EXPECT_EQ(host::area_names(name).size(), static_cast<std::size_t>(c.area_count(name))) << name;
    }
    EXPECT_EQ(in_module.size(), 120u);
    EXPECT_TRUE(host::area_names("Nosuchgauge").empty());
    EXPECT_TRUE(host::area_names("masterbat").empty());   // gauge names are matched as the table spells them

    // Every table belongs to a gauge of the module, once.
    std::set<std::string> tabled;
    for (auto subsystem : {host::areas::air, host::areas::autoflight, host::areas::cabin, host::areas::electrical,
                           host::areas::engines, host::areas::fuel, host::areas::ground, host::areas::ice,
                           host::areas::instruments, host::areas::lighting, host::areas::quadrant,
                           host::areas::radios, host::areas::sound, host::areas::warnings})
        for (const host::areas::GaugeAreas& g : subsystem()) {
            EXPECT_TRUE(in_module.count(std::string(g.gauge))) << g.gauge;
            EXPECT_TRUE(tabled.insert(std::string(g.gauge)).second) << g.gauge << " tabled twice";
        }
}

// A name is typed after `click GAUGE`, where a number means an index: lower-case words of letters
// and digits, single spaces, not a number, unique within its gauge.
bool script_word(std::string_view name) {
    if (name.empty() || name.front() == ' ' || name.back() == ' ' || name.find("  ") != name.npos) return false;
    if (std::all_of(name.begin(), name.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == ' '; });
}

TEST(AreaNames, AreScriptWordsUniqueWithinTheirGaugeAndEachSaysWhatItDoes) {
    for (std::string_view bad :
         {"", "Battery switch", "battery  switch", " knob", "knob ", "12", "ext-pwr", "\"knob\""})
        EXPECT_FALSE(script_word(bad)) << '"' << bad << '"';
    EXPECT_TRUE(script_word("generator 1 upper half"));

    host::Cockpit c;
    for (cvt::GaugeHeader** g = c.module().linkage().gauges; *g; ++g) {
        std::set<std::string_view> seen;
        for (const host::AreaName& a : host::area_names((*g)->name)) {
            EXPECT_TRUE(script_word(a.name)) << (*g)->name << ": \"" << a.name << '"';
            EXPECT_TRUE(seen.insert(a.name).second) << (*g)->name << ": \"" << a.name << "\" twice";
            EXPECT_FALSE(a.action.empty()) << (*g)->name << ": " << a.name;
        }
    }
}

}  // namespace
