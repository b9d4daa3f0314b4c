// Gauges whose panels are not built yet: a black background and an empty mouse list each.
#include "frame/gauge.h"

CVT_UNBUILT_GAUGE(Rmi);
CVT_UNBUILT_GAUGE(Hsi);
CVT_UNBUILT_GAUGE(Altimeter);
CVT_UNBUILT_GAUGE(Adi);
CVT_UNBUILT_GAUGE(Airspeed);
CVT_UNBUILT_GAUGE(Adisafe);
CVT_UNBUILT_GAUGE(Wiskey);
