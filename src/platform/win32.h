// The Windows and DirectSound calls the sound library makes, one source for both systems.
//
// Windows: the toolchain's own headers. Linux: our own declarations of the few types, constants,
// functions and COM interfaces the library uses, with their Windows names, C linkage and calling
// conventions. The module leaves the functions undefined; the host that loads it provides them.
// Layouts are the 32-bit ones on both systems.
#pragma once

#if defined(_WIN32)

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <mmsystem.h>
#include <dsound.h>

#else

#include <cstdint>

// With stdcall the called function removes its arguments from the stack. A declaration that
// disagrees with the host's function would leave the stack pointer wrong after the call.
#define WINAPI __attribute__((stdcall))

using BOOL = std::int32_t;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using ULONG = std::uint32_t;
using LONG = std::int32_t;
using HRESULT = std::int32_t;
using SIZE_T = std::uint32_t;
using LPVOID = void*;
using LPCVOID = const void*;
using LPSTR = char*;
using LPCSTR = const char*;
using LPDWORD = DWORD*;
using LPLONG = LONG*;

// Handles: opaque to the module, owned by the host.
struct win32_window;
// Declared but not defined, so only pointers to them can be used. Being distinct types, they keep
// an HRSRC from being passed where an HMODULE is expected; a plain HANDLE gives no such check.
struct win32_module;
struct win32_resource;
struct win32_security_attributes;
using HANDLE = void*;
using HGLOBAL = HANDLE;
using HLOCAL = HANDLE;
using HWND = win32_window*;
using HMODULE = win32_module*;
using HINSTANCE = HMODULE;
using HRSRC = win32_resource*;
using LPSECURITY_ATTRIBUTES = win32_security_attributes*;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// The sign bit alone decides: 0 and positive codes are success, so a test against DS_OK is
// stricter than this one.
inline constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline constexpr bool FAILED(HRESULT hr) { return hr < 0; }

// Message boxes.
constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr int IDOK = 1;

// Files, mappings, local memory.
inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(std::intptr_t{-1});
// The same bits can be the low half of a real size when the file needs the high word as well.
constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFF;
constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD FILE_SHARE_READ = 0x00000001;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD PAGE_READONLY = 0x02;
constexpr DWORD FILE_MAP_READ = 0x0004;
// For fixed memory the handle that LocalAlloc returns is the address of the block itself, so it
// can be used as a pointer without locking.
constexpr UINT LMEM_FIXED = 0x0000;
constexpr UINT LMEM_ZEROINIT = 0x0040;

// Wave formats.
constexpr WORD WAVE_FORMAT_PCM = 1;

#pragma pack(push, 1)
// Packed to 18 bytes; natural alignment would round the size up to 20 and move the extra format
// bytes away from the end of cbSize.
struct WAVEFORMATEX {
    WORD wFormatTag;
    WORD nChannels;
    DWORD nSamplesPerSec;
    // For PCM this is nSamplesPerSec times nBlockAlign: 44100 Hz in 16-bit stereo has blocks of 2
    // * 16 / 8 = 4 bytes, hence 176400 bytes a second.
    DWORD nAvgBytesPerSec;
    WORD nBlockAlign;
    WORD wBitsPerSample;
    WORD cbSize;   // extra format bytes that follow the record
};
#pragma pack(pop)
using LPWAVEFORMATEX = WAVEFORMATEX*;
using LPCWAVEFORMATEX = const WAVEFORMATEX*;

// Raw bytes suffice because the interfaces take it by reference or pointer. The first three fields
// of a Windows GUID are little-endian integers, so an initialiser has to give their low bytes
// first.
struct GUID {
    std::uint8_t bytes[16];
};
using LPCGUID = const GUID*;

// DirectSound.
constexpr DWORD DSSCL_NORMAL = 1;

// Single bits, to be combined with | in dwFlags.
constexpr DWORD DSBCAPS_PRIMARYBUFFER = 0x00000001;
constexpr DWORD DSBCAPS_STATIC = 0x00000002;
constexpr DWORD DSBCAPS_LOCSOFTWARE = 0x00000008;
constexpr DWORD DSBCAPS_CTRL3D = 0x00000010;
constexpr DWORD DSBCAPS_CTRLFREQUENCY = 0x00000020;
constexpr DWORD DSBCAPS_CTRLPAN = 0x00000040;
constexpr DWORD DSBCAPS_CTRLVOLUME = 0x00000080;
constexpr DWORD DSBCAPS_STICKYFOCUS = 0x00004000;

// Bits of one status word: a looping buffer that plays reports 1 | 4 = 5, so test with & and not
// with ==.
constexpr DWORD DSBSTATUS_PLAYING = 0x00000001;
constexpr DWORD DSBSTATUS_BUFFERLOST = 0x00000002;
constexpr DWORD DSBSTATUS_LOOPING = 0x00000004;

