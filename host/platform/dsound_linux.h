// The host's DirectSound device and buffers on Linux, as the World keeps them.
#pragma once

#include <string>
#include <vector>

#include "platform/world_linux.h"

namespace host::platform::detail {

// Implements the DirectSound device and buffer interfaces as plain objects with a reference count.
// A method without an implementation of its own passes its name to unexpected() and returns the
// result. The World owns both kinds of object through unique_ptr, so a count of zero does not by
// itself free anything; alive() is how other code tells a released object from one still in use.
class HostBuffer final : public IDirectSoundBuffer {
public:
    HostBuffer(int id, HostDevice* device, std::string sound, std::vector<std::uint8_t> format, DWORD flags,
               DWORD bytes, int duplicate_of);
    HostBuffer* duplicate(int id) const;

    int id() const { return id_; }
    // Depends on the reference count alone: a buffer marked lost is still alive until its
    // references are gone.
    bool alive() const { return references_ > 0; }
    const std::string& sound() const { return sound_; }

    BufferInfo info() const {
        // The values are matched by position, so this order must follow BufferInfo's.
        return {id_, sound_, bytes_, format_, flags_, duplicate_of_, volume_, alive()};
    }

    Status status();
    void lose();

    // IUnknown
    HRESULT WINAPI QueryInterface(const GUID&, void**) override { return unexpected("QueryInterface"); }
    ULONG WINAPI AddRef() override;
    ULONG WINAPI Release() override;

    // IDirectSoundBuffer
    HRESULT WINAPI GetCaps(DSBCAPS*) override { return unexpected("GetCaps"); }
    HRESULT WINAPI GetCurrentPosition(LPDWORD play, LPDWORD write) override;
    HRESULT WINAPI GetFormat(LPWAVEFORMATEX, DWORD, LPDWORD) override { return unexpected("GetFormat"); }
    HRESULT WINAPI GetVolume(LPLONG volume) override;
    HRESULT WINAPI GetPan(LPLONG) override { return unexpected("GetPan"); }
    HRESULT WINAPI GetFrequency(LPDWORD) override { return unexpected("GetFrequency"); }
    HRESULT WINAPI GetStatus(LPDWORD status) override;
    HRESULT WINAPI Initialize(IDirectSound*, LPCDSBUFFERDESC) override { return unexpected("Initialize"); }
    HRESULT WINAPI Lock(DWORD offset, DWORD bytes, LPVOID* region_1, LPDWORD bytes_1, LPVOID* region_2,
                        LPDWORD bytes_2, DWORD flags) override;
    HRESULT WINAPI Play(DWORD reserved, DWORD priority, DWORD flags) override;
    HRESULT WINAPI SetCurrentPosition(DWORD position) override;
    HRESULT WINAPI SetFormat(LPCWAVEFORMATEX) override { return unexpected("SetFormat"); }
    HRESULT WINAPI SetVolume(LONG volume) override;
    HRESULT WINAPI SetPan(LONG) override { return unexpected("SetPan"); }
    HRESULT WINAPI SetFrequency(DWORD) override { return unexpected("SetFrequency"); }
    HRESULT WINAPI Stop() override;
    HRESULT WINAPI Unlock(LPVOID region_1, DWORD bytes_1, LPVOID region_2, DWORD bytes_2) override;
    HRESULT WINAPI Restore() override;

private:
    bool usable(const char* call);
    // Returns an HRESULT so that an override can forward to it in one statement. The name is typed
    // by hand at each call, so keep it equal to the method's.
    HRESULT unexpected(const char* call);
    void log(const std::string& call);

    double end_time() const;
    void settle();
    DWORD current_position();

    // Must equal the buffer's index in World::buffers, because lose_buffer(), buffer() and
    // status() look the buffer up with at(id).
    int id_;
    // Not owned: the World's list holds the device, and this class declares no destructor that
    // would touch it.
    HostDevice* device_;
    std::string sound_;
    std::vector<std::uint8_t> format_;
    DWORD flags_;
    std::vector<std::uint8_t> bytes_;
    int duplicate_of_;
    DWORD rate_ = 1;
    // Creation counts as the first reference, so a caller that never calls AddRef owes one
    // Release.
    int references_ = 1;
    LONG volume_ = 0;
    bool playing_ = false, looping_ = false, lost_ = false;
    double started_at_ = 0;
    DWORD start_position_ = 0, position_ = 0;
    bool locked_ = false;
    DWORD lock_offset_ = 0, lock_first_ = 0;
    std::vector<std::uint8_t> second_region_;
};

class HostDevice final : public IDirectSound {
public:
    // A dead device starts with no references, so alive() is false from the start.
    explicit HostDevice(bool dead = false) : references_(dead ? 0 : 1) {}
    bool alive() const { return references_ > 0; }

    HRESULT WINAPI QueryInterface(const GUID&, void**) override { return unexpected("QueryInterface"); }
    // The count moves only if usable() agrees; otherwise the answer is 0. From a new device,
    // AddRef gives 2, then two Releases give 1 and 0.
    ULONG WINAPI AddRef() override { return usable("AddRef") ? ULONG(++references_) : 0; }
    // Does not delete the object at zero, so alive() can still be asked afterwards.
    ULONG WINAPI Release() override { return usable("Release") ? ULONG(--references_) : 0; }

    HRESULT WINAPI CreateSoundBuffer(LPCDSBUFFERDESC desc, IDirectSoundBuffer** out, LPUNKNOWN outer) override;
    HRESULT WINAPI GetCaps(DSCAPS*) override { return unexpected("GetCaps"); }
    HRESULT WINAPI DuplicateSoundBuffer(IDirectSoundBuffer* source, IDirectSoundBuffer** out) override;
    HRESULT WINAPI SetCooperativeLevel(HWND window, DWORD level) override;
    HRESULT WINAPI Compact() override { return unexpected("Compact"); }
    HRESULT WINAPI GetSpeakerConfig(LPDWORD) override { return unexpected("GetSpeakerConfig"); }
    HRESULT WINAPI SetSpeakerConfig(DWORD) override { return unexpected("SetSpeakerConfig"); }
    HRESULT WINAPI Initialize(LPCGUID) override { return unexpected("Initialize"); }

private:
    bool usable(const char* call);
    HRESULT unexpected(const char* call);
    int references_;
};

}  // namespace host::platform::detail
