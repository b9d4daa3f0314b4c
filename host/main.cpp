// The cockpit on the command line: runs scripts of cockpit actions against the built module in
// the host of our own and prints what the cockpit does (key events, panel windows, sounds
// started, what the gauges show). `cockpit --help` gives the options and the script's lines.
//
// Every word of a line is read whole and checked; a line that is not understood stops the run
// with its number and what was expected, and the program exits 2.
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cockpit.h"
#if defined(_WIN32)
#include <windows.h>

#include "sound_watch_windows.h"
#else
#include <time.h>
#include <unistd.h>

#include "platform.h"
#include "render.h"
#endif

namespace {
using namespace cvt;
namespace fs = std::filesystem;

// Printed below the options by --help. The verbs and limits stand here as plain text, so a change
// to UPDATES_AT_MOST, SECONDS_AT_MOST, TOKEN_AT_MOST, WAIT_AT_MOST or to a verb of run_line has to
// be made here too.
constexpr const char* SCRIPT_HELP = R"(Script lines (# starts a comment):
  place GAUGE                   install a gauge of the module and add it to the update order
  place all                     every gauge of the module, in the module's order
  update [N]                    N updates of every placed gauge (1 to 100000, default 1)
  run SECONDS                   let the clock run, 18 updates a second (above 0, up to 3600)
  set TOKEN VALUE               set a host variable (token 1 to 65535; a number, nan or inf)
  click GAUGE AREA [secondary]  click a placed gauge's area by its index (see show)
  show GAUGE                    print what a placed gauge shows and list its areas
  render FILE.png GAUGE...      draw updated gauges, side by side, into a PNG file (Linux)
  wait SECONDS                  let real time pass, the clock standing still, so that a sound
                                device playing in real time finishes (above 0, up to 10)
  kill                          kill every gauge
Several scripts run one after another in one cockpit.
With --trace, every update prints its number and what changed in it: each element whose value,
text or visibility changed (values as the bits of the double), then the key events, panel
windows and sounds of that update.)";

// whole_number checks against this before run_line narrows the value to int, so the cast loses
// nothing.
constexpr int UPDATES_AT_MOST = 100000;
constexpr double SECONDS_AT_MOST = 3600;
constexpr long TOKEN_AT_MOST = 65535;
constexpr double WAIT_AT_MOST = 10;

