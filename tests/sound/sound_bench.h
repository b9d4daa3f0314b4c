// A test bench for the sound system: a fresh platform, a working folder of its own, a freshly
// loaded module, and the sound library's operations reached through the test build's probe.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "cockpit.h"
#include "platform.h"
#include "sound/sound_library.h"
#include "wave_builder.h"

namespace sound_test {

namespace platform = host::platform;

// Empties the platform before the cockpit of a test is made, and again after it is gone.
struct FreshPlatform {
    FreshPlatform() { platform::reset(); }
    ~FreshPlatform() { platform::reset(); }
    FreshPlatform(const FreshPlatform&) = delete;
    FreshPlatform& operator=(const FreshPlatform&) = delete;
};

class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("cvt-sound-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The library's operations as the probe exports them ("probe_" and the operation's name).
#define CVT_SOUND_OP(op) decltype(&cvt::op) op = reinterpret_cast<decltype(&cvt::op)>(need("probe_" #op))
struct Library {
    explicit Library(host::Cockpit& c) : module(c.module()) {}

    void* need(const char* name) const {
        void* p = module.symbol(name);
        if (!p) throw std::runtime_error(std::string("probe lacks ") + name);
        return p;
    }

    host::Module& module;
    CVT_SOUND_OP(parse_wave);
    CVT_SOUND_OP(get_wave_resource);
    CVT_SOUND_OP(get_wave_file);
    CVT_SOUND_OP(fill_buffer);
    CVT_SOUND_OP(load_buffer);
    CVT_SOUND_OP(load_buffer_3d);
    CVT_SOUND_OP(reload_buffer);
    CVT_SOUND_OP(create_sound);
    CVT_SOUND_OP(destroy_sound);
    CVT_SOUND_OP(get_free_buffer);
    CVT_SOUND_OP(play_sound);
    CVT_SOUND_OP(play_sound_at_volume);
    CVT_SOUND_OP(stop_sound);
    CVT_SOUND_OP(get_sound_status);
    CVT_SOUND_OP(sound_is_playing);
    CVT_SOUND_OP(sound_is_stopped);
    CVT_SOUND_OP(sound_is_looping);
    CVT_SOUND_OP(set_sound_volume);
    CVT_SOUND_OP(get_sound_volume);
    IDirectSound** (*sound_device)() = reinterpret_cast<IDirectSound** (*)()>(need("probe_sound_device"));
    cvt::SoundObject** (*sound_bank)() = reinterpret_cast<cvt::SoundObject** (*)()>(need("probe_sound_bank"));
    HMODULE* (*wave_resource_module)() = reinterpret_cast<HMODULE* (*)()>(need("probe_wave_resource_module"));
};
#undef CVT_SOUND_OP

inline HMODULE as_module(std::uint32_t word) { return reinterpret_cast<HMODULE>(std::uintptr_t{word}); }

// Nothing the module made is left open.
inline void expect_nothing_left(const char* when) {
    EXPECT_EQ(platform::alive(), (platform::Alive{})) << when;
}

}  // namespace sound_test
