// The cockpit program as a user runs it: the README's commands and the shipped scripts as written
// from the project's folder, scripts and what they print, and every bad line, file or option
// stopped with a message and exit 2.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// What one run leaves behind: the exit code, or -1 when the shell did not end by an ordinary exit,
// and the full text of standard output and standard error.
struct Ran {
    int status;
    std::string out, err;
};

// Binary mode keeps carriage returns and zero bytes as written. A file that cannot be opened gives
// an empty string and no error, so a missing output shows up in the checks as empty text.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The process id in the name keeps test processes that run at the same time out of one another's
// files. Within one process the path is the same at every call, and creating a folder that exists
// already does nothing.
fs::path scratch() {
    fs::path dir = fs::temp_directory_path() / ("cvt-cockpit-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir;
}

// A path as one shell word.
std::string quoted(const fs::path& p) {
    // Single quotes keep the shell from splitting at spaces or expanding a dollar sign. The path
    // itself must hold no single quote, since that would end the word early.
    std::string s = "'";
    s += p.string();
    s += "'";
    return s;
}

// The program from a folder (the project's by default), with the arguments as a shell takes them.
Ran cockpit(const std::string& arguments, const fs::path& from = CVT_SOURCE_DIR) {
    // Both streams go to the fixed names out and err in the scratch folder, so a run overwrites
    // what the last one printed. That is why the texts are read into the result before this
    // returns.
    const fs::path dir = scratch();
    // With && a folder that cannot be entered stops the command before the program starts. The
    // program's own path is looked up after the cd, so it has to hold from any folder that a test
    // passes in.
    const std::string command = "cd " + quoted(from) + " && " + quoted(CVT_COCKPIT) + " " + arguments + " >" +
                                quoted(dir / "out") + " 2>" + quoted(dir / "err");
    // std::system returns a wait status and not the exit code: on Linux an exit with 2 comes back
    // as 512, which WEXITSTATUS turns into 2 again. If the shell could not be started or was
    // killed, the result is -1, which matches none of the codes the tests expect.
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(dir / "out"), slurp(dir / "err")};
}

// A script file of these bytes, as a shell word.
std::string script(const std::string& name, const std::string& bytes) {
    // A second call with the same name replaces the file, so scripts that one run needs together
    // must have different names, as first.cockpit and second.cockpit do.
    const fs::path p = scratch() / name;
    // The stream is a temporary that closes at the end of this statement, so the bytes are on file
    // before the program is started. Binary mode and the string's own length let byte-order marks,
    // carriage returns and zero bytes through unchanged.
    std::ofstream(p, std::ios::binary) << bytes;
    return quoted(p);
}

// The module's pictures, made once for the tests that draw.
const fs::path& art() {
    // The lambda runs at the first call only, and later calls in the same process get the finished
    // folder. It returns a value, so it has to use EXPECT: ASSERT needs a function that returns
    // void. A failure counts against whichever test asked for the pictures first.
    static const fs::path folder = [] {
        const fs::path f = scratch() / "art";
        const std::string make = quoted(CVT_SOURCE_DIR "/build/linux/tools/artwork/cvt_artwork") + " " + quoted(f) + " >/dev/null";
        EXPECT_EQ(std::system(make.c_str()), 0);
        return f;
    }();
    return folder;
}

// Each of `lines` in `text`, one after another in this order.
void expect_in_order(const std::string& text, const std::vector<std::string>& lines) {
    // The search goes on from the end of the last match, so the same stretch of output cannot
    // serve two expectations. A text that is not found leaves the position where it was, and the
    // ones after it are still looked for.
    std::size_t at = 0;
    for (const std::string& line : lines) {
        std::size_t found = text.find(line, at);
        EXPECT_NE(found, std::string::npos) << "\"" << line << "\" after offset " << at << " in:\n" << text;
        if (found != std::string::npos) at = found + line.size();
    }
}

