// The host's Windows and DirectSound on Linux: the calls the module imports (declared in
// platform/win32.h, defined in host/platform/ and exported from the executable), and what
// tests see of them.
//
// - Message boxes are recorded (and printed) and return OK at once.
// - Files are read through POSIX; a relative path, backslashes and all, is taken from the working
//   folder. A mapped view and a locked resource are copies that end right before an unreadable
//   page, so a read past the image's end faults.
// - "WAVE" resources come from a table the tests fill, per module handle word (0: the executable).
// - A DirectSound device keeps each buffer's bytes. A buffer is named after the wave (file path or
//   resource name, as the module gave it) opened last before the buffer was made, and plays for
//   bytes / nAvgBytesPerSec seconds of the host's clock. A duplicate has its own copy of the bytes.
// - Failures are injected on demand. Calls the module should never make (a released object used,
//   an unknown handle closed, a null buffer duplicated) are recorded as misuse and refused.
// - Objects stay allocated until reset(), so a late call on a released one is caught, not a crash.
//
// Call reset() before making the Cockpit of a test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

// The running cockpit's TOKEN_TIME_SECONDS (0 when none runs): the clock sounds play on.
double host_clock_seconds();

namespace platform {

// ---- set-up ----
void reset();   // forget everything: objects, logs, resources, failures; working folder = cwd
void set_working_folder(const std::string& folder);
std::string working_folder();
void add_wave_resource(std::uint32_t module_word, const std::string& name, std::vector<std::uint8_t> bytes);
// A read-only copy of the bytes ending right before an unreadable page; lives until reset().
const std::uint8_t* guarded_copy(const std::vector<std::uint8_t>& bytes);

// ---- injected failures ----
enum class Failure {
    find_window,         // FindWindowA finds no window
    device_create,       // DirectSoundCreate
    cooperative_level,   // IDirectSound::SetCooperativeLevel
    create_buffer,       // IDirectSound::CreateSoundBuffer
    duplicate,           // IDirectSound::DuplicateSoundBuffer
    lock,                // IDirectSoundBuffer::Lock
    restore,             // IDirectSoundBuffer::Restore
    play,                // IDirectSoundBuffer::Play
    get_status,          // IDirectSoundBuffer::GetStatus (writes all ones into the status)
    get_volume,          // IDirectSoundBuffer::GetVolume
    local_alloc,         // LocalAlloc
    create_file,         // CreateFileA
    file_mapping,        // CreateFileMappingA
    map_view,            // MapViewOfFile
};
// The call that comes after `after` more successful ones fails, once.
void fail_next(Failure what, int after = 0);
void fail_always(Failure what);
void clear_failures();

// Every buffer that exists now loses its memory: it stops, its bytes are gone, its status says
// lost, and Play and Lock fail until it is restored.
void lose_buffers();
void lose_buffer(int buffer);
// From now on a Lock longer than `bytes` hands out two regions, the first `bytes` long (0: one).
void split_locks(std::uint32_t bytes);

// ---- what the module did ----
struct MessageBoxCall {
    std::string caption;
    std::string text;
    const void* owner;
    std::uint32_t type;
};
const std::vector<MessageBoxCall>& message_boxes();
std::vector<std::string> message_texts();   // the texts alone, in order

struct Play {
    int buffer;
    std::string sound;
    double at;              // host clock when Play was called
    std::uint32_t flags;
    bool was_playing;       // Play on a buffer that was playing already
};
const std::vector<Play>& plays();
std::vector<std::string> played_sounds();   // the sound of each play, in order

// Calls on buffers that change them, in order, as "Play 0", "Stop", "SetCurrentPosition 0",
// "SetVolume -500", "Restore", "Lock 4000", "Unlock", "Release".
struct BufferCall {
    int buffer;
    std::string call;
};
const std::vector<BufferCall>& buffer_calls();
std::vector<std::string> calls_on(int buffer);

const std::vector<std::string>& files_opened();   // CreateFileA paths as given, in order
const std::vector<std::string>& misuse();
void clear_log();   // message boxes, plays, buffer calls, files opened

// ---- the DirectSound device and its buffers ----
enum class Status { playing, stopped, lost };

struct BufferInfo {
    int id;                            // 0, 1, ... in creation order since reset()
    std::string sound;
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> format;  // the format record as DirectSound read it
    std::uint32_t flags;               // DSBCAPS_*
    int duplicate_of;                  // the source buffer's id, or -1
    std::int32_t volume;
    bool alive;                        // not yet released
};
int buffers_made();
int buffer_id(const void* buffer);   // the id of an IDirectSoundBuffer the device made, or -1
BufferInfo buffer(int id);
std::vector<int> live_buffers_of(const std::string& sound);
Status status(int buffer);
bool is_playing(const std::string& sound);   // any live buffer of the sound, now

int devices_made();
const void* main_window();                   // what FindWindowA("FS98MAIN") gives
const void* cooperative_window();            // the window of the latest SetCooperativeLevel
std::uint32_t cooperative_level();

// What is open now: everything the module made and has not given back.
struct Alive {
    int devices = 0, buffers = 0, files = 0, mappings = 0, views = 0, local_blocks = 0;
    friend bool operator==(const Alive&, const Alive&) = default;
};
Alive alive();

}  // namespace platform
}  // namespace host
