/*
 * Runs a gauge module outside its real host by playing the host's part: it fills the function
 * table the module calls through, keeps the host variables, and drives placed gauges through their
 * service callbacks. An update refreshes an element's sources, calls its callbacks and stores the
 * results for the query methods to read. Calls coming back from the module pass through free
 * functions to the one running cockpit, which logs them and applies key and panel effects to its
 * own state. A gauge has to be placed before updates reach it, and a value is there to query only
 * after an update.
 */
#include "cockpit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "key_effects.h"

namespace host {
using namespace cvt;

namespace {
// The host's table reaches the cockpit that runs now; one runs at a time.
Cockpit* active = nullptr;

// The table's functions are plain functions with no object argument, so they find their cockpit
// here. A call outside a cockpit's lifetime throws instead of using a null pointer.
Cockpit& running() {
    if (!active) throw std::logic_error("host table called with no cockpit running");
    return *active;
}

u32 GAUGE_CALL slot_lookup(HostVar* var) { running().on_lookup(var); return 1; }
u32 GAUGE_CALL slot_send_key(u32 event, u32 value) { running().on_key_event(event, value); return 1; }
u32 GAUGE_CALL slot_open(u32 panel) { running().on_panel(PanelOp::open, panel); return 1; }
u32 GAUGE_CALL slot_close(u32 panel) { running().on_panel(PanelOp::close, panel); return 1; }
u32 GAUGE_CALL slot_toggle(u32 panel) { running().on_panel(PanelOp::toggle, panel); return 1; }
// The call carries only the element, so the slot number is built into the function as a template
// argument. Without that, the log could not tell which of the slots was called.
template <u32 Slot>
u32 GAUGE_CALL slot_element_op(ElementBase* e) { running().on_element_op(Slot, e, 0); return 1; }
template <u32 Slot>
u32 GAUGE_CALL slot_element_op_value(ElementBase* e, u32 v) { running().on_element_op(Slot, e, v); return 1; }

// The table holds untyped pointers, so the compiler no longer checks signatures: a function put in
// the wrong slot would be called with the wrong arguments.
template <typename Fn>
void* as_slot(Fn fn) { return reinterpret_cast<void*>(fn); }

// The size includes the terminator, so a string callback has room for 63 characters.
constexpr std::size_t TEXT_BUFFER = 64;

// Nothing is checked here. The caller must have matched the element's kind to the record type
// first, as the switch in refresh_and_call does.
template <typename Record>
Record& as(ElementBase* e) { return *reinterpret_cast<Record*>(e); }
}  // namespace

// These tokens live in bits_ as 32-bit words, the others in vars_ as doubles. The choice decides
// which store a lookup reads, so a value given through set() for one of these tokens is never seen
// by a gauge; it takes set_bits().
bool is_bits_token(u32 token) {
    switch (token) {
        case 16: case 18: case 23: case 24: case 27: case 38: case 46: case 617: case 872: case 873:
            return true;
        default:
            return false;
    }
}

// Unlike the table's functions, this answers 0 when no cockpit runs instead of throwing.
double host_clock_seconds() { return active ? active->clock() : 0.0; }

Cockpit::Cockpit() :
#if defined(_WIN32)
    Cockpit(module_path())
#else
    Cockpit(probe_module_path())
#endif
{
}

Cockpit::Cockpit(const std::string& path) : table_(HOST_SLOT_COUNT, nullptr) {
    if (active) throw std::logic_error("one cockpit at a time");
    // The module is loaded before active is set, so a load that throws leaves active null and
    // another cockpit can still be built.
    module_ = new Module(path);
    active = this;
    // Operations 2 and 5 take a value as well as the element and need the other template. Slots
    // not filled here stay null.
    table_[SLOT_ELEMENT_LIST_OP_1] = as_slot(slot_element_op<SLOT_ELEMENT_LIST_OP_1>);
    table_[SLOT_ELEMENT_LIST_OP_2] = as_slot(slot_element_op_value<SLOT_ELEMENT_LIST_OP_2>);
    table_[SLOT_ELEMENT_LIST_OP_3] = as_slot(slot_element_op<SLOT_ELEMENT_LIST_OP_3>);
    table_[SLOT_ELEMENT_LIST_OP_4] = as_slot(slot_element_op<SLOT_ELEMENT_LIST_OP_4>);
    table_[SLOT_ELEMENT_LIST_OP_5] = as_slot(slot_element_op_value<SLOT_ELEMENT_LIST_OP_5>);
    table_[SLOT_ELEMENT_LIST_OP_6] = as_slot(slot_element_op<SLOT_ELEMENT_LIST_OP_6>);
    table_[SLOT_ELEMENT_LIST_OP_7] = as_slot(slot_element_op<SLOT_ELEMENT_LIST_OP_7>);
    table_[SLOT_TOGGLE_PANEL_WINDOW] = as_slot(slot_toggle);
    table_[SLOT_SEND_KEY_EVENT] = as_slot(slot_send_key);
    table_[SLOT_LOOKUP_HOST_VAR] = as_slot(slot_lookup);
    table_[SLOT_CLOSE_PANEL_WINDOW] = as_slot(slot_close);
    table_[SLOT_OPEN_PANEL_WINDOW] = as_slot(slot_open);
    // The module gets a pointer into table_, so the table must not be resized from here on.
    module_->import_table().host_table = table_.data();
    set_clock(0);
}

Cockpit::~Cockpit() {
    // The order matters: the kill callbacks may still call the host table, which needs active set,
    // and their code lies in the module, which therefore goes last.
    kill_all();
    active = nullptr;
    delete module_;
}

// ---- gauges ----------------------------------------------------------------------------------

GaugeHeader* Cockpit::gauge(const std::string& name) const {
    GaugeHeader* g = module_->gauge(name);
    if (!g) throw std::invalid_argument("no gauge named " + name);
    return g;
}

void Cockpit::place(const std::string& name) {
    GaugeHeader* g = gauge(name);
    // The walk takes the first element and then the first child at each level, so siblings are not
    // reached. Updates and depth queries use the same path, which keeps their depths in agreement.
    for (ElementBase* e = g->elements[0]; e; e = e->children ? e->children[0] : nullptr) {
        if (e->kind != ELEMENT_STRING) continue;
        auto& buffer = text_buffers_[e];
        // The buffer is made once per element, so placing the same gauge again keeps its text and
        // its address. It is attached before the install callback, which can then already write to
        // it.
        if (buffer.empty()) buffer.assign(TEXT_BUFFER, '\0');
        as<ElementString>(e).text = buffer.data();
    }
    placed_.push_back({g, name});
    if (g->callback) {
        g->callback(g, SERVICE_INSTALL, module_->handle_word());
        g->callback(g, SERVICE_ATTACH, 0);
    }
}

void Cockpit::kill(const std::string& name) {
    // Ends each placement with this name, in placing order; a name that is not placed does
    // nothing. The callback runs before the entry is erased, so placed() still answers true during
    // it.
    for (auto it = placed_.begin(); it != placed_.end();) {
        if (it->name == name) {
            if (it->header->callback) it->header->callback(it->header, SERVICE_KILL, 0);
            it = placed_.erase(it);
        } else {
            ++it;
        }
    }
}

void Cockpit::kill_all() {
    while (!placed_.empty()) kill(placed_.front().name);
}

bool Cockpit::placed(const std::string& name) const {
    for (const Placement& p : placed_)
        if (p.name == name) return true;
    return false;
}

bool Cockpit::updated(const std::string& name) const {
    for (const Placement& p : placed_)
        if (p.name == name && p.updates > 0) return true;
    return false;
}

void Cockpit::update(int times) {
    for (int t = 0; t < times; ++t) {
        for (Placement& p : placed_) {
            // Counted before the callbacks run, so updated() is already true during a gauge's
            // first update.
            ++p.updates;
            GaugeHeader* g = p.header;
            if (g->callback) g->callback(g, SERVICE_PRE_UPDATE, 0);
            for (ElementBase* e = g->elements[0]; e; e = e->children ? e->children[0] : nullptr)
                refresh_and_call(e);
            if (g->callback) g->callback(g, SERVICE_POST_UPDATE, 0);
        }
        // Drawing is announced in a second pass, after the last gauge has been updated, so a
        // pre-draw callback sees the state of the whole round and not a mix of old and new.
        for (const Placement& p : placed_)
            if (p.header->callback) p.header->callback(p.header, SERVICE_PRE_DRAW, 0);
        if (after_update_) after_update_();
    }
}

void Cockpit::run(f64 seconds, f64 step) {
    // The half rounds to the nearest count: 0.7 / 0.1 comes out just below 7 in floating point and
    // would be cut to 6 steps without it. A remainder is not run, so 1.0 s in steps of 0.3 gives 3
    // steps and ends at 0.9 s. The step must be above zero.
    int steps = static_cast<int>(seconds / step + 0.5);
    for (int i = 0; i < steps; ++i) {
        // The clock moves first, so the gauges see the new time in the update that follows.
        set_clock(clock() + step);
        update();
    }
}

void Cockpit::refresh_and_call(ElementBase* e) {
    // A source with token 0 is not looked up. The lookup comes before the callback so that the
    // callback reads a fresh value; with no callback the source's own value is shown, and no call
    // is counted.
    auto value = [&](HostVar& var, ElementCallback cb) {
        if (var.token) on_lookup(&var);
        if (!cb) return var.value;
        ++calls_[e];
        return cb(e);
    };
    std::vector<f64>& out = shown_[e];
    switch (e->kind) {
        case ELEMENT_ICON: {
            auto& r = as<ElementIcon>(e);
            out = {value(r.source, r.callback)};
            break;
        }
        case ELEMENT_NEEDLE: {
            auto& r = as<ElementNeedle>(e);
            out = {value(r.source, r.callback)};
            break;
        }
        case ELEMENT_STRING: {
            auto& r = as<ElementString>(e);
            // A string has up to three sources but one callback, so the sources are refreshed
            // before the single call. The text itself goes to the element's buffer; the number
            // kept here is only the callback's return value, or 0 without one.
            if (r.source_1.token) on_lookup(&r.source_1);
            if (r.source_2.token) on_lookup(&r.source_2);
            if (r.source_3.token) on_lookup(&r.source_3);
            f64 v = 0;
            if (r.callback) {
                ++calls_[e];
                v = r.callback(e);
            }
            out = {v};
            break;
        }
        case ELEMENT_SLIDER: {
            auto& r = as<ElementSlider>(e);
            out = {value(r.source_x, r.callback_x), value(r.source_y, r.callback_y)};
            break;
        }
        case ELEMENT_MOVING_IMAGE: {
            auto& r = as<ElementMovingImage>(e);
            out = {value(r.source_x, r.callback_x), value(r.source_y, r.callback_y)};
            break;
        }
        case ELEMENT_SPRITE: {
            auto& r = as<ElementSprite>(e);
            // A braced list is evaluated from left to right, so the callbacks run as x, y, angle,
            // and those become axes 0, 1 and 2 of shown().
            out = {value(r.source_x, r.callback_x), value(r.source_y, r.callback_y),
                   value(r.source_angle, r.callback_angle)};
            break;
        }
        default:
            // Kinds without a value still get one 0, so shown() on axis 0 works for them after an
            // update.
            out = {0};
            break;
    }
}

// ---- what the gauges show --------------------------------------------------------------------

ElementBase* Cockpit::element(const std::string& name, int depth) const {
    ElementBase* e = gauge(name)->elements[0];
    for (int i = 0; i < depth && e; ++i) e = e->children ? e->children[0] : nullptr;
    if (!e) throw std::out_of_range(name + " has no element at depth " + std::to_string(depth));
    return e;
}

int Cockpit::chain_length(const std::string& name) const {
    int n = 0;
    for (ElementBase* e = gauge(name)->elements[0]; e; e = e->children ? e->children[0] : nullptr) ++n;
    return n;
}

f64 Cockpit::shown(const std::string& name, int depth, int axis) const {
    auto it = shown_.find(element(name, depth));
    // An axis the element does not have gives the same error as an element not updated yet: axis 1
    // of a needle throws even after an update.
    if (it == shown_.end() || axis >= static_cast<int>(it->second.size()))
        throw std::logic_error(name + ": element " + std::to_string(depth) + " not updated yet");
    return it->second[axis];
}

std::string Cockpit::text(const std::string& name, int depth) const {
    ElementBase* e = element(name, depth);
    if (e->kind != ELEMENT_STRING) throw std::invalid_argument("not a string element");
    const char* t = as<ElementString>(e).text;
    // The length is bounded by the buffer, so text that fills all 64 bytes without a terminator is
    // still read within it.
    return t ? std::string(t, strnlen(t, TEXT_BUFFER)) : std::string();
}

bool Cockpit::hidden(const std::string& name, int depth) const {
    ElementBase* e = gauge(name)->elements[0];
    for (int i = 0; e; ++i, e = e->children ? e->children[0] : nullptr) {
        // A hidden tree covers everything below it, so the flag counts on the way down, while the
        // self flag counts only at the asked depth. With the tree flag at depth 1, depth 2 is
        // hidden; with the self flag there, it is not. The early return also answers true for a
        // depth past the chain's end.
        if (e->image_flags & IMAGE_HIDE_TREE) return true;
        if (i == depth) return (e->image_flags & IMAGE_HIDE_SELF) != 0;
    }
    throw std::out_of_range(name + " has no element at depth " + std::to_string(depth));
}

u32 Cockpit::callback_calls(const std::string& name, int depth) const {
    auto it = calls_.find(element(name, depth));
    return it == calls_.end() ? 0 : it->second;
}

// ---- mouse -----------------------------------------------------------------------------------

int Cockpit::area_count(const std::string& name) const {
    int n = 0;
    // Only child records are clickable areas; the parent and tooltip records between them are
    // skipped. The list must have its end record, which is the only thing that stops the walk.
    for (const MouseArea* a = gauge(name)->mouse; a->kind != MOUSE_AREA_END; ++a)
        if (a->kind == MOUSE_AREA_CHILD) ++n;
    return n;
}

const MouseArea& Cockpit::area(const std::string& name, int index) const {
    int n = 0;
    for (const MouseArea* a = gauge(name)->mouse; a->kind != MOUSE_AREA_END; ++a)
        if (a->kind == MOUSE_AREA_CHILD && n++ == index) return *a;
    throw std::out_of_range(name + " has no area " + std::to_string(index));
}

std::string Cockpit::tooltip(const std::string& name, int index) const {
    // A stack with one tip for each open parent. A child gets the tip of its innermost parent
    // alone: inside a parent without a tip the answer is empty, even if an outer one has a tip. A
    // tip counts only for children listed after it.
    std::vector<std::string> tips;
    int n = 0;
    for (const MouseArea* a = gauge(name)->mouse; a->kind != MOUSE_AREA_END; ++a) {
        if (a->kind == MOUSE_AREA_PARENT) tips.emplace_back();
        if (a->kind == MOUSE_AREA_TOOLTIP && !tips.empty() && a->target.tooltip) tips.back() = a->target.tooltip;
        if (a->kind == MOUSE_AREA_END_PARENT && !tips.empty()) tips.pop_back();
        if (a->kind == MOUSE_AREA_CHILD && n++ == index) return tips.empty() ? "" : tips.back();
    }
    throw std::out_of_range(name + " has no area " + std::to_string(index));
}

bool Cockpit::click(const std::string& name, int index, u32 flags, std::optional<PixelPoint> at) {
    const MouseArea& a = area(name, index);
    // One shared flag is enough. An area that does not take this button returns false and its
    // function is not called.
    if ((a.flags & flags) == 0) return false;
    // The default point is the area's middle, measured from its own corner: a 40 by 20 area is
    // clicked at 20, 10.
    PixelPoint p = at.value_or(PixelPoint{a.width / 2, a.height / 2});
    a.target.function(&p, flags);
    return true;
}

// ---- host variables --------------------------------------------------------------------------

void Cockpit::set(u32 token, f64 value) { vars_[token] = value; }
void Cockpit::set_bits(u32 token, u32 bits) { bits_[token] = bits; }

f64 Cockpit::get(u32 token) const {
    // A token that was never set reads as 0, and find() keeps the query from adding an entry.
    auto it = vars_.find(token);
    return it == vars_.end() ? 0.0 : it->second;
}

u32 Cockpit::get_bits(u32 token) const {
    auto it = bits_.find(token);
    return it == bits_.end() ? 0 : it->second;
}

std::vector<u32> Cockpit::tokens_read() const {
    std::vector<u32> tokens;
    // The tokens come out in ascending order, not in the order they were read, and once each.
    for (u32 t = 0; t < read_.size(); ++t)
        if (read_[t]) tokens.push_back(t);
    return tokens;
}

void Cockpit::on_lookup(HostVar* var) {
    if (var->token < read_.size()) read_[var->token] = true;
    if (is_bits_token(var->token)) {
        u32 bits = get_bits(var->token);
        // The word fills only the first four bytes of the double. Clearing it first keeps the
        // other half from holding what an earlier lookup left there.
        std::memset(&var->value, 0, sizeof var->value);
        std::memcpy(&var->value, &bits, sizeof bits);
    } else {
        var->value = get(var->token);
    }
}

// ---- key events and panel windows ------------------------------------------------------------

void Cockpit::on_key_event(u32 event, u32 value) {
    // The event is logged before it takes effect, so one that matches no key effect still shows in
    // the log.
    key_events_.push_back({event, value});
    host_calls_.push_back("key " + std::to_string(event) + " " + std::to_string(value));
    apply_key_event(event, value);
}

void Cockpit::apply_key_event(u32 event, u32 value) {
    for (const KeyEffect& k : key_effects()) {
        // The search does not stop at the first match, so one event can have several effects,
        // applied in the table's order.
        if (k.event != event) continue;
        if (k.effect == Effect::swap) {
            std::swap(bits_[k.token], bits_[k.other]);
            continue;
        }
        // These effects work on the 32-bit words in bits_ and have to be handled before the double
        // in vars_ is touched.
        if (k.effect == Effect::mhz_step || k.effect == Effect::khz_step || k.effect == Effect::digit_up) {
            bits_[k.token] = tuned(k, get_bits(k.token));
            continue;
        }
        // A variable not set before is created here at 0, so a first toggle gives 1.
        f64& v = vars_[k.token];
        switch (k.effect) {
            case Effect::toggle: v = v == 0.0 ? 1.0 : 0.0; break;
            case Effect::set_one: v = 1.0; break;
            case Effect::set_zero: v = 0.0; break;
            case Effect::set_value: v = value; break;
            case Effect::add:
                v += k.amount;
                // Limits apply only when low is below high; equal limits mean the value can grow
                // freely.
                if (k.low < k.high) v = std::clamp(v, k.low, k.high);
                break;
            case Effect::turn: {
                const f64 span = k.high - k.low;
                // Wraps into the range from low up to, but not including, high. With 0 and 360,
                // 355 plus 10 gives 5. For 5 minus 10, fmod keeps the sign and gives -5, so the
                // next line adds 360 to reach 355. High must differ from low, or the result is not
                // a number.
                v = std::fmod(v + k.amount - k.low, span);
                if (v < 0) v += span;
                v += k.low;
                break;
            }
            case Effect::set_amount: v = k.amount; break;
            default: break;   // the BCD effects, above
        }
    }
}

std::vector<u32> Cockpit::key_event_ids() const {
    std::vector<u32> ids;
    for (const KeyEvent& k : key_events_) ids.push_back(k.event);
    return ids;
}

void Cockpit::on_panel(PanelOp op, u32 panel) {
    panel_calls_.push_back({op, panel});
    // Indexed by the operation's value, so the names must stay in the order of PanelOp.
    static const char* names[] = {"open", "close", "toggle"};
    std::string call = names[static_cast<int>(op)];
    host_calls_.push_back(call + " " + std::to_string(panel));
    // A panel not seen before starts closed, so its first toggle opens it.
    bool& open = panels_[panel];
    open = op == PanelOp::open ? true : op == PanelOp::close ? false : !open;
}

bool Cockpit::panel_open(u32 panel) const {
    auto it = panels_.find(panel);
    return it != panels_.end() && it->second;
}

void Cockpit::on_element_op(u32 slot, ElementBase* element, u32 value) {
    // Element operations are only recorded; the element itself is left as it is.
    element_op_calls_.push_back({slot, element, value});
}

void Cockpit::clear_log() {
    // Only the logs are emptied. Variables, open panels, tokens read and callback counts carry on.
    key_events_.clear();
    panel_calls_.clear();
    element_op_calls_.clear();
    host_calls_.clear();
}

// ---- module state through the test probe -----------------------------------------------------

void* Cockpit::probe(const char* symbol) const {
    void* p = module_->symbol(symbol);
    if (!p) throw std::logic_error(std::string("the loaded module has no probe symbol ") + symbol);
    return p;
}

u32& Cockpit::word(const std::string& name) {
    // The symbol comes back untyped, so this signature must match the function in the module. The
    // result refers to the address it answers, so a write through it lands there directly; the
    // reference must not be used once the cockpit is gone.
    auto fn = reinterpret_cast<u32* (*)(const char*)>(probe("probe_word"));
    u32* w = fn(name.c_str());
    if (!w) throw std::invalid_argument("no state word " + name);
    return *w;
}

f64& Cockpit::double_word(const std::string& name) {
    auto fn = reinterpret_cast<f64* (*)(const char*)>(probe("probe_double_word"));
    f64* w = fn(name.c_str());
    if (!w) throw std::invalid_argument("no double state word " + name);
    return *w;
}

s32& Cockpit::sound_flag(u32 sound) {
    auto fn = reinterpret_cast<s32* (*)(u32)>(probe("probe_sound_flag"));
    s32* w = fn(sound);
    if (!w) throw std::out_of_range("no sound " + std::to_string(sound));
    return *w;
}

}  // namespace host
