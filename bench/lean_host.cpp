/*
 * Plays the simulator's part for a loaded gauge module: it answers variable lookups from one flat
 * array and drives the gauges' service and element callbacks. The constructor writes the host
 * table into the module, place() records each gauge with its element chain, and the update methods
 * walk those records in placing order. The real and the empty update follow the same walk, so that
 * their times can be compared. The array belongs to the process, not to a host, and each
 * construction zeroes it, so values must be set after the host is built.
 */
#include "lean_host.h"

#include <map>
#include <utility>

namespace bench {
using namespace cvt;

namespace {
constexpr u32 TOKENS = 1024;
f64 values[TOKENS];

bool is_bits_token(u32 token) {
    switch (token) {
        case 16: case 18: case 23: case 24: case 27: case 38: case 46: case 617: case 872: case 873:
            return true;
        default:
            return false;
    }
}

// Serves both refresh() and the module, which gets it through the host table, so both read the
// same values. A token of 1024 or more reads as 0, and the answer is 1 even then.
u32 GAUGE_CALL lookup(HostVar* var) {
    const f64 v = var->token < TOKENS ? values[var->token] : 0.0;
    if (is_bits_token(var->token)) {
        // The fraction is dropped: a stored 5.7 gives the integer 5. The stored value must fit a
        // u32, since converting a negative or larger double is undefined. Clearing the whole field
        // first leaves nothing of an earlier double beside the four bytes written.
        const u32 bits = static_cast<u32>(v);
        std::memset(&var->value, 0, sizeof var->value);
        std::memcpy(&var->value, &bits, sizeof bits);
    } else {
        var->value = v;
    }
    return 1;
}
u32 GAUGE_CALL ignore_key(u32, u32) { return 1; }
u32 GAUGE_CALL ignore_panel(u32) { return 1; }
u32 GAUGE_CALL ignore_element(ElementBase*) { return 1; }
u32 GAUGE_CALL ignore_element_value(ElementBase*, u32) { return 1; }

f64 GAUGE_CALL empty_callback(ElementBase*) { return 0; }
void GAUGE_CALL empty_gauge_callback(GaugeHeader*, u32, u32) {}
// Called through pointers the compiler cannot see through, as the real callbacks are.
ElementCallback volatile empty_element = empty_callback;
GaugeCallback volatile empty_gauge = empty_gauge_callback;

// Stand-ins: distinct functions, each returning its own number.
constexpr int STAND_INS = 2048;
template <int I>
f64 GAUGE_CALL element_stand_in(ElementBase*) { return I; }
volatile int gauge_stand_in_calls;   // each stand-in leaves its mark, so none is folded away
template <int I>
void GAUGE_CALL gauge_stand_in(GaugeHeader*, u32, u32) {
    gauge_stand_in_calls = I;
}
template <int... I>
constexpr std::array<ElementCallback, sizeof...(I)> element_stand_ins(std::integer_sequence<int, I...>) {
    return {element_stand_in<I>...};
}
template <int... I>
constexpr std::array<GaugeCallback, sizeof...(I)> gauge_stand_ins(std::integer_sequence<int, I...>) {
    return {gauge_stand_in<I>...};
}

template <typename Fn>
void* slot(Fn fn) { return reinterpret_cast<void*>(fn); }

inline void refresh(HostVar& v) {
    if (v.token) lookup(&v);
}

template <typename Record>
Record& as(ElementBase* e) { return *reinterpret_cast<Record*>(e); }

// One element as the simulator handles it: its variables refreshed, its callbacks called.
template <bool Empty>
inline void call(ElementBase* e) {
    // A null callback is skipped in the empty run too, so both runs make the same number of calls.
    // Empty is a template parameter, so choosing between them costs nothing while the loop is
    // timed.
    auto cb = [e](ElementCallback c) -> f64 { return c ? (Empty ? empty_element(e) : c(e)) : 0.0; };
    switch (e->kind) {
        case ELEMENT_ICON: {
            auto& r = as<ElementIcon>(e);
            // Refreshed first, here and in the cases below, because a callback handed the element
            // would otherwise find the previous update's values.
            refresh(r.source);
            cb(r.callback);
            break;
        }
        case ELEMENT_NEEDLE: {
            auto& r = as<ElementNeedle>(e);
            refresh(r.source);
            cb(r.callback);
            break;
        }
        case ELEMENT_STRING: {
            auto& r = as<ElementString>(e);
            refresh(r.source_1);
            refresh(r.source_2);
            refresh(r.source_3);
            cb(r.callback);
            break;
        }
        case ELEMENT_SLIDER: {
            auto& r = as<ElementSlider>(e);
            refresh(r.source_x);
            refresh(r.source_y);
            cb(r.callback_x);
            cb(r.callback_y);
            break;
        }
        case ELEMENT_MOVING_IMAGE: {
            auto& r = as<ElementMovingImage>(e);
            refresh(r.source_x);
            refresh(r.source_y);
            cb(r.callback_x);
            cb(r.callback_y);
            break;
        }
        case ELEMENT_SPRITE: {
            auto& r = as<ElementSprite>(e);
            refresh(r.source_x);
            refresh(r.source_y);
            refresh(r.source_angle);
            cb(r.callback_x);
            cb(r.callback_y);
            cb(r.callback_angle);
            break;
        }
        default:
            break;
    }
}
}  // namespace

void LeanHost::set(u32 token, f64 value) {
    if (token < TOKENS) values[token] = value;
}

// Slots not named here stay null, so a module that calls another host function needs an entry
// first. slot() erases the type, so each function must match the signature its slot is called
// with.
LeanHost::LeanHost(const std::string& module_path) : module_(module_path) {
    table_[SLOT_ELEMENT_LIST_OP_1] = slot(ignore_element);
    table_[SLOT_ELEMENT_LIST_OP_2] = slot(ignore_element_value);
    table_[SLOT_ELEMENT_LIST_OP_3] = slot(ignore_element);
    table_[SLOT_ELEMENT_LIST_OP_4] = slot(ignore_element);
    table_[SLOT_ELEMENT_LIST_OP_5] = slot(ignore_element_value);
    table_[SLOT_ELEMENT_LIST_OP_6] = slot(ignore_element);
    table_[SLOT_ELEMENT_LIST_OP_7] = slot(ignore_element);
    table_[SLOT_TOGGLE_PANEL_WINDOW] = slot(ignore_panel);
    table_[SLOT_SEND_KEY_EVENT] = slot(ignore_key);
    table_[SLOT_LOOKUP_HOST_VAR] = slot(lookup);
    table_[SLOT_CLOSE_PANEL_WINDOW] = slot(ignore_panel);
    table_[SLOT_OPEN_PANEL_WINDOW] = slot(ignore_panel);
    // The module holds an address inside this object, so the host must outlive the module's last
    // call through it.
    module_.import_table().host_table = table_.data();
    for (f64& v : values) v = 0;
}

// Runs before the members are destroyed, so the kill callbacks still find the module, the table
// and the text buffers in place.
LeanHost::~LeanHost() { kill_all(); }

void LeanHost::place(GaugeHeader* g) {
    std::vector<ElementBase*> chain;
    // Follows only the first child at each level, down to an element without children. Other
    // children would be neither refreshed nor called.
    for (ElementBase* e = g->elements[0]; e; e = e->children ? e->children[0] : nullptr) chain.push_back(e);
    for (ElementBase* e : chain)
        if (e->kind == ELEMENT_STRING) {
            // Each string element gets its own buffer, zeroed so that it reads as empty, before
            // the install service runs. It lasts as long as the host, even past kill_all().
            texts_.emplace_back();
            texts_.back().fill('\0');
            as<ElementString>(e).text = texts_.back().data();
        }
    if (g->callback) {
        g->callback(g, SERVICE_INSTALL, module_.handle_word());
        g->callback(g, SERVICE_ATTACH, 0);
    }
    placed_.push_back(g);
    chains_.push_back(std::move(chain));
}

void LeanHost::kill_all() {
    for (GaugeHeader* g : placed_)
        if (g->callback) g->callback(g, SERVICE_KILL, 0);
    // With the lists emptied, the destructor's call after an explicit one finds nothing, and no
    // gauge gets a second kill.
    placed_.clear();
    chains_.clear();
}

void LeanHost::update_gauge(std::size_t i) {
    GaugeHeader* g = placed_[i];
    if (g->callback) g->callback(g, SERVICE_PRE_UPDATE, 0);
    for (ElementBase* e : chains_[i]) call<false>(e);
    if (g->callback) g->callback(g, SERVICE_POST_UPDATE, 0);
}

void LeanHost::update() {
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        GaugeHeader* g = placed_[i];
        if (g->callback) g->callback(g, SERVICE_PRE_UPDATE, 0);
        for (ElementBase* e : chains_[i]) call<false>(e);
        if (g->callback) g->callback(g, SERVICE_POST_UPDATE, 0);
    }
    // A second pass, so that no gauge gets its pre-draw before the last one has had its
    // post-update.
    for (GaugeHeader* g : placed_)
        if (g->callback) g->callback(g, SERVICE_PRE_DRAW, 0);
}

