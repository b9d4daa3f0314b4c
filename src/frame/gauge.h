// Building a gauge's records at compile time.
//
// A gauge file writes its layer once, one line per element in chain order:
//
//     constexpr auto layer = elements(
//         Icon{.id = P + 10, .show = bus1_lamp, .bright = true},     // BUS 1
//         Needle{.id = P + 20, .scale = scale(amps_scale), .show = dc_amps});
//     constexpr auto chain = lit_pair(background(P), layer, LIT_SHOWN);
//     constexpr auto areas = mouse(click({12, 30, 24, 40}, battery_click));
//     CVT_GAUGE(Masterbat, chain, areas, panel_light_test);
//
// The lit copy is produced from the layer by lit_pair (IMAGE_BRIGHT on, lit failure lists, the
// hide-tree head where the lit layer starts hidden). The records themselves are variable
// templates of the gauge's definition: static, writable, filled by constant initialisation.
// The head of the lit layer is known from the chain and kept in the gauge's element list.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "frame/conventions.h"
#include "frame/gauge_list.h"
#include "frame/records.h"
#include "resources/pictures.h"

namespace cvt {

// ---- failure lists --------------------------------------------------------------------------
// Up to three entries; the host applies them, the library never reads them.
struct Fail {
    u32 count = 0;
    u32 key[3] = {};
    u32 action[3] = {};
    friend constexpr bool operator==(const Fail&, const Fail&) = default;
};

constexpr Fail fail(u32 first_action) { return {1, {20}, {first_action}}; }
constexpr Fail fail(u32 first_action, u32 key2, u32 action2) { return {2, {20, key2}, {first_action, action2}}; }
constexpr Fail fail(u32 first_action, u32 key2, u32 action2, u32 key3, u32 action3) {
    return {3, {20, key2, key3}, {first_action, action2, action3}};
}
constexpr Fail NO_FAIL{};
constexpr Fail FAIL_2 = fail(2);
constexpr Fail FAIL_3 = fail(3);
// An icon's list by what it shows (icon_failures), where its gauge gives none of its own.
constexpr Fail BY_PICTURE{.count = 0xFF};

// Lit copies carry a list whether or not the unlit element does, with action 3 first.
constexpr Fail lit_failures(Fail f) {
    if (f.count == 0) return fail(3);
    f.action[0] = 3;
    return f;
}

template <Fail F>
constinit FailureEntry failure_list[4] = {
    {F.key[0], F.action[0], 0},
    {F.key[1], F.action[1], 0},
    {F.key[2], F.action[2], 0},
    {0, 0, 0},
};

// ---- needle scales --------------------------------------------------------------------------
struct Scale {
    NeedleScalePoint* points = nullptr;
    u32 count = 0;
};
template <std::size_t N>
constexpr Scale scale(NeedleScalePoint (&points)[N]) {
    static_assert(N >= 2 && N <= 29);
    return {points, N};
}

// ---- element specifications -----------------------------------------------------------------
struct ElementSpec {
    u32 kind = 0;
    s32 id = 0;
    s32 x = 0, y = 0, pivot_x = 0, pivot_y = 0;
    u32 flags = IMAGE_FLAG_1 | IMAGE_FLAG_2;
    bool bright_when_lit = true;
    Fail failures{};
    u32 token[3] = {};
    ElementCallback callback[3] = {};
    f64 number[6] = {};   // icon range; slider scales; moving-image min/max; sprite scales
    u32 frames = 0, switch_type = 0;
    Scale scale_table{};
    s32 needle_word = 0;
    u32 box_width = 0, box_height = 0, colour = 0, max_length = 0;
    const char* font = nullptr;
    bool lit_head = false;   // the first element of the lit layer
};

constexpr u32 element_flags(bool bright, bool flag_2, bool flag_80) {
    return u32{IMAGE_FLAG_1} | (flag_2 ? u32{IMAGE_FLAG_2} : 0u) | (bright ? u32{IMAGE_BRIGHT} : 0u) |
           (flag_80 ? u32{IMAGE_FLAG_80} : 0u);
}

// An icon's callback as its gauge names it. Whether one is named is kept beside it: the sanitizer
// builds cannot compare a function's address with null in a constant expression.
struct Shows {
    ElementCallback fn = nullptr;
    bool named = false;
    constexpr Shows() = default;
    constexpr Shows(ElementCallback f) : fn(f), named(true) {}
};

// In the unlit layer the host fails the lamps, legends and displays that glow by themselves and
// the toggle and rotary switches; the pictures it shows from its own variable and the others
// (face overlays, knobs, guards, covers, levers, handles) carry no list.
constexpr Fail icon_failures(s32 id, bool has_callback, bool bright) {
    if (!has_callback) return NO_FAIL;
    return bright || id == pictures::TOGGLE_SWITCH || id == pictures::ROTARY_KNOB ? FAIL_3 : NO_FAIL;
}

// Common options: `bright` glows in both layers; `dim_when_lit` keeps it unlit in the lit copy.
struct Icon {
    s32 id;
    s32 x = 0, y = 0;
    u32 frames = 2;
    Shows show{};                     // none: the host shows the variable's value as the frame
    u32 token = 0;
    bool bright = false;
    bool dim_when_lit = false;
    u32 switch_type = 1;              // 0: the callback may return -1 for no frame
    f64 range = -1;                   // default: frames - 1 on switch type 1, else 0
    Fail failures = BY_PICTURE;
    bool flag_2 = true;
    constexpr operator ElementSpec() const {
        return {.kind = ELEMENT_ICON, .id = id, .x = x, .y = y,
                .flags = element_flags(bright, flag_2, false), .bright_when_lit = !dim_when_lit,
                .failures = failures == BY_PICTURE ? icon_failures(id, show.named, bright) : failures,
                .token = {token}, .callback = {show.fn},
                .number = {range >= 0 ? range : (switch_type == 1 ? f64(frames - 1) : 0.0)},
                .frames = frames, .switch_type = switch_type};
    }
};

struct Needle {
    s32 id;
    s32 x = 0, y = 0, pivot_x = 0, pivot_y = 0;
    Scale scale{};                    // none: the value is the needle's angle in degrees
    ElementCallback show = nullptr;
    u32 token = 0;
    s32 needle_word = 1;
    bool bright = false;
    bool dim_when_lit = false;
    bool flag_80 = true;
    Fail failures = FAIL_2;
    constexpr operator ElementSpec() const {
        return {.kind = ELEMENT_NEEDLE, .id = id, .x = x, .y = y, .pivot_x = pivot_x, .pivot_y = pivot_y,
                .flags = element_flags(bright, true, flag_80), .bright_when_lit = !dim_when_lit,
                .failures = failures, .token = {token}, .callback = {show},
                .scale_table = scale, .needle_word = needle_word};
    }
};

struct Text {
    s32 x = 0, y = 0;
    u32 width, height;
    ElementCallback show;             // writes the text into the host's buffer
    u32 max_length;
    u32 colour = 0x0476E8;
    const char* font = "QUARTZ";
    u32 token = 0, token_2 = 0;
    bool bright = false;
    bool dim_when_lit = false;
    Fail failures = FAIL_3;
    constexpr operator ElementSpec() const {
        return {.kind = ELEMENT_STRING, .id = -1, .x = x, .y = y,
                .flags = element_flags(bright, true, false), .bright_when_lit = !dim_when_lit,
                .failures = failures, .token = {token, token_2}, .callback = {show},
                .box_width = width, .box_height = height, .colour = colour, .max_length = max_length,
                .font = font};
    }
};

struct Slider {
    s32 id;
    s32 x = 0, y = 0;
    f64 scale_x = 0, scale_y = 0;
    ElementCallback show_x = nullptr, show_y = nullptr;
    u32 token_x = 0, token_y = 0;
    bool bright = false;
    bool dim_when_lit = false;
    Fail failures = FAIL_2;
    constexpr operator ElementSpec() const {
        return {.kind = ELEMENT_SLIDER, .id = id, .x = x, .y = y,
                .flags = element_flags(bright, true, false), .bright_when_lit = !dim_when_lit,
                .failures = failures, .token = {token_x, token_y}, .callback = {show_x, show_y},
                .number = {scale_x, scale_y}};
    }
};

// A strip (id) under its window (id + 1); a digit drum uses y alone.
struct MovingImage {
    s32 id;
    s32 x = 0, y = 0;
    f64 min_x = 0, max_x = 0, min_y = 0, max_y = 0;
    ElementCallback show_x = nullptr, show_y = nullptr;
    u32 token_x = 0, token_y = 0;
    bool bright = false;
    bool dim_when_lit = false;
    Fail failures = FAIL_3;
    constexpr operator ElementSpec() const {
        return {.kind = ELEMENT_MOVING_IMAGE, .id = id, .x = x, .y = y,
                .flags = element_flags(bright, true, false), .bright_when_lit = !dim_when_lit,
                .failures = failures, .token = {token_x, token_y}, .callback = {show_x, show_y},
                .number = {min_x, max_x, min_y, max_y}};
    }
};

// A digit drum: a strip of the digits 0 to `top` under its window, moving along y alone.
constexpr MovingImage digit_drum(s32 id, s32 x, s32 y, u32 token, ElementCallback digit, f64 top = 9,
                                 Fail failures = FAIL_3) {
    return {.id = id, .x = x, .y = y, .min_y = 0, .max_y = top, .show_y = digit, .token_y = token,
            .failures = failures};
}

struct Sprite {
    s32 id;
    s32 x = 0, y = 0, pivot_x = 0, pivot_y = 0;
    f64 scale_x = 0, scale_y = 0, scale_angle = 1;
    ElementCallback show_x = nullptr, show_y = nullptr, show_angle = nullptr;
    u32 token_x = 0, token_y = 0, token_angle = 0;
    bool bright = false;
    bool dim_when_lit = false;
    Fail failures = FAIL_2;
    constexpr operator ElementSpec() const {
        return {.kind = ELEMENT_SPRITE, .id = id, .x = x, .y = y, .pivot_x = pivot_x, .pivot_y = pivot_y,
                .flags = element_flags(bright, true, true), .bright_when_lit = !dim_when_lit,
                .failures = failures, .token = {token_x, token_y, token_angle},
                .callback = {show_x, show_y, show_angle}, .number = {scale_x, scale_y, scale_angle}};
    }
};

constexpr ElementSpec background(s32 id) {
    return ElementSpec{.kind = ELEMENT_STATIC_IMAGE, .id = id, .flags = IMAGE_FLAG_1};
}

template <typename... E>
constexpr std::array<ElementSpec, sizeof...(E)> elements(const E&... e) {
    return {ElementSpec(e)...};
}

// ---- layers ---------------------------------------------------------------------------------
enum LitAtLoad { LIT_SHOWN, LIT_HIDDEN };

// D: the depth of the lit layer's head, 1 + the elements of one layer.
template <std::size_t N>
constexpr u32 lit_depth(const std::array<ElementSpec, N>&) { return N + 1; }

template <std::size_t N>
constexpr std::array<ElementSpec, 2 * N + 1> lit_pair(ElementSpec root, const std::array<ElementSpec, N>& layer,
                                                      LitAtLoad at_load) {
    std::array<ElementSpec, 2 * N + 1> chain{};
    chain[0] = root;
    for (std::size_t i = 0; i < N; ++i) {
        chain[1 + i] = layer[i];
        ElementSpec lit = layer[i];
        if (lit.bright_when_lit) lit.flags |= IMAGE_BRIGHT;
        lit.failures = lit_failures(lit.failures);
        chain[1 + N + i] = lit;
    }
    if (N > 0) chain[1 + N].lit_head = true;
    if (at_load == LIT_HIDDEN && N > 0) chain[1 + N].flags |= IMAGE_HIDE_TREE;
    return chain;
}

// The few lit copies that differ from their unlit element: `change` edits the lit copy of the
// element at `depth` of the unlit layer (another strip, another callback, a few pixels off).
template <std::size_t M, typename Change>
constexpr std::array<ElementSpec, M> lit_override(std::array<ElementSpec, M> chain, std::size_t depth,
                                                  Change change) {
    static_assert(M % 2 == 1, "a root and two layers");
    change(chain[(M - 1) / 2 + depth]);
    return chain;
}

// An element whose own callback shows and hides it, hidden until it first shows itself.
constexpr ElementSpec hidden_at_load(ElementSpec e) {
    e.flags |= IMAGE_HIDE_SELF;
    return e;
}

// A gauge without a lit layer.
template <std::size_t N>
constexpr std::array<ElementSpec, N + 1> unlit_only(ElementSpec root, const std::array<ElementSpec, N>& layer) {
    std::array<ElementSpec, N + 1> chain{};
    chain[0] = root;
    for (std::size_t i = 0; i < N; ++i) chain[1 + i] = layer[i];
    return chain;
}
constexpr std::array<ElementSpec, 1> background_only(s32 id) { return {background(id)}; }

// ---- mouse areas ----------------------------------------------------------------------------
struct Box {
    s32 x, y, width, height;
};

template <std::size_t N>
using Areas = std::array<MouseArea, N>;

constexpr Areas<1> click(Box b, MouseFunction fn, u32 flags = MOUSE_PRIMARY_CLICK, s32 cursor = CURSOR_CLICK) {
    return {MouseArea{.kind = MOUSE_AREA_CHILD, .x = b.x, .y = b.y, .width = b.width, .height = b.height,
                      .cursor = cursor, .flags = flags, .target = {.function = fn}}};
}
// The increasing and decreasing areas of a stepping pair.
constexpr Areas<1> click_up(Box b, MouseFunction fn, u32 flags = MOUSE_PRIMARY_CLICK) {
    return click(b, fn, flags, CURSOR_UP);
}
constexpr Areas<1> click_down(Box b, MouseFunction fn, u32 flags = MOUSE_PRIMARY_CLICK) {
    return click(b, fn, flags, CURSOR_DOWN);
}

template <std::size_t... N>
constexpr auto concat(const Areas<N>&... parts) {
    Areas<(N + ... + 0)> out{};
    std::size_t i = 0;
    ((([&] {
         for (const MouseArea& a : parts) out[i++] = a;
     })()),
     ...);
    return out;
}

constexpr Areas<1> parent(Box b, u32 help_id = 0) {
    return {MouseArea{.kind = MOUSE_AREA_PARENT, .x = b.x, .y = b.y, .width = b.width, .height = b.height,
                      .cursor = CURSOR_NONE, .help_id = help_id}};
}
constexpr Areas<1> end_parent() { return {MouseArea{.kind = MOUSE_AREA_END_PARENT, .cursor = CURSOR_NONE}}; }
constexpr Areas<1> tooltip(const char* text) {
    return {MouseArea{.kind = MOUSE_AREA_TOOLTIP, .cursor = CURSOR_NONE, .target = {.tooltip = text}}};
}
constexpr Areas<1> tooltip_help(u32 help_id) {
    return {MouseArea{.kind = MOUSE_AREA_TOOLTIP, .cursor = CURSOR_NONE, .help_id = help_id}};
}

// A nested parent in gauge pixels holding a tooltip and its child areas.
template <std::size_t... N>
constexpr auto group(Box b, const Areas<1>& tip, const Areas<N>&... children) {
    return concat(parent(b), tip, children..., end_parent());
}

// One click area filling a parent box of its own, with the box's tooltip.
constexpr auto tip_click(Box b, const char* text, MouseFunction fn, u32 flags = MOUSE_PRIMARY_CLICK,
                         s32 cursor = CURSOR_CLICK) {
    return group(b, tooltip(text), click({0, 0, b.width, b.height}, fn, flags, cursor));
}

// The whole list: outer parent (the whole gauge), the areas, end-parent, end.
template <std::size_t... N>
constexpr auto mouse_with_help(u32 help_id, const Areas<N>&... areas) {
    return concat(parent({0, 0, 0, 0}, help_id), areas..., end_parent(),
                  Areas<1>{MouseArea{.kind = MOUSE_AREA_END, .cursor = CURSOR_NONE}});
}
template <std::size_t... N>
constexpr auto mouse(const Areas<N>&... areas) {
    return mouse_with_help(0, areas...);
}

// ---- the gauge's records --------------------------------------------------------------------
struct GaugeDef {
    GaugeHeader* header;
    const char* name;
    u32 width;
    const ElementSpec* chain;
    u32 chain_length;
    const MouseArea* areas;
    u32 area_count;
    GaugeCallback callback;
};

// Width from the gauge table, by name.
constexpr u32 gauge_width(std::string_view name) {
#define CVT_WIDTH_OF(gauge, width) \
    if (name == #gauge) return width;
    CVT_GAUGES(CVT_WIDTH_OF)
#undef CVT_WIDTH_OF
    return 0;
}

// First picture id of the gauge's own block: gauge n of the table draws from 200n to 200n + 199.
// Pictures shared by several gauges have ids below 200 (resources/pictures.h).
constexpr s32 pictures_of(std::string_view name) {
    s32 n = 1;
#define CVT_INDEX_OF(gauge, width) \
    if (name == #gauge) return 200 * n; \
    ++n;
    CVT_GAUGES(CVT_INDEX_OF)
#undef CVT_INDEX_OF
    return -1;
}

template <u32 Kind> struct record_of;
template <> struct record_of<ELEMENT_STATIC_IMAGE> { using type = ElementStaticImage; };
template <> struct record_of<ELEMENT_NEEDLE> { using type = ElementNeedle; };
template <> struct record_of<ELEMENT_STRING> { using type = ElementString; };
template <> struct record_of<ELEMENT_SLIDER> { using type = ElementSlider; };
template <> struct record_of<ELEMENT_ICON> { using type = ElementIcon; };
template <> struct record_of<ELEMENT_MOVING_IMAGE> { using type = ElementMovingImage; };
template <> struct record_of<ELEMENT_SPRITE> { using type = ElementSprite; };

template <const GaugeDef& G, u32 I>
using record_t = typename record_of<G.chain[I].kind>::type;

// One class per element of the chain; its record and its child list are static members.
template <const GaugeDef& G, u32 I>
struct Link {
    static record_t<G, I> record;
    static ElementBase* children[2];
};

template <const GaugeDef& G>
constexpr ElementBase* lit_layer_head();

// The host reads the element list up to its null; the head of the lit layer stands past it
// (conventions.h, lit_layer_of).
template <const GaugeDef& G>
constinit ElementBase* root_list[LIT_LAYER_SLOT + 1] = {&Link<G, 0>::record.base, nullptr, lit_layer_head<G>()};

constexpr HostVar host_var(u32 token) { return HostVar{.token = token}; }

template <const GaugeDef& G, u32 I>
constexpr record_t<G, I> make_record() {
    constexpr const ElementSpec& s = G.chain[I];
    record_t<G, I> r{};
    r.base.kind = s.kind;
    r.base.bitmap_id = s.id;
    r.base.x = s.x;
    r.base.y = s.y;
    r.base.pivot_x = s.pivot_x;
    r.base.pivot_y = s.pivot_y;
    r.base.gauge = G.header;
    if constexpr (I + 1 < G.chain_length) r.base.children = Link<G, I>::children;
    if constexpr (s.failures.count > 0) r.base.failures = failure_list<s.failures>;
    r.base.image_flags = s.flags;
    if constexpr (s.kind == ELEMENT_ICON) {
        r.source = host_var(s.token[0]);
        r.switch_type = s.switch_type;
        r.range = s.number[0];
        r.frame_count = s.frames;
        r.callback = s.callback[0];
    } else if constexpr (s.kind == ELEMENT_NEEDLE) {
        r.source = host_var(s.token[0]);
        r.scale = s.scale_table.points;
        r.scale_points = s.scale_table.count;
        r.needle_word = s.needle_word;
        r.callback = s.callback[0];
    } else if constexpr (s.kind == ELEMENT_STRING) {
        r.source_1 = host_var(s.token[0]);
        r.source_2 = host_var(s.token[1]);
        r.box_width = s.box_width;
        r.box_height = s.box_height;
        r.colour = s.colour;
        for (u32 i = 0; i < 31 && s.font[i]; ++i) r.font[i] = s.font[i];
        r.weight = 400;
        r.charset = 1;
        r.max_length = s.max_length;
        r.callback = s.callback[0];
    } else if constexpr (s.kind == ELEMENT_SLIDER) {
        r.source_x = host_var(s.token[0]);
        r.source_y = host_var(s.token[1]);
        r.scale_x = s.number[0];
        r.scale_y = s.number[1];
        r.callback_x = s.callback[0];
        r.callback_y = s.callback[1];
    } else if constexpr (s.kind == ELEMENT_MOVING_IMAGE) {
        r.source_x = host_var(s.token[0]);
        r.source_y = host_var(s.token[1]);
        r.min_x = s.number[0];
        r.max_x = s.number[1];
        r.min_y = s.number[2];
        r.max_y = s.number[3];
        r.callback_x = s.callback[0];
        r.callback_y = s.callback[1];
    } else if constexpr (s.kind == ELEMENT_SPRITE) {
        r.source_x = host_var(s.token[0]);
        r.source_y = host_var(s.token[1]);
        r.source_angle = host_var(s.token[2]);
        r.scale_x = s.number[0];
        r.scale_y = s.number[1];
        r.scale_angle = s.number[2];
        r.unit_1 = 1.0f;
        r.unit_2 = 1.0f;
        r.callback_x = s.callback[0];
        r.callback_y = s.callback[1];
        r.callback_angle = s.callback[2];
    }
    return r;
}

template <const GaugeDef& G, u32 I>
constinit record_t<G, I> Link<G, I>::record = make_record<G, I>();

template <const GaugeDef& G, u32 I>
constinit ElementBase* Link<G, I>::children[2] = {&Link<G, I + 1>::record.base, nullptr};

template <const GaugeDef& G>
constinit std::array<MouseArea, G.area_count> mouse_list = [] {
    std::array<MouseArea, G.area_count> list{};
    for (u32 i = 0; i < G.area_count; ++i) list[i] = G.areas[i];
    return list;
}();

// The depth of the lit layer's head in the gauge's chain; 0 without a lit layer.
constexpr u32 lit_depth_of(const GaugeDef& g) {
    for (u32 i = 0; i < g.chain_length; ++i)
        if (g.chain[i].lit_head) return i;
    return 0;
}

template <const GaugeDef& G>
constexpr ElementBase* lit_layer_head() {
    constexpr u32 depth = lit_depth_of(G);
    if constexpr (depth == 0)
        return nullptr;
    else
        return &Link<G, depth>::record.base;
}

void GAUGE_CALL gauge_header_routine_1();
void GAUGE_CALL gauge_header_routine_2(u32 value);
void GAUGE_CALL gauge_header_routine_3();
void GAUGE_CALL gauge_header_routine_4();
void GAUGE_CALL gauge_header_routine_5(u32 value);
void GAUGE_CALL gauge_header_routine_6();
void GAUGE_CALL gauge_header_routine_7();

template <const GaugeDef& G>
constexpr GaugeHeader make_header() {
    static_assert(G.width >= 20, "gauge not in the gauge table");
    GaugeHeader h{};
    h.version = 800;
    h.name = G.name;
    h.elements = root_list<G>;
    h.routine_1 = gauge_header_routine_1;
    h.routine_2 = gauge_header_routine_2;
    h.routine_3 = gauge_header_routine_3;
    h.routine_4 = gauge_header_routine_4;
    h.routine_5 = gauge_header_routine_5;
    h.routine_6 = gauge_header_routine_6;
    h.routine_7 = gauge_header_routine_7;
    h.width = G.width;
    h.mouse = mouse_list<G>.data();
    h.callback = G.callback;
    return h;
}

#define CVT_DECLARE_GAUGE(gauge, width) extern GaugeHeader gauge##_gauge;
CVT_GAUGES(CVT_DECLARE_GAUGE)
#undef CVT_DECLARE_GAUGE

}  // namespace cvt

// Defines the gauge's header, named after it; its width comes from the gauge table.
#define CVT_GAUGE(NAME, CHAIN, AREAS, CALLBACK)                                                        \
    namespace {                                                                                        \
    constexpr ::cvt::GaugeDef NAME##_def{&::cvt::NAME##_gauge, #NAME, ::cvt::gauge_width(#NAME),       \
                                         (CHAIN).data(), (CHAIN).size(), (AREAS).data(), (AREAS).size(), \
                                         (CALLBACK)};                                                  \
    }                                                                                                  \
    constinit ::cvt::GaugeHeader cvt::NAME##_gauge = ::cvt::make_header<NAME##_def>()