// A script line that cannot be run: what was expected.
struct BadLine : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// ---- reading words whole ------------------------------------------------------------------------
long whole_number(const std::string& word, long lowest, long highest, const char* what) {
    const std::string expected = "expected " + std::string(what) + ", a whole number from " + std::to_string(lowest) + " to " +
                                 std::to_string(highest) + ", not \"" + word + "\"";
    // strtol would skip leading blanks and accept a plus sign, and an empty word would convert to
    // 0 without complaint. A lone "-" passes here but is refused below: nothing is converted, so
    // end still points at the minus.
    if (word.empty() || !(std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-')) throw BadLine(expected);
    // strtol sets errno on overflow but never clears it; a value left by an earlier call would
    // look like an overflow.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(word.c_str(), &end, 10);
    // "12x" leaves end at the x and is refused. Both lowest and highest are themselves allowed.
    if (errno == ERANGE || *end != '\0' || v < lowest || v > highest) throw BadLine(expected);
    return v;
}

double number(const std::string& word, const char* what) {
    const std::string expected = "expected " + std::string(what) + ", a number, not \"" + word + "\"";
    // strtod skips leading blanks by itself, and for an empty word it leaves end on the
    // terminator, which the check below would take for a good 0.
    if (word.empty() || std::isspace(static_cast<unsigned char>(word[0]))) throw BadLine(expected);
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(word.c_str(), &end);
    // 1e999 sets ERANGE and is refused, but "nan" and "inf" pass, so a caller with a range has to
    // keep them out itself.
    if (*end != '\0' || errno == ERANGE) throw BadLine(expected);
    return v;
}

// One script line cut into words, the verb first. The index operator does not check its range:
// run_line calls expect before it reads past the verb, and run_script skips lines without words,
// so w[0] exists.
struct Line {
    std::vector<std::string> words;
    std::size_t size() const { return words.size(); }
    const std::string& operator[](std::size_t i) const { return words[i]; }
    // The verb's words: at least `least`, at most `most`, verb included.
    void expect(std::size_t least, std::size_t most, const char* usage) const {
        if (words.size() < least || words.size() > most) throw BadLine(std::string("expected \"") + usage + "\"");
    }
};

Line split(const std::string& text) {
    Line line;
    std::istringstream in(text);
    // There is no quoting, so a file name with a blank in it becomes two words.
    for (std::string w; in >> w;) line.words.push_back(w);
    return line;
}

void wait_real_time(double seconds) {
#if defined(_WIN32)
    Sleep(static_cast<DWORD>(seconds * 1000));
#else
    // tv_nsec has to stay below one second, so the whole seconds and the rest are given apart: 2.5
    // becomes 2 s and 500000000 ns.
    timespec t{static_cast<time_t>(seconds), static_cast<long>((seconds - static_cast<time_t>(seconds)) * 1e9)};
    nanosleep(&t, nullptr);
#endif
}

// ---- what the cockpit did -------------------------------------------------------------------------
const char* kind_name(u32 kind) {
    // Indexed by the kind's number, so the order has to follow the ELEMENT_ constants with
    // ELEMENT_SPRITE last; a larger number gives "?".
    static const char* names[] = {"static", "needle", "string", "slider", "icon", "moving", "sprite"};
    return kind <= ELEMENT_SPRITE ? names[kind] : "?";
}

// How many entries of each log print_new has already dealt with. One Seen goes with the cockpit
// through all scripts; a fresh one would print the logs again from their start.
struct Seen {
    std::size_t keys = 0, panels = 0, sounds = 0;
};

// Prints the entries past the counts in seen and moves the counts on, so a second call with
// nothing new prints nothing. With --trace it runs after every update and again after the script
// line, otherwise only after the line.
void print_new(host::Cockpit& c, Seen& seen) {
    const auto& keys = c.key_events();
    for (; seen.keys < keys.size(); ++seen.keys)
        std::printf("  key event %u value %u\n", keys[seen.keys].event, keys[seen.keys].value);
    const auto& panels = c.panel_calls();
    // The number of op picks the word, so these have to stay in the order of its enumerators.
    static const char* ops[] = {"open", "close", "toggle"};
    for (; seen.panels < panels.size(); ++seen.panels)
        std::printf("  panel %s %u\n", ops[static_cast<int>(panels[seen.panels].op)], panels[seen.panels].panel);
    // A sound by its buffer, in the order the module made them: both hosts count them alike.
#if defined(_WIN32)
    const auto& starts = host::sound_watch::starts();
    for (; seen.sounds < starts.size(); ++seen.sounds)
        std::printf("  sound %d at %.2f s\n", starts[seen.sounds].buffer, starts[seen.sounds].at);
#else
    const auto& plays = host::platform::plays();
    // A Play on a buffer that was already playing starts no new sound: it is counted as seen but
    // not printed.
    for (; seen.sounds < plays.size(); ++seen.sounds)
        if (!plays[seen.sounds].was_playing)
            std::printf("  sound %d at %.2f s  %s\n", plays[seen.sounds].buffer, plays[seen.sounds].at,
                        plays[seen.sounds].sound.c_str());
#endif
}

// ---- the trace: what changed at each update ---------------------------------------------------
std::string bits_of(f64 v) {
    // Comparing bits instead of printed numbers shows the smallest change, keeps 0.0 apart from
    // -0.0 and lets a nan equal the same nan. 1.0 gives 3ff0000000000000.
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    char out[20];
    // Printed as two halves because unsigned long has only 32 bits on Windows; 16 digits and the
    // terminator fit into out.
    std::snprintf(out, sizeof out, "%08lx%08lx", static_cast<unsigned long>(b >> 32), static_cast<unsigned long>(b & 0xFFFFFFFFu));
    return out;
}

// How many values element_state reads from an element; a kind not named here has one.
int axes(u32 kind) {
    switch (kind) {
        case ELEMENT_SLIDER:
        case ELEMENT_MOVING_IMAGE: return 2;
        case ELEMENT_SPRITE: return 3;
        default: return 1;
    }
}

// What --trace remembers between updates, shared by all scripts of a run. run_line fills placed
// and empties both containers on kill, while updates keeps counting.
struct Trace {
    bool on = false;
    long updates = 0;
    std::vector<std::string> placed;                     // in placement order
    // The key is the gauge's name and the element's index in its chain.
    std::map<std::pair<std::string, int>, std::string> last;   // what each element showed
};

// What an element shows: its values (or its text) and whether it is hidden.
std::string element_state(host::Cockpit& c, const std::string& gauge, int d) {
    ElementBase* e = c.element(gauge, d);
    std::string s;
    // The quotes keep the state of an empty text from being an empty string, which trace_update
    // relies on.
    if (e->kind == ELEMENT_STRING) {
        s.push_back('"');
        s += c.text(gauge, d);
        s.push_back('"');
    } else {
        for (int a = 0; a < axes(e->kind); ++a) {
            if (a) s.push_back(',');
            s += bits_of(c.shown(gauge, d, a));
        }
    }
    if (c.hidden(gauge, d)) s += " hidden";
    return s;
}

// Compares each element's state with the one stored at the last update, gathers the lines that
// differ, then prints them under the update's number, followed by the events print_new finds.
void trace_update(host::Cockpit& c, Trace& t, Seen& seen) {
    ++t.updates;
    std::string out;
    for (const std::string& g : t.placed) {
        // A gauge is left out until its first update, as shown and render refuse to read one
        // before that.
        if (!c.updated(g)) continue;
        for (int d = 0; d < c.chain_length(g); ++d) {
            std::string now = element_state(c, g, d);
            // An element met for the first time gets an empty string here. element_state never
            // returns one, so a gauge's first traced update lists all its elements.
            std::string& before = t.last[{g, d}];
            if (now == before) continue;
            out += "  " + g + " " + std::to_string(d) + " " + now + "\n";
            before = std::move(now);
        }
    }
    std::printf("update %ld\n%s", t.updates, out.c_str());
    print_new(c, seen);
}

// Joins the names of the set bits with a plus: a primary click and stepping give "primary+wheel".
// Bits not listed here are not shown.
std::string click_kinds(u32 flags) {
    std::string kinds;
    auto add = [&](u32 bit, const char* name) {
        if (!(flags & bit)) return;
        if (!kinds.empty()) kinds += "+";
        kinds += name;
    };
    add(MOUSE_PRIMARY_CLICK, "primary");
    add(MOUSE_SECONDARY_CLICK, "secondary");
    add(MOUSE_LEVER_MOVE, "drag");
    add(MOUSE_STEPPING, "wheel");
    return kinds.empty() ? "none" : kinds;
}

// Built whole before it is printed, so that a failure never leaves half a line.
std::string shown(host::Cockpit& c, const std::string& gauge) {
    std::string out = "  " + gauge + ":";
    if (!c.updated(gauge)) {
        out += " not updated yet: run update first to see what it shows\n";
    } else {
        // snprintf cuts an item at 159 characters, so a long text is shortened and cannot overrun
        // the array.
        char item[160];
        // Starts at 1, so element 0 is not listed here, though the trace does include it.
        for (int d = 1; d < c.chain_length(gauge); ++d) {
            if (c.hidden(gauge, d)) continue;
            ElementBase* e = c.element(gauge, d);
            if (e->kind == ELEMENT_STRING)
                std::snprintf(item, sizeof item, " [%d %s \"%s\"]", d, kind_name(e->kind), c.text(gauge, d).c_str());
            else
                std::snprintf(item, sizeof item, " [%d %s %g]", d, kind_name(e->kind),
                              c.shown(gauge, d, e->kind >= ELEMENT_SLIDER && e->kind != ELEMENT_ICON ? 1 : 0));
            out += item;
        }
        out += "\n";
    }
    const int areas = c.area_count(gauge);
    if (areas == 0) return out + "    no areas\n";
    out += "    areas:";
    for (int i = 0; i < areas; ++i) out += " " + std::to_string(i) + " " + click_kinds(c.area(gauge, i).flags) + ";";
    // Removes the semicolon after the last area; there is at least one area at this point.
    out.pop_back();
    return out + "\n";
}

// ---- running a script -------------------------------------------------------------------------
void check_placed(host::Cockpit& c, const std::string& gauge) {
    // The unknown name is tested first, so a misspelt gauge is reported as such and not as one
    // still to be placed.
    if (!c.module().gauge(gauge)) throw BadLine("the module has no gauge named \"" + gauge + "\"");
    if (!c.placed(gauge)) throw BadLine(gauge + " is not placed: place it first");
}

// The pictures the gauges are drawn from: the folder of bitmaps the Windows module is built with.
struct Drawing {
    fs::path art;
#if !defined(_WIN32)
    // Empty until the first render that gets as far as drawing, then kept for every later one in
    // the run.
    std::optional<host::Bitmaps> bitmaps;
#endif
};

void render(host::Cockpit& c, const Line& w, Drawing& drawing) {
    // The verb, the file and from one up to GAUGE_COUNT gauges.
    w.expect(3, 1 + 1 + cvt::GAUGE_COUNT, "render FILE.png GAUGE...");
    const fs::path file = w[1];
    if (file.extension() != ".png" || file.stem().empty()) throw BadLine("expected a file name ending in .png, not \"" + w[1] + "\"");
    std::vector<std::string> gauges(w.words.begin() + 2, w.words.end());
    // All gauges are checked before anything is drawn and before the platforms part, so a wrong
    // name gets the same message on both.
    for (const std::string& g : gauges) {
        check_placed(c, g);
        if (!c.updated(g)) throw BadLine(g + " has not been updated: run update first to draw it");
    }
#if defined(_WIN32)
    (void)drawing;
    throw BadLine("render draws with the Linux cockpit only");
#else
    std::error_code ec;
    if (!fs::is_directory(drawing.art / "bmp", ec))
        throw BadLine("no pictures to draw with: " + (drawing.art / "bmp").string() + " is missing (--art)");
    if (!drawing.bitmaps) drawing.bitmaps.emplace(drawing.art / "bmp");
    try {
        host::write_png(host::render_row(c, gauges, *drawing.bitmaps), file);
    } catch (const std::runtime_error& e) {
        // A failed drawing counts as a bad line: it is reported with its line number and ends in
        // status 2, where main's own handler would give 1.
        throw BadLine(e.what());
    }
    std::printf("  drew %s\n", file.string().c_str());
#endif
}

// Picks the branch by the verb. A branch checks the word count, then the values, and only then
// acts, so a line refused by these checks has not changed the cockpit.
void run_line(host::Cockpit& c, const Line& w, Drawing& drawing, Trace& t) {
    const std::string& verb = w[0];
    if (verb == "place") {
        w.expect(2, 2, "place GAUGE");
        if (w[1] == "all") {
            // The module's list of gauges ends with a null pointer. Its order becomes the order of
            // the trace as well.
            for (GaugeHeader** g = c.module().linkage().gauges; *g; ++g) {
                c.place((*g)->name);
                t.placed.push_back((*g)->name);
            }
            return;
        }
        if (!c.module().gauge(w[1])) throw BadLine("the module has no gauge named \"" + w[1] + "\"");
        c.place(w[1]);
        t.placed.push_back(w[1]);
    } else if (verb == "update") {
        w.expect(1, 2, "update [N]");
        c.update(w.size() == 2 ? int(whole_number(w[1], 1, UPDATES_AT_MOST, "the number of updates")) : 1);
    } else if (verb == "run") {
        w.expect(2, 2, "run SECONDS");
        double s = number(w[1], "the seconds to run");
        // Negated on purpose: number lets nan through, and every comparison with nan is false, so
        // this form refuses it where "s <= 0 || s > limit" would accept it.
        if (!(s > 0 && s <= SECONDS_AT_MOST))
            throw BadLine("expected the seconds to run, above 0 and up to " + std::to_string(int(SECONDS_AT_MOST)) + ", not \"" +
                          w[1] + "\"");
        c.run(s);
    } else if (verb == "set") {
        w.expect(3, 3, "set TOKEN VALUE");
        u32 token = u32(whole_number(w[1], 1, TOKEN_AT_MOST, "the token"));
        // The value has no range; nan and inf are passed on.
        c.set(token, number(w[2], "the value"));
    } else if (verb == "click") {
        w.expect(3, 4, "click GAUGE AREA [secondary]");
        check_placed(c, w[1]);
        const int areas = c.area_count(w[1]);
        // Has to come before the index is read, or the allowed range would be 0 to -1.
        if (areas == 0) throw BadLine(w[1] + " has no areas to click");
        int area = int(whole_number(w[2], 0, areas - 1, "the area's index"));
        u32 flags = MOUSE_PRIMARY_CLICK;
        if (w.size() == 4) {
            if (w[3] != "secondary") throw BadLine("expected \"secondary\" or nothing after the area, not \"" + w[3] + "\"");
            flags = MOUSE_SECONDARY_CLICK;
        }
        // A refused click is only reported; the script goes on.
        if (!c.click(w[1], area, flags)) std::printf("  (the area does not take that click)\n");
    } else if (verb == "show") {
        w.expect(2, 2, "show GAUGE");
        check_placed(c, w[1]);
        std::fputs(shown(c, w[1]).c_str(), stdout);
    } else if (verb == "render") {
        render(c, w, drawing);
    } else if (verb == "wait") {
        w.expect(2, 2, "wait SECONDS");
        double s = number(w[1], "the seconds to wait");
        // The same negated form as for run, again to keep nan out.
        if (!(s > 0 && s <= WAIT_AT_MOST))
            throw BadLine("expected the seconds to wait, above 0 and up to " + std::to_string(int(WAIT_AT_MOST)) +
                          ", not \"" + w[1] + "\"");
        wait_real_time(s);
    } else if (verb == "kill") {
        w.expect(1, 1, "kill");
        c.kill_all();
        // Otherwise trace_update would go on asking for killed gauges, and a gauge placed again
        // would be compared with what it showed before the kill instead of being listed in full.
        t.placed.clear();
        t.last.clear();
    } else {
        throw BadLine("expected one of place, update, run, set, click, show, render, wait, kill; not \"" + verb + "\"");
    }
}

struct Script {
    std::string name;
    std::vector<std::string> lines;
};

// 0 when every line ran, 2 at the first bad line.
int run_script(host::Cockpit& c, const Script& script, Seen& seen, Drawing& drawing, Trace& trace) {
    // Blank and comment lines are counted too, so n + 1 is the line's number in the file.
    for (std::size_t n = 0; n < script.lines.size(); ++n) {
        std::string text = script.lines[n];
        // Cuts at the first # wherever it stands, so no word can contain one.
        if (auto hash = text.find('#'); hash != std::string::npos) text.resize(hash);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
        const Line words = split(text);
        if (words.size() == 0) continue;
        // Echoed before the line runs, so that its output appears below it.
        std::printf("> %s\n", text.c_str());
        try {
            run_line(c, words, drawing, trace);
        } catch (const BadLine& e) {
            // Pushes out the echoed line and its output before the error goes to the other stream.
            // Only BadLine is caught here; other exceptions go up to main.
            std::fflush(stdout);
            std::fprintf(stderr, "%s:%zu: %s\n  %s\n", script.name.c_str(), n + 1, text.c_str(), e.what());
            return 2;
        }
        // Prints what the line caused and no traced update has printed yet.
        print_new(c, seen);
    }
    return 0;
}

std::optional<Script> read_script(const std::string& path) {
    std::error_code ec;
    // Tested before opening, because on Linux opening a folder as a stream can succeed and would
    // give a script without lines.
    if (!fs::is_regular_file(path, ec)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), fs::exists(path, ec) ? "not a file" : "no such file");
        return std::nullopt;
    }
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
        return std::nullopt;
    }
    Script s{path, {}};
    // getline leaves the carriage return of a Windows text file in place; run_script removes it
    // with the trailing blanks.
    for (std::string line; std::getline(in, line);) s.lines.push_back(line);
    return s;
}

