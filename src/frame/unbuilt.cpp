// Gauges whose panels are not built yet: a black background and an empty mouse list each.
#include "frame/gauge.h"

CVT_UNBUILT_GAUGE(Vhf1nav);
CVT_UNBUILT_GAUGE(Vhf2nav);
CVT_UNBUILT_GAUGE(Avimaster);
CVT_UNBUILT_GAUGE(Comm);
CVT_UNBUILT_GAUGE(Adf);
CVT_UNBUILT_GAUGE(Transponder);
CVT_UNBUILT_GAUGE(Dhgpws);
CVT_UNBUILT_GAUGE(Flightrec);
CVT_UNBUILT_GAUGE(Micsel);
CVT_UNBUILT_GAUGE(Clock);
CVT_UNBUILT_GAUGE(Markers);
CVT_UNBUILT_GAUGE(Radalt);
CVT_UNBUILT_GAUGE(Nav1rad);
CVT_UNBUILT_GAUGE(Stall);
CVT_UNBUILT_GAUGE(Pullup);
CVT_UNBUILT_GAUGE(Vsitcas);
CVT_UNBUILT_GAUGE(Flapind);
CVT_UNBUILT_GAUGE(Oat);
CVT_UNBUILT_GAUGE(Masterwarn);
