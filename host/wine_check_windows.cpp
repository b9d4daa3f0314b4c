// The Windows module in the Windows host, with the real DirectSound: loads the module through its
// exports, installs every gauge, lets the clock run, flips the battery switch and hears its click
// play to the end, then kills every gauge and sees every sound and the device given back.
//
//   wine_check [MODULE]      MODULE defaults to Gauges\cvTalvero.gau; run it in the folder that
//                            holds Sound\Skarvel_Talvero
//
// Prints each step; exits 1 at the first one that fails.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "cockpit.h"
#include "sound_watch_windows.h"

namespace {
namespace watch = host::sound_watch;

bool check(bool ok, const char* what) {
    std::printf("  %-62s %s\n", what, ok ? "ok" : "FAILED");
    return ok;
}

// The playing buffer stops on its own once the mixer has read it to the end.
bool stops_within(int buffer, DWORD milliseconds) {
    for (DWORD waited = 0; waited < milliseconds; waited += 10) {
        if (!watch::buffers()[buffer].playing) return true;
        Sleep(10);
    }
    return false;
}

int run(const std::string& module) {
    host::Cockpit c(module);
    std::printf("loaded %s\n", module.c_str());
    if (!check(watch::attach(reinterpret_cast<HMODULE>(std::uintptr_t{c.module().handle_word()})),
               "the module imports DirectSoundCreate"))
        return 1;

    int gauges = 0;
    for (cvt::GaugeHeader** g = c.module().linkage().gauges; *g; ++g, ++gauges) c.place((*g)->name);
    std::printf("installed %d gauges\n", gauges);
    if (!check(gauges == 120, "all 120 gauges are in the table")) return 1;
    if (!check(watch::messages().empty(), "no message at install")) return 1;
    if (!check(watch::devices_made() == 1, "Msnd made one DirectSound device")) return 1;
    if (!check(watch::buffers_alive() == int(cvt::SOUND_COUNT), "every sound of the pack has its buffer")) return 1;

    c.run(2.0);
    std::printf("ran 2 s of updates: %d plays\n", watch::plays());

    const int click = cvt::SOUND_KIPPCLICK;   // the first sound loaded: buffer 0
    const int before = watch::buffers()[click].plays;
    if (!check(c.click("Masterbat", 0), "the battery switch takes the click")) return 1;
    c.update();
    if (!check(watch::buffers()[click].plays == before + 1, "the update after the click played the click once"))
        return 1;
    if (!check(watch::buffers()[click].playing, "DirectSound says the click plays")) return 1;
    if (!check(stops_within(click, 2000), "the click has played to its end within 2 s")) return 1;

    c.kill_all();
    if (!check(watch::buffers_alive() == 0, "kill gave every buffer back")) return 1;
    if (!check(watch::devices_alive() == 0, "kill released the device")) return 1;
    if (!check(watch::messages().empty(), "no message at all")) return 1;
    std::printf("wine check passed: %d buffers made, %d plays\n", int(watch::buffers().size()), watch::plays());
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    try {
        return run(argc > 1 ? argv[1] : "Gauges\\cvTalvero.gau");
    } catch (const std::exception& e) {
        std::printf("wine check FAILED: %s\n", e.what());
        return 1;
    }
}
