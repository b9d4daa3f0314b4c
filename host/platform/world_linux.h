// What the host's Windows and DirectSound on Linux share: guarded images, handles, the one World
// that holds every object the module made, injected failures and the misuse log. Internal to the
// platform layer; hidden, so the executable exports none of it to the modules it loads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform.h"
#include "platform/win32.h"

namespace host::platform {
namespace detail __attribute__((visibility("hidden"))) {

// ---- guarded images ----------------------------------------------------------------------------
// A read-only copy whose last byte lies right before an unreadable page (and a page before it).
class GuardedImage {
public:
    explicit GuardedImage(const std::uint8_t* bytes, std::size_t size);
    ~GuardedImage();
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
struct Handle {
    HandleKind kind;
    int fd;
    std::string name;   // the path as the module gave it
    bool open = true;
};

struct View {
    std::unique_ptr<GuardedImage> image;
    std::string name;
};

struct Resource {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::unique_ptr<GuardedImage> image;   // made at the first LoadResource
};

class HostDevice;
class HostBuffer;

struct FailureRule {
    int countdown = -1;   // calls still to succeed before one fails; -1: none pending
    bool always = false;
};

// Whatever destroys a World needs HostDevice and HostBuffer whole (platform/dsound_linux.h).
struct World {
    std::string folder = std::filesystem::current_path().string();
    std::map<std::uint32_t, std::vector<std::unique_ptr<Resource>>> resources;
    std::vector<std::unique_ptr<GuardedImage>> guarded;
    std::vector<std::unique_ptr<Handle>> handles;
    std::map<const void*, View> views;
    std::set<void*> local_blocks;
    std::vector<std::unique_ptr<HostDevice>> devices;
    std::vector<std::unique_ptr<HostBuffer>> buffers;
    std::map<Failure, FailureRule> failures;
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

World& world();
HWND the_main_window();
bool should_fail(Failure what);
void misused(const std::string& what);

}  // namespace detail
}  // namespace host::platform