// The build's dist folder, found from where the program itself lies: build/linux/cockpit on
// Linux, dist/windows/cockpit.exe on Windows.
fs::path dist_folder(const char* argv0) {
#if defined(_WIN32)
    char self[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, self, MAX_PATH);
    // A result of MAX_PATH means that the path was cut short, so argv0 is used then as well as on
    // failure.
    fs::path program = n > 0 && n < MAX_PATH ? fs::path(std::string(self, n)) : fs::path(argv0);
    return fs::weakly_canonical(fs::absolute(program).parent_path() / "..");
#else
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) program = fs::absolute(argv0);
    // From build/linux two steps up lead to the folder that holds both build and dist.
    return fs::weakly_canonical(program.parent_path() / ".." / ".." / "dist");
#endif
}

}  // namespace

int main(int argc, char** argv) {
    // Output goes out line by line and in order with the errors, also into a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 1 << 16);
    // Used for the default paths only; --module, --folder and --art replace them.
    const fs::path dist = dist_folder(argv[0]);
#if defined(_WIN32)
    std::string module = (dist / "Gauges" / "cvTalvero.gau").string();
#else
    std::string module = (dist / "linux" / "cvTalvero.so").string();
#endif
    std::string folder = dist.string();
    std::string art = (dist.parent_path() / "build" / "art").string();
    std::vector<std::string> scripts;
    bool trace = false;

    CLI::App app{"Runs scripts of cockpit actions against the gauge module in the host of our own and prints "
                 "what the cockpit does.",
                 "cockpit"};
    app.add_option("--module", module, "the module to load")->capture_default_str();
    app.add_option("--folder", folder, "the simulator's folder: the one that holds Sound\\Skarvel_Talvero")
        ->capture_default_str();
    app.add_option("--art", art, "the folder of the module's pictures that render draws with (holds bmp/)")
        ->capture_default_str();
    app.add_flag("--trace", trace, "print what changed at every update");
    app.add_option("scripts", scripts, "scripts to run, in order")->required()->type_name("SCRIPT");
    app.footer(SCRIPT_HELP);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // Prints the help and gives status 0.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Prints the error, but CLI11's own code is dropped so that wrong usage ends in 2, like a
        // bad script line.
        app.exit(e);
        return 2;
    }

    // All scripts are read before the module is loaded, so a missing one stops the run before any
    // line has run.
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
    // Has to happen before the current folder changes on Windows, or a relative --module would be
    // looked up from --folder.
    module = fs::absolute(module).string();
    try {
#if defined(_WIN32)
        SetCurrentDirectoryA(folder.c_str());
#else
        // reset puts the working folder back to the current one, so the folder is set after it.
        // Both come before the Cockpit, since reset destroys every object a module could be
        // holding.
        host::platform::reset();
        host::platform::set_working_folder(folder);
#endif
        host::Cockpit c(module);
#if defined(_WIN32)
        // Needs the handle of the loaded module, hence after the Cockpit is made. A failure costs
        // only the lines about sounds.
        if (!host::sound_watch::attach(reinterpret_cast<HMODULE>(std::uintptr_t{c.module().handle_word()})))
            std::fprintf(stderr, "the module imports no DirectSoundCreate: its sounds are not heard\n");
#endif
        u32 gauges = 0;
        while (c.module().linkage().gauges[gauges]) ++gauges;
        std::printf("loaded %s: %u gauges\n", module.c_str(), gauges);
        Seen seen;
        Trace t;
        if (trace) c.after_each_update([&] { trace_update(c, t, seen); });
        Drawing drawing;
        drawing.art = fs::absolute(art);
        // The cockpit, the counts and the trace go on from script to script: a gauge placed by the
        // first is still placed in the second. The first bad line ends them all.
        for (const Script& s : read)
            if (int status = run_script(c, s, seen, drawing, t); status != 0) return status;
        return 0;
    } catch (const std::exception& e) {
        // Status 1 is for failures outside the scripts' wording, such as a module that cannot be
        // loaded.
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
