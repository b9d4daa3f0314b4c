// Windows, files, resources and DirectSound for a module loaded on Linux. Every function the
// module imports is defined here with its Windows name and calling convention; the executable
// exports them, so dlopen resolves the module's calls against them.
#include "platform.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "platform/win32.h"

namespace host::platform {
namespace {

// ---- guarded images ----------------------------------------------------------------------------
// A read-only copy whose last byte lies right before an unreadable page (and a page before it).
class GuardedImage {
public:
    // Reserves whole pages with an unreadable one on each side and pushes the bytes against the
    // upper one. With pages of 4096 and a size of 5000, body is 8192, length_ 16384, and the image
    // starts at 4096 + 3192 = 7288 and ends at 12288, where the last page begins.
    explicit GuardedImage(const std::uint8_t* bytes, std::size_t size) : size_(size) {
        const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
        // Rounded up to whole pages; a size of 0 gives 0, so only the two unreadable pages remain.
        // data() then still returns a non-null address of its own, but no byte there can be read.
        const std::size_t body = (size + page - 1) / page * page;
        length_ = body + 2 * page;
        // The whole range starts without access, so the outer pages need no further call.
        void* base = mmap(nullptr, length_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED) std::abort();
        base_ = static_cast<std::uint8_t*>(base);
        // The slack lies before the image, so its start has no particular alignment: wider fields
        // should be read from it with memcpy.
        image_ = base_ + page + (body - size);
        if (body) {
            mprotect(base_ + page, body, PROT_READ | PROT_WRITE);
            if (size) std::memcpy(image_, bytes, size);
            // Write access lasts only for the copy; a later write into the image faults.
            mprotect(base_ + page, body, PROT_READ);
        }
    }
    // Unmaps the outer pages too. An address kept from data() faults after this, unless the range
    // has been mapped anew.
    ~GuardedImage() { munmap(base_, length_); }
    // A copy would unmap the same range twice.
    GuardedImage(const GuardedImage&) = delete;
    GuardedImage& operator=(const GuardedImage&) = delete;
    const std::uint8_t* data() const { return image_; }
    std::size_t size() const { return size_; }

private:
    std::uint8_t* base_ = nullptr;
    std::uint8_t* image_ = nullptr;
    std::size_t size_ = 0;
    std::size_t length_ = 0;
};

// ---- handles -----------------------------------------------------------------------------------
enum class HandleKind { file, mapping };
// The address of this record is the HANDLE the module gets. A closed record stays in the list with
// open false, so a second use is recognised and its address is not given to another handle before
// reset().
struct Handle {
    HandleKind kind;
    int fd;
    std::string name;   // the path as the module gave it
    bool open = true;
};

// Stored under the address the module was given; erasing the entry unmaps the copy.
struct View {
    std::unique_ptr<GuardedImage> image;
    std::string name;
};

// The module sees two faces of this record: its address is the HRSRC, and the address of its image
// is the HGLOBAL.
struct Resource {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::unique_ptr<GuardedImage> image;   // made at the first LoadResource
};

// The two classes refer to each other: a buffer asks its device whether it is alive, and the
// device makes buffers. That is why some members are defined after both classes.
class HostDevice;
class HostBuffer;

// With a countdown of 2, two calls succeed and bring it to 0; the third fails and leaves -1, so
// the ones after it succeed again.
struct FailureRule {
    int countdown = -1;   // calls still to succeed before one fails; -1: none pending
    bool always = false;
};

// All state of the host's Windows, replaced as a whole by reset(). The objects are held by
// pointer, so the addresses the module keeps stay good when a vector grows.
struct World {
    std::string folder = std::filesystem::current_path().string();
    std::map<std::uint32_t, std::vector<std::unique_ptr<Resource>>> resources;
    std::vector<std::unique_ptr<GuardedImage>> guarded;
    std::vector<std::unique_ptr<Handle>> handles;
    std::map<const void*, View> views;
    // Plain malloc blocks without an owner; reset() frees those the module never gave back.
    std::set<void*> local_blocks;
    // Includes the dead devices that a failed DirectSoundCreate hands out, which devices_made does
    // not count.
    std::vector<std::unique_ptr<HostDevice>> devices;
    // Nothing is removed before reset(), so a buffer's id is also its index here.
    std::vector<std::unique_ptr<HostBuffer>> buffers;
    std::map<Failure, FailureRule> failures;
    // The length of the first region when a Lock is split; 0 turns splitting off.
    std::uint32_t lock_split = 0;
    int devices_made = 0;
    std::string last_wave;   // the wave opened last: names the next buffer

    std::vector<MessageBoxCall> message_boxes;
    std::vector<Play> plays;
    std::vector<BufferCall> buffer_calls;
    std::vector<std::string> files_opened;
    std::vector<std::string> misuse;

