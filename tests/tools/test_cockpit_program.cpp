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

// Result of one finished run. `status` is the exit code, or -1 when the shell itself did not exit
// normally, a value no test expects, so such a run fails its status check.
struct Ran {
    int status;
    std::string out, err;
};

// Reads the file to its end. A file that cannot be opened gives an empty string, so callers can't
// tell a missing file from an empty one.
std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The process id in the name keeps two test processes running at once out of each other's files.
// Calls within one process share the folder, and create_directories accepts one that already
// exists, so files stay from call to call and a reused name replaces the earlier file.
fs::path scratch() {
    fs::path dir = fs::temp_directory_path() / ("cvt-cockpit-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir;
}

// The program from the project's folder, with the arguments as a shell would take them.
Ran cockpit(const std::string& arguments) {
    // The arguments go into the command unquoted so that the shell splits them; a caller whose
    // path may hold spaces must put single quotes around it. The cd lets relative paths such as
    // tools/cockpit/demo.cockpit resolve, and && keeps the program from running if that folder
    // can't be entered. Both output files are overwritten by the next run, so they are read before
    // returning.
    const fs::path dir = scratch();
    const std::string command = std::string("cd '") + CVT_SOURCE_DIR + "' && '" + CVT_COCKPIT + "' " + arguments +
                                " >'" + (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    // std::system returns a wait status, not an exit code, so it has to be unpacked with the W
    // macros before it can be compared with 0, 1 or 2.
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(dir / "out"), slurp(dir / "err")};
}

// Returns the path without quotes. The temporary stream is destroyed at the end of its statement,
// which flushes and closes the file before a run can read it.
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
        // Exit 0 alone would also pass a run that complained and carried on, so standard error
        // must stay empty too.
        EXPECT_EQ(r.err, "");
        EXPECT_NE(r.out.find("loaded "), std::string::npos);
        EXPECT_NE(r.out.find("  sound "), std::string::npos) << "the sound pack is found beside the build";
        EXPECT_EQ(r.out.find("DirectSound"), std::string::npos);
    }
}

TEST(CockpitProgram, BadLinesStopTheRunWithTheirNumberAndWhatWasExpected) {
    // `message` is a fragment searched for in standard error, so a case can give just the part
    // that matters, such as the quoted bad word.
    struct Case {
        const char* lines;
        const char* message;
    };
    // Lines count from 1, so a fault in the second line reports ":2:". The numbers sit at the
    // edges of what is accepted: area 3 is one past the last of 0 to 2, "0x" has a prefix but no
    // digits, 1.9 must be refused rather than cut to 1, and 1e400 is too large for a double. Cases
    // about a later command begin with the valid lines it needs, so that the intended check is the
    // one that stops the run.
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
        {"render\n", "expected \"render FILE.png GAUGE...\""},
        {"place Masterbat\nrender panel.bmp Masterbat\n", "expected a file name ending in .png, not \"panel.bmp\""},
        {"place Masterbat\nrender panel.png Masterbat\n", "Masterbat has not been updated: run update first"},
        {"place Masterbat\nupdate\nrender panel.png Masterbat Acpwr\n", "Acpwr is not placed"},
        {"place Masterbat\nupdate\nrender /no/such/folder/panel.png Masterbat\n", ":3: render"},
        {"fly\n", "expected one of place, update, run, set, click, show, render, wait, kill; not \"fly\""},
        {"wait\n", "expected \"wait SECONDS\""},
        {"wait 60\n", "above 0 and up to 10, not \"60\""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lines);
        Ran r = cockpit("'" + script("bad.cockpit", k.lines) + "'");
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(k.message), std::string::npos) << r.err;
        // A valid click on Masterbat's area 0 logs a key event, as the tests below show, so this
        // also proves that the line with the misspelled "secnodary" is refused whole instead of
        // clicking first and complaining afterwards.
        EXPECT_EQ(r.out.find("key event"), std::string::npos) << "nothing after the bad line ran";
    }
}

TEST(CockpitProgram, ShowSaysWhenAGaugeWasNotUpdatedAndListsItsAreas) {
    // The gauge is shown once before and once after the update in a single run, so both forms of
    // the answer are searched for in the same output.
    Ran r = cockpit("'" + script("show.cockpit", "place Masterbat\nshow Masterbat\nupdate\nshow Masterbat\n") + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Masterbat: not updated yet"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Masterbat: [1 icon 0]"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("areas: 0 primary; 1 primary; 2 primary"), std::string::npos) << r.out;
}