TEST(CockpitProgram, TheReadmesCommandsRunFromTheProjectsFolderAndHearTheCockpit) {
    // The relative paths, dist among them, hold because the run starts in the project's folder.
    // The first script is run both with and without --folder, and either way its sounds have to be
    // found.
    for (const char* args : {"tools/cockpit/demo.cockpit", "--folder dist tools/cockpit/demo.cockpit",
                             "tools/cockpit/flight.cockpit", "tools/cockpit/engine_start.cockpit"}) {
        SCOPED_TRACE(args);
        Ran r = cockpit(args);
        EXPECT_EQ(r.status, 0) << r.err;
        // Standard error has to be empty as well, so a run that exits with 0 but prints a warning
        // fails here.
        EXPECT_EQ(r.err, "");
        EXPECT_NE(r.out.find("loaded "), std::string::npos);
        EXPECT_NE(r.out.find("  sound SOUND_"), std::string::npos) << "the sound pack is found beside the build";
        EXPECT_EQ(r.out.find("DirectSound"), std::string::npos);
    }
}

TEST(CockpitProgram, EveryShippedScriptRunsOnItsOwn) {
    // From a folder of its own, where the overhead's picture is drawn into docs/.
    const fs::path here = scratch() / "shipped";
    // The program refuses to render into a folder that does not exist, so docs has to be there
    // before a script draws into it.
    fs::create_directories(here / "docs");
    int scripts = 0;
    // The search goes into subfolders too, so a script added anywhere below tools/cockpit is run
    // here without a change to this test.
    for (const auto& entry : fs::recursive_directory_iterator(CVT_SOURCE_DIR "/tools/cockpit")) {
        if (entry.path().extension() != ".cockpit") continue;
        ++scripts;
        SCOPED_TRACE(entry.path().string());
        // The run starts in the test's own folder, so the sounds, the pictures and the script are
        // named by paths that do not depend on it. What a script writes to a relative path lands
        // under that folder and not in the project.
        Ran r = cockpit("--folder " + quoted(CVT_DIST_DIR) + " --art " + quoted(art()) + " " + quoted(entry.path()), here);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
    }
    // Without this count the loop would pass with nothing run if the scripts were moved or given
    // another extension.
    EXPECT_GT(scripts, 0) << "no scripts found";
    EXPECT_TRUE(fs::exists(here / "docs" / "overhead.png"));
}

