// Cabin signs, crew call, emergency lights and the cabin services panel. Cvsnd plays the
// automatic announcements by itself and takes no clicks.
#include "areas/areas.h"

namespace host::areas {
namespace {

constexpr AreaName stewcall[] = {
    {"crew call button", "chimes in the cabin and lights the crew call lamp for two seconds"},
    {"no smoking switch", "flips the no smoking signs"},
    {"seat belt switch", "flips the seat belt signs"},
};

constexpr AreaName emerlight[] = {
    {"emergency light lever", "steps the emergency lights through off, armed, on and armed"},
};

// A row button that is out starts its announcement and lights its ON lamp; pressed again it
// only puts the lamp out.
constexpr AreaName selcall[] = {
    {"taxi button", "starts the taxi announcement, or puts its lamp out"},
    {"safety button", "starts the safety announcement, or puts its lamp out"},
    {"climb button", "starts the climb announcement, or puts its lamp out"},
    {"descent button", "starts the descent announcement, or puts its lamp out"},
    {"final approach button", "starts the final approach announcement, or puts its lamp out"},
    {"after landing button", "starts the after landing announcement, or puts its lamp out"},
    {"welcome button", "starts the welcome announcement, or withdraws it and puts its lamp out"},
    {"callouts button", "switches the first officer's callouts on or off"},
    {"ground power spot", "connects or disconnects the ground power unit"},
    {"automatic announcements spot", "switches the automatic cabin announcements on or off"},
};

constexpr GaugeAreas gauges[] = {
    {"Stewcall", stewcall},
    {"Emerlight", emerlight},
    {"Selcall", selcall},
};

}  // namespace

std::span<const GaugeAreas> cabin() { return gauges; }

}  // namespace host::areas
