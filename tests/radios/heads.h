// The radio control heads as the tests see them: where each head's windows stand in its chain,
// its frequency variables and its key events.
#pragma once

#include <array>
#include <string>

#include "cockpit.h"
#include "frame/ids.h"

namespace radio_test {
using namespace cvt;

struct Head {
    const char* gauge;
    int layer;           // elements of one layer; the lit copy follows
    int windows;         // depth of the standby window's leading 1
    u32 active, standby;
    u32 transfer_event;
    std::array<u32, 4> knob_events;   // left dec, left inc, right dec, right inc
};

// Standby window first, then the active one, the two covers, the two FAIL flags, the switch.
struct Window {
    int leading_one, first_drum;
};
inline Window standby_window(const Head& h) { return {h.windows, h.windows + 1}; }
inline Window active_window(const Head& h) { return {h.windows + 5, h.windows + 6}; }
inline int standby_cover(const Head& h) { return h.windows + 10; }
inline int active_cover(const Head& h) { return h.windows + 11; }
inline int standby_fail(const Head& h) { return h.windows + 12; }
inline int active_fail(const Head& h) { return h.windows + 13; }
inline int transfer_switch(const Head& h) { return h.windows + 14; }

enum Area { TRANSFER, LEFT_DEC, LEFT_INC, RIGHT_DEC, RIGHT_INC, VOR_TEST, NAV_TEST };

const Head vhf1nav{"Vhf1nav", 17, 3, TOKEN_NAV1_ACTIVE_FREQ, TOKEN_NAV1_STANDBY_FREQ, EVENT_NAV1_TRANSFER,
                   {EVENT_NAV1_LEFT_KNOB_DEC, EVENT_NAV1_LEFT_KNOB_INC, EVENT_NAV1_RIGHT_KNOB_DEC,
                    EVENT_NAV1_RIGHT_KNOB_INC}};
const Head vhf2nav{"Vhf2nav", 17, 3, TOKEN_NAV2_ACTIVE_FREQ, TOKEN_NAV2_STANDBY_FREQ, EVENT_NAV2_TRANSFER,
                   {EVENT_NAV2_LEFT_KNOB_DEC, EVENT_NAV2_LEFT_KNOB_INC, EVENT_NAV2_RIGHT_KNOB_DEC,
                    EVENT_NAV2_RIGHT_KNOB_INC}};
const Head nav1rad{"Nav1rad", 17, 3, TOKEN_NAV1_ACTIVE_FREQ, TOKEN_NAV1_STANDBY_FREQ, EVENT_NAV1_TRANSFER,
                   vhf1nav.knob_events};
const Head comm{"Comm", 15, 1, TOKEN_COM_ACTIVE_FREQ, TOKEN_COM_STANDBY_FREQ, EVENT_COM_TRANSFER,
                {EVENT_COM_LEFT_KNOB_DEC, EVENT_COM_LEFT_KNOB_INC, EVENT_COM_RIGHT_KNOB_DEC,
                 EVENT_COM_RIGHT_KNOB_INC}};
const Head all_heads[] = {vhf1nav, vhf2nav, nav1rad, comm};
const Head nav_heads[] = {vhf1nav, vhf2nav, nav1rad};

// A window's four drums, left to right, as one BCD value (what the host would have to hold).
inline u32 window_reads(const host::Cockpit& c, const std::string& gauge, Window w, int layer_offset = 0) {
    u32 bcd = 0;
    for (int i = 0; i < 4; ++i) bcd = bcd << 4 | static_cast<u32>(c.shown(gauge, w.first_drum + i + layer_offset, 1));
    return bcd;
}

}  // namespace radio_test