// Scripts and what they print: names, the radios' values as read, clicks by name and at a point,
// drags, show and the trace.
TEST(CockpitProgram, ScriptsPrintWhatTheCockpitDoesByName) {
    // One script, with the options before it and the texts its standard output must hold in order.
    // The texts in not_printed may appear nowhere in the output.
    struct Case {
        const char* about;
        std::string options;
        std::string lines;
        std::vector<std::string> printed;   // in this order
        std::vector<std::string> not_printed = {};
    };
    // Frequencies are held as one hexadecimal digit per decimal digit: 113.45 is 0x1345 without
    // its leading 1, and 118.025 is 0x1802, without the closing 5 too. The ADF's 1234.5 is split
    // into 0x0234 and 0x0105, the thousands and the tenths going to the second variable. The lever
    // loses 74 for each pixel down: 12580 at y 0 and 12580 - 149 * 74 = 1554 at y 149. A drag from
    // 0 to 100 in 4 steps reads y 25, 50, 75 and 100, so each value is 1850 lower than the one
    // before.
    const Case cases[] = {
        {"events and sounds by their names",
         "",
         "place Msnd\nplace Masterbat\nupdate\nclick Masterbat battery switch\nupdate 2\n",
         {"> click Masterbat battery switch\n  key event EVENT_BATTERY_TOGGLE value 0\n  key event EVENT_BATTERY_SWITCH_2 value 0\n",
          "  sound SOUND_KIPPCLICK at 0.00 s  Sound\\Skarvel_Talvero\\cvTal_kippclick.wav\n"}},
        {"panel windows by their names", "", "place Ovhtoggle\nclick Ovhtoggle 0\n", {"  panel close PANEL_OVERHEAD\n"}},
        {"a token by its name", "", "set TOKEN_BATTERY_MASTER 1\nplace Masterbat\nupdate\nshow Masterbat\n", {"[7 icon 1]"}},
        {"a token by its number", "", "set 364 1\nplace Masterbat\nupdate\nshow Masterbat\n", {"[7 icon 1]"}},
        {"show names each area with its clicks, cursor and size",
         "",
         "place Masterbat\nplace Thleft\nshow Masterbat\nshow Thleft\n",
         {"    area 0 battery switch: primary, cursor click, 24 by 40 pixels; toggles the battery master\n",
          "    area 2 rotary knob: primary, cursor click, 30 by 30 pixels;",
          "    area 2 thrust lever 1: primary+drag, cursor", "44 by 150 pixels;",
          "    area 3 anti skid switch: primary+secondary,"}},
        {"an area by its name in quotes and by its index",
         "",
         "place Masterbat\nclick Masterbat \"battery switch\"\nclick Masterbat 0\n",
         {"> click Masterbat \"battery switch\"\n  key event EVENT_BATTERY_TOGGLE", "> click Masterbat 0\n  key event EVENT_BATTERY_TOGGLE"}},
        {"a NAV frequency in MHz",
         "",
         "set 364 1\nset TOKEN_NAV1_ACTIVE_FREQ 113.45\nplace Vhf1nav\nupdate\nshow Vhf1nav\n",
         {"  TOKEN_NAV1_ACTIVE_FREQ holds 0x00001345\n", "[9 moving 1] [10 moving 3] [11 moving 4] [12 moving 5]"}},
        {"COM frequencies on a 25 kHz channel, in MHz and in kHz",
         "",
         "set TOKEN_COM_STANDBY_FREQ 118.025\nset TOKEN_COM_ACTIVE_FREQ 136975\nplace Comm\nupdate\nshow Comm\n",
         {"  TOKEN_COM_STANDBY_FREQ holds 0x00001802\n", "  TOKEN_COM_ACTIVE_FREQ holds 0x00003697\n",
          "[2 moving 1] [3 moving 8] [4 moving 0] [5 moving 2]", "[7 moving 3] [8 moving 6] [9 moving 9] [10 moving 7]"}},
        {"the ADF's frequency in kHz, both of its variables",
         "",
         "set TOKEN_ADF_FREQ_EXT 1234.5\nplace Adf\nupdate\nshow Adf\nset 16 350\nupdate\nshow Adf\n",
         {"  TOKEN_ADF_FREQ holds 0x00000234\n  TOKEN_ADF_FREQ_EXT holds 0x00000105\n",
          "[1 moving 1] [2 moving 2] [3 moving 3] [4 moving 4] [5 moving 5]",
          "[1 moving 0] [2 moving 3] [3 moving 5] [4 moving 0] [5 moving 0]"}},
        {"a squawk code's four digits",
         "",
         "set TOKEN_XPDR_CODE 7700\nplace Transponder\nclick Transponder mode knob right half\nupdate\nshow Transponder\n",
         {"  TOKEN_XPDR_CODE holds 0x00007700\n", "[5 moving 7] [6 moving 7] [7 moving 0] [8 moving 0]"}},
        {"the flag word as a number: the glide slope received and its flag in view",
         "--trace",
         "place Hsi\nupdate\nset TOKEN_NAV1_FLAGS 64\nupdate\nset TOKEN_NAV1_FLAGS 0x0\nupdate\n",
         {"  TOKEN_NAV1_FLAGS holds 0x00000040\n", "update 2\n  Hsi 10 0,0\n  Hsi 11 0\n",
          "  TOKEN_NAV1_FLAGS holds 0x00000000\n", "update 3\n  Hsi 10 0,0 hidden\n  Hsi 11 -1\n"}},
        {"a lever set from the pointer's height",
         "",
         "place Thleft\nclick Thleft thrust lever 1 at 22 0\nclick Thleft 2 at 0 149\n",
         {"  key event EVENT_THROTTLE1_SET value 12580\n", "  key event EVENT_THROTTLE1_SET value 1554\n"}},
        {"a drag: the press, then the pointer read at each step",
         "",
         "place Thleft\ndrag Thleft thrust lever 1 from 22 0 to 22 100 steps 4\ndrag Thleft 2 from 0 149 to 0 0\n",
         {"value 12580\n  key event EVENT_THROTTLE1_SET value 10730\n  key event EVENT_THROTTLE1_SET value 8880\n"
          "  key event EVENT_THROTTLE1_SET value 7030\n  key event EVENT_THROTTLE1_SET value 5180\n",
          "value 1554\n  key event EVENT_THROTTLE1_SET value 12580\n"}},
        {"the trace in numbers, nothing for an update that changed nothing",
         "--trace",
         "place Masterbat\nupdate\nupdate\nclick Masterbat battery switch\nupdate\n",
         {"update 1\n  Masterbat 0 0\n", "update 3\n  Masterbat 3 1\n"},
         {"update 2", "3ff0000000000000"}},
        {"the trace in bits",
         "--trace --bits",
         "place Masterbat\nupdate\nclick Masterbat battery switch\nupdate\n",
         {"update 1\n  Masterbat 0 0000000000000000\n", "update 2\n  Masterbat 3 3ff0000000000000\n"}},
        {"a script saved with a byte-order mark and Windows line ends",
         "",
         "\xEF\xBB\xBFplace Masterbat\r\nclick Masterbat 0\r\n",
         {"> place Masterbat\n> click Masterbat 0\n  key event EVENT_BATTERY_TOGGLE"}},
        {"a gauge placed again after kill", "", "place Masterbat\nkill\nplace Masterbat\nupdate\n", {"> update\n"}},
    };
    // Each case starts the program anew, so a gauge placed or a token set in one cannot reach the
    // next.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.about);
        Ran r = cockpit(k.options + " " + script("case.cockpit", k.lines));
        EXPECT_EQ(r.status, 0) << r.err;
        expect_in_order(r.out, k.printed);
        // These are looked for in the whole output. In the trace case the second update changed
        // nothing, so "update 2" must be missing, while the count goes on and the next heading is
        // "update 3".
        for (const std::string& absent : k.not_printed) EXPECT_EQ(r.out.find(absent), std::string::npos) << absent << " in\n" << r.out;
    }
}

