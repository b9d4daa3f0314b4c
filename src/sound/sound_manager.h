// The sound manager's module-wide state, shared by every copy of Msnd.
#pragma once

#include "frame/ids.h"
#include "sound/sound_library.h"

namespace cvt {

extern SoundObject* sound_bank[SOUND_COUNT];   // slot i holds sound i once it is loaded
extern IDirectSound* sound_device;
extern HWND sound_window;                       // the host's main window
extern HMODULE sound_resource_module;           // where "WAVE" resources are looked up first

void load_all_sounds(HWND window, HMODULE module);
void play_requested_sounds();
void free_all_sounds();

}  // namespace cvt
