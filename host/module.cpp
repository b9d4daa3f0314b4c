// Loading a module the way the simulator does: a fresh copy of the file, its two exported records
// found by name.
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "cockpit.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace host {
namespace fs = std::filesystem;

namespace {
// Module state is never reset while loaded, so every Module gets a copy of its own on disk.
std::string fresh_copy(const std::string& path) {
    static unsigned counter = 0;
    fs::path dir = fs::temp_directory_path() / "cvt-modules";
    fs::create_directories(dir);
#if defined(_WIN32)
    std::string stem = std::to_string(GetCurrentProcessId());
#else
    std::string stem = std::to_string(getpid());
#endif
    fs::path copy = dir / (stem + "-" + std::to_string(counter++) + "-" + fs::path(path).filename().string());
    fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
    return copy.string();
}

std::string env_or(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}
}  // namespace

std::string module_path() { return env_or("CVT_MODULE", CVT_MODULE_PATH); }
std::string probe_module_path() { return env_or("CVT_PROBE_MODULE", CVT_PROBE_MODULE_PATH); }

Module::Module(const std::string& path) {
    if (!fs::exists(path)) throw std::runtime_error("module not found: " + path);
    copy_path_ = fresh_copy(path);
#if defined(_WIN32)
    handle_ = LoadLibraryA(copy_path_.c_str());
    if (!handle_) {
        DeleteFileA(copy_path_.c_str());
        throw std::runtime_error("LoadLibraryA failed: " + path);
    }
#else
    handle_ = dlopen(copy_path_.c_str(), RTLD_NOW | RTLD_LOCAL);
    // Loaded, the copy needs no name on disk: gone now, nothing is left behind however we end.
    std::remove(copy_path_.c_str());
    if (!handle_) throw std::runtime_error(std::string("dlopen failed: ") + dlerror());
#endif
    linkage_ = static_cast<cvt::LinkageRecord*>(symbol("Linkage"));
    import_table_ = static_cast<cvt::ImportTableRecord*>(symbol("ImportTable"));
    if (!linkage_ || !import_table_) {
        unload();
        throw std::runtime_error("module lacks Linkage or ImportTable: " + path);
    }
}

Module::~Module() { unload(); }

void Module::unload() {
#if defined(_WIN32)
    FreeLibrary(static_cast<HMODULE>(handle_));
    DeleteFileA(copy_path_.c_str());
#else
    dlclose(handle_);
#endif
    handle_ = nullptr;
}

void* Module::symbol(const char* name) const {
#if defined(_WIN32)
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
#else
    return dlsym(handle_, name);
#endif
}

cvt::GaugeHeader* Module::gauge(const std::string& name) const {
    for (cvt::GaugeHeader** g = linkage_->gauges; *g; ++g)
        if (name == (*g)->name) return *g;
    return nullptr;
}

u32 Module::handle_word() const { return static_cast<u32>(reinterpret_cast<std::uintptr_t>(handle_)); }

}  // namespace host