TEST(CockpitProgram, ASoundPackThatStopsLoadingLeavesTheSoundsByTheirBuffers) {
    // The last sound missing: the ones before it load and play, but a buffer's place no longer
    // says which sound it is.
    const fs::path sim = scratch() / "sim";
    // A folder left by an earlier run with the same process id has to go first, because the copy
    // below throws on a file that is already there. It would also bring back a sound pack in an
    // unknown state.
    fs::remove_all(sim);
    fs::create_directories(sim);
    // The test takes a sound away, so it works on a copy and leaves the pack in the dist folder
    // whole for the other tests.
    fs::copy(CVT_DIST_DIR "/Sound", sim / "Sound", fs::copy_options::recursive);
    // fs::remove returns false when there was no such file. The test stops there, since with a
    // complete pack the checks below would be about something else.
    ASSERT_TRUE(fs::remove(sim / "Sound" / "Skarvel_Talvero" / "FirstOfficer" / "cvTal_rotate.wav"));
    Ran r = cockpit("--folder " + quoted(sim) + " " +
                    script("sounds.cockpit", "place Msnd\nplace Masterbat\nupdate\nclick Masterbat 0\nupdate\n"));
    EXPECT_EQ(r.status, 0) << r.err;
    // The click is still reported with its time and its wave file. Only the name gives way to the
    // buffer's number, here 0.
    EXPECT_NE(r.out.find("  sound buffer 0 at 0.00 s  Sound\\Skarvel_Talvero\\cvTal_kippclick.wav\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("SOUND_"), std::string::npos) << r.out;
}

// A case pairs a script with a part of the message it must bring. Where that part opens with ":2:"
// or ":3:", the line number and the echoed line are checked with it.
TEST(CockpitProgram, BadLinesStopTheRunWithTheirNumberAndWhatWasExpected) {
    struct Case {
        const char* lines;
        const char* message;
    };
    // Many values sit just past a limit. Masterbat's area 0 is 24 by 40 pixels, so x 24 and y 40
    // are the first ones outside. The flag word 0x100000000 is one more than 32 bits hold, 7800
    // has a digit above 7, and 1e400 is too large for a double. Numbers are refused and not
    // trimmed: "update 1.9" does not run one update, and 118.023 is not moved to the nearest
    // channel.
    const Case cases[] = {
        {"place Masterbat\nclick Masterbat abc\n",
         ":2: click Masterbat abc\n  Masterbat has no area named \"abc\": its areas are battery switch, ext pwr switch, rotary knob (or 0 to 2 by index)"},
        {"place Masterbat\nclick Masterbat 0x\n", "expected the area's index, a whole number from 0 to 2, not \"0x\""},
        {"place Masterbat\nclick Masterbat 3\n", "from 0 to 2, not \"3\""},
        {"place Masterbat\nclick Masterbat 0 secnodary\n", "expected \"secondary\", \"at X Y\" or nothing after the area, not \"secnodary\""},
        {"place Masterbat\nclick Masterbat\n", "expected \"click GAUGE AREA [secondary] [at X Y]\""},
        {"place Masterbat\nclick Masterbat \"battery switch\n", "expected a closing \" after \"battery switch"},
        {"place Masterbat\nclick Masterbat 0 at 24 0\n", "expected the point's x in the area, a whole number from 0 to 23, not \"24\""},
        {"place Masterbat\nclick Masterbat 0 at 0 40\n", "expected the point's y in the area, a whole number from 0 to 39, not \"40\""},
        {"place Masterbat\nclick Masterbat 0 at 5\n", "expected a point, X Y, after \"at\""},
        {"place Masterbat\ndrag Masterbat battery switch from 1 1 to 2 2\n",
         "Masterbat's area 0 (battery switch) takes primary clicks and does not read the pointer while the button is held: click it"},
        {"place Thleft\ndrag Thleft 2 from 1 1 2 2 x y\n", "expected \"drag GAUGE AREA from X Y to X Y [steps N]\""},
        {"place Thleft\ndrag Thleft thrust lever 1 to 2 2\n", "expected \"drag GAUGE AREA from X Y to X Y [steps N]\""},
        {"place Thleft\ndrag Thleft 2 from 1 1 to 2 2 steps 0\n", "expected the steps of the drag, a whole number from 1 to 1000"},
        {"place Thleft\ndrag Thleft 2 from 1 1 to 44 2\n", "expected the point's x in the area, a whole number from 0 to 43, not \"44\""},
        {"place Masterbat\nplace Acpwr\nplace Masterbat\n",
         ":3: place Masterbat\n  Masterbat is placed already, at "},
        {"place Acpwr\nplace all\n", "Acpwr is placed already, at "},
        {"update abc\n", "expected the number of updates, a whole number from 1 to 100000, not \"abc\""},
        {"update 1.9\n", "not \"1.9\""},
        {"update 2000000000\n", "not \"2000000000\""},
        {"update 0\n", "not \"0\""},
        {"run xyz\n", "expected the seconds to run, a number"},
        {"run 1e9\n", "above 0 and up to 3600, not \"1e9\""},
        {"run -1\n", "not \"-1\""},
        {"set foo bar\n", "expected the token, a name of src/frame/ids.h (TOKEN_ALTITUDE) or a number from 1 to 65535, not \"foo\""},
        {"set TOKEN_ALTITUD 1000\n", "not \"TOKEN_ALTITUD\""},
        {"set 0 1\n", "expected the token, a whole number from 1 to 65535, not \"0\""},
        {"set 10 bar\n", "expected the value, a number, not \"bar\""},
        {"set 10 1e400\n", "not \"1e400\""},
        {"set 10\n", "expected \"set TOKEN VALUE\""},
        {"set TOKEN_NAV1_ACTIVE_FREQ 99.5\n",
         "expected a frequency as the radio reads it, from 100.00 to 199.99 MHz (113.45, 118.025) or in kHz (113450), not \"99.5\""},
        {"set TOKEN_NAV1_ACTIVE_FREQ 11345\n", "not \"11345\""},
        {"set TOKEN_NAV1_ACTIVE_FREQ 113.\n", "not \"113.\""},
        {"set TOKEN_COM_ACTIVE_FREQ 118.023\n", "not \"118.023\""},
        {"set 24 200\n", "not \"200\""},
        {"set 24 nan\n", "not \"nan\""},
        {"set TOKEN_ADF_FREQ 12345\n", "expected a frequency in kHz as the ADF reads it, from 0 to 9999.9 (350, 1234.5), not \"12345\""},
        {"set TOKEN_ADF_FREQ 350.25\n", "not \"350.25\""},
        {"set TOKEN_XPDR_CODE 7800\n", "expected a squawk code, four digits from 0 to 7 (7700, 1200), not \"7800\""},
        {"set TOKEN_XPDR_CODE 12000\n", "not \"12000\""},
        {"set TOKEN_NAV1_FLAGS 0x100000000\n", "expected the flag word, a whole number from 0 to 4294967295 or 0x0 to 0xFFFFFFFF"},
        {"set TOKEN_NAV1_FLAGS -1\n", "not \"-1\""},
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
        {"place Masterbat\nupdate\nrender /no/such/folder/panel.png Masterbat\n",
         ":3: render /no/such/folder/panel.png Masterbat\n  there is no folder /no/such/folder to write panel.png into"},
        {"fly\n", "expected one of place, update, run, set, click, drag, show, render, wait, kill; not \"fly\""},
        {"wait\n", "expected \"wait SECONDS\""},
        {"wait 60\n", "above 0 and up to 10, not \"60\""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lines);
        Ran r = cockpit(script("bad.cockpit", k.lines));
        // Exit 2 stands for a mistake in the script or the command line. A module that cannot be
        // loaded ends with 1 instead, as the tests further down expect.
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(k.message), std::string::npos) << r.err;
        // None of the good lines here makes a key event, so one in the output would mean that the
        // bad line was carried out in part. The drag to x 44 shows why this matters: its start is
        // valid, and the press must not be sent before the end point has been checked.
        EXPECT_EQ(r.out.find("key event"), std::string::npos) << "nothing after the bad line ran";
    }
}

TEST(CockpitProgram, RenderDrawsTheUpdatedGaugesSideBySideIntoAPng) {
    const fs::path png = scratch() / "panel.png";
    // The update has to come before the render, which is refused for a gauge that has not been
    // updated.
    Ran r = cockpit("--art " + quoted(art()) + " " +
                    script("draw.cockpit", "place Masterbat\nplace Acpwr\nupdate\nrender " + png.string() + " Masterbat Acpwr\n"));
    EXPECT_EQ(r.status, 0) << r.err;
    std::string bytes = slurp(png);
    // A PNG opens with 8 bytes of signature, then the first chunk's length, its type, the width
    // and the height, 4 bytes each. That makes 24, and the test stops on a shorter file before it
    // reads at those offsets.
    ASSERT_GT(bytes.size(), 24u);
    // The first byte of the signature is not a letter, so the name begins at offset 1.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // PNG stores its numbers with the high byte first. The casts matter where char is signed: a
    // byte of 0x80 or more would otherwise turn negative and spoil the bits above it.
    auto big_endian = [&](std::size_t at) {
        return (unsigned char)bytes[at] << 24 | (unsigned char)bytes[at + 1] << 16 | (unsigned char)bytes[at + 2] << 8 |
               (unsigned char)bytes[at + 3];
    };
    // The width starts at 8 + 4 + 4 = 16. Masterbat is 174 wide and Acpwr 180, and with the gap of
    // 4 the picture comes to 358.
    EXPECT_EQ(big_endian(16), 174 + 4 + 180) << "the two gauges' widths and the gap between";

    Ran missing = cockpit("--art " + quoted(scratch() / "none") + " " +
                          script("draw.cockpit", "place Masterbat\nupdate\nrender " + png.string() + " Masterbat\n"));
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find(":3: render"), std::string::npos) << missing.err;
    EXPECT_NE(missing.err.find("no pictures to draw with"), std::string::npos) << missing.err;
}