TEST(CockpitProgram, RenderDrawsTheUpdatedGaugesSideBySideIntoAPng) {
    const fs::path art = scratch() / "art";
    // The render needs pictures, so the artwork tool generates them first; its program must
    // already be built under build/linux. ASSERT stops here because without pictures the later
    // checks would say nothing about rendering.
    ASSERT_EQ(std::system(("'" CVT_SOURCE_DIR "/build/linux/tools/artwork/cvt_artwork' '" + art.string() + "' >/dev/null").c_str()), 0);
    const fs::path png = scratch() / "panel.png";
    Ran r = cockpit("--art '" + art.string() + "' '" +
                    script("draw.cockpit", "place Masterbat\nplace Acpwr\nupdate\nrender " + png.string() + " Masterbat Acpwr\n") + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    std::string bytes = slurp(png);
    // The width is read from bytes 16 to 19, after the 8-byte signature and the length and type of
    // the first chunk. The size check comes first so that indexing stays inside the string.
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // The casts stop bytes above 127 from being sign-extended and spoiling the higher bits. The
    // expected width 174 + 4 + 180 = 358 is stored as 0, 0, 1, 102, and 1 << 8 | 102 gives 358
    // back.
    auto big_endian = [&](std::size_t at) {
        return (unsigned char)bytes[at] << 24 | (unsigned char)bytes[at + 1] << 16 | (unsigned char)bytes[at + 2] << 8 |
               (unsigned char)bytes[at + 3];
    };
    EXPECT_EQ(big_endian(16), 174 + 4 + 180) << "the two gauges' widths and the gap between";

    // The same drawing with an art folder that was never created: the script itself is valid, so
    // the failure is reported at its third line, the render, with exit 2.
    Ran missing = cockpit("--art '" + (scratch() / "none").string() + "' '" + script("draw.cockpit", "place Masterbat\nupdate\nrender " + png.string() + " Masterbat\n") + "'");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find(":3: render"), std::string::npos) << missing.err;
    EXPECT_NE(missing.err.find("no pictures to draw with"), std::string::npos) << missing.err;
}

TEST(CockpitProgram, SeveralScriptsRunInOrderInOneCockpit) {
    const std::string first = script("first.cockpit", "place Masterbat\n");
    // This script has no place line of its own. Its click is accepted only if the gauge placed by
    // the first script is still there, which is what shows that both share one cockpit.
    const std::string second = script("second.cockpit", "update\nclick Masterbat 0\n");
    Ran r = cockpit("'" + first + "' '" + second + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    // find gives npos, the largest value, when the text is missing, so an absent "> place" line
    // fails this comparison too.
    EXPECT_LT(r.out.find("> place Masterbat"), r.out.find("> click Masterbat 0"));
    EXPECT_NE(r.out.find("key event 66374"), std::string::npos);
}

TEST(CockpitProgram, TraceNumbersEveryUpdateAndPrintsOnlyWhatChangedOnEveryGauge) {
    Ran r = cockpit("--trace '" + script("trace.cockpit", "place all\nupdate\nupdate\nclick Masterbat 0\nupdate\n") + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    // The line break in the search text keeps "update 1" from matching "update 10", and the number
    // keeps it from matching the script's plain "update" command.
    const auto first = r.out.find("update 1\n"), second = r.out.find("update 2\n"), third = r.out.find("update 3\n");
    // This must be an ASSERT: substr throws when it is given npos as a start.
    ASSERT_TRUE(first != std::string::npos && second != std::string::npos && third != std::string::npos) << r.out;
    // Cuts the output at the update headings, so that a gauge's line counts for the update it was
    // printed under. The third part runs to the end of the output.
    const std::string at_first = r.out.substr(first, second - first), at_second = r.out.substr(second, third - second);
    const std::string at_third = r.out.substr(third);
    for (const char* gauge : {"  Intro 0 ", "  Msnd 0 ", "  Masterbat 1 ", "  Pushback 0 "})
        EXPECT_NE(at_first.find(gauge), std::string::npos) << gauge << " is placed and shown at the first update";
    EXPECT_EQ(at_second.find("  Masterbat "), std::string::npos) << "nothing changed on it: " << at_second;
    EXPECT_NE(at_third.find("  Masterbat 3 3ff0000000000000"), std::string::npos) << "the battery switch is on: " << at_third;
    EXPECT_LT(r.out.find("key event 66374"), third) << "the click's key event comes at the click";
}

TEST(CockpitProgram, OptionsAreCheckedAndHelpIsThere) {
    struct Case {
        std::string args;
        int status;
        // The text is looked for in one stream, chosen by the expected status.
        const char* said;   // on standard output for help, else on standard error
    };
    // Status 2 means the command line was refused, 1 that a module could not be loaded. "tools"
    // exists but is a folder, which separates "not a file" from "no such file". The last case
    // names an existing file as the module, so it passes the check for existence and fails at
    // dlopen.
    const Case cases[] = {
        {"--help", 0, "place GAUGE"},
        {"--help", 0, "--trace"},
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
    // The distinctive name lets the search below recognise a copy of this file among whatever else
    // lies in the shared folder.
    const fs::path bogus = scratch() / "not-a-module-cvt.so";
    std::ofstream(bogus) << "not a module";
    Ran r = cockpit("--module '" + bogus.string() + "' tools/cockpit/demo.cockpit");
    EXPECT_EQ(r.status, 1);
    const fs::path copies = fs::temp_directory_path() / "cvt-modules";
    // With no folder there is no copy, so the test has passed; directory_iterator would throw on a
    // missing path.
    if (!fs::exists(copies)) return;
    for (const auto& entry : fs::directory_iterator(copies))
        EXPECT_EQ(entry.path().string().find("not-a-module-cvt.so"), std::string::npos) << entry.path();
}

}  // namespace
