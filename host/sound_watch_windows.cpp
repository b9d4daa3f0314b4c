// The host between the Windows module and dsound.dll: the module's import address table is
// pointed at our DirectSoundCreate and MessageBoxA, and the device and buffers it gets are
// wrappers that pass every call on to the real objects.
#include "sound_watch_windows.h"

#include <mmsystem.h>
#include <dsound.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "cockpit.h"

namespace host::sound_watch {
namespace {

std::vector<Start> started;

class WatchedBuffer final : public IDirectSoundBuffer {
public:
    WatchedBuffer(IDirectSoundBuffer* real, bool duplicate, int index)
        : real_(real), duplicate_(duplicate), index_(index) {}

    IDirectSoundBuffer* real() const { return real_; }
    // The order of the tests matters: after the last Release of the buffer or its device, real_
    // may point to a destroyed object, so GetStatus is reached only when both flags hold. alive_
    // is reported on its own, so a buffer never released itself still counts as alive after its
    // device has gone, but not as playing.
    Buffer state(bool device_alive) const {
        // A released device takes its buffers with it.
        DWORD status = 0;
        bool playing = alive_ && device_alive && SUCCEEDED(real_->GetStatus(&status)) && (status & DSBSTATUS_PLAYING);
        return {alive_, playing, plays_, duplicate_};
    }

    HRESULT WINAPI QueryInterface(REFIID id, void** out) override { return real_->QueryInterface(id, out); }
    ULONG WINAPI AddRef() override { return real_->AddRef(); }
    ULONG WINAPI Release() override {
        ULONG left = real_->Release();
        // The real object's own reference count decides: a Release that leaves references behind
        // keeps the buffer alive here.
        if (left == 0) alive_ = false;
        return left;
    }

    HRESULT WINAPI Play(DWORD reserved1, DWORD priority, DWORD flags) override {
        DWORD status = 0;
        // Has to be read before the real Play, after which the buffer would report playing in
        // either case. A failed GetStatus counts as not playing.
        bool was_playing = SUCCEEDED(real_->GetStatus(&status)) && (status & DSBSTATUS_PLAYING);
        HRESULT hr = real_->Play(reserved1, priority, flags);
        if (SUCCEEDED(hr)) {
            ++plays_;
            // Playing a buffer again while it still sounds adds to plays_ but not to the starts:
            // two Play calls during one sound give 2 plays and 1 start.
            if (!was_playing) started.push_back({index_, host_clock_seconds()});
        }
        return hr;
    }
    HRESULT WINAPI GetCaps(LPDSBCAPS caps) override { return real_->GetCaps(caps); }
    HRESULT WINAPI GetCurrentPosition(LPDWORD play, LPDWORD write) override {
        return real_->GetCurrentPosition(play, write);
    }
    HRESULT WINAPI GetFormat(LPWAVEFORMATEX format, DWORD size, LPDWORD written) override {
        return real_->GetFormat(format, size, written);
    }
    HRESULT WINAPI GetVolume(LPLONG volume) override { return real_->GetVolume(volume); }
    HRESULT WINAPI GetPan(LPLONG pan) override { return real_->GetPan(pan); }
    HRESULT WINAPI GetFrequency(LPDWORD frequency) override { return real_->GetFrequency(frequency); }
    HRESULT WINAPI GetStatus(LPDWORD status) override { return real_->GetStatus(status); }
    HRESULT WINAPI Initialize(LPDIRECTSOUND device, LPCDSBUFFERDESC desc) override {
        return real_->Initialize(device, desc);
    }
    HRESULT WINAPI Lock(DWORD offset, DWORD bytes, LPVOID* first, LPDWORD first_bytes, LPVOID* second,
                        LPDWORD second_bytes, DWORD flags) override {
        return real_->Lock(offset, bytes, first, first_bytes, second, second_bytes, flags);
    }
    HRESULT WINAPI SetCurrentPosition(DWORD position) override { return real_->SetCurrentPosition(position); }
    HRESULT WINAPI SetFormat(LPCWAVEFORMATEX format) override { return real_->SetFormat(format); }
    HRESULT WINAPI SetVolume(LONG volume) override { return real_->SetVolume(volume); }
    HRESULT WINAPI SetPan(LONG pan) override { return real_->SetPan(pan); }
    HRESULT WINAPI SetFrequency(DWORD frequency) override { return real_->SetFrequency(frequency); }
    HRESULT WINAPI Stop() override { return real_->Stop(); }
    HRESULT WINAPI Unlock(LPVOID first, DWORD first_bytes, LPVOID second, DWORD second_bytes) override {
        return real_->Unlock(first, first_bytes, second, second_bytes);
    }
    HRESULT WINAPI Restore() override { return real_->Restore(); }

private:
    IDirectSoundBuffer* real_;
    bool duplicate_;
    int index_;
    bool alive_ = true;
    int plays_ = 0;
};

// Wrappers live as long as the process: the module may still hold a released one.
std::vector<std::unique_ptr<WatchedBuffer>> watched_buffers;
// The first only grows; the second falls again when a device's last reference is released.
int devices = 0, live_devices = 0;
std::vector<std::string> shown_messages;

IDirectSoundBuffer* watch(IDirectSoundBuffer* real, bool duplicate) {
    // The size is read before the new entry goes in, so the first buffer gets index 0 and each
    // index is the buffer's place in the list. Entries are never removed or reordered, which keeps
    // those indices valid, and the unique_ptr keeps a wrapper's address fixed when the vector
    // grows.
    watched_buffers.push_back(std::make_unique<WatchedBuffer>(real, duplicate, int(watched_buffers.size())));
    return watched_buffers.back().get();
}

class WatchedDevice final : public IDirectSound {
public:
    explicit WatchedDevice(IDirectSound* real) : real_(real) {}

