/*
 * Gives the shared cockpit state its single definition, expanding the word list that state.h
 * declares, with start values fixed at compile time.
 */
#include "frame/state.h"

namespace cvt {

#define CVT_DEFINE_WORD(type, name, start) constinit type name = start;
CVT_STATE_WORDS(CVT_DEFINE_WORD)
#undef CVT_DEFINE_WORD

constinit s32 sound_request[SOUND_COUNT] = {};

// Only the token is set, so value reads 0 until the first lookup.
constinit HostVar lightsp_clock_var{.token = TOKEN_TIME_SECONDS};
constinit HostVar vhf1nav_clock_var{.token = TOKEN_TIME_SECONDS};
constinit HostVar vhf2nav_clock_var{.token = TOKEN_TIME_SECONDS};
constinit HostVar rmi_heading_bug_var{.token = TOKEN_HEADING_BUG};

}  // namespace cvt
