/*
 * Picks the face overlay's frame, tests host variables against a mask, and fills string elements.
 * A number is first clamped to its field, then formatted by hand for plain decimal formats or by
 * wsprintfA for others. The result goes through put_text, which cuts whatever exceeds the
 * element's length.
 */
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

namespace {
// "%d" and "%0Nd" (N from 1 to 9) as wsprintfA writes them, without its cost on every update.
// False for any other format.
bool format_decimal(char* out, const char* format, s32 value) {
    u32 width = 0;
    if (format[0] != '%') return false;
    if (format[1] == 'd' && format[2] == '\0') {
        width = 1;
    } else if (format[1] == '0' && format[2] >= '1' && format[2] <= '9' && format[3] == 'd' && format[4] == '\0') {
        width = u32(format[2] - '0');
    } else {
        return false;
    }
    const bool negative = value < 0;
    // Unsigned negation gives 2147483648 for the lowest s32, where -value would overflow.
    u32 magnitude = negative ? 0u - u32(value) : u32(value);
    char digits[10];
    u32 n = 0;
    do {
        digits[n++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    char* p = out;
    if (negative) *p++ = '-';
    // The sign counts towards the width: -5 in "%03d" gets one zero and becomes -05.
    for (u32 pad = n + (negative ? 1 : 0); pad < width; ++pad) *p++ = '0';
    while (n) *p++ = digits[--n];
    *p = '\0';
    return true;
}
}  // namespace

void put_number(ElementBase* e, const char* format, s32 value) {
    u32 width = as<ElementString>(e).max_length;
    s32 largest = 0;
    // A length of 3 gives the range -99 to 999. The second condition stops at nine nines, because
    // a tenth would overflow s32.
    for (u32 i = 0; i < width && largest < 100000000; ++i) largest = largest * 10 + 9;
    s32 smallest = -(largest / 10);   // one place for the sign
    if (value > largest) value = largest;
    if (value < smallest) value = smallest;
    char text[16];
    if (!format_decimal(text, format, value)) wsprintfA(text, format, value);
    put_text(e, text);
}

}  // namespace cvt
