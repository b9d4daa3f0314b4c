// The cockpit on the command line: runs scripts of cockpit actions against the built module in
// the host of our own and prints what the cockpit does (key events, panel windows, sounds
// started, what the gauges show). `cockpit --help` gives the options and the script's lines.
//
// Every word of a line is read whole and checked; a line that is not understood stops the run
// with its number and what was expected, and the program exits 2.
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "area_names.h"
#include "cockpit.h"
#include "program/names.h"
#include "program/radio_values.h"
#include "program/report.h"
#include "program/script.h"
#if defined(_WIN32)
#include <windows.h>

#include "sound_watch_windows.h"
#else
#include <time.h>

#include "platform.h"
#include "render.h"
#endif
#include "text.h"

namespace {
using namespace cvt;
using namespace program;
using host::lower;
namespace fs = std::filesystem;

// Printed as the footer of --help. The limits in this text are written out by hand: a change to
// one of the constants below, or to a verb in run_line, has to be made here too.
constexpr const char* SCRIPT_HELP = R"(Script lines (# starts a comment):
  place GAUGE                   install a gauge of the module and add it to the update order
                                (once: a gauge placed again is refused until kill)
  place all                     every gauge of the module, in the module's order
  update [N]                    N updates of every placed gauge (1 to 100000, default 1)
  run SECONDS                   let the clock run, 18 updates a second (above 0, up to 3600)
  set TOKEN VALUE               set a host variable: TOKEN by its name in src/frame/ids.h
                                (TOKEN_ALTITUDE) or its number (74); VALUE a number, nan or inf.
                                The radios' variables take the value as the pilot reads it:
                                NAV and COM frequencies in MHz (113.45, 118.025) or kHz
                                (113450), the ADF's in kHz (1234.5, both of its variables set),
                                the squawk code's four digits (7700) and the NAV 1 flag word as
                                a number (64 or 0x40: glide slope received; 128 or 0x80:
                                localizer); the program says the bits the host keeps
  click GAUGE AREA [secondary] [at X Y]
                                click a placed gauge's area, by its index or its name as show
                                lists them (battery switch, or "battery switch"), at its centre
                                or at the point X Y inside it (pixels from the area's top left
                                corner), so that a lever read from the pointer's height takes
                                that position
  drag GAUGE AREA from X Y to X Y [steps N]
                                press on an area that reads the pointer while the button is held,
                                at the first point, and move it to the second in N even steps
                                (1 to 1000, default 1)
  show GAUGE                    print what a placed gauge shows and list its areas: index, name,
                                clicks, cursor, size and what a click does
  render FILE.png GAUGE...      draw updated gauges, side by side, into a PNG file in a folder
                                that exists (Linux)
  wait SECONDS                  let real time pass, the clock standing still, so that a sound
                                device playing in real time finishes (above 0, up to 10)
  kill                          kill every gauge
Several scripts run one after another in one cockpit. A script is UTF-8 or ASCII text; a
byte-order mark at its start is skipped.
Every line printed names key events, panel windows and sounds as src/frame/ids.h does
(EVENT_BATTERY_TOGGLE, PANEL_OVERHEAD, SOUND_KIPPCLICK), by number where it has no name.
With --trace, every update that changed something prints its number and what changed in it:
each element whose value, text or visibility changed (values as numbers; with --bits as the
bits of the double), then the key events, panel windows and sounds of that update.)";

// The upper bounds the script's numbers are checked against. seconds_word prints its bound through
// int, so the two bounds in seconds stay whole numbers.
constexpr int UPDATES_AT_MOST = 100000;
constexpr double SECONDS_AT_MOST = 3600;
constexpr long TOKEN_AT_MOST = 65535;
constexpr double WAIT_AT_MOST = 10;
constexpr long DRAG_STEPS_AT_MOST = 1000;