    HRESULT WINAPI QueryInterface(REFIID id, void** out) override { return real_->QueryInterface(id, out); }
    ULONG WINAPI AddRef() override { return real_->AddRef(); }
    ULONG WINAPI Release() override {
        ULONG left = real_->Release();
        if (left == 0) --live_devices;
        return left;
    }

    HRESULT WINAPI CreateSoundBuffer(LPCDSBUFFERDESC desc, LPLPDIRECTSOUNDBUFFER out, IUnknown* outer) override {
        HRESULT hr = real_->CreateSoundBuffer(desc, out, outer);
        // Only a successful call has its result swapped for a wrapper; after a failure the caller
        // sees exactly what the real device left in out.
        if (SUCCEEDED(hr) && out && *out) *out = watch(*out, false);
        return hr;
    }
    HRESULT WINAPI DuplicateSoundBuffer(LPDIRECTSOUNDBUFFER original, LPLPDIRECTSOUNDBUFFER out) override {
        // The real device must get a buffer of its own making, so the wrapper is exchanged for the
        // real pointer first.
        HRESULT hr = real_->DuplicateSoundBuffer(unwrapped(original), out);
        if (SUCCEEDED(hr) && out && *out) *out = watch(*out, true);
        return hr;
    }
    HRESULT WINAPI GetCaps(LPDSCAPS caps) override { return real_->GetCaps(caps); }
    HRESULT WINAPI SetCooperativeLevel(HWND window, DWORD level) override {
        return real_->SetCooperativeLevel(window, level);
    }
    HRESULT WINAPI Compact() override { return real_->Compact(); }
    HRESULT WINAPI GetSpeakerConfig(LPDWORD config) override { return real_->GetSpeakerConfig(config); }
    HRESULT WINAPI SetSpeakerConfig(DWORD config) override { return real_->SetSpeakerConfig(config); }
    HRESULT WINAPI Initialize(LPCGUID device) override { return real_->Initialize(device); }

private:
    // The module only ever holds our wrappers; anything else goes on as it came.
    static IDirectSoundBuffer* unwrapped(IDirectSoundBuffer* buffer) {
        for (const auto& w : watched_buffers)
            if (w.get() == buffer) return w->real();
        return buffer;
    }

