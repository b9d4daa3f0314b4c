#include "frame/conventions.h"

namespace cvt {

f64 GAUGE_CALL face_overlay_frame(ElementBase*) {
    if (instrument_light_level == 1) return 1;
    if (instrument_light_level == 2) return 2;
    return 0;
}

u32 GAUGE_CALL host_var_bit_test(HostVar var, u32 mask) { return (low_bits(var) & mask) != 0 ? 1 : 0; }

}  // namespace cvt
