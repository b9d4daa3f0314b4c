// Gauges whose panels are not built yet: a black background and an empty mouse list each.
#include "frame/gauge.h"