    const void* cooperative_window = nullptr;
    std::uint32_t cooperative_level = 0;
};

World& world() {
    static World w;
    return w;
}

// Only its address matters: a non-null window handle that stays the same for the whole process.
int main_window_object;
HWND the_main_window() { return reinterpret_cast<HWND>(&main_window_object); }

// Asking uses up one step of the countdown, so it may be called only once per imported call. Where
// arguments are checked first, a refused call leaves the countdown alone. A failure without a rule
// gets the default one, which lets the call succeed.
bool should_fail(Failure what) {
    FailureRule& rule = world().failures[what];
    if (rule.always) return true;
    if (rule.countdown < 0) return false;
    if (rule.countdown-- == 0) return true;
    return false;
}

// Only records and prints; giving the call its error result is left to the caller.
void misused(const std::string& what) {
    world().misuse.push_back(what);
    std::fprintf(stderr, "[platform] misuse: %s\n", what.c_str());
}

// ---- DirectSound -------------------------------------------------------------------------------
class HostBuffer final : public IDirectSoundBuffer {
public:
    HostBuffer(int id, HostDevice* device, std::string sound, std::vector<std::uint8_t> format, DWORD flags,
               DWORD bytes, int duplicate_of)
        : id_(id), device_(device), sound_(std::move(sound)), format_(std::move(format)), flags_(flags),
          bytes_(bytes, 0), duplicate_of_(duplicate_of) {
        // The offset skips the format tag (2 bytes), the channels (2) and the samples per second
        // (4). read_format has already checked the record, so the rate is above 0 and end_time can
        // divide by it.
        std::memcpy(&rate_, format_.data() + 8, sizeof rate_);   // nAvgBytesPerSec
    }

    // Copies the bytes and the volume but no play state: the new buffer is stopped at 0, not lost,
    // and has one reference. The caller has to put the pointer into World::buffers, which owns it.
    HostBuffer* duplicate(int id) const {
        auto* copy = new HostBuffer(id, device_, sound_, format_, flags_, DWORD(bytes_.size()), id_);
        copy->bytes_ = bytes_;
        copy->volume_ = volume_;
        return copy;
    }

    int id() const { return id_; }
    // A buffer whose count reached 0 stays allocated, so a late call ends in usable and not in
    // freed memory.
    bool alive() const { return references_ > 0; }
    const std::string& sound() const { return sound_; }

    BufferInfo info() const {
        return {id_, sound_, bytes_, format_, flags_, duplicate_of_, volume_, alive()};
    }

    // Settles first, or a sound that ran out since the last call would still count as playing.
    Status status() {
        settle();
        if (lost_) return Status::lost;
        return playing_ ? Status::playing : Status::stopped;
    }

    // The size stays while the contents become zeros. Restore does not bring them back: the module
    // has to lock the buffer and write the sound again.
    void lose() {
        settle();
        playing_ = false;
        lost_ = true;
        position_ = 0;
        std::fill(bytes_.begin(), bytes_.end(), 0);
    }

    // IUnknown
    HRESULT WINAPI QueryInterface(const GUID&, void**) override { return unexpected("QueryInterface"); }
    ULONG WINAPI AddRef() override {
        if (!usable("AddRef")) return 0;
        log("AddRef");
        return ULONG(++references_);
    }
    // Returns the references still held. At 0 the sound stops, but the object stays until reset().
    ULONG WINAPI Release() override {
        if (!usable("Release")) return 0;
        log("Release");
        if (--references_ == 0) playing_ = false;
        return ULONG(references_);
    }

