// DirectSound for a module loaded on Linux: the device, its buffers and the format check.
#include "platform/dsound_linux.h"

#include <algorithm>
#include <cstring>

namespace host::platform::detail {

// ---- buffers -----------------------------------------------------------------------------------
HostBuffer::HostBuffer(int id, HostDevice* device, std::string sound, std::vector<std::uint8_t> format,
                       DWORD flags, DWORD bytes, int duplicate_of)
    : id_(id), device_(device), sound_(std::move(sound)), format_(std::move(format)), flags_(flags),
      bytes_(bytes, 0), duplicate_of_(duplicate_of) {
    // Offset 8 follows the tag, the channel count and the sample rate (2 + 2 + 4 bytes).
    // read_format has let through only rates of 100 or more, so end_time never divides by zero.
    std::memcpy(&rate_, format_.data() + 8, sizeof rate_);   // nAvgBytesPerSec
}

// The new buffer has its own bytes and the source's present volume; play state and position are
// not carried over. The caller must take ownership of the returned pointer, as
// DuplicateSoundBuffer does by storing it in world().buffers.
HostBuffer* HostBuffer::duplicate(int id) const {
    auto* copy = new HostBuffer(id, device_, sound_, format_, flags_, DWORD(bytes_.size()), id_);
    copy->bytes_ = bytes_;
    copy->volume_ = volume_;
    return copy;
}

Status HostBuffer::status() {
    // Without this a sound that has run out would still be reported as playing. Lost is tested
    // first and hides the other two states.
    settle();
    if (lost_) return Status::lost;
    return playing_ ? Status::playing : Status::stopped;
}

void HostBuffer::lose() {
    settle();
    playing_ = false;
    lost_ = true;
    position_ = 0;
    // The bytes are cleared but the size stays, so the position and length sums still hold after a
    // Restore.
    std::fill(bytes_.begin(), bytes_.end(), 0);
}

ULONG WINAPI HostBuffer::AddRef() {
    // A refused call goes to the misuse list and not to the call log, here and in the other
    // methods that log.
    if (!usable("AddRef")) return 0;
    log("AddRef");
    return ULONG(++references_);
}

ULONG WINAPI HostBuffer::Release() {
    if (!usable("Release")) return 0;
    log("Release");
    // Nothing is deleted at zero: world().buffers still owns the object, so a late call reaches
    // usable() and is recorded.
    if (--references_ == 0) playing_ = false;
    return ULONG(references_);
}

HRESULT WINAPI HostBuffer::GetCurrentPosition(LPDWORD play, LPDWORD write) {
    if (!usable("GetCurrentPosition")) return DSERR_GENERIC;
    // Both cursors get the same value, and either pointer may be null.
    const DWORD at = current_position();
    if (play) *play = at;
    if (write) *write = at;
    return DS_OK;
}

HRESULT WINAPI HostBuffer::GetVolume(LPLONG volume) {
    if (!usable("GetVolume")) return DSERR_GENERIC;
    if (!volume) return DSERR_INVALIDPARAM;
    // -1 lies within the legal volume range, so only the return code tells the caller that the
    // value is meaningless.
    if (should_fail(Failure::get_volume)) {
        *volume = -1;
        return DSERR_GENERIC;
    }
    *volume = volume_;
    return DS_OK;
}

HRESULT WINAPI HostBuffer::GetStatus(LPDWORD status) {
    if (!usable("GetStatus")) return DSERR_GENERIC;
    if (!status) return DSERR_INVALIDPARAM;
    if (should_fail(Failure::get_status)) {
        *status = 0xFFFFFFFF;   // an out value means nothing after a failure
        return DSERR_GENERIC;
    }
    // The parameter hides the method of the same name, hence this->.
    switch (this->status()) {
        case Status::lost: *status = DSBSTATUS_BUFFERLOST; break;
        // looping_ keeps its value after a stop, so it is reported only together with playing.
        case Status::playing: *status = DSBSTATUS_PLAYING | (looping_ ? DSBSTATUS_LOOPING : 0); break;
        case Status::stopped: *status = 0; break;
    }
    return DS_OK;
}

HRESULT WINAPI HostBuffer::Lock(DWORD offset, DWORD bytes, LPVOID* region_1, LPDWORD bytes_1, LPVOID* region_2,
                                LPDWORD bytes_2, DWORD flags) {
    if (!usable("Lock")) return DSERR_GENERIC;
    // Logged before the arguments are checked, so refused locks appear in the log as well.
    log("Lock " + std::to_string(bytes));
    if (!region_1 || !bytes_1) return DSERR_INVALIDPARAM;
    if (lost_) return DSERR_BUFFERLOST;
    if (should_fail(Failure::lock)) return DSERR_INVALIDPARAM;
    // The sum is made in 64 bits because an offset of 0xFFFFFFFF plus 2 bytes would wrap to 1 in
    // 32 bits and pass. A range that runs past the end is refused, not wrapped to the start.
    if (flags != 0 || bytes == 0 || std::uint64_t(offset) + bytes > bytes_.size()) return DSERR_INVALIDPARAM;
    if (locked_) {
        misused("buffer " + std::to_string(id_) + " locked twice");
        return DSERR_INVALIDPARAM;
    }
    const std::uint32_t split = world().lock_split;
    // With a split of 1000, a lock of 4000 bytes gives regions of 1000 and 3000; a split of 0, or
    // one no shorter than the lock, gives a single region.
    const DWORD first = split && split < bytes ? split : bytes;
    // A caller that offers no place for a second region is refused when one is needed. This comes
    // before any lock state is set, so the buffer stays unlocked.
    if (first < bytes && (!region_2 || !bytes_2)) return DSERR_INVALIDPARAM;
    locked_ = true;
    lock_offset_ = offset;
    lock_first_ = first;
    // The first region points straight into bytes_, but this one is separate and does not show the
    // buffer's present contents. What the caller writes here reaches the buffer only through
    // Unlock.
    second_region_.assign(bytes - first, 0xCD);   // elsewhere in memory: not after the first
    *region_1 = bytes_.data() + offset;
    *bytes_1 = first;
    if (region_2) *region_2 = second_region_.empty() ? nullptr : second_region_.data();
    if (bytes_2) *bytes_2 = DWORD(second_region_.size());
    return DS_OK;
}

HRESULT WINAPI HostBuffer::Play(DWORD reserved, DWORD priority, DWORD flags) {
    if (!usable("Play")) return DSERR_GENERIC;
    log("Play " + std::to_string(flags));
    if (reserved != 0 || priority != 0) return DSERR_INVALIDPARAM;
    if (lost_) return DSERR_BUFFERLOST;
    if (should_fail(Failure::play)) return DSERR_GENERIC;
    // Ends a play that has run out, so that this one starts afresh from 0 and is not recorded as a
    // play on a playing buffer.
    settle();
    const bool was_playing = playing_;
    // On a buffer still playing, the start time and position are left alone: the sound runs on,
    // and only the loop flag changes.
    if (!playing_) {
        playing_ = true;
        started_at_ = host_clock_seconds();
        start_position_ = position_;
    }
    looping_ = (flags & DSBPLAY_LOOPING) != 0;
    // Holds successful plays only, while the call log above also has the refused ones.
    world().plays.push_back({id_, sound_, host_clock_seconds(), flags, was_playing});
    return DS_OK;
}

HRESULT WINAPI HostBuffer::SetCurrentPosition(DWORD position) {
    if (!usable("SetCurrentPosition")) return DSERR_GENERIC;
    log("SetCurrentPosition " + std::to_string(position));
    if (lost_) return DSERR_BUFFERLOST;
    if (position >= bytes_.size()) return DSERR_INVALIDPARAM;
    settle();
    // A playing buffer's position is worked out from its start, so moving it means restarting the
    // clock at the new place; a stopped one just stores the position for the next Play.
    if (playing_) {
        started_at_ = host_clock_seconds();
        start_position_ = position;
    } else {
        position_ = position;
    }
    return DS_OK;
}

HRESULT WINAPI HostBuffer::SetVolume(LONG volume) {
    if (!usable("SetVolume")) return DSERR_GENERIC;
    log("SetVolume " + std::to_string(volume));
    // The volume can be set only on a buffer created with the volume control flag; a duplicate
    // inherits its source's flags.
    if (!(flags_ & DSBCAPS_CTRLVOLUME)) return DSERR_CONTROLUNAVAIL;
    if (volume < DSBVOLUME_MIN || volume > DSBVOLUME_MAX) return DSERR_INVALIDPARAM;
    volume_ = volume;
    return DS_OK;
}

HRESULT WINAPI HostBuffer::Stop() {
    if (!usable("Stop")) return DSERR_GENERIC;
    log("Stop");
    settle();
    if (playing_) {
        // Must come before playing_ is cleared, since current_position returns the stored value
        // for a stopped buffer. The next Play resumes from here.
        position_ = current_position();
        playing_ = false;
    }
    return DS_OK;
}

HRESULT WINAPI HostBuffer::Unlock(LPVOID region_1, DWORD bytes_1, LPVOID region_2, DWORD bytes_2) {
    if (!usable("Unlock")) return DSERR_GENERIC;
    log("Unlock");
    // All four values must be those Lock gave out; for an unsplit lock the second region is null
    // with 0 bytes. On a mismatch the lock stays held.
    const bool matches = locked_ && region_1 == bytes_.data() + lock_offset_ && bytes_1 == lock_first_ &&
                         bytes_2 == second_region_.size() &&
                         region_2 == (second_region_.empty() ? nullptr : second_region_.data());
    if (!matches) {
        misused("buffer " + std::to_string(id_) + " unlocked with other values than its lock");
        return DSERR_INVALIDPARAM;
    }
    // The second region belongs right behind the first: with an offset of 500 and a first part of
    // 1000 it lands at 1500.
    std::copy(second_region_.begin(), second_region_.end(), bytes_.begin() + lock_offset_ + lock_first_);
    second_region_.clear();
    locked_ = false;
    return DS_OK;
}

HRESULT WINAPI HostBuffer::Restore() {
    if (!usable("Restore")) return DSERR_GENERIC;
    log("Restore");
    if (should_fail(Failure::restore)) return DSERR_BUFFERLOST;
    // Only the lost mark goes; the bytes remain zero until the caller writes them again.
    lost_ = false;
    return DS_OK;
}

bool HostBuffer::usable(const char* call) {
    if (!alive()) {
        misused(std::string(call) + " on released buffer " + std::to_string(id_));
        return false;
    }
    // A buffer cannot be used once its device is released, even if it still has references of its
    // own.
    if (!device_->alive()) {
        misused(std::string(call) + " on buffer " + std::to_string(id_) + " of a released device");
        return false;
    }
    return true;
}

HRESULT HostBuffer::unexpected(const char* call) {
    misused(std::string("unexpected ") + call + " on buffer " + std::to_string(id_));
    return DSERR_GENERIC;
}

void HostBuffer::log(const std::string& call) { world().buffer_calls.push_back({id_, call}); }

double HostBuffer::end_time() const {
    // A buffer of 44100 bytes at 22050 bytes a second, started at position 11025, ends 33075 /
    // 22050 = 1.5 seconds after its start.
    return started_at_ + double(bytes_.size() - start_position_) / double(rate_);
}

// A play that reached the end of a buffer that does not loop stops there and rewinds.
void HostBuffer::settle() {
    // No timer runs: the end of a sound is noticed only when a method asks, so those that depend
    // on playing_ call this first.
    if (playing_ && !looping_ && host_clock_seconds() >= end_time()) {
        playing_ = false;
        position_ = 0;
    }
}

DWORD HostBuffer::current_position() {
    settle();
    if (!playing_) return position_;
    const double played = (host_clock_seconds() - started_at_) * double(rate_);
    // The lower bound of 0 covers a clock that now reads earlier than the start.
    const std::uint64_t at = start_position_ + std::uint64_t(std::max(0.0, played));
    // The remainder wraps a looping sound: 300 bytes played from 900 in a buffer of 1000 give 200.
    // The size is never 0, as CreateSoundBuffer demands at least 4 bytes.
    return DWORD(at % bytes_.size());
}

// ---- the device --------------------------------------------------------------------------------
namespace {

// Reads the format record as DirectSound would and checks it: PCM, or an extensible record.
bool read_format(LPCWAVEFORMATEX record, std::vector<std::uint8_t>& out) {
    WAVEFORMATEX f;
    // Copied out because the record may lie at an address not aligned for its fields.
    std::memcpy(&f, record, sizeof f);
    std::size_t length = sizeof f;
    // The extra size counts only for formats other than PCM; in a PCM record it is ignored.
    if (f.wFormatTag != WAVE_FORMAT_PCM) length += f.cbSize;
    out.assign(reinterpret_cast<const std::uint8_t*>(record), reinterpret_cast<const std::uint8_t*>(record) + length);
    constexpr WORD EXTENSIBLE = 0xFFFE;
    // An extensible record carries at least 22 bytes beyond the basic one.
    if (f.wFormatTag != WAVE_FORMAT_PCM && !(f.wFormatTag == EXTENSIBLE && f.cbSize >= 22)) return false;
    if (f.nChannels < 1 || f.nChannels > 8) return false;
    if (f.nSamplesPerSec < 100 || f.nSamplesPerSec > 200000) return false;
    if (f.wBitsPerSample != 8 && f.wBitsPerSample != 16 && f.wBitsPerSample != 24 && f.wBitsPerSample != 32)
        return false;
    // 16-bit stereo needs 2 * 16 / 8 = 4 bytes a block, and at 44100 samples a second the byte
    // rate must be 176400.
    if (f.nBlockAlign != f.nChannels * f.wBitsPerSample / 8) return false;
    return f.nAvgBytesPerSec == f.nSamplesPerSec * f.nBlockAlign;
}

HostBuffer* find_buffer(IDirectSoundBuffer* b) {
    // Compares addresses without touching the argument, so a null or foreign pointer can be looked
    // up. Released buffers are found too; the caller tests alive().
    for (auto& mine : world().buffers)
        if (mine.get() == b) return mine.get();
    return nullptr;
}

}  // namespace

HRESULT WINAPI HostDevice::CreateSoundBuffer(LPCDSBUFFERDESC desc, IDirectSoundBuffer** out, LPUNKNOWN outer) {
    if (!usable("CreateSoundBuffer")) return DSERR_GENERIC;
    if (outer) return DSERR_NOAGGREGATION;
    if (!desc || !out) return DSERR_INVALIDPARAM;
    if (desc->dwSize != 20 && desc->dwSize != 36) return DSERR_INVALIDPARAM;
    if ((desc->dwFlags & DSBCAPS_PRIMARYBUFFER) || !desc->lpwfxFormat) return DSERR_INVALIDPARAM;
    if (desc->dwBufferBytes < 4 || desc->dwBufferBytes > 0x0FFFFFFF) return DSERR_INVALIDPARAM;
    std::vector<std::uint8_t> format;
    if (!read_format(desc->lpwfxFormat, format)) return DSERR_BADFORMAT;
    // Tested after the arguments, so a malformed call does not use up an injected failure.
    if (should_fail(Failure::create_buffer)) return DSERR_OUTOFMEMORY;
    World& w = world();
    // The id is the count before the insertion, which makes it the buffer's index in
    // world().buffers.
    w.buffers.emplace_back(new HostBuffer(int(w.buffers.size()), this, w.last_wave, std::move(format),
                                          desc->dwFlags, desc->dwBufferBytes, -1));
    *out = w.buffers.back().get();
    return DS_OK;
}

HRESULT WINAPI HostDevice::DuplicateSoundBuffer(IDirectSoundBuffer* source, IDirectSoundBuffer** out) {
    if (!usable("DuplicateSoundBuffer")) return DSERR_GENERIC;
    if (!out) return DSERR_INVALIDPARAM;
    HostBuffer* original = find_buffer(source);
    if (!original || !original->alive()) {
        misused(source ? "duplicate of a buffer that does not exist" : "duplicate of a null buffer");
        return DSERR_INVALIDPARAM;
    }
    if (should_fail(Failure::duplicate)) return DSERR_OUTOFMEMORY;
    World& w = world();
    w.buffers.emplace_back(original->duplicate(int(w.buffers.size())));
    *out = w.buffers.back().get();
    return DS_OK;
}

HRESULT WINAPI HostDevice::SetCooperativeLevel(HWND window, DWORD level) {
    if (!usable("SetCooperativeLevel")) return DSERR_GENERIC;
    // Recorded even if the call then fails.
    world().cooperative_window = window;
    world().cooperative_level = level;
    if (should_fail(Failure::cooperative_level)) return DSERR_INVALIDPARAM;
    return DS_OK;
}

bool HostDevice::usable(const char* call) {
    if (alive()) return true;
    misused(std::string(call) + " on a released or never created device");
    return false;
}

HRESULT HostDevice::unexpected(const char* call) {
    misused(std::string("unexpected ") + call + " on the device");
    return DSERR_GENERIC;
}

}  // namespace host::platform::detail

// ---- what the module imports -------------------------------------------------------------------
using namespace host::platform;
using namespace host::platform::detail;

extern "C" {

HRESULT WINAPI DirectSoundCreate(LPCGUID device, IDirectSound** out, LPUNKNOWN outer) {
    // Only noted as misuse; the call carries on and can still succeed.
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
    w.devices.emplace_back(new HostDevice());
    // Counts successes only, whereas w.devices also holds the objects left by failed calls.
    ++w.devices_made;
    *out = w.devices.back().get();
    return DS_OK;
}

}  // extern "C"
