// The throttle quadrant, flight controls, gear and hydraulics.
#include "sheets.h"

namespace artwork {
namespace {
}  // namespace

constexpr Sheet quadrant_sheet{{}, {}};

}  // namespace artwork
