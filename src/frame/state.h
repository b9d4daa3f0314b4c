// Module-wide cockpit state. One copy of each word: a gauge shown on two panels, and the two
// gauges that show one control, share it. Nothing resets it while the module is loaded.
#pragma once

#include "frame/ids.h"
#include "frame/records.h"
#include "frame/state_words.h"

namespace cvt {

#define CVT_DECLARE_WORD(type, name, start) extern type name;
CVT_STATE_WORDS(CVT_DECLARE_WORD)
#undef CVT_DECLARE_WORD

// One flag per sound: a gauge stores 1, the sound manager plays it and stores 0.
extern s32 sound_request[SOUND_COUNT];

// Clock records that one gauge keeps and another looks up to run out a test it started.
extern HostVar lightsp_clock_var;
extern HostVar vhf1nav_clock_var;
extern HostVar vhf2nav_clock_var;
extern HostVar rmi_heading_bug_var;

// The host's table of operations, written by the host into ImportTable before any gauge runs.
extern "C" CVT_EXPORT ImportTableRecord ImportTable;
extern "C" CVT_EXPORT LinkageRecord Linkage;

}  // namespace cvt
