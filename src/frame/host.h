// Calls into the host, each through its slot of the table the host wrote into ImportTable.
#pragma once

#include <cstring>
#include <initializer_list>

#include "frame/ids.h"
#include "frame/records.h"
#include "frame/state.h"

namespace cvt {

template <typename Fn>
inline Fn host_slot(u32 slot) {
    return reinterpret_cast<Fn>(static_cast<void**>(ImportTable.host_table)[slot]);
}

// Refreshes the record and returns its value as a double.
inline f64 lookup(HostVar& var) {
    host_slot<HostLookupVar>(SLOT_LOOKUP_HOST_VAR)(&var);
    return var.value;
}

// The low 32 bits of the value field: BCD frequencies and codes, the NAV 1 flag word.
inline u32 low_bits(const HostVar& var) {
    u32 bits;
    std::memcpy(&bits, &var.value, sizeof bits);
    return bits;
}

inline u32 lookup_bits(HostVar& var) {
    host_slot<HostLookupVar>(SLOT_LOOKUP_HOST_VAR)(&var);
    return low_bits(var);
}

// A one-off record on the stack, token set and the rest zero.
inline f64 lookup(u32 token) {
    HostVar var{.token = token};
    return lookup(var);
}

inline void send_key(u32 event, u32 value = 0) {
    host_slot<HostSendKeyEvent>(SLOT_SEND_KEY_EVENT)(event, value);
}

inline void send_keys(std::initializer_list<u32> events) {
    for (u32 e : events) send_key(e, 0);
}

inline void open_panel(u32 panel) { host_slot<HostPanelOp>(SLOT_OPEN_PANEL_WINDOW)(panel); }
inline void close_panel(u32 panel) { host_slot<HostPanelOp>(SLOT_CLOSE_PANEL_WINDOW)(panel); }
inline void toggle_panel(u32 panel) { host_slot<HostPanelOp>(SLOT_TOGGLE_PANEL_WINDOW)(panel); }

inline void request(SoundId sound) { sound_request[sound] = 1; }
// Takes back a request the sound manager has not played yet.
inline void withdraw(SoundId sound) { sound_request[sound] = 0; }

}  // namespace cvt