    // IDirectSoundBuffer
    HRESULT WINAPI GetCaps(DSBCAPS*) override { return unexpected("GetCaps"); }
    // Gives the same position for both cursors; either pointer may be null.
    HRESULT WINAPI GetCurrentPosition(LPDWORD play, LPDWORD write) override {
        if (!usable("GetCurrentPosition")) return DSERR_GENERIC;
        const DWORD at = current_position();
        if (play) *play = at;
        if (write) *write = at;
        return DS_OK;
    }
    HRESULT WINAPI GetFormat(LPWAVEFORMATEX, DWORD, LPDWORD) override { return unexpected("GetFormat"); }
    HRESULT WINAPI GetVolume(LPLONG volume) override {
        if (!usable("GetVolume")) return DSERR_GENERIC;
        if (!volume) return DSERR_INVALIDPARAM;
        // Tested after the pointer check, so a call with a null pointer does not use up the
        // injected failure.
        if (should_fail(Failure::get_volume)) {
            *volume = -1;
            return DSERR_GENERIC;
        }
        *volume = volume_;
        return DS_OK;
    }
    HRESULT WINAPI GetPan(LPLONG) override { return unexpected("GetPan"); }
    HRESULT WINAPI GetFrequency(LPDWORD) override { return unexpected("GetFrequency"); }
    HRESULT WINAPI GetStatus(LPDWORD status) override {
        if (!usable("GetStatus")) return DSERR_GENERIC;
        if (!status) return DSERR_INVALIDPARAM;
        if (should_fail(Failure::get_status)) {
            *status = 0xFFFFFFFF;   // an out value means nothing after a failure
            return DSERR_GENERIC;
        }
        // this-> is needed because the parameter hides the method of the same name.
        switch (this->status()) {
            case Status::lost: *status = DSBSTATUS_BUFFERLOST; break;
            // looping_ keeps the value of the latest Play, so it is reported only while the buffer
            // plays.
            case Status::playing: *status = DSBSTATUS_PLAYING | (looping_ ? DSBSTATUS_LOOPING : 0); break;
            case Status::stopped: *status = 0; break;
        }
        return DS_OK;
    }
    HRESULT WINAPI Initialize(IDirectSound*, LPCDSBUFFERDESC) override { return unexpected("Initialize"); }
    // Hands out the buffer's own bytes, or with split_locks two regions: a Lock of 4000 with a
    // split of 1000 gives 1000 bytes in place and 3000 in second_region_, which Unlock copies
    // back. The call is logged before the checks, so refused locks appear in buffer_calls as well.
    HRESULT WINAPI Lock(DWORD offset, DWORD bytes, LPVOID* region_1, LPDWORD bytes_1, LPVOID* region_2,
                        LPDWORD bytes_2, DWORD flags) override {
        if (!usable("Lock")) return DSERR_GENERIC;
        log("Lock " + std::to_string(bytes));
        if (!region_1 || !bytes_1) return DSERR_INVALIDPARAM;
        if (lost_) return DSERR_BUFFERLOST;
        if (should_fail(Failure::lock)) return DSERR_INVALIDPARAM;
        // The sum is widened because in 32 bits offset 0xFFFFFFFF plus 2 would wrap to 1 and pass.
        // A range beyond the end is refused, not continued at the start.
        if (flags != 0 || bytes == 0 || std::uint64_t(offset) + bytes > bytes_.size()) return DSERR_INVALIDPARAM;
        // A second lock would also replace second_region_ while the module still holds its
        // address.
        if (locked_) {
            misused("buffer " + std::to_string(id_) + " locked twice");
            return DSERR_INVALIDPARAM;
        }
        const std::uint32_t split = world().lock_split;
        const DWORD first = split && split < bytes ? split : bytes;
        // When the lock is split, a caller that gave no place for the second region is refused
        // instead of being told less than the whole.
        if (first < bytes && (!region_2 || !bytes_2)) return DSERR_INVALIDPARAM;
        locked_ = true;
        lock_offset_ = offset;
        lock_first_ = first;
        // Bytes of this region that the module does not write reach the buffer as 0xCD on Unlock,
        // so a caller that ignores the second region can be noticed.
        second_region_.assign(bytes - first, 0xCD);   // elsewhere in memory: not after the first
        *region_1 = bytes_.data() + offset;
        *bytes_1 = first;
        // Without a split the second region is null with length 0, and Unlock expects exactly
        // these values back.
        if (region_2) *region_2 = second_region_.empty() ? nullptr : second_region_.data();
        if (bytes_2) *bytes_2 = DWORD(second_region_.size());
        return DS_OK;
    }
    // Starts from the stored position. A buffer already playing is not restarted: only its looping
    // changes, and the call is recorded with was_playing set. Refused calls are in buffer_calls
    // but not in plays.
    HRESULT WINAPI Play(DWORD reserved, DWORD priority, DWORD flags) override {
        if (!usable("Play")) return DSERR_GENERIC;
        log("Play " + std::to_string(flags));
        if (reserved != 0 || priority != 0) return DSERR_INVALIDPARAM;
        if (lost_) return DSERR_BUFFERLOST;
        if (should_fail(Failure::play)) return DSERR_GENERIC;
        // Lets a sound that has run out count as stopped, so that this Play starts it again from
        // the beginning.
        settle();
        const bool was_playing = playing_;
        if (!playing_) {
            playing_ = true;
            started_at_ = host_clock_seconds();
            start_position_ = position_;
        }
        looping_ = (flags & DSBPLAY_LOOPING) != 0;
        world().plays.push_back({id_, sound_, host_clock_seconds(), flags, was_playing});
        return DS_OK;
    }
    HRESULT WINAPI SetCurrentPosition(DWORD position) override {
        if (!usable("SetCurrentPosition")) return DSERR_GENERIC;
        log("SetCurrentPosition " + std::to_string(position));
        if (lost_) return DSERR_BUFFERLOST;
        // The position has to lie inside the buffer; its size itself is already too far.
        if (position >= bytes_.size()) return DSERR_INVALIDPARAM;
        settle();
        // While playing, the position follows from the clock, so the start is moved to now; when
        // stopped, the value is simply kept for the next Play.
        if (playing_) {
            started_at_ = host_clock_seconds();
            start_position_ = position;
        } else {
            position_ = position;
        }
        return DS_OK;
    }
    HRESULT WINAPI SetFormat(LPCWAVEFORMATEX) override { return unexpected("SetFormat"); }
    HRESULT WINAPI SetVolume(LONG volume) override {
        if (!usable("SetVolume")) return DSERR_GENERIC;
        log("SetVolume " + std::to_string(volume));
        // Volume works only on a buffer made with DSBCAPS_CTRLVOLUME; a duplicate inherits that
        // flag from its source.
        if (!(flags_ & DSBCAPS_CTRLVOLUME)) return DSERR_CONTROLUNAVAIL;
        if (volume < DSBVOLUME_MIN || volume > DSBVOLUME_MAX) return DSERR_INVALIDPARAM;
        volume_ = volume;
        return DS_OK;
    }
    HRESULT WINAPI SetPan(LONG) override { return unexpected("SetPan"); }
    HRESULT WINAPI SetFrequency(DWORD) override { return unexpected("SetFrequency"); }
    HRESULT WINAPI Stop() override {
        if (!usable("Stop")) return DSERR_GENERIC;
        log("Stop");
        settle();
        if (playing_) {
            // Has to be read while playing_ is still true, because current_position returns the
            // old stored position for a stopped buffer. The next Play goes on from here.
            position_ = current_position();
            playing_ = false;
        }
        return DS_OK;
    }
    HRESULT WINAPI Unlock(LPVOID region_1, DWORD bytes_1, LPVOID region_2, DWORD bytes_2) override {
        if (!usable("Unlock")) return DSERR_GENERIC;
        log("Unlock");
        // All four values have to be those Lock gave out. An Unlock without a Lock fails here too,
        // and after a mismatch the lock stays in force, so a correct Unlock can still follow.
        const bool matches = locked_ && region_1 == bytes_.data() + lock_offset_ && bytes_1 == lock_first_ &&
                             bytes_2 == second_region_.size() &&
                             region_2 == (second_region_.empty() ? nullptr : second_region_.data());
        if (!matches) {
            misused("buffer " + std::to_string(id_) + " unlocked with other values than its lock");
            return DSERR_INVALIDPARAM;
        }
        // The first region was written in place; only the second has to be copied, to where the
        // first ends. With offset 0 and a first region of 1000 it goes to byte 1000.
        std::copy(second_region_.begin(), second_region_.end(), bytes_.begin() + lock_offset_ + lock_first_);
        second_region_.clear();
        locked_ = false;
        return DS_OK;
    }
    // Clears only the lost mark; the bytes stay zero. On a buffer that is not lost it succeeds and
    // changes nothing.
    HRESULT WINAPI Restore() override {
        if (!usable("Restore")) return DSERR_GENERIC;
        log("Restore");
        if (should_fail(Failure::restore)) return DSERR_BUFFERLOST;
        lost_ = false;
        return DS_OK;
    }

private:
    // Defined below HostDevice, since it needs that class complete.
    bool usable(const char* call);
    // For the interface methods the module is not expected to call: recorded as misuse and
    // refused.
    HRESULT unexpected(const char* call) {
        misused(std::string("unexpected ") + call + " on buffer " + std::to_string(id_));
        return DSERR_GENERIC;
    }
    void log(const std::string& call) { world().buffer_calls.push_back({id_, call}); }

