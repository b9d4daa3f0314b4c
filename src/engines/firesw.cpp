// The three fire handles: engine 1, APU, engine 2. Pictures with positions of their own only;
// they send nothing to the host. The fire test lights all three and rings the bell.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Firesw");

// 0 stowed, 1 lit, 2 turned.
constinit u32 fire_handle_eng1 = 0;
constinit u32 fire_handle_apu = 0;
constinit u32 fire_handle_eng2 = 0;

template <u32& Handle>
f64 GAUGE_CALL handle(ElementBase*) { return fire_test_active == 1 ? 1 : Handle; }

// The engine 1 handle rings the bell for the fire test.
f64 GAUGE_CALL eng1_handle(ElementBase* e) {
    if (fire_test_active == 1) request(SOUND_FIRE);
    return handle<fire_handle_eng1>(e);
}

// A primary click pushes the handle back one position, any other pulls it one further.
template <u32& Handle>
s32 GAUGE_CALL handle_click(PixelPoint*, u32 flags) {
    Handle = flags & MOUSE_PRIMARY_CLICK ? step_down(Handle) : step_up(Handle, 2);
    request(SOUND_KIPPCLICK);
    return 0;
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 110, .y = 10, .frames = 3, .show = handle<fire_handle_eng2>, .token = TOKEN_HANDLE_PICTURE},
    Icon{.id = P + 10, .x = 60, .y = 10, .frames = 3, .show = handle<fire_handle_apu>, .token = TOKEN_HANDLE_PICTURE},
    Icon{.id = P + 10, .x = 10, .y = 10, .frames = 3, .show = eng1_handle, .token = TOKEN_HANDLE_PICTURE});

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr u32 both_clicks = MOUSE_PRIMARY_CLICK | MOUSE_SECONDARY_CLICK;
constexpr auto areas = mouse(
    click({10, 10, 42, 60}, handle_click<fire_handle_eng1>, both_clicks),
    click({60, 10, 42, 60}, handle_click<fire_handle_apu>, both_clicks),
    click({110, 10, 42, 60}, handle_click<fire_handle_eng2>, both_clicks));

}  // namespace

CVT_GAUGE(Firesw, chain, areas, panel_light_test);
