// Fuzzing the WAV reader: any bytes, as a resource and as a mapped file, through the reader and
// through a whole sound's life (load, duplicate, play, destroy) on a stand-in for Windows and
// DirectSound. The image is an exact-size heap block, so a read past it is a finding; so are a
// format record read past its end, a null buffer duplicated, and anything left open.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "sound/sound_library.h"

namespace {

const std::uint8_t* image = nullptr;
DWORD image_size = 0;
int views_open = 0, blocks_open = 0, buffers_open = 0, handles_open = 0;

[[noreturn]] void finding() { __builtin_trap(); }

// These values are compared or passed back but not dereferenced, so they need only be distinct and
// not null.
HMODULE const FUZZ_MODULE = reinterpret_cast<HMODULE>(std::uintptr_t{0x1000});
HRSRC const FUZZ_RESOURCE = reinterpret_cast<HRSRC>(std::uintptr_t{0x2000});
HANDLE const FUZZ_FILE = reinterpret_cast<HANDLE>(std::uintptr_t{0x3000});
HANDLE const FUZZ_MAPPING = reinterpret_cast<HANDLE>(std::uintptr_t{0x4000});

class Buffer final : public IDirectSoundBuffer {
public:
    explicit Buffer(DWORD bytes) : bytes_(bytes) { ++buffers_open; }
    HRESULT WINAPI QueryInterface(const GUID&, void**) override { return DSERR_GENERIC; }
    ULONG WINAPI AddRef() override { return ++references_; }
    // A duplicate is the same object with one more reference, so buffers_open falls only at the
    // last release.
    ULONG WINAPI Release() override {
        if (--references_ == 0) {
            --buffers_open;
            delete this;
            return 0;
        }
        return references_;
    }
    HRESULT WINAPI GetCaps(DSBCAPS*) override { return DSERR_GENERIC; }
    HRESULT WINAPI GetCurrentPosition(LPDWORD, LPDWORD) override { return DSERR_GENERIC; }
    HRESULT WINAPI GetFormat(LPWAVEFORMATEX, DWORD, LPDWORD) override { return DSERR_GENERIC; }
    HRESULT WINAPI GetVolume(LPLONG v) override { *v = volume_; return DS_OK; }
    HRESULT WINAPI GetPan(LPLONG) override { return DSERR_GENERIC; }
    HRESULT WINAPI GetFrequency(LPDWORD) override { return DSERR_GENERIC; }
    // Playing after every other play, lost now and then.
    HRESULT WINAPI GetStatus(LPDWORD s) override {
        *s = (plays_ % 2 ? DSBSTATUS_PLAYING : 0) | (plays_ % 3 == 2 ? DSBSTATUS_BUFFERLOST : 0);
        return DS_OK;
    }
    HRESULT WINAPI Initialize(IDirectSound*, LPCDSBUFFERDESC) override { return DSERR_GENERIC; }
    // Hands out the whole buffer in two parts, as when a lock wraps round the end, so the caller
    // must fill both. For 9 bytes the parts are 4 and 5. For 1 byte the half is 0, so the first
    // part takes it and the second is null.
    HRESULT WINAPI Lock(DWORD offset, DWORD bytes, LPVOID* r1, LPDWORD n1, LPVOID* r2, LPDWORD n2, DWORD) override {
        if (offset != 0 || bytes != bytes_.size()) return DSERR_INVALIDPARAM;
        const DWORD first = bytes / 2 ? bytes / 2 : bytes;
        second_.assign(bytes - first, 0);
        *r1 = bytes_.data();
        *n1 = first;
        *r2 = second_.empty() ? nullptr : second_.data();
        *n2 = DWORD(second_.size());
        return DS_OK;
    }
    HRESULT WINAPI Play(DWORD, DWORD, DWORD) override { ++plays_; return DS_OK; }
    HRESULT WINAPI SetCurrentPosition(DWORD) override { return DS_OK; }
    HRESULT WINAPI SetFormat(LPCWAVEFORMATEX) override { return DSERR_GENERIC; }
    HRESULT WINAPI SetVolume(LONG v) override {
        // DirectSound volumes run from -10000 to 0, in hundredths of a decibel.
        if (v < DSBVOLUME_MIN || v > DSBVOLUME_MAX) finding();
        volume_ = v;
        return DS_OK;
    }
    HRESULT WINAPI SetPan(LONG) override { return DSERR_GENERIC; }
    HRESULT WINAPI SetFrequency(DWORD) override { return DSERR_GENERIC; }
    HRESULT WINAPI Stop() override { return DS_OK; }
    HRESULT WINAPI Unlock(LPVOID, DWORD, LPVOID, DWORD) override { return DS_OK; }
    HRESULT WINAPI Restore() override { return DS_OK; }

private:
    std::vector<std::uint8_t> bytes_, second_;
    ULONG references_ = 1;
    LONG volume_ = 0;
    // Drives GetStatus: after 0 to 5 plays the status is clear, playing, lost, playing, clear,
    // then playing and lost together, and the pattern repeats every six.
    int plays_ = 0;
};

class Device final : public IDirectSound {
public:
    HRESULT WINAPI QueryInterface(const GUID&, void**) override { return DSERR_GENERIC; }
    ULONG WINAPI AddRef() override { return 1; }
    ULONG WINAPI Release() override { return 1; }
    // Reads the format as DirectSound does: the record, and cbSize more bytes when it is not PCM.
    HRESULT WINAPI CreateSoundBuffer(LPCDSBUFFERDESC desc, IDirectSoundBuffer** out, LPUNKNOWN) override {
        if (desc->dwSize != 20 || !desc->lpwfxFormat) finding();
        WAVEFORMATEX f;
        std::memcpy(&f, desc->lpwfxFormat, sizeof f);
        // cbSize counts only for a tag other than PCM: a value of 32 asks for sizeof f plus 32
        // bytes. Copying them all turns a record shorter than it claims into a read past its end.
        std::vector<std::uint8_t> record(sizeof f + (f.wFormatTag == WAVE_FORMAT_PCM ? 0 : f.cbSize));
        std::memcpy(record.data(), desc->lpwfxFormat, record.size());
        if (desc->dwBufferBytes == 0 || desc->dwBufferBytes > (1u << 24)) return DSERR_INVALIDPARAM;
        *out = new Buffer(desc->dwBufferBytes);
        return DS_OK;
    }
    HRESULT WINAPI GetCaps(DSCAPS*) override { return DSERR_GENERIC; }
    HRESULT WINAPI DuplicateSoundBuffer(IDirectSoundBuffer* source, IDirectSoundBuffer** out) override {
        if (!source) finding();
        // The first duplicate succeeds, the second fails, and so on. The count runs on through
        // both sounds of one input.
        if (duplicates_++ % 2) return DSERR_OUTOFMEMORY;   // and every other one is loaded afresh
        source->AddRef();   // shares the source's memory, as DirectSound's duplicates do
        *out = source;
        return DS_OK;
    }
    HRESULT WINAPI SetCooperativeLevel(HWND, DWORD) override { return DS_OK; }
    HRESULT WINAPI Compact() override { return DSERR_GENERIC; }
    HRESULT WINAPI GetSpeakerConfig(LPDWORD) override { return DSERR_GENERIC; }
    HRESULT WINAPI SetSpeakerConfig(DWORD) override { return DSERR_GENERIC; }
    HRESULT WINAPI Initialize(LPCGUID) override { return DSERR_GENERIC; }

private:
    int duplicates_ = 0;
};

// The bits of `ask` choose which results are requested: 1 the format, 2 the data, 4 the length. So
// 5 passes null for the data alone. Refusing an image is a valid outcome, and only accepted ones
// are checked.
void check_parse(int ask) {
    cvt::WaveFormat format;
    const BYTE* data = nullptr;
    DWORD length = 0;
    const BOOL ok = cvt::parse_wave(image, image_size, ask & 1 ? &format : nullptr, ask & 2 ? &data : nullptr,
                                    ask & 4 ? &length : nullptr);
    if (!ok) return;
    // Sound data cannot start inside the 12 bytes of the RIFF header, but may start right at the
    // image's end when it is empty.
    if (ask & 2 && (data < image + 12 || data > image + image_size)) finding();
    if (ask & 6 && length > image_size) finding();
    // Added in 64 bits, since a 32-bit sum could wrap: offset 44 plus length 0xFFFFFFF0 would come
    // to 28 and pass.
    if ((ask & 6) == 6 && DWORD(data - image) + std::uint64_t(length) > image_size) finding();
    if (ask & 1 && format.record.wFormatTag != WAVE_FORMAT_PCM && format.record.cbSize > cvt::WAVE_FORMAT_EXTRA_BYTES)
        finding();
}

void live_a_sound(Device& device, HMODULE module, LONG count) {
    cvt::SoundObject* s = cvt::create_sound(&device, "fuzz.wav", count, module);
    // s goes on unchecked, so these calls also run on whatever a failed load returned. Four plays
    // outnumber the buffers, of which the caller asks for three at most.
    for (int i = 0; i < 4; ++i) cvt::play_sound(s, 0);
    cvt::play_sound_at_volume(s, DSBPLAY_LOOPING, -100);
    cvt::get_sound_status(s);
    cvt::stop_sound(s);
    cvt::destroy_sound(s);
}

}  // namespace