    // A buffer of 22050 bytes at 44100 bytes a second, started at 10.0 from position 0, ends at
    // 10.5. It has meaning only while a buffer plays without looping.
    double end_time() const { return started_at_ + double(bytes_.size() - start_position_) / double(rate_); }
    // A play that reached the end of a buffer that does not loop stops there and rewinds.
    void settle() {
        // Nothing runs in the background: the end of a sound is noticed only when someone asks.
        // Code that reads playing_ or position_ therefore has to settle first.
        if (playing_ && !looping_ && host_clock_seconds() >= end_time()) {
            playing_ = false;
            position_ = 0;
        }
    }
    // Works out the position from the clock. A looping buffer of 1000 bytes started at 800 with
    // 100 bytes a second stands after 5 seconds at 1300 % 1000 = 300.
    DWORD current_position() {
        settle();
        if (!playing_) return position_;
        const double played = (host_clock_seconds() - started_at_) * double(rate_);
        // Never counts backwards, should the host's clock stand before the start of the play.
        const std::uint64_t at = start_position_ + std::uint64_t(std::max(0.0, played));
        // The size is never 0 here: CreateSoundBuffer demands at least 4 bytes and duplicates keep
        // the size.
        return DWORD(at % bytes_.size());
    }

    int id_;
    // Not owned; World keeps the device allocated, even a released one, until reset().
    HostDevice* device_;
    std::string sound_;
    std::vector<std::uint8_t> format_;
    DWORD flags_;
    std::vector<std::uint8_t> bytes_;
    int duplicate_of_;
    DWORD rate_ = 1;
    // The one reference belongs to whoever made the buffer.
    int references_ = 1;
    LONG volume_ = 0;
    bool playing_ = false, looping_ = false, lost_ = false;
    double started_at_ = 0;
    // start_position_ and started_at_ count while the buffer plays, position_ while it is stopped.
    DWORD start_position_ = 0, position_ = 0;
    bool locked_ = false;
    DWORD lock_offset_ = 0, lock_first_ = 0;
    std::vector<std::uint8_t> second_region_;
};

// Reads the format record as DirectSound would and checks it: PCM, or an extensible record.
bool read_format(LPCWAVEFORMATEX record, std::vector<std::uint8_t>& out) {
    WAVEFORMATEX f;
    // Copied because the record may lie unaligned in a wave image. It reads the whole structure,
    // cbSize included, so a shorter record right at the end of a guarded image faults.
    std::memcpy(&f, record, sizeof f);
    std::size_t length = sizeof f;
    // cbSize counts only for formats other than PCM; in a PCM record it is ignored.
    if (f.wFormatTag != WAVE_FORMAT_PCM) length += f.cbSize;
    // Filled before the checks, so out holds the record even when the result is false.
    out.assign(reinterpret_cast<const std::uint8_t*>(record), reinterpret_cast<const std::uint8_t*>(record) + length);
    constexpr WORD EXTENSIBLE = 0xFFFE;
    if (f.wFormatTag != WAVE_FORMAT_PCM && !(f.wFormatTag == EXTENSIBLE && f.cbSize >= 22)) return false;
    if (f.nChannels < 1 || f.nChannels > 8) return false;
    if (f.nSamplesPerSec < 100 || f.nSamplesPerSec > 200000) return false;
    if (f.wBitsPerSample != 8 && f.wBitsPerSample != 16 && f.wBitsPerSample != 24 && f.wBitsPerSample != 32)
        return false;
    // Two channels of 16 bits need a block of 4 bytes; at 22050 samples a second the next check
    // then demands 88200 bytes a second.
    if (f.nBlockAlign != f.nChannels * f.wBitsPerSample / 8) return false;
    return f.nAvgBytesPerSec == f.nSamplesPerSec * f.nBlockAlign;
}

class HostDevice final : public IDirectSound {
public:
    // A dead device starts without references, so usable reports any call on it as misuse.
    explicit HostDevice(bool dead = false) : references_(dead ? 0 : 1) {}
    bool alive() const { return references_ > 0; }

