// The tests' side of the host's Windows and DirectSound on Linux: set-up, injected failures and
// what the module did. The calls the module imports are in host/platform/, one file for what each
// stands in for (windows, files, DirectSound); the executable exports them, so dlopen resolves the
// module's calls against them.
#include "platform.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/dsound_linux.h"
#include "platform/world_linux.h"

namespace host::platform {
using namespace detail;

namespace {

// Gives tests control over the World and a view of what the module did to it. Tests set up
// folders, resources and failures first, let the module run, then read the logs, buffer states and
// alive() counts. Everything works on the one shared World, so reset() is what separates one test
// from the next. References returned by the log getters point into that World and show later
// changes.
int count_open(HandleKind kind) {
    int n = 0;
    for (auto& h : world().handles) n += h->open && h->kind == kind;
    return n;
}

}  // namespace

// ---- the tests' side ---------------------------------------------------------------------------

void reset() {
    World& w = world();
    for (auto& h : w.handles)
        if (h->open) close(h->fd);
    // The World holds descriptors and local blocks as raw values that its destructor does not
    // release, so both must go before the assignment below.
    for (void* block : w.local_blocks) std::free(block);
    // Destroys the guarded images, handles, devices and buffers, so pointers handed out earlier
    // become invalid. The folder returns to the process's current directory.
    w = World{};
}

void set_working_folder(const std::string& folder) { world().folder = folder; }
std::string working_folder() { return world().folder; }

void add_wave_resource(std::uint32_t module_word, const std::string& name, std::vector<std::uint8_t> bytes) {
    world().resources[module_word].emplace_back(new Resource{name, std::move(bytes), nullptr});
}

// The copy belongs to the World and stays readable until reset().
const std::uint8_t* guarded_copy(const std::vector<std::uint8_t>& bytes) {
    world().guarded.emplace_back(new GuardedImage(bytes.data(), bytes.size()));
    return world().guarded.back()->data();
}

// Replaces any earlier rule for the same call, fail_always() included. An after of 0 fails the
// very next call.
void fail_next(Failure what, int after) { world().failures[what] = {after, false}; }
void fail_always(Failure what) { world().failures[what] = {-1, true}; }
void clear_failures() { world().failures.clear(); }

void lose_buffers() {
    for (auto& b : world().buffers)
        if (b->alive()) b->lose();
}
// Unlike lose_buffers(), this does not check alive(). An id out of range, negative ones included,
// makes at() throw.
void lose_buffer(int id) { world().buffers.at(std::size_t(id))->lose(); }
void split_locks(std::uint32_t bytes) { world().lock_split = bytes; }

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

// The misuse log is left as it is, so misuse from before the clear still shows up in misuse().
void clear_log() {
    World& w = world();
    w.message_boxes.clear();
    w.plays.clear();
    w.buffer_calls.clear();
    w.files_opened.clear();
}

int buffers_made() { return int(world().buffers.size()); }
int buffer_id(const void* b) {
    // The module holds an IDirectSoundBuffer pointer, so the object is converted to that type
    // before the addresses are compared.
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
Status status(int id) { return world().buffers.at(std::size_t(id))->status(); }
bool is_playing(const std::string& sound) {
    for (auto& b : world().buffers)
        if (b->alive() && b->sound() == sound && b->status() == Status::playing) return true;
    return false;
}

int devices_made() { return world().devices_made; }
const void* main_window() { return the_main_window(); }
const void* cooperative_window() { return world().cooperative_window; }
std::uint32_t cooperative_level() { return world().cooperative_level; }

Alive alive() {
    World& w = world();
    // Zeroed first because the device and buffer counts are added up from here.
    Alive a{};
    for (auto& d : w.devices) a.devices += d->alive();
    for (auto& b : w.buffers) a.buffers += b->alive();
    a.files = count_open(HandleKind::file);
    a.mappings = count_open(HandleKind::mapping);
    // Unmapped views and freed blocks are erased, so the container sizes are the live counts;
    // closed handles stay listed and need count_open().
    a.views = int(w.views.size());
    a.local_blocks = int(w.local_blocks.size());
    return a;
}

}  // namespace host::platform
