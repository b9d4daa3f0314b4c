// Wave data into DirectSound secondary buffers, and playing them.
//
// A wave comes from a "WAVE" resource of a module when there is one, else from a WAV file read
// through a read-only view. Every buffer holds the whole sound, filled once when it is made.
#pragma once

#include <cstddef>

#include "platform/win32.h"

namespace cvt {

// The "fmt " chunk as DirectSound reads it: a whole WAVEFORMATEX, zero-filled past a short chunk,
// and no more extra bytes than the chunk holds (cbSize is cut to them).
constexpr DWORD WAVE_FORMAT_EXTRA_BYTES = 46;
struct WaveFormat {
    WAVEFORMATEX record;
    BYTE extra[WAVE_FORMAT_EXTRA_BYTES];
};
static_assert(sizeof(WaveFormat) == 64);

// One sound: its wave and the buffers that play it, in one zero-filled local block. The buffer
// pointers follow the header: buffer_count of them.
struct SoundObject {
    const BYTE* wave_data;    // the "data" chunk, inside the resource or the file's view
    DWORD wave_size;
    LONG buffer_count;
    LONG current_buffer;      // the buffer that plays next
    LPVOID wave_view;         // the file's view, kept mapped for refills; null for a resource
};
static_assert(offsetof(SoundObject, wave_size) == 4 && offsetof(SoundObject, buffer_count) == 8 &&
              offsetof(SoundObject, current_buffer) == 12 && sizeof(SoundObject) == 20);
inline IDirectSoundBuffer** buffers_of(SoundObject* sound) { return reinterpret_cast<IDirectSoundBuffer**>(sound + 1); }

// The module whose "WAVE" resources load_buffer looks up: the latest create_sound's.
extern HMODULE wave_resource_module;

// Each out may be null (not asked for). 1 when every out asked for was filled.
BOOL parse_wave(const void* image, DWORD size, WaveFormat* format, const BYTE** data, DWORD* length);
BOOL get_wave_resource(HMODULE module, LPCSTR name, WaveFormat* format, const BYTE** data, DWORD* length);
// On 1 the caller owns the view and unmaps it with UnmapViewOfFile.
BOOL get_wave_file(HMODULE module, LPCSTR path, WaveFormat* format, const BYTE** data, DWORD* length, LPVOID* view);

BOOL fill_buffer(IDirectSoundBuffer* buffer, const BYTE* data, DWORD length);
IDirectSoundBuffer* load_buffer(IDirectSound* device, LPCSTR name);
IDirectSoundBuffer* load_buffer_3d(IDirectSound* device, LPCSTR name);
BOOL reload_buffer(IDirectSoundBuffer* buffer, LPCSTR name);

SoundObject* create_sound(IDirectSound* device, LPCSTR name, LONG buffer_count, HMODULE module);
void destroy_sound(SoundObject* sound);
IDirectSoundBuffer* get_free_buffer(SoundObject* sound);
BOOL play_sound(SoundObject* sound, DWORD flags);
BOOL play_sound_at_volume(SoundObject* sound, DWORD flags, LONG volume);
BOOL stop_sound(SoundObject* sound);

// These look at the first buffer only; a sound without one counts as no sound.
DWORD get_sound_status(SoundObject* sound);
BOOL sound_is_playing(SoundObject* sound);
BOOL sound_is_stopped(SoundObject* sound);
BOOL sound_is_looping(SoundObject* sound);
void set_sound_volume(SoundObject* sound, LONG volume);
LONG get_sound_volume(SoundObject* sound);   // 10000 when there is no volume to tell

// The sound system's messages: no owner, caption "DEBUG", and they wait for OK.
void sound_message(LPCSTR text);

}  // namespace cvt