    HRESULT WINAPI QueryInterface(const GUID&, void**) override { return unexpected("QueryInterface"); }
    ULONG WINAPI AddRef() override { return usable("AddRef") ? ULONG(++references_) : 0; }
    // The device's buffers are not released with it, but from then on HostBuffer::usable refuses
    // their calls.
    ULONG WINAPI Release() override { return usable("Release") ? ULONG(--references_) : 0; }

    // Checks the descriptor and its format before the injected failure is asked for, so a bad
    // request does not use it up. On failure the out value is left as it was.
    HRESULT WINAPI CreateSoundBuffer(LPCDSBUFFERDESC desc, IDirectSoundBuffer** out, LPUNKNOWN outer) override {
        if (!usable("CreateSoundBuffer")) return DSERR_GENERIC;
        if (outer) return DSERR_NOAGGREGATION;
        if (!desc || !out) return DSERR_INVALIDPARAM;
        if (desc->dwSize != 20 && desc->dwSize != 36) return DSERR_INVALIDPARAM;
        if ((desc->dwFlags & DSBCAPS_PRIMARYBUFFER) || !desc->lpwfxFormat) return DSERR_INVALIDPARAM;
        // The lower limit also keeps the modulo in current_position away from 0.
        if (desc->dwBufferBytes < 4 || desc->dwBufferBytes > 0x0FFFFFFF) return DSERR_INVALIDPARAM;
        std::vector<std::uint8_t> format;
        if (!read_format(desc->lpwfxFormat, format)) return DSERR_BADFORMAT;
        if (should_fail(Failure::create_buffer)) return DSERR_OUTOFMEMORY;
        World& w = world();
        // The list's size before the insertion becomes the id. The name comes from last_wave, so a
        // module has to open a wave before it makes that wave's buffer.
        w.buffers.emplace_back(new HostBuffer(int(w.buffers.size()), this, w.last_wave, std::move(format),
                                              desc->dwFlags, desc->dwBufferBytes, -1));
        *out = w.buffers.back().get();
        return DS_OK;
    }
    HRESULT WINAPI GetCaps(DSCAPS*) override { return unexpected("GetCaps"); }
    HRESULT WINAPI DuplicateSoundBuffer(IDirectSoundBuffer* source, IDirectSoundBuffer** out) override;
    HRESULT WINAPI SetCooperativeLevel(HWND window, DWORD level) override {
        if (!usable("SetCooperativeLevel")) return DSERR_GENERIC;
        // Recorded before the injected failure, so tests see the window and level of a failed call
        // too.
        world().cooperative_window = window;
        world().cooperative_level = level;
        if (should_fail(Failure::cooperative_level)) return DSERR_INVALIDPARAM;
        return DS_OK;
    }
    HRESULT WINAPI Compact() override { return unexpected("Compact"); }
    HRESULT WINAPI GetSpeakerConfig(LPDWORD) override { return unexpected("GetSpeakerConfig"); }
    HRESULT WINAPI SetSpeakerConfig(DWORD) override { return unexpected("SetSpeakerConfig"); }
    HRESULT WINAPI Initialize(LPCGUID) override { return unexpected("Initialize"); }

private:
    bool usable(const char* call) {
        if (alive()) return true;
        misused(std::string(call) + " on a released or never created device");
        return false;
    }
    HRESULT unexpected(const char* call) {
        misused(std::string("unexpected ") + call + " on the device");
        return DSERR_GENERIC;
    }
    int references_;
};

// Compares addresses only, so a pointer that was never a buffer is not followed.
HostBuffer* find_buffer(IDirectSoundBuffer* b) {
    for (auto& mine : world().buffers)
        if (mine.get() == b) return mine.get();
    return nullptr;
}

HRESULT WINAPI HostDevice::DuplicateSoundBuffer(IDirectSoundBuffer* source, IDirectSoundBuffer** out) {
    if (!usable("DuplicateSoundBuffer")) return DSERR_GENERIC;
    if (!out) return DSERR_INVALIDPARAM;
    HostBuffer* original = find_buffer(source);
    // A released source counts as missing, just as an unknown or null one does.
    if (!original || !original->alive()) {
        misused(source ? "duplicate of a buffer that does not exist" : "duplicate of a null buffer");
        return DSERR_INVALIDPARAM;
    }
    if (should_fail(Failure::duplicate)) return DSERR_OUTOFMEMORY;
    World& w = world();
    // The duplicate takes the next id and keeps its source's name, whatever wave was opened last.
    w.buffers.emplace_back(original->duplicate(int(w.buffers.size())));
    *out = w.buffers.back().get();
    return DS_OK;
}

// Guards the interface methods the module uses. A buffer needs both itself and its device alive.
bool HostBuffer::usable(const char* call) {
    if (!alive()) {
        misused(std::string(call) + " on released buffer " + std::to_string(id_));
        return false;
    }
    if (!device_->alive()) {
        misused(std::string(call) + " on buffer " + std::to_string(id_) + " of a released device");
        return false;
    }
    return true;
}

// ---- files and resources -----------------------------------------------------------------------
Handle* find_handle(HANDLE h, HandleKind kind) {
    // Finds only open handles of the wanted kind, so a closed handle or a mapping given as a file
    // yields null. The pointer is compared, not followed.
    for (auto& mine : world().handles)
        if (mine.get() == h && mine->open && mine->kind == kind) return mine.get();
    return nullptr;
}

// With the folder /sim, "Sound\a.wav" becomes /sim/Sound/a.wav. Upper and lower case are left
// alone, so they have to match on a file system that tells them apart.
std::string resolve(const std::string& path) {
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    if (!p.empty() && p[0] == '/') return p;
    return (std::filesystem::path(world().folder) / p).string();
}

// Cuts the handle to 32 bits just as Module::handle_word does; the two have to agree, or resources
// registered under that word are not found. A null module gives 0.
std::uint32_t module_word(HMODULE module) { return std::uint32_t(reinterpret_cast<std::uintptr_t>(module)); }

// Searches the lists of all modules by address, so an invalid handle gives null without being
// read.
Resource* find_resource(HRSRC r) {
    for (auto& [word, list] : world().resources)
        for (auto& mine : list)
            if (reinterpret_cast<HRSRC>(mine.get()) == r) return mine.get();
    return nullptr;
}

int count_open(HandleKind kind) {
    int n = 0;
    for (auto& h : world().handles) n += h->open && h->kind == kind;
    return n;
}

}  // namespace

// ---- the tests' side ---------------------------------------------------------------------------

void reset() {
    World& w = world();
    // File descriptors and malloc blocks have no destructor to free them, so they go before the
    // assignment drops the records that name them.
    for (auto& h : w.handles)
        if (h->open) close(h->fd);
    for (void* block : w.local_blocks) std::free(block);
    // Destroys buffers, devices, views and images. Any such address a module still holds is
    // dangling afterwards.
    w = World{};
}

void set_working_folder(const std::string& folder) { world().folder = folder; }
std::string working_folder() { return world().folder; }

void add_wave_resource(std::uint32_t module_word, const std::string& name, std::vector<std::uint8_t> bytes) {
    // Names are not checked for duplicates; FindResourceA returns the one added first.
    world().resources[module_word].emplace_back(new Resource{name, std::move(bytes), nullptr});
}

const std::uint8_t* guarded_copy(const std::vector<std::uint8_t>& bytes) {
    world().guarded.emplace_back(new GuardedImage(bytes.data(), bytes.size()));
    return world().guarded.back()->data();
}

// Replaces any earlier rule for the same call, a fail_always included. With after at 0 the very
// next call fails.
void fail_next(Failure what, int after) { world().failures[what] = {after, false}; }
void fail_always(Failure what) { world().failures[what] = {-1, true}; }
void clear_failures() { world().failures.clear(); }

// Released buffers are left as they are; new ones made afterwards are not affected.
void lose_buffers() {
    for (auto& b : world().buffers)
        if (b->alive()) b->lose();
}
// at() throws std::out_of_range for an id that no buffer has, and the cast turns a negative id
// into such a number.
void lose_buffer(int id) { world().buffers.at(std::size_t(id))->lose(); }
void split_locks(std::uint32_t bytes) { world().lock_split = bytes; }

// The reference is to the live log: it grows with later calls and is emptied by clear_log() and
// reset().
const std::vector<MessageBoxCall>& message_boxes() { return world().message_boxes; }
std::vector<std::string> message_texts() {
    std::vector<std::string> texts;
    for (const auto& m : world().message_boxes) texts.push_back(m.text);
    return texts;
}

const std::vector<Play>& plays() { return world().plays; }
std::vector<std::string> played_sounds() {
    std::vector<std::string> sounds;
    for (const auto& p : world().plays) sounds.push_back(p.sound);
    return sounds;
}

const std::vector<BufferCall>& buffer_calls() { return world().buffer_calls; }
std::vector<std::string> calls_on(int buffer) {
    std::vector<std::string> calls;
    for (const auto& c : world().buffer_calls)
        if (c.buffer == buffer) calls.push_back(c.call);
    return calls;
}

const std::vector<std::string>& files_opened() { return world().files_opened; }
const std::vector<std::string>& misuse() { return world().misuse; }

// misuse is kept, so a wrong call made before the clearing can still be found. Buffers, devices
// and failure rules stay too.
void clear_log() {
    World& w = world();
    w.message_boxes.clear();
    w.plays.clear();
    w.buffer_calls.clear();
    w.files_opened.clear();
}

// Counts duplicates and released buffers as well, since the list shrinks only at reset().
int buffers_made() { return int(world().buffers.size()); }
int buffer_id(const void* b) {
    // Compared as the interface pointer, which is the address the module was given.
    for (auto& mine : world().buffers)
        if (static_cast<const IDirectSoundBuffer*>(mine.get()) == b) return mine->id();
    return -1;
}
BufferInfo buffer(int id) { return world().buffers.at(std::size_t(id))->info(); }
std::vector<int> live_buffers_of(const std::string& sound) {
    std::vector<int> ids;
    for (auto& b : world().buffers)
        if (b->alive() && b->sound() == sound) ids.push_back(b->id());
    return ids;
}
// Works on a released buffer too, which is then stopped or lost.
Status status(int id) { return world().buffers.at(std::size_t(id))->status(); }
bool is_playing(const std::string& sound) {
    for (auto& b : world().buffers)
        if (b->alive() && b->sound() == sound && b->status() == Status::playing) return true;
    return false;
}

// Counts the devices really created; a failed DirectSoundCreate does not add to it.
int devices_made() { return world().devices_made; }
const void* main_window() { return the_main_window(); }
const void* cooperative_window() { return world().cooperative_window; }
std::uint32_t cooperative_level() { return world().cooperative_level; }

// Released devices and buffers stay in their lists, so their alive() is added up and not the
// lists' sizes. Views and local blocks leave their containers when given back, so there the size
// is enough.
Alive alive() {
    World& w = world();
    Alive a{};
    for (auto& d : w.devices) a.devices += d->alive();
    for (auto& b : w.buffers) a.buffers += b->alive();
    a.files = count_open(HandleKind::file);
    a.mappings = count_open(HandleKind::mapping);
    a.views = int(w.views.size());
    a.local_blocks = int(w.local_blocks.size());
    return a;
}

}  // namespace host::platform

