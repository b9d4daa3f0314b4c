// The 46 cockpit sounds as the host's working folder holds them, with the message each one gives
// when it cannot be loaded: the tests' own copy, written out apart from the library's table.
#pragma once

#include <string>

#include "frame/ids.h"

namespace sound_test {
using cvt::SOUND_COUNT;

// Gives the tests the path and failure text they expect for each cockpit sound, kept as plain
// constants that need no set-up. The rows follow the order of the sound ids, so an id indexes its
// own row, and the tests also take that order for the order of loading and playing. The tests
// write their wave files at these paths and later compare the platform's records of opened files,
// played sounds and messages with the same strings. pack_relative cuts a row's path down to the
// part below the sounds' common folder.
struct SoundFile {
    // Relative to the working folder and written with backslashes. Tests compare it character by
    // character with what the platform recorded, so separators and letter case count.
    const char* path;
    // The whole text of the message, compared exactly. It can't be derived from the path: some
    // rows leave out ".wav", and the row for cvTal_radalt.wav spells the name with a capital R.
    const char* message;
};

// A row too many stops the build, but a row too few compiles and leaves null pointers at the end.
// A new sound therefore needs its row at the position of its id; a swapped pair would make tests
// look up the wrong file and message.
inline constexpr SoundFile SOUNDS[SOUND_COUNT] = {
    {"Sound\\Skarvel_Talvero\\cvTal_kippclick.wav", "DirectSound: cvTal_kippclick.wav failed"},  // SOUND_KIPPCLICK
    {"Sound\\Skarvel_Talvero\\cvTal_a2500.wav", "DirectSound: cvTal_a2500.wav failed"},  // SOUND_A2500
    {"Sound\\Skarvel_Talvero\\cvTal_a1000.wav", "DirectSound: cvTal_a1000.wav failed"},  // SOUND_A1000
    {"Sound\\Skarvel_Talvero\\cvTal_a500.wav", "DirectSound: cvTal_a500.wav failed"},  // SOUND_A500
    {"Sound\\Skarvel_Talvero\\cvTal_a400.wav", "DirectSound: cvTal_a400.wav failed"},  // SOUND_A400
    {"Sound\\Skarvel_Talvero\\cvTal_a300.wav", "DirectSound: cvTal_a300.wav failed"},  // SOUND_A300
    {"Sound\\Skarvel_Talvero\\cvTal_a200.wav", "DirectSound: cvTal_a200.wav failed"},  // SOUND_A200
    {"Sound\\Skarvel_Talvero\\cvTal_a100.wav", "DirectSound: cvTal_a100.wav failed"},  // SOUND_A100
    {"Sound\\Skarvel_Talvero\\cvTal_a50.wav", "DirectSound: cvTal_a50.wav failed"},  // SOUND_A50
    {"Sound\\Skarvel_Talvero\\cvTal_a40.wav", "DirectSound: cvTal_a40.wav failed"},  // SOUND_A40
    {"Sound\\Skarvel_Talvero\\cvTal_a30.wav", "DirectSound: cvTal_a30.wav failed"},  // SOUND_A30
    {"Sound\\Skarvel_Talvero\\cvTal_a20.wav", "DirectSound: cvTal_a20.wav failed"},  // SOUND_A20
    {"Sound\\Skarvel_Talvero\\cvTal_a10.wav", "DirectSound: cvTal_a10.wav failed"},  // SOUND_A10
    {"Sound\\Skarvel_Talvero\\cvTal_altalert.wav", "DirectSound: cvTal_altalert.wav failed"},  // SOUND_ALTALERT
    {"Sound\\Skarvel_Talvero\\cvTal_click.wav", "DirectSound: cvTal_click failed"},  // SOUND_CLICK
    {"Sound\\Skarvel_Talvero\\cvTal_radalt.wav", "DirectSound: cvTal_Radalt failed"},  // SOUND_RADALT
    {"Sound\\Skarvel_Talvero\\cvTal_stall.wav", "DirectSound: cvTal_Stall failed"},  // SOUND_STALL
    {"Sound\\Skarvel_Talvero\\cvTal_signs.wav", "DirectSound: cvTal_signs.wav failed"},  // SOUND_SIGNS
    {"Sound\\Skarvel_Talvero\\cvTal_fire.wav", "DirectSound: cvTal_fire.wav failed"},  // SOUND_FIRE
    {"Sound\\Skarvel_Talvero\\cvTal_stewcall.wav", "DirectSound: cvTal_stewcall failed"},  // SOUND_STEWCALL
    {"Sound\\Skarvel_Talvero\\cvTal_apu.wav", "DirectSound: cvTal_apu.wav failed"},  // SOUND_APU
    {"Sound\\Skarvel_Talvero\\cvTal_gpws.wav", "DirectSound: cvTal_gpws.wav failed"},  // SOUND_GPWS
    {"Sound\\Skarvel_Talvero\\cvTal_pbrake.wav", "DirectSound: cvTal_pbrake.wav failed"},  // SOUND_PBRAKE
    {"Sound\\Skarvel_Talvero\\cvTal_sbrake.wav", "DirectSound: cvTal_sbrake.wav failed"},  // SOUND_SBRAKE
    {"Sound\\Skarvel_Talvero\\cvTal_cabwarn.wav", "DirectSound: cvTal_cabwarn.wav failed"},  // SOUND_CABWARN
    {"Sound\\Skarvel_Talvero\\Ground\\cvTal_extpwr.wav", "DirectSound: cvTal_extpwr.wav failed"},  // SOUND_EXTPWR
    {"Sound\\Skarvel_Talvero\\Ground\\cvTal_extpwrdis.wav", "DirectSound: cvTal_extpwrdis.wav failed"},  // SOUND_EXTPWRDIS
    {"Sound\\Skarvel_Talvero\\Ground\\cvTal_gndwarn.wav", "DirectSound: cvTal_gndwarn.wav failed"},  // SOUND_GNDWARN
    {"Sound\\Skarvel_Talvero\\FlightAttend\\cvTal_cctaxi.wav", "DirectSound: cvTal_cctaxi failed"},  // SOUND_CCTAXI
    {"Sound\\Skarvel_Talvero\\FlightAttend\\cvTal_ccsaftey.wav", "DirectSound: cvTal_ccsaftey failed"},  // SOUND_CCSAFETY
    {"Sound\\Skarvel_Talvero\\FlightAttend\\cvTal_ccclimb.wav", "DirectSound: cvTal_ccclimb failed"},  // SOUND_CCCLIMB
    {"Sound\\Skarvel_Talvero\\FlightAttend\\cvTal_ccdescent.wav", "DirectSound: cvTal_ccdescent failed"},  // SOUND_CCDESCENT
    {"Sound\\Skarvel_Talvero\\FlightAttend\\cvTal_ccfinal.wav", "DirectSound: cvTal_ccfinal failed"},  // SOUND_CCFINAL
    {"Sound\\Skarvel_Talvero\\FlightAttend\\cvTal_ccrollout.wav", "DirectSound: cvTal_ccrollout failed"},  // SOUND_CCROLLOUT
    {"Sound\\Skarvel_Talvero\\FlightAttend\\cvTal_ccwelcome.wav", "DirectSound: cvTal_ccwelcome failed"},  // SOUND_CCWELCOME
    {"Sound\\Skarvel_Talvero\\FirstOfficer\\cvTal_gearu.wav", "DirectSound: cvTal_gearu.wav failed"},  // SOUND_GEARU
    {"Sound\\Skarvel_Talvero\\FirstOfficer\\cvTal_geard.wav", "DirectSound: cvTal_geard.wav failed"},  // SOUND_GEARD
    {"Sound\\Skarvel_Talvero\\FirstOfficer\\cvTal_flaps00.wav", "DirectSound: cvTal_flaps00 failed"},  // SOUND_FLAPS00
    {"Sound\\Skarvel_Talvero\\FirstOfficer\\cvTal_flaps06.wav", "DirectSound: cvTal_flaps06 failed"},  // SOUND_FLAPS06
    {"Sound\\Skarvel_Talvero\\FirstOfficer\\cvTal_flaps11.wav", "DirectSound: cvTal_flaps11 failed"},  // SOUND_FLAPS11
    {"Sound\\Skarvel_Talvero\\FirstOfficer\\cvTal_flaps18.wav", "DirectSound: cvTal_flaps18 failed"},  // SOUND_FLAPS18
    {"Sound\\Skarvel_Talvero\\FirstOfficer\\cvTal_flaps25.wav", "DirectSound: cvTal_flaps25 failed"},  // SOUND_FLAPS25
    {"Sound\\Skarvel_Talvero\\FirstOfficer\\cvTal_flaps42.wav", "DirectSound: cvTal_flaps42 failed"},  // SOUND_FLAPS42
    {"Sound\\Skarvel_Talvero\\FirstOfficer\\cvTal_80kts.wav", "DirectSound: cvTal_80kts failed"},  // SOUND_80KTS
    {"Sound\\Skarvel_Talvero\\FirstOfficer\\cvTal_v1.wav", "DirectSound: cvTal_v1 failed"},  // SOUND_V1
    {"Sound\\Skarvel_Talvero\\FirstOfficer\\cvTal_rotate.wav", "DirectSound: cvTal_rotate failed"},  // SOUND_ROTATE
};

// A sound's file below Sound\Skarvel_Talvero, with forward slashes.
inline std::string pack_relative(int sound) {
    // sizeof counts the terminating zero, hence the minus 1: the literal has 22 characters, sizeof
    // gives 23, and the copy starts at character 22. The prefix itself is not checked, so each row
    // must begin with it, and the index must lie from 0 to SOUND_COUNT - 1.
    std::string p = SOUNDS[sound].path + sizeof("Sound\\Skarvel_Talvero\\") - 1;
    // Taken by reference, so the replacement changes the string that is returned and not a copy of
    // each character.
    for (char& ch : p) {
        // Only sounds in a subfolder still hold a backslash after the cut: row 25 becomes
        // "Ground/cvTal_extpwr.wav", while row 0 stays "cvTal_kippclick.wav".
        if (ch == '\\') ch = '/';
    }
    return p;
}

}  // namespace sound_test