TEST(CockpitProgram, SeveralScriptsRunInOrderInOneCockpit) {
    const std::string first = script("first.cockpit", "place Masterbat\n");
    // The click works only if the gauge placed by the first script is still there. The last line
    // then places it once more, so the run has to end with an error that points back into the
    // other file.
    const std::string second = script("second.cockpit", "update\nclick Masterbat 0\nplace Masterbat\n");
    Ran r = cockpit(first + " " + second);
    EXPECT_EQ(r.status, 2);
    // find gives its largest value for a text that is missing, so this fails if the first echo is
    // absent. A missing click would slip through here, and the key event checked next covers that.
    EXPECT_LT(r.out.find("> place Masterbat"), r.out.find("> click Masterbat 0"));
    EXPECT_NE(r.out.find("key event EVENT_BATTERY_TOGGLE"), std::string::npos);
    // The script's path comes back as a quoted shell word, while the message shows the bare path.
    // Dropping the first and last character takes the quotes off, and ":1" is the line in the
    // first script that placed the gauge.
    EXPECT_NE(r.err.find("second.cockpit:3: place Masterbat\n  Masterbat is placed already, at " + first.substr(1, first.size() - 2) + ":1"),
              std::string::npos)
        << r.err;
}

TEST(CockpitProgram, ScriptsThatAreNotTextAreNamedBeforeAnythingRuns) {
    struct Case {
        const char* about;
        std::string bytes;
        const char* said;
    };
    const std::string line = "place Masterbat\n";
    // Writes the line with two bytes for each character: 'p' becomes 70 00 in little-endian order
    // and 00 70 in big-endian. The braces build a string of exactly these two characters; round
    // brackets would choose the constructor that takes a count and a fill character.
    auto utf16 = [&](bool little, bool mark) {
        std::string out = mark ? (little ? "\xFF\xFE" : "\xFE\xFF") : "";
        for (char ch : line) out += little ? std::string{ch, '\0'} : std::string{'\0', ch};
        return out;
    };
    // The last case passes its length, 4, because a string made from the bare literal would end at
    // the first zero byte and lose what the case is about.
    const Case cases[] = {
        {"UTF-16 as Windows editors save it", utf16(true, true), "UTF-16 text (little-endian); save the script as UTF-8"},
        {"UTF-16 big-endian", utf16(false, true), "UTF-16 text (big-endian)"},
        {"UTF-16 without a mark", utf16(true, false), "UTF-16 text (little-endian, no byte-order mark)"},
        {"zero bytes", std::string("\x01\x02\0\0", 4), "no text: it holds zero bytes"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.about);
        Ran r = cockpit(script("encoded.cockpit", k.bytes));
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("encoded.cockpit: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(k.said), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "") << "no module is loaded for a script that cannot be read";
    }
}

TEST(CockpitProgram, OptionsAreCheckedAndHelpIsThere) {
    struct Case {
        std::string args;
        int status;
        const char* said;   // on standard output for help, else on standard error
    };
    // The relative paths hold from the project's folder, where these runs start. A wrong option or
    // a missing path ends with 2. The last case names a file that exists but is no module, so it
    // gets past those checks and fails in dlopen with 1.
    const Case cases[] = {
        {"--help", 0, "place GAUGE"},
        {"--help", 0, "--trace"},
        {"--help", 0, "--bits"},
        {"--help", 0, "(TOKEN_ALTITUDE) or its number (74)"},
        {"--help", 0, "NAV and COM frequencies in MHz (113.45, 118.025) or kHz"},
        {"--help", 0, "click GAUGE AREA [secondary] [at X Y]"},
        {"--help", 0, "drag GAUGE AREA from X Y to X Y [steps N]"},
        {"--help", 0, "byte-order mark"},
        {"--help", 0, "the module to load: the Linux module"},
        {"--help", 0, "a gauge placed again is refused"},
        {"--help", 0, "into a PNG file in a folder\n                                that exists"},
        {"--help", 0, "(EVENT_BATTERY_TOGGLE, PANEL_OVERHEAD, SOUND_KIPPCLICK)"},
        {"", 2, "scripts is required"},
        {"--folder", 2, "--folder"},
        {"--bogus tools/cockpit/demo.cockpit", 2, "--bogus"},
        {"--bits tools/cockpit/demo.cockpit", 2, "--bits requires --trace"},
        {"tools", 2, "tools: not a file"},
        {"no-such.cockpit", 2, "no-such.cockpit: no such file"},
        {"--folder no-such-folder tools/cockpit/demo.cockpit", 2, "no-such-folder: no such folder"},
        {"--module dist/Gauges/cvTalvero.gau tools/cockpit/demo.cockpit", 2,
         "--module dist/Gauges/cvTalvero.gau: the Windows module (a PE file), where the Linux cockpit loads the Linux module, "},
        {"--module no-such.so tools/cockpit/demo.cockpit", 2, "--module no-such.so: no such file"},
        {"--module tools/cockpit/demo.cockpit tools/cockpit/demo.cockpit", 1, "dlopen failed"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.args);
        Ran r = cockpit(k.args);
        EXPECT_EQ(r.status, k.status);
        // Help goes to standard output and complaints to standard error, so the expected status
        // decides which of the two is searched.
        EXPECT_NE((k.status == 0 ? r.out : r.err).find(k.said), std::string::npos) << r.out << r.err;
    }
}

TEST(CockpitProgram, AModuleThatFailsToLoadLeavesNoCopyBehind) {
    // The unusual name lets the search below tell this file's copy from the copies of other
    // modules that may lie in the same shared folder.
    const fs::path bogus = scratch() / "not-a-module-cvt.so";
    std::ofstream(bogus) << "not a module";
    Ran r = cockpit("--module " + quoted(bogus) + " tools/cockpit/demo.cockpit");
    EXPECT_EQ(r.status, 1);
    const fs::path copies = fs::temp_directory_path() / "cvt-modules";
    // Without the folder no copy can have been left in it, and iterating over a missing folder
    // would throw.
    if (!fs::exists(copies)) return;
    for (const auto& entry : fs::directory_iterator(copies))
        EXPECT_EQ(entry.path().string().find("not-a-module-cvt.so"), std::string::npos) << entry.path();
}

}  // namespace
