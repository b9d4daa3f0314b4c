// The main window, message boxes and wsprintfA for a module loaded on Linux.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/world_linux.h"

using namespace host::platform;
using namespace host::platform::detail;

extern "C" {

HWND WINAPI FindWindowA(LPCSTR class_name, LPCSTR) {
    if (should_fail(Failure::find_window)) return nullptr;
    return class_name && std::strcmp(class_name, "FS98MAIN") == 0 ? the_main_window() : nullptr;
}

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    world().message_boxes.push_back({caption ? caption : "", text ? text : "", owner, type});
    std::fprintf(stderr, "[message box] %s: %s\n", caption ? caption : "", text ? text : "");
    return IDOK;
}

// Windows writes at most 1024 bytes, the terminator included.
int wsprintfA(LPSTR out, LPCSTR format, ...) {
    constexpr int LIMIT = 1024;
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(out, LIMIT, format, args);
    va_end(args);
    if (n < 0) {
        out[0] = '\0';
        return 0;
    }
    return std::min(n, LIMIT - 1);
}

}  // extern "C"
