// Gauges whose panels are not built yet: a black background and an empty mouse list each.
#include "frame/gauge.h"

CVT_UNBUILT_GAUGE(Dhgpws);
CVT_UNBUILT_GAUGE(Rmi);
CVT_UNBUILT_GAUGE(Hsi);
CVT_UNBUILT_GAUGE(Altimeter);
CVT_UNBUILT_GAUGE(Adi);
CVT_UNBUILT_GAUGE(Clock);
CVT_UNBUILT_GAUGE(Markers);
CVT_UNBUILT_GAUGE(Airspeed);
CVT_UNBUILT_GAUGE(Radalt);
CVT_UNBUILT_GAUGE(Adisafe);
CVT_UNBUILT_GAUGE(Wiskey);
CVT_UNBUILT_GAUGE(Stall);
CVT_UNBUILT_GAUGE(Pullup);
CVT_UNBUILT_GAUGE(Vsitcas);
CVT_UNBUILT_GAUGE(Flapind);
CVT_UNBUILT_GAUGE(Oat);
CVT_UNBUILT_GAUGE(Masterwarn);