constexpr DWORD DSBPLAY_LOOPING = 0x00000001;

// Hundredths of a decibel of attenuation: -10000 is 100 dB down and 0 is the sound as recorded.
// There is no amplification above 0.
constexpr LONG DSBVOLUME_MIN = -10000;
constexpr LONG DSBVOLUME_MAX = 0;

constexpr HRESULT DS_OK = 0;
// The literal is too large for a signed 32-bit value; the cast turns it into -2147467259, which is
// what makes FAILED true for it.
constexpr HRESULT DSERR_GENERIC = static_cast<HRESULT>(0x80004005);
constexpr HRESULT DSERR_INVALIDPARAM = static_cast<HRESULT>(0x80070057);
constexpr HRESULT DSERR_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
constexpr HRESULT DSERR_NOAGGREGATION = static_cast<HRESULT>(0x80040110);
constexpr HRESULT DSERR_NODRIVER = static_cast<HRESULT>(0x88780078);
constexpr HRESULT DSERR_BADFORMAT = static_cast<HRESULT>(0x88780064);
constexpr HRESULT DSERR_CONTROLUNAVAIL = static_cast<HRESULT>(0x8878001E);
constexpr HRESULT DSERR_BUFFERLOST = static_cast<HRESULT>(0x88780096);

// The buffer description without the 3D algorithm field: 20 bytes.
struct DSBUFFERDESC {
    // Set to sizeof the record before use; DirectSound tells this 20-byte form from the longer one
    // by it.
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwBufferBytes;
    DWORD dwReserved;
    // Null for a primary buffer, whose format is set through SetFormat instead.
    LPWAVEFORMATEX lpwfxFormat;
};
using DSBUFFERDESC1 = DSBUFFERDESC;
using LPCDSBUFFERDESC = const DSBUFFERDESC*;

// Incomplete on purpose of use by pointer only; calling GetCaps with a real record needs a full
// definition first.
struct DSCAPS;
struct DSBCAPS;

// COM interfaces: pure virtual stdcall methods in their table order, IUnknown's three first. An
// object is released through Release, never deleted through an interface pointer.
struct IUnknown {
    // The position of a declaration fixes its table slot. With 4-byte slots Release is at byte 8,
    // and a method inserted or reordered would make callers reach the wrong function.
    virtual HRESULT WINAPI QueryInterface(const GUID& iid, void** object) = 0;
    virtual ULONG WINAPI AddRef() = 0;
    virtual ULONG WINAPI Release() = 0;

protected:
    // Not virtual, since a virtual destructor would take table slots and shift the methods of the
    // derived interfaces. Being protected, it makes delete through this pointer a compile error.
    ~IUnknown() = default;
};
using LPUNKNOWN = IUnknown*;

struct IDirectSoundBuffer;

// Its methods follow the three inherited ones, so CreateSoundBuffer is slot 3, at byte 12. A
// method has to stay declared even if nobody calls it, to hold the place of those after it.
struct IDirectSound : IUnknown {
    virtual HRESULT WINAPI CreateSoundBuffer(LPCDSBUFFERDESC desc, IDirectSoundBuffer** buffer, LPUNKNOWN outer) = 0;
    virtual HRESULT WINAPI GetCaps(DSCAPS* caps) = 0;
    virtual HRESULT WINAPI DuplicateSoundBuffer(IDirectSoundBuffer* source, IDirectSoundBuffer** duplicate) = 0;
    virtual HRESULT WINAPI SetCooperativeLevel(HWND window, DWORD level) = 0;
    virtual HRESULT WINAPI Compact() = 0;
    virtual HRESULT WINAPI GetSpeakerConfig(LPDWORD config) = 0;
    virtual HRESULT WINAPI SetSpeakerConfig(DWORD config) = 0;
    virtual HRESULT WINAPI Initialize(LPCGUID device) = 0;

protected:
    ~IDirectSound() = default;
};

