// The cockpit on the command line: runs a script of cockpit actions against the built module in
// the host of our own and prints what the cockpit does (key events, panel windows, sounds
// started, what the gauges show).
//
//   cockpit [--module PATH] [--folder DIR] SCRIPT
//
// DIR is the simulator's folder, the one holding Sound\Skarvel_Talvero (default: the current one).
//
// Script lines (# starts a comment):
//   place GAUGE            install a gauge          update [N]          run N updates
//   run SECONDS            let the clock run         set TOKEN VALUE     set a host variable
//   click GAUGE AREA [secondary]                     show GAUGE          print what it shows
//   wait SECONDS           let real time pass, the clock standing still (a sound device that
//                          plays in real time finishes what it plays)
//   kill                   kill every gauge
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "cockpit.h"
#if defined(_WIN32)
#include <windows.h>

#include "sound_watch_windows.h"
#else
#include <time.h>

#include "platform.h"
#endif

namespace {
using namespace cvt;

void wait_real_time(double seconds) {
    if (!(seconds > 0)) return;
#if defined(_WIN32)
    Sleep(static_cast<DWORD>(seconds * 1000));
#else
    timespec t{static_cast<time_t>(seconds), static_cast<long>((seconds - static_cast<time_t>(seconds)) * 1e9)};
    nanosleep(&t, nullptr);
#endif
}

const char* kind_name(u32 kind) {
    static const char* names[] = {"static", "needle", "string", "slider", "icon", "moving", "sprite"};
    return kind <= ELEMENT_SPRITE ? names[kind] : "?";
}

struct Seen {
    std::size_t keys = 0, panels = 0, sounds = 0;
};

void print_new(host::Cockpit& c, Seen& seen) {
    const auto& keys = c.key_events();
    for (; seen.keys < keys.size(); ++seen.keys)
        std::printf("  key event %u value %u\n", keys[seen.keys].event, keys[seen.keys].value);
    const auto& panels = c.panel_calls();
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
    for (; seen.sounds < plays.size(); ++seen.sounds)
        if (!plays[seen.sounds].was_playing)
            std::printf("  sound %d at %.2f s  %s\n", plays[seen.sounds].buffer, plays[seen.sounds].at,
                        plays[seen.sounds].sound.c_str());
#endif
}

void show(host::Cockpit& c, const std::string& gauge) {
    int n = c.chain_length(gauge);
    std::printf("  %s:", gauge.c_str());
    for (int d = 1; d < n; ++d) {
        if (c.hidden(gauge, d)) continue;
        ElementBase* e = c.element(gauge, d);
        if (e->kind == ELEMENT_STRING)
            std::printf(" [%d %s \"%s\"]", d, kind_name(e->kind), c.text(gauge, d).c_str());
        else
            std::printf(" [%d %s %g]", d, kind_name(e->kind), c.shown(gauge, d, e->kind >= ELEMENT_SLIDER && e->kind != ELEMENT_ICON ? 1 : 0));
    }
    std::printf("\n");
}

int run_script(host::Cockpit& c, std::istream& in) {
    Seen seen;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb)) continue;
        std::printf("> %s\n", line.c_str());
        try {
            if (verb == "place") {
                std::string g;
                words >> g;
                c.place(g);
            } else if (verb == "update") {
                int n = 1;
                words >> n;
                c.update(n);
            } else if (verb == "run") {
                double s = 0;
                words >> s;
                c.run(s);
            } else if (verb == "set") {
                u32 token = 0;
                double v = 0;
                words >> token >> v;
                c.set(token, v);
            } else if (verb == "click") {
                std::string g, which;
                int area = 0;
                words >> g >> area >> which;
                u32 flags = which == "secondary" ? MOUSE_SECONDARY_CLICK : MOUSE_PRIMARY_CLICK;
                if (!c.click(g, area, flags)) std::printf("  (the area does not take that click)\n");
            } else if (verb == "show") {
                std::string g;
                words >> g;
                show(c, g);
            } else if (verb == "wait") {
                double s = 0;
                words >> s;
                wait_real_time(s);
            } else if (verb == "kill") {
                c.kill_all();
            } else {
                std::fprintf(stderr, "line %d: unknown action %s\n", number, verb.c_str());
                return 2;
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "line %d: %s\n", number, e.what());
            return 2;
        }
        print_new(c, seen);
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    std::string module = host::module_path();
    std::string script, folder;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--module" && i + 1 < argc)
            module = argv[++i];
#if !defined(_WIN32)
        else if (a == "--folder" && i + 1 < argc)
            folder = argv[++i];
#endif
        else
            script = a;
    }
    if (script.empty()) {
        std::fprintf(stderr, "usage: cockpit [--module PATH] [--folder DIR] SCRIPT\n");
        return 2;
    }
    std::ifstream in(script);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", script.c_str());
        return 2;
    }
    try {
#if !defined(_WIN32)
        host::platform::reset();
        if (!folder.empty()) host::platform::set_working_folder(folder);
#endif
        host::Cockpit c(module);
#if defined(_WIN32)
        if (!host::sound_watch::attach(reinterpret_cast<HMODULE>(std::uintptr_t{c.module().handle_word()})))
            std::fprintf(stderr, "the module imports no DirectSoundCreate: its sounds are not heard\n");
#endif
        std::printf("loaded %s: %u gauges\n", module.c_str(), [&] {
            u32 n = 0;
            while (c.module().linkage().gauges[n]) ++n;
            return n;
        }());
        return run_script(c, in);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
