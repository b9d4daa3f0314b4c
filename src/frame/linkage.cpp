// The module's two exported records, the gauge table and the routines every header shares.
#include "frame/gauge.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace cvt {

// The table pointer starts null and host_slot indexes it without a check, so no host call may run
// before the host has filled it in.
constinit ImportTableRecord ImportTable = {.id_1 = 0x0F, .host_table = nullptr, .id_2 = 0, .zero_12 = nullptr};

namespace {
void GAUGE_CALL module_init() {}
void GAUGE_CALL module_deinit() {}

// The host's element-list operations always get the sound manager's background element.
ElementBase* first_root() { return Linkage.gauges[0]->elements[0]; }
// The slot is a template argument, so each exported routine is bound to one table entry.
// first_root reads gauges[0] on each call, so the first gauge in CVT_GAUGES decides which element
// the host gets.
template <u32 Slot>
void forward() { host_slot<HostElementOp>(Slot)(first_root()); }
template <u32 Slot>
void forward(u32 value) { host_slot<HostElementOpValue>(Slot)(first_root(), value); }
}  // namespace

void GAUGE_CALL gauge_header_routine_1() { forward<SLOT_ELEMENT_LIST_OP_1>(); }
void GAUGE_CALL gauge_header_routine_2(u32 value) { forward<SLOT_ELEMENT_LIST_OP_2>(value); }
void GAUGE_CALL gauge_header_routine_3() { forward<SLOT_ELEMENT_LIST_OP_3>(); }
void GAUGE_CALL gauge_header_routine_4() { forward<SLOT_ELEMENT_LIST_OP_4>(); }
void GAUGE_CALL gauge_header_routine_5(u32 value) { forward<SLOT_ELEMENT_LIST_OP_5>(value); }
void GAUGE_CALL gauge_header_routine_6() { forward<SLOT_ELEMENT_LIST_OP_6>(); }
// This one goes to slot 31, not 30: the slot numbers are not consecutive here.
void GAUGE_CALL gauge_header_routine_7() { forward<SLOT_ELEMENT_LIST_OP_7>(); }

// The comma is part of each entry, so the closing nullptr can follow the list directly.
#define CVT_TABLE_ENTRY(gauge, width) &gauge##_gauge,

constinit LinkageRecord Linkage = {
    .module_id = 0x13,
    .module_init = module_init,
    .module_deinit = module_deinit,
    .zero_12 = 0,
    .zero_16 = 0,
    .version = 0x900,
    .gauges = {CVT_GAUGES(CVT_TABLE_ENTRY) nullptr},
};

#undef CVT_TABLE_ENTRY

}  // namespace cvt

#if defined(_WIN32)
// Returning FALSE while the process attaches would make the load fail.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
#endif
