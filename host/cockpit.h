// The host of our own: loads a fresh copy of the module the way the simulator does, offers the
// host's table of operations, keeps host variables, applies key events, records panel-window
// calls, runs updates and clicks mouse areas. Tests and tools drive the library only through it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/ids.h"
#include "frame/records.h"

namespace host {

using cvt::f64;
using cvt::s32;
using cvt::u32;

struct KeyEvent {
    u32 event;
    u32 value;
    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

enum class PanelOp { open, close, toggle };
struct PanelCall {
    PanelOp op;
    u32 panel;
    friend bool operator==(const PanelCall&, const PanelCall&) = default;
};

struct ElementOpCall {
    u32 slot;
    const cvt::ElementBase* element;
    u32 value;
};

// A module file loaded afresh: its own copy on disk, so its state starts from the file's values.
class Module {
public:
    explicit Module(const std::string& path);
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    cvt::LinkageRecord& linkage() const { return *linkage_; }
    cvt::ImportTableRecord& import_table() const { return *import_table_; }
    cvt::GaugeHeader* gauge(const std::string& name) const;   // null when not in the table
    void* symbol(const char* name) const;                      // an exported symbol, or null
    u32 handle_word() const;                                   // what the host passes at install

private:
    void unload();

    void* handle_ = nullptr;
    std::string copy_path_;
    cvt::LinkageRecord* linkage_ = nullptr;
    cvt::ImportTableRecord* import_table_ = nullptr;
};

// The BCD frequencies and code and the NAV 1 flag word: kept as bits (set_bits, get_bits).
bool is_bits_token(u32 token);

// The running cockpit's TOKEN_TIME_SECONDS (0 when none runs): the host's clock.
double host_clock_seconds();

// Paths of the built modules (set by the build; overridable with CVT_MODULE / CVT_PROBE_MODULE).
std::string module_path();         // dist/linux/cvTalvero.so (or the .gau on Windows)
std::string probe_module_path();   // the same library with a test probe (Linux only)

class Cockpit {
public:
    // Loads a fresh copy of the probe module (Linux) or the module (Windows), writes the host
    // table into ImportTable and sets the clock to 0.
    Cockpit();
    explicit Cockpit(const std::string& module_path);
    ~Cockpit();
    Cockpit(const Cockpit&) = delete;
    Cockpit& operator=(const Cockpit&) = delete;

    Module& module() { return *module_; }

    // ---- gauges ----
    // Installs a gauge (SERVICE_INSTALL with the module handle as extra, then SERVICE_ATTACH) and
    // appends it to the update order. A gauge may be placed more than once.
    void place(const std::string& gauge);
    void kill(const std::string& gauge);    // SERVICE_KILL to every placement; removes them
    bool placed(const std::string& gauge) const;
    bool updated(const std::string& gauge) const;   // placed and updated at least once since
    void kill_all();
    // One update of every placed gauge in placement order: pre-update (6), for each element in
    // chain order (hidden or not) the refresh of its variable records and its callbacks, post-update
    // (7); then pre-draw (10) to every placed gauge.
    void update(int times = 1);
    // Called after every update (also those of run), until replaced; empty for none.
    void after_each_update(std::function<void()> observer) { after_update_ = std::move(observer); }
    // Advances the clock by `seconds` in steps of `step`, updating after each step.
    void run(f64 seconds, f64 step = 1.0 / 18.0);

    // ---- what the gauges show ----
    cvt::GaugeHeader* gauge(const std::string& name) const;
    cvt::ElementBase* element(const std::string& gauge, int depth) const;   // 0 = background
    int chain_length(const std::string& gauge) const;
    // The value the element showed at the last update (callback result, or its variable's value
    // where it has no callback). For sliders, moving images and sprites: axis 0 x, 1 y, 2 angle.
    f64 shown(const std::string& gauge, int depth, int axis = 0) const;
    std::string text(const std::string& gauge, int depth) const;   // a string element's text
    bool hidden(const std::string& gauge, int depth) const;        // by a hide-tree head or its own flag
    // How many times the element's callbacks have been called since the module was loaded.
    u32 callback_calls(const std::string& gauge, int depth) const;

    // ---- mouse ----
    // Clicks the gauge's index-th child area (0-based, in list order) with the given flags at a
    // point inside it (its centre unless given). Returns false when the area's flags do not name
    // the click, so its function was not called.
    bool click(const std::string& gauge, int area, u32 flags = cvt::MOUSE_PRIMARY_CLICK,
               std::optional<cvt::PixelPoint> at = std::nullopt);
    int area_count(const std::string& gauge) const;   // child areas
    // The tooltip of the innermost parent box holding the index-th child area ("" for none).
    std::string tooltip(const std::string& gauge, int index) const;
    const cvt::MouseArea& area(const std::string& gauge, int index) const;

    // ---- host variables ----
    void set(u32 token, f64 value);
    void set_bits(u32 token, u32 bits);   // BCD tokens and the NAV 1 flag word (low four bytes)
    f64 get(u32 token) const;
    u32 get_bits(u32 token) const;
    f64 clock() const { return get(cvt::TOKEN_TIME_SECONDS); }
    void set_clock(f64 seconds) { set(cvt::TOKEN_TIME_SECONDS, seconds); }
    std::vector<u32> tokens_read() const;   // every token the module has looked up, in order

    // ---- what the gauges did to the host ----
    const std::vector<KeyEvent>& key_events() const { return key_events_; }
    std::vector<u32> key_event_ids() const;
    const std::vector<PanelCall>& panel_calls() const { return panel_calls_; }
    const std::vector<ElementOpCall>& element_op_calls() const { return element_op_calls_; }
    // Key events and panel-window calls in the one order they came: "key 65750 0", "open 27",
    // "close 20", "toggle 502".
    const std::vector<std::string>& host_calls() const { return host_calls_; }
    void clear_log();
    bool panel_open(u32 panel) const;

    // ---- module state, through the test probe (Linux) ----
    u32& word(const std::string& name);     // a shared state word by name
    f64& double_word(const std::string& name);
    s32& sound_flag(u32 sound);             // sound_request[sound]

    // Called by the host table's slots.
    void on_lookup(cvt::HostVar* var);
    void on_key_event(u32 event, u32 value);
    void on_panel(PanelOp op, u32 panel);
    void on_element_op(u32 slot, cvt::ElementBase* element, u32 value);

private:
    struct Placement {
        cvt::GaugeHeader* header;
        std::string name;
        int updates = 0;
    };
    void refresh_and_call(cvt::ElementBase* e);
    void apply_key_event(u32 event, u32 value);
    void* probe(const char* symbol) const;

    Module* module_ = nullptr;
    std::vector<void*> table_;
    std::vector<Placement> placed_;
    std::map<u32, f64> vars_;
    std::map<u32, u32> bits_;
    std::function<void()> after_update_;
    std::vector<bool> read_ = std::vector<bool>(65536);
    std::map<const cvt::ElementBase*, std::vector<f64>> shown_;
    std::map<const cvt::ElementBase*, u32> calls_;
    std::map<const cvt::ElementBase*, std::vector<char>> text_buffers_;
    std::map<u32, bool> panels_;
    std::vector<KeyEvent> key_events_;
    std::vector<PanelCall> panel_calls_;
    std::vector<ElementOpCall> element_op_calls_;
    std::vector<std::string> host_calls_;
};

}  // namespace host