// ---- the stand-in for Windows ------------------------------------------------------------------
extern "C" {
int WINAPI MessageBoxA(HWND, LPCSTR, LPCSTR, UINT) { return IDOK; }
// The module picks the route: FUZZ_MODULE finds a resource, another module finds none, which
// leaves the file.
HRSRC WINAPI FindResourceA(HMODULE module, LPCSTR, LPCSTR) { return module == FUZZ_MODULE ? FUZZ_RESOURCE : nullptr; }
HGLOBAL WINAPI LoadResource(HMODULE, HRSRC r) { return r == FUZZ_RESOURCE ? const_cast<std::uint8_t*>(image) : nullptr; }
LPVOID WINAPI LockResource(HGLOBAL data) { return data; }
DWORD WINAPI SizeofResource(HMODULE, HRSRC) { return image_size; }
HANDLE WINAPI CreateFileA(LPCSTR, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD, HANDLE) {
    ++handles_open;
    return FUZZ_FILE;
}
DWORD WINAPI GetFileSize(HANDLE, LPDWORD high) {
    *high = 0;
    return image_size;
}
HANDLE WINAPI CreateFileMappingA(HANDLE, LPSECURITY_ATTRIBUTES, DWORD, DWORD, DWORD, LPCSTR) {
    // Windows refuses to map an empty file too. No handle is counted, since none needs closing.
    if (image_size == 0) return nullptr;
    ++handles_open;
    return FUZZ_MAPPING;
}
// Each view is a fresh copy of exact size, so a read after the unmap touches freed memory, which
// handing out the shared image would hide.
LPVOID WINAPI MapViewOfFile(HANDLE, DWORD, DWORD, DWORD, SIZE_T) {
    auto* view = static_cast<std::uint8_t*>(std::malloc(image_size));
    std::memcpy(view, image, image_size);
    ++views_open;
    return view;
}
BOOL WINAPI UnmapViewOfFile(LPCVOID view) {
    --views_open;
    std::free(const_cast<void*>(view));
    return TRUE;
}
// The file and its mapping share one counter, so each needs its own close.
BOOL WINAPI CloseHandle(HANDLE) {
    --handles_open;
    return TRUE;
}
// Requests over 1 MiB fail and are not counted; the others come zeroed whatever the flags say.
HLOCAL WINAPI LocalAlloc(UINT, SIZE_T bytes) {
    if (bytes > (1u << 20)) return nullptr;
    ++blocks_open;
    return std::calloc(1, bytes);
}
HLOCAL WINAPI LocalFree(HLOCAL block) {
    --blocks_open;
    std::free(block);
    return nullptr;
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    // An empty input still gets one byte of storage, while image_size stays 0.
    std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[size ? size : 1]);
    if (size) std::memcpy(copy.get(), data, size);
    image = copy.get();
    image_size = DWORD(size);

    for (int ask = 0; ask < 8; ++ask) check_parse(ask);

    // New for each input, so the duplicate count starts at 0 and a repeated input meets the same
    // failures.
    Device device;
    // The last byte chooses and stays part of the image: 7 gives 3.
    const LONG count = size ? LONG(data[size - 1] % 4) : 1;   // 0 to 3 buffers
    live_a_sound(device, FUZZ_MODULE, count);   // from the resource
    live_a_sound(device, nullptr, count);       // from the file
    // Checked once both lives are over. A negative count, from closing too often, is a finding as
    // well.
    if (views_open || blocks_open || buffers_open || handles_open) finding();
    return 0;
}
