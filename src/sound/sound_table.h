// The cockpit's 46 sounds: where each file lies under the host's working folder, and what the
// sound manager says when loading stops at it. Indexed by SoundId.
#pragma once

#include "frame/ids.h"

namespace cvt {

struct SoundFile {
    const char* path;
    const char* message;
};

extern const SoundFile sound_table[SOUND_COUNT];

}  // namespace cvt
