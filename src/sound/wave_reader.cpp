// Finding a wave's format and sample data in a RIFF image: a "WAVE" resource or a WAV file.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "sound/sound_library.h"

namespace cvt {

namespace {
constexpr DWORD RIFF_HEADER_BYTES = 12;   // "RIFF", length, "WAVE"
constexpr DWORD CHUNK_HEADER_BYTES = 8;   // id, length
constexpr DWORD FORMAT_MIN_BYTES = 14;    // a format record without its bits per sample

DWORD read_u32(const BYTE* p) {
    return DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | DWORD(p[3]) << 24;
}

bool is_id(const BYTE* p, const char (&id)[5]) { return std::memcmp(p, id, 4) == 0; }

void copy_format(WaveFormat* format, const BYTE* chunk, DWORD length) {
    const DWORD copied = std::min<DWORD>(length, sizeof(WaveFormat));
    std::memcpy(format, chunk, copied);
    // DirectSound reads cbSize extra bytes after a record that is not PCM: no more than we hold.
    if (format->record.wFormatTag != WAVE_FORMAT_PCM) {
        const DWORD held = copied > sizeof(WAVEFORMATEX) ? copied - DWORD(sizeof(WAVEFORMATEX)) : 0;
        if (format->record.cbSize > held) format->record.cbSize = WORD(held);
    }
}
}  // namespace

BOOL parse_wave(const void* image, DWORD size, WaveFormat* format, const BYTE** data, DWORD* length) {
    if (format) *format = WaveFormat{};
    if (data) *data = nullptr;
    if (length) *length = 0;

    const BYTE* bytes = static_cast<const BYTE*>(image);
    if (!bytes || size < RIFF_HEADER_BYTES || !is_id(bytes, "RIFF") || !is_id(bytes + 8, "WAVE")) return FALSE;

    // Positions in 64 bits: no length can wrap the walk backwards or hold it in place.
    const std::uint64_t riff_end = 8 + std::uint64_t{read_u32(bytes + 4)};
    const bool want_data = data || length;
    bool have_format = false, have_data = false;

    for (std::uint64_t at = RIFF_HEADER_BYTES; at < riff_end;) {
        if (at + CHUNK_HEADER_BYTES > size) return FALSE;
        const BYTE* chunk = bytes + at;
        const DWORD chunk_length = read_u32(chunk + 4);
        const std::uint64_t end = at + CHUNK_HEADER_BYTES + chunk_length;
        if (end > size) return FALSE;

        if (format && !have_format && is_id(chunk, "fmt ")) {
            if (chunk_length < FORMAT_MIN_BYTES) return FALSE;
            copy_format(format, chunk + CHUNK_HEADER_BYTES, chunk_length);
            have_format = true;
            if (!want_data || have_data) return TRUE;
        } else if (want_data && !have_data && is_id(chunk, "data")) {
            if (data) *data = chunk + CHUNK_HEADER_BYTES;
            if (length) *length = chunk_length;
            have_data = true;
            if (!format || have_format) return TRUE;
        }
        at = end + (chunk_length & 1);   // the pad byte after an odd length
    }
    return FALSE;
}

BOOL get_wave_resource(HMODULE module, LPCSTR name, WaveFormat* format, const BYTE** data, DWORD* length) {
    HRSRC found = FindResourceA(module, name, "WAVE");
    if (!found) return FALSE;
    HGLOBAL loaded = LoadResource(module, found);
    if (!loaded) return FALSE;
    const void* image = LockResource(loaded);
    if (!image) return FALSE;
    return parse_wave(image, SizeofResource(module, found), format, data, length);
}

BOOL get_wave_file(HMODULE, LPCSTR path, WaveFormat* format, const BYTE** data, DWORD* length, LPVOID* view) {
    if (!view) return FALSE;   // the view must go to someone who unmaps it
    *view = nullptr;

    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return FALSE;
    DWORD size_high = 0;
    const DWORD size = GetFileSize(file, &size_high);
    if (size == INVALID_FILE_SIZE || size_high != 0) {   // unknown, or 4 GiB and more: no sound
        CloseHandle(file);
        return FALSE;
    }
    HANDLE mapping = CreateFileMappingA(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    CloseHandle(file);   // the mapping keeps the file
    if (!mapping) return FALSE;
    LPVOID mapped = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
    CloseHandle(mapping);   // the view keeps the mapping
    if (!mapped) return FALSE;

    if (!parse_wave(mapped, size, format, data, length)) {
        UnmapViewOfFile(mapped);
        return FALSE;
    }
    *view = mapped;
    return TRUE;
}

}  // namespace cvt