void wait_real_time(double seconds) {
#if defined(_WIN32)
    Sleep(static_cast<DWORD>(seconds * 1000));
#else
    // nanosleep takes whole seconds and a remainder below 1e9 nanoseconds: 1.5 becomes 1 and
    // 500000000.
    timespec t{static_cast<time_t>(seconds), static_cast<long>((seconds - static_cast<time_t>(seconds)) * 1e9)};
    nanosleep(&t, nullptr);
#endif
}

// ---- the cockpit the scripts run in ---------------------------------------------------------

// The pictures the gauges are drawn from: the folder of bitmaps the Windows module is built with.
struct Drawing {
    // The folder that holds bmp/, not bmp/ itself.
    fs::path art;
#if !defined(_WIN32)
    // Empty until the first render line, then kept for later ones.
    std::optional<host::Bitmaps> bitmaps;
#endif
};

// What outlasts a single line. One Run serves all the scripts of a command, so gauges placed by
// the first script are still placed in the second.
struct Run {
    explicit Run(host::Cockpit& cockpit) : c(cockpit) {}
    host::Cockpit& c;
    // Handed both to news after a line and to trace_update after an update, so the two work from
    // one record.
    Seen seen;
    Trace trace;
    Drawing drawing;
    std::map<std::string, std::string> placed_at;   // gauge -> the script line that placed it
};

// Two separate refusals, so that a misspelt name is not reported as a gauge still to be placed.
void check_placed(host::Cockpit& c, const std::string& gauge) {
    if (!c.module().gauge(gauge)) throw BadLine("the module has no gauge named \"" + gauge + "\"");
    if (!c.placed(gauge)) throw BadLine(gauge + " is not placed: place it first");
}

// Does not ask whether the module has the gauge: run_line checks a single name first, and "place
// all" takes its names from the module itself.
void place(Run& r, const std::string& gauge, const std::string& where) {
    if (auto it = r.placed_at.find(gauge); it != r.placed_at.end())
        throw BadLine(gauge + " is placed already, at " + it->second + ": a gauge is placed once (kill removes every gauge)");
    // The cockpit goes first: if it throws, neither the trace nor placed_at lists a gauge that was
    // not installed.
    r.c.place(gauge);
    r.trace.placed.push_back(gauge);
    r.placed_at[gauge] = where;
}

