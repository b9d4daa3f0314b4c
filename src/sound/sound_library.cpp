// Sound objects: DirectSound buffers filled with a wave, played one after another.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "sound/sound_library.h"

namespace cvt {

// create_sound sets this before it calls load_buffer, which has no module parameter of its own.
constinit HMODULE wave_resource_module = nullptr;

namespace {
constexpr DWORD BUFFER_FLAGS = DSBCAPS_STATIC | DSBCAPS_LOCSOFTWARE | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME;
// No pan control here: DirectSound does not allow it together with 3D control.
constexpr DWORD BUFFER_FLAGS_3D = DSBCAPS_STATIC | DSBCAPS_LOCSOFTWARE | DSBCAPS_CTRL3D | DSBCAPS_CTRLFREQUENCY |
                                  DSBCAPS_CTRLVOLUME | DSBCAPS_STICKYFOCUS;
static_assert(BUFFER_FLAGS == 0xCA && BUFFER_FLAGS_3D == 0x40BA);

// Lies outside DirectSound's volume range of -10000 to 0, so it cannot be mistaken for a real
// volume.
constexpr LONG NO_VOLUME = 10000;

// Returns a buffer that already holds the whole wave and belongs to the caller, or null with
// nothing left to release.
IDirectSoundBuffer* filled_buffer(IDirectSound* device, DWORD flags, WaveFormat& format, const BYTE* data,
                                  DWORD length) {
    // The older, shorter description record; dwSize tells DirectSound which one it gets, and the
    // cast below only satisfies the newer parameter type.
    DSBUFFERDESC1 desc{};
    desc.dwSize = sizeof desc;
    desc.dwFlags = flags;
    desc.dwBufferBytes = length;
    desc.lpwfxFormat = &format.record;
    IDirectSoundBuffer* buffer = nullptr;
    if (FAILED(device->CreateSoundBuffer(reinterpret_cast<LPCDSBUFFERDESC>(&desc), &buffer, nullptr)) || !buffer)
        return nullptr;
    if (!fill_buffer(buffer, data, length)) {
        buffer->Release();
        return nullptr;
    }
    return buffer;
}

// A resource of `module` first, else the file.
IDirectSoundBuffer* load_with(IDirectSound* device, LPCSTR name, DWORD flags, HMODULE module) {
    if (!device) return nullptr;
    WaveFormat format;
    const BYTE* data;
    DWORD length;
    // Once a resource is found its outcome is final: a buffer that cannot be made from it does not
    // lead to a try at the file.
    if (get_wave_resource(module, name, &format, &data, &length))
        return filled_buffer(device, flags, format, data, length);
    LPVOID view;
    if (!get_wave_file(nullptr, name, &format, &data, &length, &view)) return nullptr;
    IDirectSoundBuffer* buffer = filled_buffer(device, flags, format, data, length);
    // The samples are in the buffer by now, or the attempt failed; either way the view is no
    // longer needed.
    UnmapViewOfFile(view);
    return buffer;
}

// A failed query counts as no status at all.
DWORD status_of(IDirectSoundBuffer* buffer) {
    DWORD status = 0;
    if (FAILED(buffer->GetStatus(&status))) return 0;
    return status;
}

void stop_and_rewind(IDirectSoundBuffer* buffer) {
    // Stop leaves the play position where it was, so without the rewind the next Play would carry
    // on from the middle.
    buffer->Stop();
    buffer->SetCurrentPosition(0);
}

IDirectSoundBuffer* first_buffer(SoundObject* sound) { return sound ? buffers_of(sound)[0] : nullptr; }
}  // namespace

void sound_message(LPCSTR text) { MessageBoxA(nullptr, text, "DEBUG", MB_ICONEXCLAMATION | MB_OK); }

BOOL fill_buffer(IDirectSoundBuffer* buffer, const BYTE* data, DWORD length) {
    if (!buffer || !data || length == 0) return FALSE;
    LPVOID region_1 = nullptr, region_2 = nullptr;
    DWORD bytes_1 = 0, bytes_2 = 0;
    if (FAILED(buffer->Lock(0, length, &region_1, &bytes_1, &region_2, &bytes_2, 0))) return FALSE;
    // The two regions cover the length; never copy more of the wave than there is.
    const DWORD first = std::min(bytes_1, length);
    // DirectSound may hand out the range in two pieces. For a length of 1000 locked as 600 and
    // 400, the first copy takes bytes 0 to 599 and the second 600 to 999; one piece of 1000 skips
    // the second copy.
    if (first) std::memcpy(region_1, data, first);
    if (bytes_2 && length > first) std::memcpy(region_2, data + first, std::min(bytes_2, length - first));
    // Unlock takes the pointers and sizes that Lock returned, not the amounts copied.
    buffer->Unlock(region_1, bytes_1, region_2, bytes_2);
    return TRUE;
}

IDirectSoundBuffer* load_buffer(IDirectSound* device, LPCSTR name) {
    return load_with(device, name, BUFFER_FLAGS, wave_resource_module);
}

// 3D buffers take their resources from the host's executable.
IDirectSoundBuffer* load_buffer_3d(IDirectSound* device, LPCSTR name) {
    return load_with(device, name, BUFFER_FLAGS_3D, nullptr);
}

BOOL reload_buffer(IDirectSoundBuffer* buffer, LPCSTR name) {
    if (!buffer) return FALSE;
    const BYTE* data;
    DWORD length;
    LPVOID view = nullptr;
    // The wave is found before the buffer is touched, so a missing one leaves the buffer as it
    // was. The null module means the host's executable.
    if (!get_wave_resource(nullptr, name, nullptr, &data, &length) &&
        !get_wave_file(nullptr, name, nullptr, &data, &length, &view))
        return FALSE;
    // Restore has to come first, since a lost buffer cannot be locked for filling.
    const BOOL refilled = SUCCEEDED(buffer->Restore()) && fill_buffer(buffer, data, length);
    if (view) UnmapViewOfFile(view);
    return refilled;
}

SoundObject* create_sound(IDirectSound* device, LPCSTR name, LONG buffer_count, HMODULE module) {
    wave_resource_module = module;
    WaveFormat format;
    const BYTE* data;
    DWORD length;
    LPVOID view = nullptr;
    if (!get_wave_resource(module, name, &format, &data, &length) &&
        !get_wave_file(nullptr, name, &format, &data, &length, &view)) {
        sound_message("DirectSound Object Not Found");
        return nullptr;
    }

    // At least one buffer, so slot 0 exists for everything that reads the first buffer.
    const LONG count = std::max<LONG>(buffer_count, 1);
    // Sized in 64 bits: a count beyond the address space fails here instead of wrapping.
    const std::uint64_t bytes = sizeof(SoundObject) + std::uint64_t(count) * sizeof(IDirectSoundBuffer*);
    // Four buffers take 20 + 4 * 4 = 36 bytes. Zero-filling matters: destroy_sound may run on a
    // half-built sound and tells unused slots by their null.
    auto* sound = bytes <= 0xFFFFFFFFu ? static_cast<SoundObject*>(LocalAlloc(LMEM_FIXED | LMEM_ZEROINIT, SIZE_T(bytes)))
                                       : nullptr;
    if (!sound) {
        if (view) UnmapViewOfFile(view);
        return nullptr;
    }
    // Points into the resource or the view and is not a copy; get_free_buffer reads it again for
    // refills, so the view stays mapped until destroy_sound.
    sound->wave_data = data;
    sound->wave_size = length;
    sound->buffer_count = count;
    sound->current_buffer = 0;
    sound->wave_view = view;

    // A sound whose first buffer failed is still a sound; it never plays.
    IDirectSoundBuffer** buffers = buffers_of(sound);
    buffers[0] = load_buffer(device, name);
    for (LONG i = 1; i < count; ++i) {
        IDirectSoundBuffer* copy = nullptr;
        // A duplicate shares the first buffer's sample memory; when that cannot be had, the wave
        // is loaded afresh. If this fails too the whole sound is given up, unlike a failure of
        // slot 0 alone.
        if (!buffers[0] || FAILED(device->DuplicateSoundBuffer(buffers[0], &copy)) || !copy)
            copy = load_buffer(device, name);
        if (!copy) {
            destroy_sound(sound);
            return nullptr;
        }
        buffers[i] = copy;
    }
    return sound;
}

void destroy_sound(SoundObject* sound) {
    if (!sound) return;
    IDirectSoundBuffer** buffers = buffers_of(sound);
    for (LONG i = 0; i < sound->buffer_count; ++i) {
        if (!buffers[i]) continue;
        buffers[i]->Release();
        buffers[i] = nullptr;
    }
    // wave_data may point into this view, so it goes only when the sound itself does.
    if (sound->wave_view) UnmapViewOfFile(sound->wave_view);
    LocalFree(sound);
}

IDirectSoundBuffer* get_free_buffer(SoundObject* sound) {
    if (!sound) return nullptr;
    IDirectSoundBuffer** buffers = buffers_of(sound);
    // current_buffer moves on only when its buffer is found playing; an idle one is used again.
    IDirectSoundBuffer* buffer = buffers[sound->current_buffer];
    if (!buffer) return nullptr;
    DWORD status = status_of(buffer);
    if (status & DSBSTATUS_PLAYING) {
        // One buffer: the sound that plays is neither restarted nor queued behind.
        if (sound->buffer_count <= 1) return nullptr;
        // Several: the next one, cut off and started again when it still plays.
        if (++sound->current_buffer >= sound->buffer_count) sound->current_buffer = 0;
        // With three buffers and slot 2 playing, the index goes to 3 and wraps to 0.
        buffer = buffers[sound->current_buffer];
        if (!buffer) return nullptr;
        // Read again because the lost-buffer test below must judge the buffer now chosen, not the
        // one left behind.
        status = status_of(buffer);
        if (status & DSBSTATUS_PLAYING) stop_and_rewind(buffer);
    }
    // The device took a lost buffer's memory: take it back and write the wave again.
    if (status & DSBSTATUS_BUFFERLOST) {
        if (FAILED(buffer->Restore())) return nullptr;
        if (!fill_buffer(buffer, sound->wave_data, sound->wave_size)) return nullptr;
    }
    return buffer;
}

BOOL play_sound(SoundObject* sound, DWORD flags) {
    if (!sound) return FALSE;
    if ((flags & DSBPLAY_LOOPING) && sound->buffer_count != 1) return FALSE;   // only a single buffer loops
    IDirectSoundBuffer* buffer = get_free_buffer(sound);
    // FALSE also covers a single buffer that is still playing, which is not an error.
    return buffer && SUCCEEDED(buffer->Play(0, 0, flags));
}

BOOL play_sound_at_volume(SoundObject* sound, DWORD flags, LONG volume) {
    // Set before playing so that the sound starts at this level. A volume out of range is ignored
    // and the sound is still played.
    set_sound_volume(sound, volume);
    return play_sound(sound, flags);
}

BOOL stop_sound(SoundObject* sound) {
    if (!sound) return FALSE;
    IDirectSoundBuffer** buffers = buffers_of(sound);
    for (LONG i = 0; i < sound->buffer_count; ++i)
        if (buffers[i]) stop_and_rewind(buffers[i]);
    return TRUE;
}

DWORD get_sound_status(SoundObject* sound) {
    IDirectSoundBuffer* buffer = first_buffer(sound);
    // No buffer reads as status 0, so for a null sound sound_is_stopped is TRUE while
    // sound_is_playing and sound_is_looping are FALSE.
    return buffer ? status_of(buffer) : 0;
}

BOOL sound_is_playing(SoundObject* sound) { return (get_sound_status(sound) & DSBSTATUS_PLAYING) != 0; }
BOOL sound_is_stopped(SoundObject* sound) { return (get_sound_status(sound) & DSBSTATUS_PLAYING) == 0; }
BOOL sound_is_looping(SoundObject* sound) { return (get_sound_status(sound) & DSBSTATUS_LOOPING) != 0; }

void set_sound_volume(SoundObject* sound, LONG volume) {
    // Hundredths of a decibel, from -10000 (silence) to 0 (the wave's own level); anything else
    // leaves the volume alone.
    if (volume < DSBVOLUME_MIN || volume > DSBVOLUME_MAX) return;
    if (IDirectSoundBuffer* buffer = first_buffer(sound)) buffer->SetVolume(volume);
}

LONG get_sound_volume(SoundObject* sound) {
    IDirectSoundBuffer* buffer = first_buffer(sound);
    LONG volume = 0;
    if (!buffer || FAILED(buffer->GetVolume(&volume))) return NO_VOLUME;
    return volume;
}

}  // namespace cvt
