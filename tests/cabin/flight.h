// A scripted flight for the cabin announcements, from boarding to roll-out, with a listener that
// reports the sounds heard after each update. tools/cockpit/flight.cockpit flies the same flight
// in the cockpit program: keep the two alike.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cockpit.h"
#include "frame/ids.h"
#include "requests.h"

namespace cabin_test {

struct Heard {
    std::string phase;
    int update;   // within its phase, from 1
    cvt::u32 sound;
    friend bool operator==(const Heard&, const Heard&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Heard& h) {
        return os << h.phase << " update " << h.update << " sound " << h.sound;
    }
};

class Flight {
public:
    using Listener = std::function<Sounds(host::Cockpit&)>;
    Flight(host::Cockpit& c, Listener listen) : c(c), listen_(std::move(listen)) {}

    host::Cockpit& c;

    void phase(const std::string& name) {
        phase_ = name;
        update_ = 0;
    }
    // Runs updates at 18 a second of the host's clock; `each` sets the host's values for the
    // update about to run.
    void fly(int updates, const std::function<void(int)>& each = {}) {
        for (int i = 0; i < updates; ++i) {
            ++update_;
            if (each) each(update_);
            c.set_clock(c.clock() + 1.0 / 18.0);
            c.update();
            for (cvt::u32 s : listen_(c))
                if (s >= cvt::SOUND_CCTAXI && s <= cvt::SOUND_CCWELCOME) heard_.push_back({phase_, update_, s});
        }
    }
    const std::vector<Heard>& heard() const { return heard_; }

private:
    Listener listen_;
    std::string phase_;
    int update_ = 0;
    std::vector<Heard> heard_;
};

// The cabin panels and the announcements on; seat belts on from boarding to the gate; the cabin
// door unlocked on the autopilot panel for boarding.
inline void fly_scripted_flight(Flight& f) {
    using namespace cvt;
    host::Cockpit& c = f.c;
    const int seat_belts = 2, auto_announcements = 9, cabin_door = 0;   // areas of their panels
    c.place("Stewcall");
    c.place("Selcall");
    c.place("Apcon");
    c.place("Cvsnd");
    c.click("Selcall", auto_announcements);
    c.click("Stewcall", seat_belts);

    f.phase("boarding");
    c.set(TOKEN_ON_GROUND, 1);
    c.set(TOKEN_GEAR_NOSE, 16383);
    c.click("Apcon", cabin_door);
    f.fly(450);

    f.phase("taxi");   // door locked, take-off flaps set
    c.click("Apcon", cabin_door);
    c.set(TOKEN_FLAPS, 2000);
    f.fly(300);

    f.phase("take-off");
    f.fly(60);

    f.phase("climb");   // gear up, flaps up after a while, 10 ft per update to 12000 ft
    c.set(TOKEN_ON_GROUND, 0);
    c.set(TOKEN_GEAR_NOSE, 0);
    c.set(TOKEN_VERTICAL_SPEED, 2000);
    f.fly(1200, [&](int i) {
        c.set(TOKEN_ALTITUDE, 10.0 * i);
        if (i == 100) c.set(TOKEN_FLAPS, 0);
    });

    f.phase("cruise");
    c.set(TOKEN_VERTICAL_SPEED, 0.0);
    f.fly(200);

    f.phase("descent");   // 3 ft per update down to 3000 ft
    c.set(TOKEN_VERTICAL_SPEED, -1500);
    f.fly(3000, [&](int i) { c.set(TOKEN_ALTITUDE, 12000.0 - 3.0 * i); });

    f.phase("final");   // gear down, landing flaps
    c.set(TOKEN_GEAR_NOSE, 16383);
    c.set(TOKEN_FLAPS, 16383);
    c.set(TOKEN_VERTICAL_SPEED, -700);
    f.fly(1450, [&](int i) { c.set(TOKEN_ALTITUDE, 3000.0 - 2.0 * i); });

    f.phase("landing");
    c.set(TOKEN_ON_GROUND, 1);
    c.set(TOKEN_ALTITUDE, 0);
    c.set(TOKEN_VERTICAL_SPEED, 0.0);
    f.fly(100);

    f.phase("roll-out");
    f.fly(600);
}

// When each announcement is due: welcome after 400 updates of boarding, safety after 200 of
// taxiing, climb after 300 above 5300 ft (passed at update 531), descent after 250 below
// 8000 ft (passed at update 1334), final after 100 with the gear down, after landing after 600
// on the ground with landing flaps (100 of them in the landing phase).
inline std::vector<Heard> scripted_flight_announcements() {
    using namespace cvt;
    return {
        {"boarding", 401, SOUND_CCWELCOME}, {"taxi", 201, SOUND_CCSAFETY},
        {"climb", 831, SOUND_CCCLIMB},      {"descent", 1584, SOUND_CCDESCENT},
        {"final", 101, SOUND_CCFINAL},      {"roll-out", 501, SOUND_CCROLLOUT},
    };
}

}  // namespace cabin_test
