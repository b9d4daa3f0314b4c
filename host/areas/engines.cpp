// Fire handles. The engine dials and the two rows of fire warning lamps (Cafire, Fofire) take
// no clicks.
#include "areas/areas.h"

namespace host::areas {
namespace {

// A handle has three positions: stowed, lit, turned. The left click moves it back towards
// stowed, the right click a step further out.
constexpr AreaName firesw[] = {
    {"engine 1 handle", "moves the engine 1 fire handle back a step; right click a step out"},
    {"apu handle", "moves the APU fire handle back a step; right click a step out"},
    {"engine 2 handle", "moves the engine 2 fire handle back a step; right click a step out"},
};

constexpr GaugeAreas gauges[] = {
    {"Firesw", firesw},
};

}  // namespace

std::span<const GaugeAreas> engines() { return gauges; }

}  // namespace host::areas