// ---- what the module imports -------------------------------------------------------------------
using namespace host::platform;

extern "C" {

HWND WINAPI FindWindowA(LPCSTR class_name, LPCSTR) {
    if (should_fail(Failure::find_window)) return nullptr;
    // The class name has to match exactly; the window title is ignored.
    return class_name && std::strcmp(class_name, "FS98MAIN") == 0 ? the_main_window() : nullptr;
}

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    // Null strings are recorded as empty ones.
    world().message_boxes.push_back({caption ? caption : "", text ? text : "", owner, type});
    std::fprintf(stderr, "[message box] %s: %s\n", caption ? caption : "", text ? text : "");
    return IDOK;
}

// Windows writes at most 1024 bytes, the terminator included.
int wsprintfA(LPSTR out, LPCSTR format, ...) {
    constexpr int LIMIT = 1024;
    va_list args;
    va_start(args, format);
    // The limit is Windows' own, not the size of the caller's buffer, which has to be large enough
    // for the text.
    const int n = std::vsnprintf(out, LIMIT, format, args);
    va_end(args);
    if (n < 0) {
        out[0] = '\0';
        return 0;
    }
    // vsnprintf returns the length the whole text would have had. For 3000 characters it returns
    // 3000, but only 1023 were written, and that is the result given.
    return std::min(n, LIMIT - 1);
}

