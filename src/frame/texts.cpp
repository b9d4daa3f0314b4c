#include <cstring>

#include "frame/conventions.h"
#include "platform/win32.h"

namespace cvt {
namespace {

// wsprintfA writes at most 1024 bytes, the terminator included.
constexpr u32 FORMAT_LIMIT = 1024;

// `length` is what wsprintfA wrote, the terminator not counted.
void put(ElementBase* e, const char* formatted, int length) {
    ElementString& s = as<ElementString>(e);
    if (!s.text) return;
    const u32 n = length > 0 ? static_cast<u32>(length) : 0;
    const u32 kept = n < s.max_length ? n : s.max_length;
    std::memcpy(s.text, formatted, kept);
    s.text[kept] = '\0';
}

// The largest number of `width` digits.
s32 largest_in(u32 width) {
    s32 v = 0;
    for (u32 i = 0; i < width && i < 9; ++i) v = v * 10 + 9;
    return v;
}

}  // namespace

void write_text(ElementBase* e, const char* text) {
    char formatted[FORMAT_LIMIT];
    put(e, formatted, wsprintfA(formatted, "%s", text));
}

void write_number(ElementBase* e, const char* format, s32 value) {
    const u32 width = as<ElementString>(e).max_length;
    const s32 hi = largest_in(width);
    const s32 lo = width > 1 ? -largest_in(width - 1) : 0;
    if (value > hi) value = hi;
    if (value < lo) value = lo;
    char formatted[FORMAT_LIMIT];
    put(e, formatted, wsprintfA(formatted, format, value));
}

}  // namespace cvt
