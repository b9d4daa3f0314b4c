// Extra exports of the test build: the sound library's operations and the sound manager's state,
// so that tests call them through the host as the sound manager does.
#include "sound/sound_library.h"
#include "sound/sound_manager.h"

// Re-exports the sound library's calls and the sound manager's globals under plain C names, so a
// test can find them by name in the built library. Each probe passes its arguments on unchanged
// and returns the result as it is, with no checks and no state of its own, so preconditions and
// ownership stay those of the wrapped call. The last three hand out the manager's own storage
// instead of copies. The macro joins extern "C", which stops name mangling, with default
// visibility, which keeps the symbol exported even where the build hides symbols.
#define PROBE extern "C" __attribute__((visibility("default")))

using namespace cvt;

PROBE BOOL probe_parse_wave(const void* image, DWORD size, WaveFormat* format, const BYTE** data, DWORD* length) {
    return parse_wave(image, size, format, data, length);
}
PROBE BOOL probe_get_wave_resource(HMODULE module, LPCSTR name, WaveFormat* format, const BYTE** data,
                                   DWORD* length) {
    return get_wave_resource(module, name, format, data, length);
}
// Here the caller also receives a view through the last parameter. The probe neither keeps nor
// releases it, so whatever the call stores there is the test's to deal with.
PROBE BOOL probe_get_wave_file(HMODULE module, LPCSTR path, WaveFormat* format, const BYTE** data, DWORD* length,
                               LPVOID* view) {
    return get_wave_file(module, path, format, data, length, view);
}
PROBE BOOL probe_fill_buffer(IDirectSoundBuffer* buffer, const BYTE* data, DWORD length) {
    return fill_buffer(buffer, data, length);
}
PROBE IDirectSoundBuffer* probe_load_buffer(IDirectSound* device, LPCSTR name) { return load_buffer(device, name); }
PROBE IDirectSoundBuffer* probe_load_buffer_3d(IDirectSound* device, LPCSTR name) {
    return load_buffer_3d(device, name);
}
PROBE BOOL probe_reload_buffer(IDirectSoundBuffer* buffer, LPCSTR name) { return reload_buffer(buffer, name); }

PROBE SoundObject* probe_create_sound(IDirectSound* device, LPCSTR name, LONG count, HMODULE module) {
    return create_sound(device, name, count, module);
}
PROBE void probe_destroy_sound(SoundObject* sound) { destroy_sound(sound); }
PROBE IDirectSoundBuffer* probe_get_free_buffer(SoundObject* sound) { return get_free_buffer(sound); }
PROBE BOOL probe_play_sound(SoundObject* sound, DWORD flags) { return play_sound(sound, flags); }
PROBE BOOL probe_play_sound_at_volume(SoundObject* sound, DWORD flags, LONG volume) {
    return play_sound_at_volume(sound, flags, volume);
}
PROBE BOOL probe_stop_sound(SoundObject* sound) { return stop_sound(sound); }
PROBE DWORD probe_get_sound_status(SoundObject* sound) { return get_sound_status(sound); }
PROBE BOOL probe_sound_is_playing(SoundObject* sound) { return sound_is_playing(sound); }
PROBE BOOL probe_sound_is_stopped(SoundObject* sound) { return sound_is_stopped(sound); }
PROBE BOOL probe_sound_is_looping(SoundObject* sound) { return sound_is_looping(sound); }
PROBE void probe_set_sound_volume(SoundObject* sound, LONG volume) { set_sound_volume(sound, volume); }
PROBE LONG probe_get_sound_volume(SoundObject* sound) { return get_sound_volume(sound); }

// Returns the address of the variable, not its value, so a test can read the current device and
// also put its own in place before calling the manager.
PROBE IDirectSound** probe_sound_device() { return &sound_device; }
PROBE SoundObject** probe_sound_bank() { return sound_bank; }
PROBE HMODULE* probe_wave_resource_module() { return &wave_resource_module; }