struct IDirectSoundBuffer : IUnknown {
    virtual HRESULT WINAPI GetCaps(DSBCAPS* caps) = 0;
    virtual HRESULT WINAPI GetCurrentPosition(LPDWORD play, LPDWORD write) = 0;
    virtual HRESULT WINAPI GetFormat(LPWAVEFORMATEX format, DWORD size, LPDWORD written) = 0;
    virtual HRESULT WINAPI GetVolume(LPLONG volume) = 0;
    virtual HRESULT WINAPI GetPan(LPLONG pan) = 0;
    virtual HRESULT WINAPI GetFrequency(LPDWORD frequency) = 0;
    virtual HRESULT WINAPI GetStatus(LPDWORD status) = 0;
    virtual HRESULT WINAPI Initialize(IDirectSound* device, LPCDSBUFFERDESC desc) = 0;
    // The buffer is circular, so a range that passes the end comes back in two parts. In a
    // 1000-byte buffer, 300 bytes from offset 800 give 200 bytes in region 1 and 100 at the start
    // in region 2; without a wrap region 2 is null.
    virtual HRESULT WINAPI Lock(DWORD offset, DWORD bytes, LPVOID* region_1, LPDWORD bytes_1, LPVOID* region_2,
                                LPDWORD bytes_2, DWORD flags) = 0;
    virtual HRESULT WINAPI Play(DWORD reserved, DWORD priority, DWORD flags) = 0;
    virtual HRESULT WINAPI SetCurrentPosition(DWORD position) = 0;
    virtual HRESULT WINAPI SetFormat(LPCWAVEFORMATEX format) = 0;
    virtual HRESULT WINAPI SetVolume(LONG volume) = 0;
    virtual HRESULT WINAPI SetPan(LONG pan) = 0;
    virtual HRESULT WINAPI SetFrequency(DWORD frequency) = 0;
    virtual HRESULT WINAPI Stop() = 0;
    // Takes the pointers that Lock returned, with the number of bytes actually written to each
    // part.
    virtual HRESULT WINAPI Unlock(LPVOID region_1, DWORD bytes_1, LPVOID region_2, DWORD bytes_2) = 0;
    // Gives a lost buffer its memory back but not its samples, which have to be written again.
    virtual HRESULT WINAPI Restore() = 0;

protected:
    ~IDirectSoundBuffer() = default;
};

using LPDIRECTSOUND = IDirectSound*;
using LPDIRECTSOUNDBUFFER = IDirectSoundBuffer*;

extern "C" {
HWND WINAPI FindWindowA(LPCSTR class_name, LPCSTR window_name);
int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
// No WINAPI here: with a variable argument list only the caller knows how much to remove from the
// stack, so the function uses the C convention.
int wsprintfA(LPSTR out, LPCSTR format, ...);

HRSRC WINAPI FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
HGLOBAL WINAPI LoadResource(HMODULE module, HRSRC resource);
LPVOID WINAPI LockResource(HGLOBAL data);
// The length has to come from here, as LockResource returns only an address.
DWORD WINAPI SizeofResource(HMODULE module, HRSRC resource);

// Failure is INVALID_HANDLE_VALUE, not null, unlike CreateFileMappingA and MapViewOfFile below.
HANDLE WINAPI CreateFileA(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD disposition,
                          DWORD attributes, HANDLE template_file);
DWORD WINAPI GetFileSize(HANDLE file, LPDWORD size_high);
// A size of 0 in both halves means the file's current size, and an empty file then fails to map.
HANDLE WINAPI CreateFileMappingA(HANDLE file, LPSECURITY_ATTRIBUTES security, DWORD protection, DWORD size_high,
                                 DWORD size_low, LPCSTR name);
LPVOID WINAPI MapViewOfFile(HANDLE mapping, DWORD access, DWORD offset_high, DWORD offset_low, SIZE_T bytes);
BOOL WINAPI UnmapViewOfFile(LPCVOID view);
BOOL WINAPI CloseHandle(HANDLE handle);

HLOCAL WINAPI LocalAlloc(UINT flags, SIZE_T bytes);
// Returns null on success and the block's own handle on failure.
HLOCAL WINAPI LocalFree(HLOCAL block);

// On success the caller holds one reference to the object in out and gives it up through Release.
HRESULT WINAPI DirectSoundCreate(LPCGUID device, IDirectSound** out, LPUNKNOWN outer);
}

#endif

#include <cstddef>

// These checks stand outside the #if, so the toolchain's headers and the declarations above are
// held to the same layout. Pointer size comes first because the buffer description holds a pointer
// and the method tables consist of them.
static_assert(sizeof(void*) == 4, "the platform layer is 32-bit: build with -m32 or for i686");
static_assert(sizeof(WAVEFORMATEX) == 18);
static_assert(sizeof(DSBUFFERDESC1) == 20);
static_assert(offsetof(WAVEFORMATEX, nChannels) == 2 && offsetof(WAVEFORMATEX, nSamplesPerSec) == 4 &&
              offsetof(WAVEFORMATEX, nAvgBytesPerSec) == 8 && offsetof(WAVEFORMATEX, nBlockAlign) == 12 &&
              offsetof(WAVEFORMATEX, wBitsPerSample) == 14 && offsetof(WAVEFORMATEX, cbSize) == 16);
static_assert(offsetof(DSBUFFERDESC1, dwFlags) == 4 && offsetof(DSBUFFERDESC1, dwBufferBytes) == 8 &&
              offsetof(DSBUFFERDESC1, dwReserved) == 12 && offsetof(DSBUFFERDESC1, lpwfxFormat) == 16);
static_assert(sizeof(DWORD) == 4 && sizeof(LONG) == 4 && sizeof(HRESULT) == 4);
