// Every gauge of the module as shipped, driven by a hostile host: host values NaN, infinite,
// huge or negative zero, BCD and flag words of any bits, clicks of every kind inside and outside
// their areas, services in any order (before the install, twice, after the kill, gauges placed
// while the others run), a clock that runs back and jumps. After every action the
// host must see only what it can draw: finite values, icon frames inside the icon, texts inside
// their fields, and no misuse of the Windows or DirectSound layer. A seeded random driver, so a
// failure names the seed and step that reproduce it; CVT_HOSTILE_STEPS and CVT_HOSTILE_SEED run
// it longer or elsewhere.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cockpit.h"
#include "platform.h"

namespace {
using namespace cvt;
using u64 = std::uint64_t;

constexpr f64 inf = std::numeric_limits<f64>::infinity();
constexpr f64 nan_value = std::numeric_limits<f64>::quiet_NaN();
const f64 hostile[] = {0.0, -0.0, 1.0, -1.0, 0.5, 0.999999, 2.0, 3.0, 10.0, 100.0, 180.0, 359.9, 360.0, 16383.0,
                       16384.0, 65535.0, 2147483648.0, -2147483649.0, 4294967296.0, 1e300, -1e300, inf, -inf,
                       nan_value, 5e-324};
const u32 hostile_bits[] = {0, 1, 0x40, 0x80, 0xC0, 0x1345, 0x9999, 0x99999999, 0xFFFFFFFF, 0x80000000, 0xABCDEF12};
const u32 bits_tokens[] = {16, 18, 23, 24, 27, 38, 46, 617, 872, 873};
constexpr std::size_t TEXT_BUFFER = 64;   // what the host hands every string element
constexpr char GUARD = '\x5A';

u64 env_or(const char* name, u64 fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

struct Placed {
    std::string name;
    GaugeHeader* header;
    int chain;
    int areas;
};

class HostileHost {
public:
    // Some gauges get services before their install (a kill, updates, an attach); a third of them
    // are placed only later, while the others run.
    explicit HostileHost(u64 seed) : rng_(seed) {
        host::platform::reset();
        host::platform::set_working_folder(CVT_DIST_DIR);   // the sound pack, for Msnd
        c_ = std::make_unique<host::Cockpit>(host::module_path());
        for (GaugeHeader** g = c_->module().linkage().gauges; *g; ++g) {
            if (pick(3) == 0) {
                for (u64 n = 1 + pick(3); n > 0; --n) service(*g, services_before_install[pick(std::size(services_before_install))]);
            }
            if (pick(3) == 0)
                pending_.push_back(*g);
            else
                place(*g);
        }
        c_->update();
        tokens_ = c_->tokens_read();
        check("the first update");
    }
    u64 updates = 0, inputs = 0;

    // One random action, then the checks. False once a check failed.
    bool step(u64 n) {
        std::ostringstream what;
        switch (pick(10)) {
            case 0:
            case 1: {   // a host value, mostly one the module reads
                if (pick(8) == 0) tokens_ = c_->tokens_read();
                u32 token = pick(4) && !tokens_.empty() ? tokens_[pick(tokens_.size())] : u32(1 + pick(999));
                f64 v = hostile[pick(std::size(hostile))];
                c_->set(token, v);
                what << "set " << token << " " << v;
                break;
            }
            case 2: {
                u32 token = bits_tokens[pick(std::size(bits_tokens))];
                u32 bits = pick(3) ? hostile_bits[pick(std::size(hostile_bits))] : u32(rng_());
                c_->set_bits(token, bits);
                what << "set bits " << token << " 0x" << std::hex << bits;
                break;
            }
            case 3: {   // the clock runs back or jumps
                f64 t = pick(4) == 0 ? hostile[pick(std::size(hostile))] : c_->clock() + (f64(pick(2000)) - 1000.0) / 10;
                c_->set_clock(t);
                what << "clock " << t;
                break;
            }
            case 4:
            case 5: {   // a click anywhere on any area with any flags
                const Placed& g = gauges_[pick(gauges_.size())];
                if (g.areas == 0) return true;
                int a = int(pick(g.areas));
                const MouseArea& area = c_->area(g.name, a);
                const u32 kinds[] = {MOUSE_PRIMARY_CLICK, MOUSE_SECONDARY_CLICK, MOUSE_PRIMARY_CLICK | MOUSE_SECONDARY_CLICK,
                                     MOUSE_LEVER_MOVE, MOUSE_STEPPING, area.flags, u32(rng_())};
                u32 flags = kinds[pick(std::size(kinds))];
                PixelPoint at{s32(pick(3 * area.width + 3)) - area.width - 1, s32(pick(3 * area.height + 3)) - area.height - 1};
                c_->click(g.name, a, flags, at);
                what << "click " << g.name << " " << a << " flags 0x" << std::hex << flags << std::dec << " at " << at.x
                     << "," << at.y;
                break;
            }
            case 6: {   // a service out of turn: install twice, kill and go on, attach late
                const u32 services[] = {SERVICE_INSTALL, SERVICE_ATTACH, SERVICE_PRE_UPDATE, SERVICE_POST_UPDATE,
                                        SERVICE_PRE_DRAW, SERVICE_KILL};
                if (!pending_.empty() && pick(4) == 0) {
                    const std::size_t i = pick(pending_.size());
                    what << "place " << pending_[i]->name << " late";
                    place(pending_[i]);
                    pending_.erase(pending_.begin() + std::ptrdiff_t(i));
                    break;
                }
                const Placed& g = gauges_[pick(gauges_.size())];
                u32 s = services[pick(std::size(services))];
                service(g.header, s);
                what << "service " << s << " to " << g.name;
                break;
            }
            default: {
                int times = 1 + int(pick(3));
                c_->update(times);
                updates += u64(times);
                what << "update " << times;
                break;
            }
        }
        ++inputs;
        std::ostringstream where;
        where << "step " << n << " (" << what.str() << ")";
        return check(where.str());
    }

private:
    static constexpr u32 services_before_install[] = {SERVICE_KILL, SERVICE_PRE_UPDATE, SERVICE_POST_UPDATE,
                                                      SERVICE_PRE_DRAW, SERVICE_ATTACH};

    u64 pick(u64 n) { return n ? std::uniform_int_distribution<u64>(0, n - 1)(rng_) : 0; }

    void service(GaugeHeader* g, u32 s) {
        if (g->callback) g->callback(g, s, s == SERVICE_INSTALL ? c_->module().handle_word() : 0);
    }

    // Installed and attached as the host does; the bytes past each field's terminator are the
    // host's and must stay as the host left them.
    void place(GaugeHeader* g) {
        c_->place(g->name);
        gauges_.push_back({g->name, g, c_->chain_length(g->name), c_->area_count(g->name)});
        const Placed& p = gauges_.back();
        for (int d = 0; d < p.chain; ++d) {
            ElementBase* e = c_->element(p.name, d);
            if (e->kind != ELEMENT_STRING) continue;
            auto& s = *reinterpret_cast<ElementString*>(e);
            ASSERT_LT(s.max_length + 1, TEXT_BUFFER) << p.name << " " << d;
            std::memset(s.text + s.max_length + 1, GUARD, TEXT_BUFFER - s.max_length - 1);
        }
    }

    bool check(const std::string& where) {
        bool ok = true;
        auto fail = [&](const std::string& g, int d, const char* why, f64 value) {
            ADD_FAILURE() << g << " element " << d << ": " << why << " " << value << " after " << where;
            ok = false;
        };
        for (const Placed& g : gauges_) {
            if (!c_->updated(g.name)) continue;   // placed late, not updated yet
            for (int d = 0; d < g.chain; ++d) {
                ElementBase* e = c_->element(g.name, d);
                auto shown = [&](int axis) { return c_->shown(g.name, d, axis); };
                switch (e->kind) {
                    case ELEMENT_ICON: {
                        auto& r = *reinterpret_cast<ElementIcon*>(e);
                        if (!r.callback) break;
                        f64 f = shown(0);
                        bool none = r.switch_type == 0 && f == -1;
                        if (!none && !(f >= 0 && f <= f64(r.frame_count) - 1))
                            fail(g.name, d, r.frame_count == 2 ? "frame outside 2:" : "frame outside its frames:", f);
                        break;
                    }
                    case ELEMENT_NEEDLE:
                        if (reinterpret_cast<ElementNeedle*>(e)->callback && !std::isfinite(shown(0)))
                            fail(g.name, d, "needle value", shown(0));
                        break;
                    case ELEMENT_SLIDER: {
                        auto& r = *reinterpret_cast<ElementSlider*>(e);
                        ElementCallback cb[] = {r.callback_x, r.callback_y};
                        for (int a = 0; a < 2; ++a)
                            if (cb[a] && !std::isfinite(shown(a))) fail(g.name, d, "slider value", shown(a));
                        break;
                    }
                    case ELEMENT_MOVING_IMAGE: {
                        auto& r = *reinterpret_cast<ElementMovingImage*>(e);
                        ElementCallback cb[] = {r.callback_x, r.callback_y};
                        for (int a = 0; a < 2; ++a)
                            if (cb[a] && !std::isfinite(shown(a))) fail(g.name, d, "strip position", shown(a));
                        break;
                    }
                    case ELEMENT_SPRITE: {
                        auto& r = *reinterpret_cast<ElementSprite*>(e);
                        ElementCallback cb[] = {r.callback_x, r.callback_y, r.callback_angle};
                        for (int a = 0; a < 3; ++a)
                            if (cb[a] && !std::isfinite(shown(a))) fail(g.name, d, "sprite value", shown(a));
                        break;
                    }
                    case ELEMENT_STRING: {
                        auto& s = *reinterpret_cast<ElementString*>(e);
                        if (strnlen(s.text, s.max_length + 1) > s.max_length)
                            fail(g.name, d, "text longer than its field of", s.max_length);
                        for (std::size_t i = s.max_length + 1; i < TEXT_BUFFER; ++i)
                            if (s.text[i] != GUARD) {
                                fail(g.name, d, "text written past its field at byte", f64(i));
                                break;
                            }
                        break;
                    }
                    default:
                        break;
                }
            }
        }
        if (!host::platform::misuse().empty()) {
            ADD_FAILURE() << "misuse of the platform after " << where << ": " << host::platform::misuse().front();
            ok = false;
        }
        return ok;
    }

    std::mt19937_64 rng_;
    std::unique_ptr<host::Cockpit> c_;
    std::vector<Placed> gauges_;
    std::vector<GaugeHeader*> pending_;   // to be placed later
    std::vector<u32> tokens_;             // what the module has read so far
};

TEST(HostileHost, EveryGaugeShowsOnlyWhatTheHostCanDrawWhateverTheHostDoes) {
    const u64 seed = env_or("CVT_HOSTILE_SEED", 20261219);
    const u64 steps = env_or("CVT_HOSTILE_STEPS", 3000);
    HostileHost h(seed);
    const auto start = std::chrono::steady_clock::now();
    for (u64 n = 0; n < steps; ++n)
        ASSERT_TRUE(h.step(n)) << "seed " << seed;
    const f64 seconds = std::chrono::duration<f64>(std::chrono::steady_clock::now() - start).count();
    std::printf("hostile host: %llu steps, %llu updates and %llu inputs in %.1f s (%.0f updates/s, %.0f inputs/s)\n",
                static_cast<unsigned long long>(steps), static_cast<unsigned long long>(h.updates),
                static_cast<unsigned long long>(h.inputs), seconds, f64(h.updates) / seconds, f64(h.inputs) / seconds);
}

}  // namespace
