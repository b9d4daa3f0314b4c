// The shared state of the host's Windows and DirectSound on Linux.
#include "platform/world_linux.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/dsound_linux.h"

namespace host::platform::detail {

// Lays out the guarded images and holds the World, the failure countdowns and the misuse log that
// the other platform code shares. An image is writable only while its bytes are copied in.
GuardedImage::GuardedImage(const std::uint8_t* bytes, std::size_t size) : size_(size) {
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    const std::size_t body = (size + page - 1) / page * page;
    length_ = body + 2 * page;
    void* base = mmap(nullptr, length_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) std::abort();
    base_ = static_cast<std::uint8_t*>(base);
    // With 4096-byte pages and 5000 bytes, body is 8192 and the image runs from offset 7288 to
    // 12288, where the last guard page begins.
    image_ = base_ + page + (body - size);
    if (body) {
        mprotect(base_ + page, body, PROT_READ | PROT_WRITE);
        if (size) std::memcpy(image_, bytes, size);
        mprotect(base_ + page, body, PROT_READ);
    }
}

GuardedImage::~GuardedImage() { munmap(base_, length_); }

World& world() {
    static World w;
    return w;
}

namespace {
int main_window_object;
}  // namespace

HWND the_main_window() { return reinterpret_cast<HWND>(&main_window_object); }

bool should_fail(Failure what) {
    FailureRule& rule = world().failures[what];
    if (rule.always) return true;
    if (rule.countdown < 0) return false;
    // A countdown of 2 lets two calls pass and fails the third, ending at -1, which means none
    // pending.
    if (rule.countdown-- == 0) return true;
    return false;
}

void misused(const std::string& what) {
    world().misuse.push_back(what);
    std::fprintf(stderr, "[platform] misuse: %s\n", what.c_str());
}

}  // namespace host::platform::detail
