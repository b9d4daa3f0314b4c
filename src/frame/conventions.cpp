#include "frame/conventions.h"

#include "platform/win32.h"

namespace cvt {

f64 GAUGE_CALL face_overlay_frame(ElementBase*) {
    if (instrument_light_level == 1) return 1;
    if (instrument_light_level == 2) return 2;
    return 0;
}

u32 GAUGE_CALL host_var_bit_test(HostVar var, u32 mask) { return (low_bits(var) & mask) != 0 ? 1 : 0; }

void put_text(ElementBase* e, const char* text) {
    ElementString& s = as<ElementString>(e);
    if (!s.text) return;
    u32 n = 0;
    for (; n < s.max_length && text[n]; ++n) s.text[n] = text[n];
    s.text[n] = '\0';
}

void put_number(ElementBase* e, const char* format, s32 value) {
    u32 width = as<ElementString>(e).max_length;
    s32 largest = 0;
    for (u32 i = 0; i < width && largest < 100000000; ++i) largest = largest * 10 + 9;
    s32 smallest = -(largest / 10);   // one place for the sign
    if (value > largest) value = largest;
    if (value < smallest) value = smallest;
    char text[16];
    wsprintfA(text, format, value);
    put_text(e, text);
}

}  // namespace cvt