HRSRC WINAPI FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
    // Numbered names and types (below 0x10000) are not strings; we keep none of them.
    if (reinterpret_cast<std::uintptr_t>(name) < 0x10000 || reinterpret_cast<std::uintptr_t>(type) < 0x10000)
        return nullptr;
    // Type and name are compared without regard to case.
    if (strcasecmp(type, "WAVE") != 0) return nullptr;
    auto found = world().resources.find(module_word(module));
    if (found == world().resources.end()) return nullptr;
    for (auto& r : found->second)
        if (strcasecmp(r->name.c_str(), name) == 0) return reinterpret_cast<HRSRC>(r.get());
    return nullptr;
}

HGLOBAL WINAPI LoadResource(HMODULE, HRSRC resource) {
    // The module argument is ignored: the resource's handle alone identifies it.
    Resource* r = find_resource(resource);
    if (!r) {
        misused("LoadResource of a resource that was not found");
        return nullptr;
    }
    // Made once and kept, so repeated loads return the same address.
    if (!r->image) r->image.reset(new GuardedImage(r->bytes.data(), r->bytes.size()));
    return const_cast<std::uint8_t*>(r->image->data());
}

LPVOID WINAPI LockResource(HGLOBAL data) {
    // Finds the resource by the address of its image. Its name becomes last_wave here, at the lock
    // and not at the load, so the resource locked last names the next buffer.
    for (auto& [word, list] : world().resources)
        for (auto& r : list)
            if (r->image && r->image->data() == data) {
                world().last_wave = r->name;
                return data;
            }
    misused("LockResource of data that was not loaded");
    return nullptr;
}

DWORD WINAPI SizeofResource(HMODULE, HRSRC resource) {
    // An unknown resource gives 0 and, unlike in LoadResource, is not recorded as misuse.
    Resource* r = find_resource(resource);
    return r ? DWORD(r->bytes.size()) : 0;
}

