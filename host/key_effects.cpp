#include "key_effects.h"

#include "frame/ids.h"

namespace host {
namespace {
using namespace cvt;

// One line per event the cockpit sends; grows with the gauges.
constexpr KeyEffect table[] = {
    {EVENT_BATTERY_TOGGLE, Effect::toggle, TOKEN_BATTERY_MASTER},
};
}  // namespace

std::span<const KeyEffect> key_effects() { return table; }

}  // namespace host