u32 token_of(const std::string& word) {
    // A leading minus counts as a number too, so "-5" goes to whole_number and its range of 1 to
    // 65535 instead of being looked up as a name.
    if (!word.empty() && (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-'))
        return u32(whole_number(word, 1, TOKEN_AT_MOST, "the token"));
    if (std::optional<u32> token = number_named(token_names(), word)) return *token;
    throw BadLine("expected the token, a name of src/frame/ids.h (TOKEN_ALTITUDE) or a number from 1 to " +
                  std::to_string(TOKEN_AT_MOST) + ", not \"" + word + "\"");
}

void set(Run& r, const Line& w) {
    w.expect(3, 3, "set TOKEN VALUE");
    const u32 token = token_of(w[1]);
    // Ordinary variables hold a double and take the number as written. The BCD tokens and the flag
    // word are kept as bits, so their value is converted first.
    if (!host::is_bits_token(token)) {
        r.c.set(token, number(w[2], "the value"));
        return;
    }
    // One value can fill more than one variable: an ADF frequency sets both of its tokens, and a
    // line is printed for each.
    for (const StoredBits& s : bits_as_read(token, w[2])) {
        r.c.set_bits(s.token, s.bits);
        std::printf("  %s holds 0x%08X\n", name_of(token_names(), s.token).c_str(), static_cast<unsigned>(s.bits));
    }
}

// ---- clicks ---------------------------------------------------------------------------------

// The area that words [first, end) of a line name: its index, or its name as show lists it.
// Returns the index; `end` becomes the first word after the area.
int area_of(host::Cockpit& c, const std::string& gauge, const Line& w, std::size_t first, std::size_t& end,
            std::initializer_list<const char*> keywords) {
    const int areas = c.area_count(gauge);
    if (areas == 0) throw BadLine(gauge + " has no areas to click");
    // Quotes turn a number into a name: 3 is an index, "3" is looked up among the names.
    const bool by_index = first < w.size() && !w.quoted[first] && !w[first].empty() &&
                          (std::isdigit(static_cast<unsigned char>(w[first][0])) || w[first][0] == '-');
    if (by_index) {
        end = first + 1;
        return int(whole_number(w[first], 0, areas - 1, "the area's index"));
    }
    std::string name;
    // An unquoted name may run over several words, so words are joined with one space up to the
    // first keyword or the line's end. In "click G battery switch at 5 10" the name is "battery
    // switch" and end is left on "at".
    for (end = first; end < w.size(); ++end) {
        bool keyword = false;
        for (const char* k : keywords) keyword = keyword || w.is(end, k);
        if (keyword) break;
        name += (name.empty() ? "" : " ") + w[end];
    }
    if (name.empty()) throw BadLine("expected the area after " + gauge + ", by its index or its name (see show)");
    const auto names = host::area_names(gauge);
    // The typed name is lowered but the table's is not, so names in the table must be in lower
    // case to be found. The second bound keeps a table longer than the gauge's list from giving an
    // index the gauge does not have; of two equal names the first wins.
    for (std::size_t i = 0; i < names.size() && i < std::size_t(areas); ++i)
        if (names[i].name == lower(name)) return int(i);
    if (names.empty())
        throw BadLine(gauge + "'s areas have no names: expected the area's index, a whole number from 0 to " +
                      std::to_string(areas - 1) + ", not \"" + name + "\"");
    std::string known;
    for (const host::AreaName& a : names) known += (known.empty() ? "" : ", ") + std::string(a.name);
    throw BadLine(gauge + " has no area named \"" + name + "\": its areas are " + known + " (or 0 to " +
                  std::to_string(areas - 1) + " by index)");
}

std::string area_label(const std::string& gauge, int area) {
    const auto names = host::area_names(gauge);
    std::string label = gauge + "'s area " + std::to_string(area);
    // A gauge may have fewer names than areas, or none; such an area is labelled by its index
    // alone.
    return std::size_t(area) < names.size() ? label + " (" + std::string(names[area].name) + ")" : label;
}

// A point inside the area, from words at and at + 1.
PixelPoint point_in(const MouseArea& a, const Line& w, std::size_t at) {
    // at is the word after a keyword, so w[at - 1] names that keyword in the message. Both words
    // are checked for before either is read.
    if (at + 1 >= w.size()) throw BadLine("expected a point, X Y, after \"" + w[at - 1] + "\"");
    // Points count from 0 at the area's corner: an area 40 pixels wide takes x from 0 to 39.
    return {s32(whole_number(w[at], 0, a.width - 1, "the point's x in the area")),
            s32(whole_number(w[at + 1], 0, a.height - 1, "the point's y in the area"))};
}

void click(Run& r, const Line& w) {
    const char* usage = "click GAUGE AREA [secondary] [at X Y]";
    // No upper bound on the words, since the area's name may take several; leftover words are
    // refused in the loop below.
    w.expect(3, SIZE_MAX, usage);
    check_placed(r.c, w[1]);
    std::size_t next = 0;
    const int area = area_of(r.c, w[1], w, 2, next, {"secondary", "at"});
    const MouseArea& a = r.c.area(w[1], area);
    u32 flags = MOUSE_PRIMARY_CLICK;
    std::optional<PixelPoint> at;
    // "secondary" and "at X Y" may come in either order, once each: a repeat fails its condition
    // and ends in the last branch. With "2 at 5 10 secondary", next goes 3, 6, 7 and the line is
    // used up.
    while (next < w.size()) {
        if (w.is(next, "secondary") && flags != MOUSE_SECONDARY_CLICK) {
            flags = MOUSE_SECONDARY_CLICK;
            ++next;
        } else if (w.is(next, "at") && !at) {
            at = point_in(a, w, next + 1);
            next += 3;
        } else {
            throw BadLine("expected \"secondary\", \"at X Y\" or nothing after the area, not \"" + w[next] + "\"");
        }
    }
    // A click the area does not take is reported but is no bad line, so the script goes on.
    if (!r.c.click(w[1], area, flags, at)) std::printf("  (the area does not take that click)\n");
}

void drag(Run& r, const Line& w) {
    const char* usage = "drag GAUGE AREA from X Y to X Y [steps N]";
    // Nine words is the shortest form: the verb, the gauge, a one-word area, then "from X Y to X
    // Y".
    w.expect(9, SIZE_MAX, usage);
    check_placed(r.c, w[1]);
    std::size_t next = 0;
    bool pressed_at = false;
    // Looked for before area_of runs: without a "from" to stop at, area_of would take the rest of
    // the line as the name and complain of an unknown area instead of the line's form.
    for (std::size_t i = 3; i < w.size(); ++i) pressed_at = pressed_at || w.is(i, "from");
    if (!pressed_at) throw BadLine(std::string("expected \"") + usage + "\"");
    const int area = area_of(r.c, w[1], w, 2, next, {"from"});
    const MouseArea& a = r.c.area(w[1], area);
    // Refused here, before the button goes down, so an area that only takes clicks is not pressed
    // by a drag.
    if (!(a.flags & MOUSE_LEVER_MOVE))
        throw BadLine(area_label(w[1], area) + " takes " + click_kinds(a.flags) +
                      " clicks and does not read the pointer while the button is held: click it");
    // Counted from next: "from" at 0, its point at 1 and 2, "to" at 3, its point at 4 and 5, and
    // optionally "steps" at 6 with N at 7. Hence 6 or 8 words remain, nothing between.
    if (!w.is(next, "from") || !w.is(next + 3, "to") || !(w.size() == next + 6 || w.size() == next + 8))
        throw BadLine(std::string("expected \"") + usage + "\"");
    const PixelPoint from = point_in(a, w, next + 1), to = point_in(a, w, next + 4);
    long steps = 1;
    if (w.size() == next + 8) {
        if (!w.is(next + 6, "steps")) throw BadLine("expected \"steps N\" or nothing after the points, not \"" + w[next + 6] + "\"");
        steps = whole_number(w[next + 7], 1, DRAG_STEPS_AT_MOST, "the steps of the drag");
    }
    // The button goes down at the first point; the area reads the pointer at each step after.
    r.c.click(w[1], area, MOUSE_PRIMARY_CLICK, from);
    // Starts at 1, as the press has already used the first point. Each position is reckoned from
    // that point, not from the step before, so rounding does not add up and the last step lands on
    // the end. From x 10 to x 20 in 4 steps gives 13, 15, 18, 20.
    for (long s = 1; s <= steps; ++s) {
        const PixelPoint p{s32(from.x + std::lround(double(to.x - from.x) * s / steps)),
                           s32(from.y + std::lround(double(to.y - from.y) * s / steps))};
        r.c.click(w[1], area, MOUSE_LEVER_MOVE, p);
    }
}

// ---- drawing --------------------------------------------------------------------------------

void render(Run& r, const Line& w) {
    // The verb, the file and at most as many gauges as GAUGE_COUNT.
    w.expect(3, 1 + 1 + cvt::GAUGE_COUNT, "render FILE.png GAUGE...");
    const fs::path file = w[1];
    // The comparison is exact, so FILE.PNG is refused.
    if (file.extension() != ".png" || file.stem().empty()) throw BadLine("expected a file name ending in .png, not \"" + w[1] + "\"");
    std::vector<std::string> gauges(w.words.begin() + 2, w.words.end());
    // The whole list is checked before drawing starts, so a bad name late in the line leaves no
    // picture behind.
    for (const std::string& g : gauges) {
        check_placed(r.c, g);
        if (!r.c.updated(g)) throw BadLine(g + " has not been updated: run update first to draw it");
    }
    std::error_code ec;
    const fs::path folder = file.parent_path();
    // A bare file name has an empty parent path and goes to the current folder. With the error
    // code passed, a folder that cannot be examined counts as missing instead of throwing.
    if (!folder.empty() && !fs::is_directory(folder, ec))
        throw BadLine("there is no folder " + folder.string() + " to write " + file.filename().string() + " into");
#if defined(_WIN32)
    // Comes after the checks of the words, so a malformed render line gets the same message on
    // both platforms.
    throw BadLine("render draws with the Linux cockpit only");
#else
    Drawing& drawing = r.drawing;
    if (!fs::is_directory(drawing.art / "bmp", ec))
        throw BadLine("no pictures to draw with: " + (drawing.art / "bmp").string() + " is missing (--art)");
    // Loaded at the first render and reused, so a script that never draws needs no pictures.
    if (!drawing.bitmaps) drawing.bitmaps.emplace(drawing.art / "bmp");
    // A failure to draw or write becomes a BadLine, so it is reported with the script's line and
    // exits 2 rather than reaching main's handler, which exits 1.
    try {
        host::write_png(host::render_row(r.c, gauges, *drawing.bitmaps), file);
    } catch (const std::runtime_error& e) {
        throw BadLine(e.what());
    }
    std::printf("  drew %s\n", file.string().c_str());
#endif
}

// ---- running a script -----------------------------------------------------------------------

double seconds_word(const Line& w, const char* what, double most) {
    double s = number(w[1], what);
    // Written as a negated "inside the range" because nan fails both comparisons and is refused
    // with the rest; s <= 0 || s > most would let it through.
    if (!(s > 0 && s <= most))
        throw BadLine("expected " + std::string(what) + ", above 0 and up to " + std::to_string(int(most)) + ", not \"" + w[1] + "\"");
    return s;
}

// Carries out one line that has at least one word. Anything wrong with it is thrown as BadLine for
// run_script to report; where is the script's name and line number, which place keeps for a later
// refusal.
void run_line(Run& r, const Line& w, const std::string& where) {
    host::Cockpit& c = r.c;
    const std::string& verb = w[0];
    if (verb == "place") {
        w.expect(2, 2, "place GAUGE");
        if (w[1] == "all") {
            // A first pass over the null-ended list looks for a gauge placed earlier, so a refused
            // "place all" has placed nothing. The second pass does the placing.
            for (GaugeHeader** g = c.module().linkage().gauges; *g; ++g)
                if (auto it = r.placed_at.find((*g)->name); it != r.placed_at.end())
                    throw BadLine(it->first + " is placed already, at " + it->second + ": place all places every gauge once");
            for (GaugeHeader** g = c.module().linkage().gauges; *g; ++g) place(r, (*g)->name, where);
            return;
        }
        if (!c.module().gauge(w[1])) throw BadLine("the module has no gauge named \"" + w[1] + "\"");
        place(r, w[1], where);
    } else if (verb == "update") {
        w.expect(1, 2, "update [N]");
        // Without N the line has one word and means a single update.
        c.update(w.size() == 2 ? int(whole_number(w[1], 1, UPDATES_AT_MOST, "the number of updates")) : 1);
    } else if (verb == "run") {
        w.expect(2, 2, "run SECONDS");
        c.run(seconds_word(w, "the seconds to run", SECONDS_AT_MOST));
    } else if (verb == "set") {
        set(r, w);
    } else if (verb == "click") {
        click(r, w);
    } else if (verb == "drag") {
        drag(r, w);
    } else if (verb == "show") {
        w.expect(2, 2, "show GAUGE");
        check_placed(c, w[1]);
        std::fputs(shown(c, w[1]).c_str(), stdout);
    } else if (verb == "render") {
        render(r, w);
    } else if (verb == "wait") {
        w.expect(2, 2, "wait SECONDS");
        wait_real_time(seconds_word(w, "the seconds to wait", WAIT_AT_MOST));
    } else if (verb == "kill") {
        w.expect(1, 1, "kill");
        // The cockpit, the trace and placed_at are emptied together. Were placed_at left, a gauge
        // could not be placed again; were trace.placed left, it would go on listing gauges that
        // are gone.
        c.kill_all();
        r.trace.placed.clear();
        r.trace.last.clear();
        r.placed_at.clear();
    } else {
        throw BadLine("expected one of place, update, run, set, click, drag, show, render, wait, kill; not \"" + verb + "\"");
    }
}

// 0 when every line ran, 2 at the first bad line.
int run_script(Run& r, const Script& script) {
    for (std::size_t n = 0; n < script.lines.size(); ++n) {
        std::string text = script.lines[n];
        // Cut before the line is split into words, so a # inside quotes starts a comment as well.
        if (auto hash = text.find('#'); hash != std::string::npos) text.resize(hash);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
        // Lines without a word are dropped here, which is what lets run_line read w[0]. They still
        // count in n, so reported numbers match the file.
        if (text.find_first_not_of(" \t\v\f\r") == std::string::npos) continue;
        std::printf("> %s\n", text.c_str());
        try {
            run_line(r, split(text), script.name + ":" + std::to_string(n + 1));
        } catch (const BadLine& e) {
            // Whatever the script has printed goes out before the error, which is on the other
            // stream.
            std::fflush(stdout);
            std::fprintf(stderr, "%s:%zu: %s\n  %s\n", script.name.c_str(), n + 1, text.c_str(), e.what());
            return 2;
        }
        // Reached by lines that ran to their end; after a bad line the function has already
        // returned. fputs writes the text as it stands, so a percent sign in it is not read as a
        // format.
        std::fputs(news(r.c, r.seen).c_str(), stdout);
    }
    return 0;
}

// The build's dist folder, found from where the program itself lies: build/linux/cockpit on
// Linux, dist/windows/cockpit.exe on Windows.
fs::path dist_folder(const char* argv0) {
#if defined(_WIN32)
    char self[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, self, MAX_PATH);
    // The call gives 0 on failure and the full buffer size when the path was cut short; in both
    // cases argv[0] is used instead.
    fs::path program = n > 0 && n < MAX_PATH ? fs::path(std::string(self, n)) : fs::path(argv0);
    return fs::weakly_canonical(fs::absolute(program).parent_path() / "..");
#else
    std::error_code ec;
    // The link names the running file itself, wherever it was started from. argv[0], which may be
    // a bare name found through PATH, serves only if the link cannot be read.
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) program = fs::absolute(argv0);
    // Two folders up and across: /x/build/linux/cockpit gives /x/dist. weakly_canonical resolves
    // the dots even when dist does not exist yet.
    return fs::weakly_canonical(program.parent_path() / ".." / ".." / "dist");
#endif
}

// Why the file cannot be this cockpit's module, or nothing. Its first bytes tell a Windows module
// (a PE file, "MZ") from a Linux one (an ELF file).
std::optional<std::string> not_the_module(const std::string& path, const std::string& ours) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::string(fs::exists(path, ec) ? "not a file" : "no such file");
    // Zeroed first, so a file shorter than four bytes matches neither signature. A file of some
    // other kind gives no reason here and is left to the loader.
    char magic[4] = {};
    std::ifstream(path, std::ios::binary).read(magic, sizeof magic);
#if defined(_WIN32)
    // The literal is in two pieces because E is a hexadecimal digit: "\x7FELF" would read it as
    // part of the escape.
    if (std::string(magic, 4) == "\x7F" "ELF")
        return "the Linux module (an ELF file), where the Windows cockpit loads the Windows module, " + ours;
#else
    if (magic[0] == 'M' && magic[1] == 'Z')
        return "the Windows module (a PE file), where the Linux cockpit loads the Linux module, " + ours;
#endif
    return std::nullopt;
}

}  // namespace

