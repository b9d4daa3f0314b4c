// Gauges whose panels are not built yet: a black background and an empty mouse list each.
#include "frame/gauge.h"

CVT_UNBUILT_GAUGE(Vhf1nav);
CVT_UNBUILT_GAUGE(Vhf2nav);
CVT_UNBUILT_GAUGE(Avimaster);
CVT_UNBUILT_GAUGE(Comm);
CVT_UNBUILT_GAUGE(Adf);
CVT_UNBUILT_GAUGE(Transponder);
CVT_UNBUILT_GAUGE(Flightrec);
CVT_UNBUILT_GAUGE(Micsel);
CVT_UNBUILT_GAUGE(Rmi);
CVT_UNBUILT_GAUGE(Hsi);
CVT_UNBUILT_GAUGE(Altimeter);
CVT_UNBUILT_GAUGE(Adi);
CVT_UNBUILT_GAUGE(Airspeed);
CVT_UNBUILT_GAUGE(Adisafe);
CVT_UNBUILT_GAUGE(Wiskey);
CVT_UNBUILT_GAUGE(Nav1rad);
