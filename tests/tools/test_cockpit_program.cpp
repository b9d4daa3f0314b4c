// The cockpit program as a user runs it: the README's commands and the shipped scripts as written
// from the project's folder, and every bad line or option stopped with a message and exit 2.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {
namespace fs = std::filesystem;

struct Ran {
    int status;
    std::string out, err;
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

fs::path scratch() {
    fs::path dir = fs::temp_directory_path() / ("cvt-cockpit-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir;
}

// The program from the project's folder, with the arguments as a shell would take them.
Ran cockpit(const std::string& arguments) {
    const fs::path dir = scratch();
    const std::string command = std::string("cd '") + CVT_SOURCE_DIR + "' && '" + CVT_COCKPIT + "' " + arguments +
                                " >'" + (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(dir / "out"), slurp(dir / "err")};
}

std::string script(const std::string& name, const std::string& text) {
    const fs::path p = scratch() / name;
    std::ofstream(p) << text;
    return p.string();
}

TEST(CockpitProgram, TheReadmesCommandsRunFromTheProjectsFolderAndHearTheCockpit) {
    for (const char* args : {"tools/cockpit/demo.cockpit", "--folder dist tools/cockpit/demo.cockpit",
                             "tools/cockpit/flight.cockpit", "tools/cockpit/engine_start.cockpit"}) {
        SCOPED_TRACE(args);
        Ran r = cockpit(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_NE(r.out.find("loaded "), std::string::npos);
        EXPECT_NE(r.out.find("  sound "), std::string::npos) << "the sound pack is found beside the build";
        EXPECT_EQ(r.out.find("DirectSound"), std::string::npos);
    }
}

TEST(CockpitProgram, BadLinesStopTheRunWithTheirNumberAndWhatWasExpected) {
    struct Case {
        const char* lines;
        const char* message;
    };
    const Case cases[] = {
        {"place Masterbat\nclick Masterbat abc\n", ":2: click Masterbat abc\n  expected the area's index, a whole number from 0 to 2"},
        {"place Masterbat\nclick Masterbat 0x\n", "not \"0x\""},
        {"place Masterbat\nclick Masterbat 3\n", "from 0 to 2, not \"3\""},
        {"place Masterbat\nclick Masterbat 0 secnodary\n", "expected \"secondary\" or nothing after the area"},
        {"update abc\n", "expected the number of updates, a whole number from 1 to 100000, not \"abc\""},
        {"update 1.9\n", "not \"1.9\""},
        {"update 2000000000\n", "not \"2000000000\""},
        {"update 0\n", "not \"0\""},
        {"run xyz\n", "expected the seconds to run, a number"},
        {"run 1e9\n", "above 0 and up to 3600, not \"1e9\""},
        {"run -1\n", "not \"-1\""},
        {"set foo bar\n", "expected the token"},
        {"set 10 bar\n", "expected the value, a number, not \"bar\""},
        {"set 10 1e400\n", "not \"1e400\""},
        {"set 10\n", "expected \"set TOKEN VALUE\""},
        {"update 1 2\n", "expected \"update [N]\""},
        {"kill now\n", "expected \"kill\""},
        {"place Masterbat Acpwr\n", "expected \"place GAUGE\""},
        {"place Nope\n", "the module has no gauge named \"Nope\""},
        {"click Masterbat 0\n", "Masterbat is not placed: place it first"},
        {"show Masterbat\n", "Masterbat is not placed"},
        {"fly\n", "expected one of place, update, run, set, click, show, wait, kill; not \"fly\""},
        {"wait\n", "expected \"wait SECONDS\""},
        {"wait 60\n", "above 0 and up to 10, not \"60\""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lines);
        Ran r = cockpit("'" + script("bad.cockpit", k.lines) + "'");
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(k.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("key event"), std::string::npos) << "nothing after the bad line ran";
    }
}

TEST(CockpitProgram, ShowSaysWhenAGaugeWasNotUpdatedAndListsItsAreas) {
    Ran r = cockpit("'" + script("show.cockpit", "place Masterbat\nshow Masterbat\nupdate\nshow Masterbat\n") + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Masterbat: not updated yet"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Masterbat: [1 icon 0]"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("areas: 0 primary; 1 primary; 2 primary"), std::string::npos) << r.out;
}

TEST(CockpitProgram, SeveralScriptsRunInOrderInOneCockpit) {
    const std::string first = script("first.cockpit", "place Masterbat\n");
    const std::string second = script("second.cockpit", "update\nclick Masterbat 0\n");
    Ran r = cockpit("'" + first + "' '" + second + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_LT(r.out.find("> place Masterbat"), r.out.find("> click Masterbat 0"));
    EXPECT_NE(r.out.find("key event 66374"), std::string::npos);
}

TEST(CockpitProgram, OptionsAreCheckedAndHelpIsThere) {
    struct Case {
        std::string args;
        int status;
        const char* said;   // on standard output for help, else on standard error
    };
    const Case cases[] = {
        {"--help", 0, "place GAUGE"},
        {"", 2, "scripts is required"},
        {"--folder", 2, "--folder"},
        {"--bogus tools/cockpit/demo.cockpit", 2, "--bogus"},
        {"tools", 2, "tools: not a file"},
        {"no-such.cockpit", 2, "no-such.cockpit: no such file"},
        {"--folder no-such-folder tools/cockpit/demo.cockpit", 2, "no-such-folder: no such folder"},
        {"--module tools/cockpit/demo.cockpit tools/cockpit/demo.cockpit", 1, "dlopen failed"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.args);
        Ran r = cockpit(k.args);
        EXPECT_EQ(r.status, k.status);
        EXPECT_NE((k.status == 0 ? r.out : r.err).find(k.said), std::string::npos) << r.out << r.err;
    }
}

TEST(CockpitProgram, AModuleThatFailsToLoadLeavesNoCopyBehind) {
    const fs::path bogus = scratch() / "not-a-module-cvt.so";
    std::ofstream(bogus) << "not a module";
    Ran r = cockpit("--module '" + bogus.string() + "' tools/cockpit/demo.cockpit");
    EXPECT_EQ(r.status, 1);
    const fs::path copies = fs::temp_directory_path() / "cvt-modules";
    if (!fs::exists(copies)) return;
    for (const auto& entry : fs::directory_iterator(copies))
        EXPECT_EQ(entry.path().string().find("not-a-module-cvt.so"), std::string::npos) << entry.path();
}

}  // namespace
