/*
 * Supplies the name and the failure message for every sound the cockpit can request.
 * load_all_sounds walks the rows from 0 and hands each path to create_sound, which tries it as a
 * "WAVE" resource name before opening it as a file. The row number is also the slot in sound_bank
 * and sound_request, so the order here decides which sound a request plays. It also decides what
 * is lost on a failure: if row 14 does not load, rows 0 to 13 play and the rest stay silent.
 */
#include "sound/sound_table.h"

// Macros, not constants, because the compiler joins adjacent string literals: GROUND
// "cvTal_extpwr.wav" becomes one path with no work at run time. Each folder must keep its closing
// backslash, or the file name would run into it.
#define TALVERO "Sound\\Skarvel_Talvero\\"
#define GROUND TALVERO "Ground\\"
#define CABIN_CREW TALVERO "FlightAttend\\"
#define FIRST_OFFICER TALVERO "FirstOfficer\\"

namespace cvt {

// The header's extern declaration gives this constexpr array external linkage; without that
// include it would be private to this file and the sound manager could not link to it.
constexpr SoundFile sound_table[SOUND_COUNT] = {
    {TALVERO "cvTal_kippclick.wav", "DirectSound: cvTal_kippclick.wav failed"},
    {TALVERO "cvTal_a2500.wav", "DirectSound: cvTal_a2500.wav failed"},
    {TALVERO "cvTal_a1000.wav", "DirectSound: cvTal_a1000.wav failed"},
    {TALVERO "cvTal_a500.wav", "DirectSound: cvTal_a500.wav failed"},
    {TALVERO "cvTal_a400.wav", "DirectSound: cvTal_a400.wav failed"},
    {TALVERO "cvTal_a300.wav", "DirectSound: cvTal_a300.wav failed"},
    {TALVERO "cvTal_a200.wav", "DirectSound: cvTal_a200.wav failed"},
    {TALVERO "cvTal_a100.wav", "DirectSound: cvTal_a100.wav failed"},
    {TALVERO "cvTal_a50.wav", "DirectSound: cvTal_a50.wav failed"},
    {TALVERO "cvTal_a40.wav", "DirectSound: cvTal_a40.wav failed"},
    {TALVERO "cvTal_a30.wav", "DirectSound: cvTal_a30.wav failed"},
    {TALVERO "cvTal_a20.wav", "DirectSound: cvTal_a20.wav failed"},
    {TALVERO "cvTal_a10.wav", "DirectSound: cvTal_a10.wav failed"},
    {TALVERO "cvTal_altalert.wav", "DirectSound: cvTal_altalert.wav failed"},
    {TALVERO "cvTal_click.wav", "DirectSound: cvTal_click failed"},
    {TALVERO "cvTal_radalt.wav", "DirectSound: cvTal_Radalt failed"},
    {TALVERO "cvTal_stall.wav", "DirectSound: cvTal_Stall failed"},
    {TALVERO "cvTal_signs.wav", "DirectSound: cvTal_signs.wav failed"},
    {TALVERO "cvTal_fire.wav", "DirectSound: cvTal_fire.wav failed"},
    {TALVERO "cvTal_stewcall.wav", "DirectSound: cvTal_stewcall failed"},
    {TALVERO "cvTal_apu.wav", "DirectSound: cvTal_apu.wav failed"},
    {TALVERO "cvTal_gpws.wav", "DirectSound: cvTal_gpws.wav failed"},
    {TALVERO "cvTal_pbrake.wav", "DirectSound: cvTal_pbrake.wav failed"},
    {TALVERO "cvTal_sbrake.wav", "DirectSound: cvTal_sbrake.wav failed"},
    {TALVERO "cvTal_cabwarn.wav", "DirectSound: cvTal_cabwarn.wav failed"},
    {GROUND "cvTal_extpwr.wav", "DirectSound: cvTal_extpwr.wav failed"},
    {GROUND "cvTal_extpwrdis.wav", "DirectSound: cvTal_extpwrdis.wav failed"},
    {GROUND "cvTal_gndwarn.wav", "DirectSound: cvTal_gndwarn.wav failed"},
    {CABIN_CREW "cvTal_cctaxi.wav", "DirectSound: cvTal_cctaxi failed"},
    {CABIN_CREW "cvTal_ccsaftey.wav", "DirectSound: cvTal_ccsaftey failed"},
    {CABIN_CREW "cvTal_ccclimb.wav", "DirectSound: cvTal_ccclimb failed"},
    {CABIN_CREW "cvTal_ccdescent.wav", "DirectSound: cvTal_ccdescent failed"},
    {CABIN_CREW "cvTal_ccfinal.wav", "DirectSound: cvTal_ccfinal failed"},
    {CABIN_CREW "cvTal_ccrollout.wav", "DirectSound: cvTal_ccrollout failed"},
    {CABIN_CREW "cvTal_ccwelcome.wav", "DirectSound: cvTal_ccwelcome failed"},
    {FIRST_OFFICER "cvTal_gearu.wav", "DirectSound: cvTal_gearu.wav failed"},
    {FIRST_OFFICER "cvTal_geard.wav", "DirectSound: cvTal_geard.wav failed"},
    {FIRST_OFFICER "cvTal_flaps00.wav", "DirectSound: cvTal_flaps00 failed"},
    {FIRST_OFFICER "cvTal_flaps06.wav", "DirectSound: cvTal_flaps06 failed"},
    {FIRST_OFFICER "cvTal_flaps11.wav", "DirectSound: cvTal_flaps11 failed"},
    {FIRST_OFFICER "cvTal_flaps18.wav", "DirectSound: cvTal_flaps18 failed"},
    {FIRST_OFFICER "cvTal_flaps25.wav", "DirectSound: cvTal_flaps25 failed"},
    {FIRST_OFFICER "cvTal_flaps42.wav", "DirectSound: cvTal_flaps42 failed"},
    {FIRST_OFFICER "cvTal_80kts.wav", "DirectSound: cvTal_80kts failed"},
    {FIRST_OFFICER "cvTal_v1.wav", "DirectSound: cvTal_v1 failed"},
    {FIRST_OFFICER "cvTal_rotate.wav", "DirectSound: cvTal_rotate failed"},
};
// Too many rows already fail to compile, while too few leave the last ones null, which this
// catches. It cannot see two rows swapped, so a new sound has to go in at the position of its
// SoundId.
static_assert(sound_table[SOUND_COUNT - 1].path != nullptr, "one line per sound");

}  // namespace cvt