// Exits 0 when all scripts ran or help was asked for, 2 for bad options, files or script lines,
// and 1 when something else throws. Input is checked first, then the module is loaded, then the
// scripts run in order.
int main(int argc, char** argv) {
    // Output goes out line by line and in order with the errors, also into a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 1 << 16);
    const fs::path dist = dist_folder(argv[0]);
#if defined(_WIN32)
    const std::string our_module = (dist / "Gauges" / "cvTalvero.gau").string();
#else
    const std::string our_module = (dist / "linux" / "cvTalvero.so").string();
#endif
    std::string module = our_module;
    std::string folder = dist.string();
    // Beside dist, not in it: a dist of /x/dist gives /x/build/art.
    std::string art = (dist.parent_path() / "build" / "art").string();
    std::vector<std::string> scripts;
    bool trace = false, bits = false;

    CLI::App app{"Runs scripts of cockpit actions against the gauge module in the host of our own and prints "
                 "what the cockpit does.",
                 "cockpit"};
#if defined(_WIN32)
    const char* module_help = "the module to load: the Windows module (the Linux one is for build/linux/cockpit)";
#else
    const char* module_help = "the module to load: the Linux module (the Windows one is for dist/windows/cockpit.exe)";
#endif
    app.add_option("--module", module, module_help)->capture_default_str();
    app.add_option("--folder", folder, "the simulator's folder: the one that holds Sound\\Skarvel_Talvero")
        ->capture_default_str();
    app.add_option("--art", art, "the folder of the module's pictures that render draws with (holds bmp/)")
        ->capture_default_str();
    CLI::Option* tracing = app.add_flag("--trace", trace, "print what changed at each update that changed something");
    // --bits without --trace is a parse error and exits 2.
    app.add_flag("--bits", bits, "in the trace, print values as the bits of their doubles")->needs(tracing);
    app.add_option("scripts", scripts, "scripts to run, in order")->required()->type_name("SCRIPT");
    app.footer(SCRIPT_HELP);
    try {
        // CallForHelp is itself a ParseError, so its handler has to stand first. For real errors
        // app.exit prints the message, but its own code is dropped in favour of 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return 2;
    }

    // All scripts are read before the module is loaded and the working folder changes: an
    // unreadable second script stops the program before the first has run, and relative script
    // paths still count from where the user stands.
    std::vector<Script> read;
    for (const std::string& path : scripts) {
        std::optional<Script> s = read_script(path);
        if (!s) return 2;
        read.push_back(std::move(*s));
    }
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        std::fprintf(stderr, "--folder %s: no such folder\n", folder.c_str());
        return 2;
    }
    if (std::optional<std::string> why = not_the_module(module, our_module)) {
        std::fprintf(stderr, "--module %s: %s\n", module.c_str(), why->c_str());
        return 2;
    }
    // Made absolute while the current folder is still the user's; a relative --module would
    // otherwise be sought in the simulator's folder once that is set.
    module = fs::absolute(module).string();
    try {
#if defined(_WIN32)
        // Set before the Cockpit below loads the module, so the folder is in place from the
        // module's first call.
        SetCurrentDirectoryA(folder.c_str());
#else
        host::platform::reset();
        host::platform::set_working_folder(folder);
#endif
        host::Cockpit c(module);
#if defined(_WIN32)
        // Done after loading, since it needs the module's handle, and before a script can place a
        // gauge. Failure costs the sounds only; the run goes on.
        if (!host::sound_watch::attach(reinterpret_cast<HMODULE>(std::uintptr_t{c.module().handle_word()})))
            std::fprintf(stderr, "the module imports no DirectSoundCreate: its sounds are not heard\n");
#endif
        // The gauge list has no stored length here: it ends at its first null entry.
        u32 gauges = 0;
        while (c.module().linkage().gauges[gauges]) ++gauges;
        std::printf("loaded %s: %u gauges\n", module.c_str(), gauges);
        Run r(c);
        r.trace.bits = bits;
        r.drawing.art = fs::absolute(art);
        // Called after each update, also the many within one run line, so changes show at the
        // update they belong to. The lambda refers to r and c, which both live until the scripts
        // are done. Without --trace the news after a line is all that is printed.
        if (trace) c.after_each_update([&] { trace_update(c, r.trace, r.seen); });
        // A bad line ends the whole command: scripts after it are not started.
        for (const Script& s : read)
            if (int status = run_script(r, s); status != 0) return status;
        return 0;
    } catch (const std::exception& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
