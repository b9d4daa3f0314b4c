// A host that does exactly what the simulator does on an update and nothing more: gauge
// services, each element's variables refreshed from a flat table and its callbacks called, in
// chain order. It records nothing, so what it measures is the library.
#pragma once

#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "cockpit.h"

namespace bench {
using cvt::f64;
using cvt::u32;

class LeanHost {
public:
    // Loads a fresh copy of the module and writes the table into its ImportTable.
    explicit LeanHost(const std::string& module_path);
    ~LeanHost();
    LeanHost(const LeanHost&) = delete;
    LeanHost& operator=(const LeanHost&) = delete;

    // Installs and attaches the gauge (SERVICE_INSTALL, SERVICE_ATTACH) and appends it.
    void place(cvt::GaugeHeader* gauge);
    void kill_all();
    void update();                         // every placed gauge, then pre-draw to every one
    void update_gauge(std::size_t index);   // pre-update, elements, post-update of the index-th placed
    // The same path with every callback replaced by an empty one: what the host costs.
    void update_empty();
    // Runs `work` with every callback of the placed gauges swapped for an empty one of its own
    // (one per distinct callback, shared where the library shares one), then swaps them back:
    // what calling that many different functions costs the host, whatever they do.
    void with_stand_ins(const std::function<void()>& work);
    int elements() const;
    void click(cvt::GaugeHeader* gauge, int area);   // the index-th child area, at its centre
    static int areas(cvt::GaugeHeader* gauge);

    host::Module& module() { return module_; }
    const std::vector<cvt::GaugeHeader*>& placed() const { return placed_; }

    static void set(u32 token, f64 value);

private:
    host::Module module_;
    std::array<void*, cvt::HOST_SLOT_COUNT> table_{};
    std::vector<cvt::GaugeHeader*> placed_;
    std::vector<std::vector<cvt::ElementBase*>> chains_;
    std::deque<std::array<char, 64>> texts_;   // stays where it is as gauges are added
};

}  // namespace bench