void LeanHost::update_empty() {
    GaugeCallback gauge_cb = empty_gauge;
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        GaugeHeader* g = placed_[i];
        if (g->callback) gauge_cb(g, SERVICE_PRE_UPDATE, 0);
        for (ElementBase* e : chains_[i]) call<true>(e);
        if (g->callback) gauge_cb(g, SERVICE_POST_UPDATE, 0);
    }
    for (GaugeHeader* g : placed_)
        if (g->callback) gauge_cb(g, SERVICE_PRE_DRAW, 0);
}

void LeanHost::with_stand_ins(const std::function<void()>& work) {
    static constexpr auto elements = element_stand_ins(std::make_integer_sequence<int, STAND_INS>{});
    static constexpr auto gauges = gauge_stand_ins(std::make_integer_sequence<int, STAND_INS>{});
    std::map<ElementCallback, ElementCallback> element_twin;
    std::map<GaugeCallback, GaugeCallback> gauge_twin;
    std::vector<std::pair<ElementCallback*, ElementCallback>> element_saved;
    std::vector<std::pair<GaugeCallback*, GaugeCallback>> gauge_saved;
    auto swap_element = [&](ElementCallback& c) {
        if (!c) return;
        element_saved.emplace_back(&c, c);
        auto [it, added] = element_twin.emplace(c, nullptr);
        if (added) it->second = elements.at(element_twin.size() - 1);
        c = it->second;
    };
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        GaugeCallback& g = placed_[i]->callback;
        if (g) {
            gauge_saved.emplace_back(&g, g);
            auto [it, added] = gauge_twin.emplace(g, nullptr);
            if (added) it->second = gauges.at(gauge_twin.size() - 1);
            g = it->second;
        }
        for (ElementBase* e : chains_[i]) {
            switch (e->kind) {
                case ELEMENT_ICON: swap_element(as<ElementIcon>(e).callback); break;
                case ELEMENT_NEEDLE: swap_element(as<ElementNeedle>(e).callback); break;
                case ELEMENT_STRING: swap_element(as<ElementString>(e).callback); break;
                case ELEMENT_SLIDER:
                    swap_element(as<ElementSlider>(e).callback_x);
                    swap_element(as<ElementSlider>(e).callback_y);
                    break;
                case ELEMENT_MOVING_IMAGE:
                    swap_element(as<ElementMovingImage>(e).callback_x);
                    swap_element(as<ElementMovingImage>(e).callback_y);
                    break;
                case ELEMENT_SPRITE:
                    swap_element(as<ElementSprite>(e).callback_x);
                    swap_element(as<ElementSprite>(e).callback_y);
                    swap_element(as<ElementSprite>(e).callback_angle);
                    break;
                default: break;
            }
        }
    }
    work();
    for (auto& [field, original] : element_saved) *field = original;
    for (auto& [field, original] : gauge_saved) *field = original;
}

int LeanHost::elements() const {
    int n = 0;
    for (const auto& c : chains_) n += int(c.size());
    return n;
}

int LeanHost::areas(GaugeHeader* g) {
    int n = 0;
    // A null list gives 0. The comparison adds 1 for a child area and 0 for another kind.
    for (const MouseArea* a = g->mouse; a && a->kind != MOUSE_AREA_END; ++a) n += a->kind == MOUSE_AREA_CHILD;
    return n;
}

void LeanHost::click(GaugeHeader* g, int area) {
    int n = 0;
    // n advances only on child areas, because && stops before n++ for the others. In a list of
    // other, child, child, index 1 picks the third entry. An index out of range does nothing.
    for (const MouseArea* a = g->mouse; a && a->kind != MOUSE_AREA_END; ++a)
        if (a->kind == MOUSE_AREA_CHILD && n++ == area) {
            PixelPoint p{a->width / 2, a->height / 2};
            if (a->target.function) a->target.function(&p, MOUSE_PRIMARY_CLICK);
            return;
        }
}

}  // namespace bench
