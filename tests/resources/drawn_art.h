// The module's pictures, drawn once per test process into a folder of its own that goes at exit.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "cockpit.h"
#include "draw.h"
#include "walk.h"

namespace drawn {

inline std::filesystem::path art_folder() {
    return std::filesystem::temp_directory_path() / ("cvt-art-" + std::to_string(::getpid()));
}

inline const std::filesystem::path& art() {
    static const std::filesystem::path dir = [] {
        host::Module m(host::module_path());
        artwork::write_artwork(artwork::plan_pictures(m.linkage()), art_folder());
        std::atexit([] { std::filesystem::remove_all(art_folder()); });
        return art_folder();
    }();
    return dir;
}

}  // namespace drawn
