// The sound manager: an invisible gauge that owns the cockpit's sounds. It loads them at
// install, plays the requests the other gauges raised after each update and frees them at kill.
#include <cstdint>

#include "frame/gauge.h"
#include "frame/state.h"
#include "sound/sound_manager.h"
#include "sound/sound_table.h"

namespace cvt {

constinit SoundObject* sound_bank[SOUND_COUNT] = {};
constinit IDirectSound* sound_device = nullptr;
constinit HWND sound_window = nullptr;
constinit HMODULE sound_resource_module = nullptr;

void load_all_sounds(HWND window, HMODULE module) {
    IDirectSound* device = nullptr;
    if (FAILED(DirectSoundCreate(nullptr, &device, nullptr)) || !device) {
        sound_message("DirectSound: Object Create failed");
        return;
    }
    sound_device = device;
    if (FAILED(sound_device->SetCooperativeLevel(window, DSSCL_NORMAL))) {
        sound_message("DirectSound: SetCooperativeLevel failed");
        return;
    }
    // Loading stops at the first sound that fails; the ones before it play.
    for (u32 i = 0; i < SOUND_COUNT; ++i) {
        sound_bank[i] = create_sound(sound_device, sound_table[i].path, 1, module);
        if (!sound_bank[i]) {
            sound_message(sound_table[i].message);
            return;
        }
    }
}

// A request for a sound that is missing or still playing is dropped all the same.
void play_requested_sounds() {
    for (u32 i = 0; i < SOUND_COUNT; ++i) {
        if (sound_request[i] <= 0) continue;
        play_sound(sound_bank[i], 0);
        sound_request[i] = 0;
    }
}

void free_all_sounds() {
    for (SoundObject*& sound : sound_bank) {
        if (!sound) continue;
        destroy_sound(sound);
        sound = nullptr;
    }
    if (sound_device) sound_device->Release();
    sound_device = nullptr;
}

}  // namespace cvt

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Msnd");

void GAUGE_CALL msnd_callback(GaugeHeader*, u32 service, u32 extra) {
    switch (service) {
        case SERVICE_INSTALL:
            free_all_sounds();   // what an earlier installation loaded
            sound_window = FindWindowA("FS98MAIN", nullptr);
            sound_resource_module = reinterpret_cast<HMODULE>(static_cast<std::uintptr_t>(extra));
            load_all_sounds(sound_window, sound_resource_module);
            break;
        case SERVICE_POST_UPDATE:
            play_requested_sounds();
            break;
        case SERVICE_KILL:
            free_all_sounds();
            break;
        default:
            break;
    }
}

constexpr auto chain = background_only(P);
constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Msnd, chain, areas, msnd_callback);