    IDirectSound* real_;
};
std::vector<std::unique_ptr<WatchedDevice>> watched_devices;

using DirectSoundCreateFn = HRESULT(WINAPI*)(LPCGUID, LPDIRECTSOUND*, LPUNKNOWN);
DirectSoundCreateFn real_direct_sound_create = nullptr;

HRESULT WINAPI watched_direct_sound_create(LPCGUID device_id, LPDIRECTSOUND* out, LPUNKNOWN outer) {
    HRESULT hr = real_direct_sound_create(device_id, out, outer);
    if (SUCCEEDED(hr) && out && *out) {
        // The list owns the wrapper and the module gets a plain pointer, so its Release lowers the
        // real count but never deletes the wrapper.
        watched_devices.push_back(std::make_unique<WatchedDevice>(*out));
        *out = watched_devices.back().get();
        ++devices;
        ++live_devices;
    }
    return hr;
}

// No dialog opens, so the run never waits for a user. A null caption or text becomes an empty
// string: caption "A" with null text is stored as "A: ".
int WINAPI watched_message_box(HWND, LPCSTR text, LPCSTR caption, UINT) {
    shown_messages.push_back(std::string(caption ? caption : "") + ": " + (text ? text : ""));
    std::fprintf(stderr, "  message box %s\n", shown_messages.back().c_str());
    return IDOK;
}

// Points every entry of the module's import address table for `dll` that holds `real` at
// `replacement`. Gives the number of entries rewritten.
int patch_import(HMODULE module, const char* dll, void* real, void* replacement) {
    // A module handle is its load address, and the offsets in the headers count from there.
    auto* base = reinterpret_cast<BYTE*>(module);
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!real || imports.Size == 0) return 0;
    int patched = 0;
    for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); d->Name; ++d) {
        // DLL names in import tables vary in case. The walk goes on after a match, so a second
        // descriptor for the same DLL is handled too.
        if (_stricmp(reinterpret_cast<const char*>(base + d->Name), dll) != 0) continue;
        for (auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk); slot->u1.Function; ++slot) {
            // Once loaded, the slots hold resolved addresses. Comparing those instead of names
            // also finds functions imported by ordinal.
            if (reinterpret_cast<void*>(slot->u1.Function) != real) continue;
            DWORD was = 0;
            // The table may sit in read-only memory. A slot that can't be made writable is left
            // alone and not counted.
            if (!VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, PAGE_READWRITE, &was)) continue;
            slot->u1.Function = reinterpret_cast<decltype(slot->u1.Function)>(replacement);
            // Puts the old protection back; VirtualProtect fails without a place for the previous
            // value, so `was` serves for both.
            VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, was, &was);
            ++patched;
        }
    }
    return patched;
}

// Looks only among DLLs already loaded and gives null otherwise, which patch_import answers with
// 0.
void* exported(const char* dll, const char* name) {
    HMODULE m = GetModuleHandleA(dll);
    return m ? reinterpret_cast<void*>(GetProcAddress(m, name)) : nullptr;
}

}  // namespace

bool attach(HMODULE module) {
    // Must be set before the slots change, because the replacement calls through it. The result
    // depends on DirectSoundCreate alone; a module without MessageBoxA still attaches. A second
    // call on the same module finds no slot holding the real address and gives false.
    real_direct_sound_create = reinterpret_cast<DirectSoundCreateFn>(exported("dsound.dll", "DirectSoundCreate"));
    patch_import(module, "user32.dll", exported("user32.dll", "MessageBoxA"),
                 reinterpret_cast<void*>(watched_message_box));
    return patch_import(module, "dsound.dll", reinterpret_cast<void*>(real_direct_sound_create),
                        reinterpret_cast<void*>(watched_direct_sound_create)) > 0;
}

// A snapshot: each call asks the real buffers again, so `playing` can be out of date in a copy
// kept for later.
std::vector<Buffer> buffers() {
    std::vector<Buffer> all;
    for (const auto& w : watched_buffers) all.push_back(w->state(live_devices > 0));
    return all;
}

int buffers_alive() {
    int n = 0;
    for (const Buffer& b : buffers()) n += b.alive;
    return n;
}

int buffers_playing() {
    int n = 0;
    for (const Buffer& b : buffers()) n += b.playing;
    return n;
}

// Released buffers keep their counts, so the total never falls.
int plays() {
    int n = 0;
    for (const Buffer& b : buffers()) n += b.plays;
    return n;
}

// Refers to the live list, which grows with later plays; iterators into it may not survive one.
const std::vector<Start>& starts() { return started; }

int devices_made() { return devices; }
int devices_alive() { return live_devices; }
const std::vector<std::string>& messages() { return shown_messages; }

}  // namespace host::sound_watch
