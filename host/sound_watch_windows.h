// Watching the Windows module's sounds in the real DirectSound. The module's buffers are its own,
// so the host steps in between the module and dsound.dll: it rewrites the module's imports of
// DirectSoundCreate and MessageBoxA, wraps the device DirectSoundCreate gives and every buffer the
// device makes, counts the plays and asks the real buffers whether they play. Windows only.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace host::sound_watch {

// Rewrites the loaded module's imports. False when it imports no DirectSoundCreate.
bool attach(HMODULE module);

struct Buffer {
    bool alive;      // not yet released by the module
    bool playing;    // the real buffer's status has DSBSTATUS_PLAYING, now
    int plays;       // Play calls that succeeded
    bool duplicate;  // made by DuplicateSoundBuffer
};
// Every buffer the module made, in the order it made them.
std::vector<Buffer> buffers();
int buffers_alive();
int buffers_playing();
int plays();

// A Play that started a buffer that was not playing, by the buffer's place in buffers(), at the
// host's clock of the time.
struct Start {
    int buffer;
    double at;
};
const std::vector<Start>& starts();

int devices_made();
int devices_alive();

// The message boxes the module showed, as "caption: text"; each returned OK at once.
const std::vector<std::string>& messages();

}  // namespace host::sound_watch
