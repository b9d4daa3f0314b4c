// Audio selector: three microphone select buttons above, three audio push-buttons below. The
// lamps show the panel's own state; the host is told of every click and never read back.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Micsel");

constinit u32 mic_select_1 = 0;
constinit u32 mic_select_2 = 0;
constinit u32 mic_select_3 = 0;
constinit u32 audio_switch_1 = 0;
constinit u32 audio_switch_2 = 0;
constinit u32 audio_switch_3 = 0;

template <u32& Word>
f64 GAUGE_CALL button_lamp(ElementBase*) { return Word; }

// Buttons 1 and 2 select their microphone alone; button 3 selects all three, and darkens
// only its own lamp again.
template <u32& Word, u32& Other_a, u32& Other_b, u32 Event>
s32 GAUGE_CALL mic_click(PixelPoint*, u32) {
    // Only this button's own lamp decides. From 0, 0, 1 a click on button 1 gives 1, 0, 0; from 1,
    // 1, 1 it gives 0, 1, 1, since darkening leaves the other two as they are.
    if (Word == 0) {
        Word = 1;
        Other_a = 0;
        Other_b = 0;
    } else {
        Word = 0;
    }
    // The same event goes out whether the lamp was just lit or darkened, so the event does not
    // carry the new state.
    send_key(Event);
    request(SOUND_CLICK);
    return 0;
}

s32 GAUGE_CALL mic_all_click(PixelPoint*, u32) {
    // Tests the third lamp alone: 1, 0, 0 becomes 1, 1, 1, and the next click leaves 1, 1, 0.
    if (mic_select_3 == 0)
        mic_select_1 = mic_select_2 = mic_select_3 = 1;
    else
        mic_select_3 = 0;
    send_key(EVENT_MIC_SELECT_ALL);
    request(SOUND_CLICK);
    return 0;
}

template <u32& Word, u32 On, u32 Off>
s32 GAUGE_CALL audio_click(PixelPoint*, u32) {
    Word = toggled(Word);
    // Reads the word after the toggle, so 0 becomes 1 and sends On; sending before the toggle
    // would swap the two events.
    send_key(Word == 1 ? On : Off);
    request(SOUND_CLICK);
    return 0;
}

constexpr Fail radio_failures = fail(3, 21, 2);

constexpr Icon button(s32 id, s32 x, s32 y, ElementCallback lamp, u32 token) {
    return Icon{.id = id, .x = x, .y = y, .show = lamp, .token = token, .bright = true, .failures = radio_failures};
}

constexpr auto layer = elements(
    button(P + 10, 134, 60, button_lamp<audio_switch_3>, TOKEN_AUDIO_3),
    button(P + 10, 80, 60, button_lamp<audio_switch_2>, TOKEN_AUDIO_2),
    button(P + 10, 26, 60, button_lamp<audio_switch_1>, TOKEN_AUDIO_1),
    button(P + 20, 134, 14, button_lamp<mic_select_3>, TOKEN_MIC_3),
    button(P + 20, 80, 14, button_lamp<mic_select_2>, TOKEN_MIC_2),
    button(P + 20, 26, 14, button_lamp<mic_select_1>, TOKEN_MIC_1));

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);
// Six buttons give a depth of 7; a change in their number stops the build here until this figure
// is changed too.
static_assert(lit_depth(layer) == 7);

// Each area starts at the x and y of its button in the layer, so a moved button needs its area
// moved as well.
constexpr auto areas = mouse(
    click({26, 14, 36, 20}, mic_click<mic_select_1, mic_select_2, mic_select_3, EVENT_MIC_SELECT_1>),
    click({80, 14, 36, 20}, mic_click<mic_select_2, mic_select_1, mic_select_3, EVENT_MIC_SELECT_2>),
    click({134, 14, 36, 20}, mic_all_click),
    click({26, 60, 36, 20}, audio_click<audio_switch_1, EVENT_AUDIO_1_ON, EVENT_AUDIO_1_OFF>),
    click({80, 60, 36, 20}, audio_click<audio_switch_2, EVENT_AUDIO_2_ON, EVENT_AUDIO_2_OFF>),
    click({134, 60, 36, 20}, audio_click<audio_switch_3, EVENT_AUDIO_3_ON, EVENT_AUDIO_3_OFF>));

}  // namespace

CVT_GAUGE(Micsel, chain, areas, panel_light_test);
