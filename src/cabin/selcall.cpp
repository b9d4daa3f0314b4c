// Cabin services panel: the crew's announcements started by hand, the first officer's
// callouts, the ground power unit and the automatic announcements.
#include "frame/gauge.h"
#include "resources/pictures.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Selcall");

// ON lamps of the announcement buttons: lit by a press, out only by the next press.
constinit u32 announce_button_taxi = 0;
constinit u32 announce_button_safety = 0;
constinit u32 announce_button_climb = 0;
constinit u32 announce_button_descent = 0;
constinit u32 announce_button_final = 0;
constinit u32 announce_button_rollout = 0;
constinit u32 announce_button_welcome = 0;

// A press on a button that is out starts its announcement; a press on a lit one only puts the
// lamp out and lets a playing announcement run on.
template <u32& Lamp, SoundId Announcement>
s32 GAUGE_CALL announce_click(PixelPoint*, u32) {
    if (Lamp == 0) {
        Lamp = 1;
        request(Announcement);
    } else {
        Lamp = 0;
    }
    return 0;
}

// The welcome button can take back its request while the sound manager has not played it yet.
s32 GAUGE_CALL welcome_click(PixelPoint*, u32) {
    if (announce_button_welcome == 0) {
        announce_button_welcome = 1;
        request(SOUND_CCWELCOME);
    } else {
        announce_button_welcome = 0;
        withdraw(SOUND_CCWELCOME);
    }
    request(SOUND_CLICK);
    return 0;
}

s32 GAUGE_CALL callouts_click(PixelPoint*, u32) {
    fo_callouts_enabled = toggled(fo_callouts_enabled);
    request(SOUND_CLICK);
    return 0;
}

// The ground power unit is the library's own: no key event, only the word and its sounds.
s32 GAUGE_CALL ground_power_click(PixelPoint*, u32) {
    ground_power_connected = toggled(ground_power_connected);
    request(ground_power_connected == 1 ? SOUND_EXTPWR : SOUND_EXTPWRDIS);
    request(SOUND_CLICK);
    return 0;
}

s32 GAUGE_CALL auto_announcements_click(PixelPoint*, u32) {
    auto_announcements_enabled = toggled(auto_announcements_enabled);
    request(SOUND_CLICK);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 160, .y = 8, .show = shows<ground_power_connected>, .bright = true},
    Icon{.id = P + 10, .x = 160, .y = 30, .show = shows<auto_announcements_enabled>, .bright = true},
    Icon{.id = pictures::PUSH_LEGEND, .x = 128, .y = 50, .show = shows<fo_callouts_enabled>, .bright = true},
    Icon{.id = pictures::PUSH_LEGEND, .x = 110, .y = 10, .show = shows<announce_button_welcome>, .bright = true},
    Icon{.id = pictures::PUSH_LEGEND, .x = 92, .y = 10, .show = shows<announce_button_rollout>, .bright = true},
    Icon{.id = pictures::PUSH_LEGEND, .x = 74, .y = 10, .show = shows<announce_button_final>, .bright = true},
    Icon{.id = pictures::PUSH_LEGEND, .x = 56, .y = 10, .show = shows<announce_button_descent>, .bright = true},
    Icon{.id = pictures::PUSH_LEGEND, .x = 38, .y = 10, .show = shows<announce_button_climb>, .bright = true},
    Icon{.id = pictures::PUSH_LEGEND, .x = 20, .y = 10, .show = shows<announce_button_safety>, .bright = true},
    Icon{.id = pictures::PUSH_LEGEND, .x = 2, .y = 10, .show = shows<announce_button_taxi>, .bright = true});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse(
    click({2, 10, 16, 16}, announce_click<announce_button_taxi, SOUND_CCTAXI>),
    click({20, 10, 16, 16}, announce_click<announce_button_safety, SOUND_CCSAFETY>),
    click({38, 10, 16, 16}, announce_click<announce_button_climb, SOUND_CCCLIMB>),
    click({56, 10, 16, 16}, announce_click<announce_button_descent, SOUND_CCDESCENT>),
    click({74, 10, 16, 16}, announce_click<announce_button_final, SOUND_CCFINAL>),
    click({92, 10, 16, 16}, announce_click<announce_button_rollout, SOUND_CCROLLOUT>),
    click({110, 10, 16, 16}, welcome_click),
    click({128, 50, 16, 16}, callouts_click),
    click({156, 4, 16, 16}, ground_power_click),
    click({156, 26, 16, 16}, auto_announcements_click));

}  // namespace

CVT_GAUGE(Selcall, chain, areas, panel_light_test);