HANDLE WINAPI CreateFileA(LPCSTR path, DWORD access, DWORD, LPSECURITY_ATTRIBUTES, DWORD disposition, DWORD,
                          HANDLE) {
    if (!path) return INVALID_HANDLE_VALUE;
    // Recorded before any check, so attempts that fail are listed too.
    world().files_opened.push_back(path);
    if (access != GENERIC_READ || disposition != OPEN_EXISTING) {
        misused(std::string("CreateFileA other than for reading an existing file: ") + path);
        return INVALID_HANDLE_VALUE;
    }
    if (should_fail(Failure::create_file)) return INVALID_HANDLE_VALUE;
    const int fd = open(resolve(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return INVALID_HANDLE_VALUE;
    struct stat st;
    // Opening a folder for reading succeeds on Linux, so anything but a regular file is turned
    // away here.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return INVALID_HANDLE_VALUE;
    }
    world().handles.emplace_back(new Handle{HandleKind::file, fd, path});
    return world().handles.back().get();
}

DWORD WINAPI GetFileSize(HANDLE file, LPDWORD size_high) {
    Handle* h = find_handle(file, HandleKind::file);
    struct stat st;
    if (!h || fstat(h->fd, &st) != 0) {
        misused("GetFileSize of a handle that is not an open file");
        return INVALID_FILE_SIZE;
    }
    // Given in two halves: 5 GiB is 0x140000000, so the high word is 1 and the low word
    // 0x40000000.
    const std::uint64_t size = std::uint64_t(st.st_size);
    if (size_high) *size_high = DWORD(size >> 32);
    return DWORD(size);
}

HANDLE WINAPI CreateFileMappingA(HANDLE file, LPSECURITY_ATTRIBUTES, DWORD protection, DWORD size_high,
                                 DWORD size_low, LPCSTR) {
    Handle* h = find_handle(file, HandleKind::file);
    if (!h) {
        misused("CreateFileMappingA of a handle that is not an open file");
        return nullptr;
    }
    if (protection != PAGE_READONLY || size_high != 0 || size_low != 0) {
        misused("CreateFileMappingA other than read-only over the whole file");
        return nullptr;
    }
    // Comes after the checks on the arguments, so only a well-formed call uses up the injected
    // failure.
    if (should_fail(Failure::file_mapping)) return nullptr;
    struct stat st;
    if (fstat(h->fd, &st) != 0 || st.st_size == 0) return nullptr;   // an empty file cannot be mapped
    // A descriptor of its own lets the mapping go on working after the module closes the file
    // handle.
    const int fd = dup(h->fd);
    if (fd < 0) return nullptr;
    world().handles.emplace_back(new Handle{HandleKind::mapping, fd, h->name});
    return world().handles.back().get();
}

// Gives a private copy of the file as it is now, so later changes to the file do not show in the
// view. The view also outlives its mapping handle.
LPVOID WINAPI MapViewOfFile(HANDLE mapping, DWORD access, DWORD offset_high, DWORD offset_low, SIZE_T bytes) {
    Handle* h = find_handle(mapping, HandleKind::mapping);
    if (!h) {
        misused("MapViewOfFile of a handle that is not an open mapping");
        return nullptr;
    }
    if (access != FILE_MAP_READ || offset_high != 0 || offset_low != 0 || bytes != 0) {
        misused("MapViewOfFile other than a read view of the whole file");
        return nullptr;
    }
    if (should_fail(Failure::map_view)) return nullptr;
    struct stat st;
    if (fstat(h->fd, &st) != 0) return nullptr;
    std::vector<std::uint8_t> content(std::size_t(st.st_size));
    std::size_t done = 0;
    while (done < content.size()) {
        // A read may return fewer bytes than asked, hence the loop. An error, or a file that has
        // become shorter, gives null and leaves last_wave unchanged.
        const ssize_t n = pread(h->fd, content.data() + done, content.size() - done, off_t(done));
        if (n <= 0) return nullptr;
        done += std::size_t(n);
    }
    auto image = std::make_unique<GuardedImage>(content.data(), content.size());
    // Taken before the image is moved; moving the pointer does not move the mapped bytes, so the
    // address stays right.
    const void* view = image->data();
    world().views[view] = View{std::move(image), h->name};
    // Set only once the view exists: the next CreateSoundBuffer takes this name.
    world().last_wave = h->name;
    return const_cast<void*>(view);
}

BOOL WINAPI UnmapViewOfFile(LPCVOID view) {
    // Erasing unmaps the copy, so a later read through the old address faults.
    if (world().views.erase(view) == 0) {
        misused("UnmapViewOfFile of an address that is not a view");
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI CloseHandle(HANDLE handle) {
    // Serves files and mappings alike, each with its own descriptor.
    for (auto& h : world().handles)
        if (h.get() == handle && h->open) {
            close(h->fd);
            // Without this a second close would go through and could hit a descriptor that has
            // since been given to another file.
            h->open = false;
            return TRUE;
        }
    misused("CloseHandle of a handle that is not open");
    return FALSE;
}

// Blocks beyond 64 MiB count as more memory than there is.
HLOCAL WINAPI LocalAlloc(UINT flags, SIZE_T bytes) {
    constexpr SIZE_T MOST = 64u << 20;
    if (flags & ~LMEM_ZEROINIT) {
        misused("LocalAlloc with flags other than fixed and zero-filled");
        return nullptr;
    }
    if (should_fail(Failure::local_alloc) || bytes > MOST) return nullptr;
    // A size of 0 still gets one byte, so success is always a non-null address of its own.
    void* block = (flags & LMEM_ZEROINIT) ? std::calloc(1, bytes ? bytes : 1) : std::malloc(bytes ? bytes : 1);
    if (block) world().local_blocks.insert(block);
    return block;
}

HLOCAL WINAPI LocalFree(HLOCAL block) {
    // Freeing null is allowed and not recorded as misuse.
    if (!block) return nullptr;
    // Checked before free, so an unknown or already freed block does not damage the heap; it is
    // returned as the sign of failure.
    if (world().local_blocks.erase(block) == 0) {
        misused("LocalFree of a block that was not allocated");
        return block;
    }
    std::free(block);
    return nullptr;
}

HRESULT WINAPI DirectSoundCreate(LPCGUID device, IDirectSound** out, LPUNKNOWN outer) {
    // Recorded as misuse, but the call still goes on and creates the device.
    if (device) misused("DirectSoundCreate for a device other than the default one");
    if (outer) return DSERR_NOAGGREGATION;
    if (!out) return DSERR_INVALIDPARAM;
    World& w = world();
    if (should_fail(Failure::device_create)) {
        // What is left in the out value after a failure is no device: touching it is misuse.
        w.devices.emplace_back(new HostDevice(true));
        *out = w.devices.back().get();
        return DSERR_NODRIVER;
    }
    // The new device holds one reference, which belongs to the module.
    w.devices.emplace_back(new HostDevice());
    ++w.devices_made;
    *out = w.devices.back().get();
    return DS_OK;
}

}  // extern "C"
