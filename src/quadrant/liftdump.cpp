// The two lift-dumper lamps (IN, RDY, OUT), and the automatic deployment on the ground with both
// thrust levers at idle while the dumpers are armed.
#include "frame/gauge.h"

namespace {
using namespace cvt;

constexpr s32 P = pictures_of("Liftdump");

enum Lamp { DARK, IN, RDY, OUT };

HostVar on_ground_var{.token = TOKEN_ON_GROUND};
HostVar throttle1_var{.token = TOKEN_THROTTLE1};
HostVar throttle2_var{.token = TOKEN_THROTTLE2};

// The lamp latches a deployment into EXTEND; from then on it shows its own spoiler.
f64 GAUGE_CALL lift_dumper_lamp(ElementBase* e) {
    f64 spoiler = lookup(as<ElementIcon>(e).source);
    f64 on_ground = lookup(on_ground_var);
    f64 t1 = lookup(throttle1_var), t2 = lookup(throttle2_var);
    if (liftdump_arm == 0 && liftdump_extend == 0) return IN;
    if (liftdump_arm == 1 && liftdump_extend == 0) {
        if (on_ground == 0.0) return RDY;
        if (on_ground == 1.0) {
            if (t1 > 100 && t2 > 100) return RDY;
            if (t1 < 100 && t2 < 100) {
                liftdump_extend = 1;
                return OUT;
            }
        }
    }
    if (spoiler > 5600) {
        liftdump_extend = 1;
        return OUT;
    }
    return DARK;
}

constexpr auto layer = elements(
    Icon{.id = P + 10, .x = 38, .y = 6, .frames = 4, .show = lift_dumper_lamp, .token = TOKEN_SPOILER_RIGHT, .bright = true},
    Icon{.id = P + 10, .x = 6, .y = 6, .frames = 4, .show = lift_dumper_lamp, .token = TOKEN_SPOILER_LEFT, .bright = true});

// While armed on the ground at idle the deploy event goes out on every update; the host holds the
// dumpers out.
void GAUGE_CALL liftdump_gauge_cb(GaugeHeader* gauge, u32 service, u32 extra) {
    if (service != SERVICE_PRE_UPDATE) return;
    panel_light_test(gauge, service, extra);
    f64 on_ground = lookup(on_ground_var);
    f64 t1 = lookup(throttle1_var), t2 = lookup(throttle2_var);
    if (liftdump_arm == 1 && on_ground == 1.0 && t1 < 100 && t2 < 100) send_key(EVENT_LIFT_DUMPERS_DEPLOY);
}

constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);

constexpr auto areas = mouse();

}  // namespace

CVT_GAUGE(Liftdump, chain, areas, liftdump_gauge_cb);
