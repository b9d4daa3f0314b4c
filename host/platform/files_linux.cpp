// Files, mappings, resources and local memory for a module loaded on Linux.
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/world_linux.h"

namespace host::platform::detail {
namespace {

// Stands in for the Win32 file, mapping, resource and local memory calls, keeping all state in the
// World. A file goes from CreateFileA through CreateFileMappingA to MapViewOfFile, and a resource
// from FindResourceA through LoadResource to LockResource; both paths end in a GuardedImage and
// set last_wave. Handles are the addresses of objects the World owns, and they are checked by
// searching its lists, so an unknown value is never dereferenced. Calls outside the supported use
// are logged through misused() and fail.
Handle* find_handle(HANDLE h, HandleKind kind) {
    for (auto& mine : world().handles)
        if (mine.get() == h && mine->open && mine->kind == kind) return mine.get();
    return nullptr;
}

std::string resolve(const std::string& path) {
    std::string p = path;
    // With folder /tmp/t, "sound\a.wav" becomes /tmp/t/sound/a.wav, while "\a.wav" becomes /a.wav
    // and is returned as absolute. Letter case is left alone.
    std::replace(p.begin(), p.end(), '\\', '/');
    if (!p.empty() && p[0] == '/') return p;
    return (std::filesystem::path(world().folder) / p).string();
}

// Keeps the low 32 bits, so 0x7f0012345000 gives 0x12345000. add_wave_resource() must be given the
// same word for a lookup to succeed.
std::uint32_t module_word(HMODULE module) { return std::uint32_t(reinterpret_cast<std::uintptr_t>(module)); }

Resource* find_resource(HRSRC r) {
    for (auto& [word, list] : world().resources)
        for (auto& mine : list)
            if (reinterpret_cast<HRSRC>(mine.get()) == r) return mine.get();
    return nullptr;
}

}  // namespace
}  // namespace host::platform::detail

// ---- what the module imports -------------------------------------------------------------------
using namespace host::platform;
using namespace host::platform::detail;

extern "C" {

HRSRC WINAPI FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
    // Numbered names and types (below 0x10000) are not strings; we keep none of them.
    if (reinterpret_cast<std::uintptr_t>(name) < 0x10000 || reinterpret_cast<std::uintptr_t>(type) < 0x10000)
        return nullptr;
    if (strcasecmp(type, "WAVE") != 0) return nullptr;
    // Uses find() rather than [], which would add an empty list for an unknown module.
    auto found = world().resources.find(module_word(module));
    if (found == world().resources.end()) return nullptr;
    // Names match regardless of case; if one was added twice, the first wins.
    for (auto& r : found->second)
        if (strcasecmp(r->name.c_str(), name) == 0) return reinterpret_cast<HRSRC>(r.get());
    return nullptr;
}

HGLOBAL WINAPI LoadResource(HMODULE, HRSRC resource) {
    Resource* r = find_resource(resource);
    if (!r) {
        misused("LoadResource of a resource that was not found");
        return nullptr;
    }
    // Made once and kept, so repeated loads return the same address, which LockResource searches
    // for.
    if (!r->image) r->image.reset(new GuardedImage(r->bytes.data(), r->bytes.size()));
    return const_cast<std::uint8_t*>(r->image->data());
}

LPVOID WINAPI LockResource(HGLOBAL data) {
    for (auto& [word, list] : world().resources)
        for (auto& r : list)
            if (r->image && r->image->data() == data) {
                // Set here and not in LoadResource, so a resource that is loaded but never locked
                // does not become the last wave.
                world().last_wave = r->name;
                return data;
            }
    misused("LockResource of data that was not loaded");
    return nullptr;
}

DWORD WINAPI SizeofResource(HMODULE, HRSRC resource) {
    Resource* r = find_resource(resource);
    return r ? DWORD(r->bytes.size()) : 0;
}

HANDLE WINAPI CreateFileA(LPCSTR path, DWORD access, DWORD, LPSECURITY_ATTRIBUTES, DWORD disposition, DWORD,
                          HANDLE) {
    if (!path) return INVALID_HANDLE_VALUE;
    // Recorded before the checks below, so refused and failed opens appear in the list too.
    world().files_opened.push_back(path);
    if (access != GENERIC_READ || disposition != OPEN_EXISTING) {
        misused(std::string("CreateFileA other than for reading an existing file: ") + path);
        return INVALID_HANDLE_VALUE;
    }
    // Comes after the argument checks, so a misused call does not use up a pending failure.
    if (should_fail(Failure::create_file)) return INVALID_HANDLE_VALUE;
    const int fd = open(resolve(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return INVALID_HANDLE_VALUE;
    struct stat st;
    // Opening a directory for reading succeeds on Linux, so anything but a regular file is turned
    // away here.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return INVALID_HANDLE_VALUE;
    }
    // The handle is the heap object's address, which stays valid when the vector grows.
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
    const std::uint64_t size = std::uint64_t(st.st_size);
    // A size of 0x140000000 gives 1 here and 0x40000000 as the result.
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
    if (should_fail(Failure::file_mapping)) return nullptr;
    struct stat st;
    if (fstat(h->fd, &st) != 0 || st.st_size == 0) return nullptr;   // an empty file cannot be mapped
    // The mapping gets its own descriptor, so the module may close the file handle first and still
    // map a view.
    const int fd = dup(h->fd);
    if (fd < 0) return nullptr;
    world().handles.emplace_back(new Handle{HandleKind::mapping, fd, h->name});
    return world().handles.back().get();
}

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
        // pread may return less than asked, hence the loop. It leaves the file position alone,
        // which duplicated descriptors share. A result of 0 means the file shrank after fstat, and
        // the view fails.
        const ssize_t n = pread(h->fd, content.data() + done, content.size() - done, off_t(done));
        if (n <= 0) return nullptr;
        done += std::size_t(n);
    }
    auto image = std::make_unique<GuardedImage>(content.data(), content.size());
    const void* view = image->data();
    // The view is a snapshot that owns its memory, so it outlives the mapping handle and does not
    // follow later changes to the file.
    world().views[view] = View{std::move(image), h->name};
    world().last_wave = h->name;
    return const_cast<void*>(view);
}

BOOL WINAPI UnmapViewOfFile(LPCVOID view) {
    // Erasing the entry unmaps its pages, so the address must not be read afterwards.
    if (world().views.erase(view) == 0) {
        misused("UnmapViewOfFile of an address that is not a view");
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI CloseHandle(HANDLE handle) {
    for (auto& h : world().handles)
        if (h.get() == handle && h->open) {
            close(h->fd);
            // The entry stays in the list, marked closed, so its address is not reused and a
            // second close is reported as misuse.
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
    // Zero bytes are raised to one because malloc(0) may return null, which the module would take
    // for a failure.
    void* block = (flags & LMEM_ZEROINIT) ? std::calloc(1, bytes ? bytes : 1) : std::malloc(bytes ? bytes : 1);
    if (block) world().local_blocks.insert(block);
    return block;
}

HLOCAL WINAPI LocalFree(HLOCAL block) {
    if (!block) return nullptr;
    // Checked before freeing, so a foreign or already freed pointer never reaches free();
    // returning the block signals failure.
    if (world().local_blocks.erase(block) == 0) {
        misused("LocalFree of a block that was not allocated");
        return block;
    }
    std::free(block);
    return nullptr;
}

}  // extern "C"
