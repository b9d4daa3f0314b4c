// Where a needle stands on its dial: the angle, clockwise from the top, that the host turns it to
// for a value, read off the needle's scale points about its pivot on the dial.
#pragma once

#include <cmath>

#include "cockpit.h"

namespace instruments_test {

inline double point_angle(const cvt::ElementNeedle& n, const cvt::NeedleScalePoint& p) {
    const double a = std::atan2(double(p.x - n.base.x), double(n.base.y - p.y)) * 180.0 / M_PI;
    return a < 0 ? a + 360.0 : a;
}

// Linear in value between neighbouring points, turning clockwise from one to the next.
inline double needle_angle(const cvt::ElementBase* e, double value) {
    const auto& n = *reinterpret_cast<const cvt::ElementNeedle*>(e);
    const cvt::NeedleScalePoint* s = n.scale;
    cvt::u32 i = 0;
    while (i + 2 < n.scale_points && value > s[i + 1].value) ++i;
    const double from = point_angle(n, s[i]);
    double to = point_angle(n, s[i + 1]);
    if (to < from) to += 360.0;
    const double t = (value - s[i].value) / (s[i + 1].value - s[i].value);
    return std::fmod(from + t * (to - from), 360.0);
}

}  // namespace instruments_test
