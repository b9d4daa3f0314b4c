// The sound manager (Msnd) draws nothing and takes no clicks: the sound subsystem has no areas.
#include "areas/areas.h"

namespace host::areas {

std::span<const GaugeAreas> sound() { return {}; }

}  // namespace host::areas
