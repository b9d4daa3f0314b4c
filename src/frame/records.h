// The host's gauge, element and mouse records, byte for byte. Every field the library does not
// name stays 0 and belongs to the host. Records are packed on 4-byte boundaries on both builds,
// so doubles may sit on 4-byte boundaries.
#pragma once

#include <cstddef>

#include "frame/types.h"

namespace cvt {

// Declared ahead because the callback types name these records, and ElementBase and GaugeHeader
// point at each other.
struct ElementBase;
struct GaugeHeader;
struct PixelPoint;

using GaugeCallback = void(GAUGE_CALL*)(GaugeHeader* gauge, u32 service, u32 extra);
using ElementCallback = f64(GAUGE_CALL*)(ElementBase* element);
using MouseFunction = s32(GAUGE_CALL*)(PixelPoint* position, u32 flags);
using HeaderRoutine = void(GAUGE_CALL*)();
using HeaderRoutineValue = void(GAUGE_CALL*)(u32 value);

// Stored in ElementBase::kind, the first word of an element record, so the type must stay 32 bits
// wide.
enum ElementKind : u32 {
    ELEMENT_STATIC_IMAGE = 0,
    ELEMENT_NEEDLE = 1,
    ELEMENT_STRING = 2,
    ELEMENT_SLIDER = 3,
    ELEMENT_ICON = 4,
    ELEMENT_MOVING_IMAGE = 5,
    ELEMENT_SPRITE = 6,
};

// Single bits, joined with OR in ElementBase::image_flags. A needle that is not a background
// carries 0x1, 0x2 and 0x80, which gives 0x83; adding IMAGE_BRIGHT makes it 0x87.
enum ImageFlags : u32 {
    IMAGE_FLAG_1 = 0x00000001,      // every element
    IMAGE_FLAG_2 = 0x00000002,      // every element but the backgrounds
    IMAGE_BRIGHT = 0x00000004,
    IMAGE_FLAG_80 = 0x00000080,     // needles and sprites
    IMAGE_HIDE_TREE = 0x02000000,
    IMAGE_HIDE_SELF = 0x40000000,
};

enum MouseAreaKind : u32 {
    MOUSE_AREA_END = 0,
    MOUSE_AREA_PARENT = 1,
    MOUSE_AREA_CHILD = 2,
    MOUSE_AREA_END_PARENT = 3,
    MOUSE_AREA_TOOLTIP = 4,
};

// Signed because CURSOR_NONE is -1; MouseArea::cursor is an s32 for the same reason.
enum Cursor : s32 {
    CURSOR_NONE = -1,
    CURSOR_UP = 1,
    CURSOR_DOWN = 2,
    CURSOR_CLICK = 5,
};

// Separate bits, to be tested with & and not compared for equality. The secondary click is bit 31,
// so the word has to stay unsigned.
enum MouseFlags : u32 {
    MOUSE_STEPPING = 0x00200000,
    MOUSE_LEVER_MOVE = 0x00800000,
    MOUSE_PRIMARY_CLICK = 0x20000000,
    MOUSE_SECONDARY_CLICK = 0x80000000,
};

#pragma pack(push, 4)

// The token must be set before the record is passed to lookup, which has the host refresh it in
// place and then reads value. The double sits at 4 + 8 = 12, which is not a multiple of 8; without
// the 4-byte packing it would move to 16.
struct HostVar {
    u32 token{};
    u8 host_a[8]{};
    // Not always a real double: low_bits copies the first four bytes out as an integer for BCD and
    // flag values.
    f64 value{};
    u8 host_b[8]{};
};

struct FailureEntry {
    u32 key{};
    u32 action{};
    u32 zero{};
};

struct NeedleScalePoint {
    s32 x{}, y{};
    f64 value{};
    s32 host{};
    u32 zero{};
};

// Must stay the first member of each element record, at offset 0, because code such as write_text
// takes an ElementBase pointer and turns it back into the full record. Its fifteen 4-byte fields
// make 60 bytes, which is where the kind-specific part begins.
struct ElementBase {
    u32 kind{};
    s32 bitmap_id{};
    s32 x{}, y{};
    u32 host_16{}, host_20{};
    s32 pivot_x{}, pivot_y{};
    GaugeHeader* gauge{};
    void* host_36{};
    // A pointer to an array of element pointers, the same shape as GaugeHeader::elements.
    ElementBase** children{};
    const FailureEntry* failures{};
    u32 image_flags{};
    u32 zero_52{}, zero_56{};
};

struct ElementStaticImage {
    ElementBase base{};
    u8 host[36]{};
};

// The source begins at 60 and is 28 bytes long, so the kind-specific words start at 88. The filler
// words keep range at 100 and callback at 132.
struct ElementIcon {
    ElementBase base{};
    HostVar source{};
    u32 zero_88{};
    u32 switch_type{};
    u32 zero_96{};
    f64 range{};
    s32 offset{};
    u32 frame_count{};
    u8 host[16]{};
    ElementCallback callback{};
    u32 zero_136{};
};

// The scale points live outside the record; only their address is held here, at offset 112, so the
// array must outlive the element.
struct ElementNeedle {
    ElementBase base{};
    HostVar source{};
    u32 zero_88{};
    u8 host_92[20]{};
    NeedleScalePoint* scale{};
    u32 scale_points{};
    s32 needle_word{};
    u8 host_124[100]{};
    ElementCallback callback{};
    u8 host_228[8]{};
};

// Three sources follow one another with no word between them, at 60, 88 and 116. The text itself
// is in a separate buffer that write_text and write_number fill.
struct ElementString {
    ElementBase base{};
    HostVar source_1{};
    HostVar source_2{};
    HostVar source_3{};
    u8 host_144[40]{};
    // The buffer needs max_length + 1 bytes, since the terminator is written after up to
    // max_length characters. When this is null the write is skipped.
    char* text{};
    u32 host_188{};
    u32 box_width{}, box_height{};
    u8 host_200[8]{};
    u32 colour{};
    u32 colour_2{}, colour_3{};
    u8 host_220[28]{};
    // Held inside the record, so a name can have at most 31 characters plus its terminator.
    char font[32]{};
    u32 weight{};
    u32 charset{};
    u32 zero_288{};
    // Longer text is cut to this many characters. It also limits numbers before formatting: with
    // 5, write_number clamps to -9999 through 99999, one digit fewer below zero to leave room for
    // the minus sign. With 1 the lower limit is 0, and from 9 upward the top limit stays at
    // 999999999.
    u32 max_length{};
    u8 host_296[16]{};
    ElementCallback callback{};
    u8 host_316[8]{};
};

// The two axes are laid out alike, 44 bytes apart: source_x at 60 and source_y at 104, scale_x at
// 92 and scale_y at 136. Each axis has its own callback.
struct ElementSlider {
    ElementBase base{};
    HostVar source_x{};
    u32 zero_88{};
    f64 scale_x{};
    u32 zero_100{};
    HostVar source_y{};
    u32 zero_132{};
    f64 scale_y{};
    u8 host_144[24]{};
    ElementCallback callback_x{};
    ElementCallback callback_y{};
    u8 host_176[16]{};
};

// Each axis holds a minimum and a maximum where the slider has one scale, so its block is 52 bytes
// long and source_y falls at 112.
struct ElementMovingImage {
    ElementBase base{};
    HostVar source_x{};
    u32 zero_88{};
    f64 min_x{}, max_x{};
    u32 zero_108{};
    HostVar source_y{};
    u32 zero_140{};
    f64 min_y{}, max_y{};
    u8 host_160[84]{};
    ElementCallback callback_x{};
    ElementCallback callback_y{};
    u8 host_252[16]{};
};

// Unlike in the slider, no filler word follows a scale, so the blocks are 28 + 4 + 8 = 40 bytes
// apart: the sources are at 60, 100 and 140. Adding a word to match the slider would shift all
// that follows.
struct ElementSprite {
    ElementBase base{};
    HostVar source_x{};
    u32 zero_88{};
    f64 scale_x{};
    HostVar source_y{};
    u32 zero_128{};
    f64 scale_y{};
    HostVar source_angle{};
    u32 zero_168{};
    f64 scale_angle{};
    f32 unit_1{}, unit_2{};
    u8 host_188[128]{};
    ElementCallback callback_x{};
    ElementCallback callback_y{};
    ElementCallback callback_angle{};
    u8 host_328[24]{};
};

// Eleven 4-byte words, 44 bytes, so that an array of areas can be stepped through at a fixed
// stride.
struct MouseArea {
    u32 kind{};
    s32 x{}, y{}, width{}, height{};
    s32 cursor{};
    u32 help_id{};
    u32 flags{};
    u32 event_id{};
    // Both members share the four bytes at offset 36, and the kind of the record tells which one
    // is meant. Only one member may have a default, so an untouched record holds a null function.
    union {
        MouseFunction function = nullptr;   // child area
        const char* tooltip;      // tooltip record
    } target{};
    u32 zero_40{};
};

struct PixelPoint {
    s32 x{}, y{};
};

// Ties a gauge together: its element list, its mouse areas, its callback and the seven shared
// routines. Routines 2 and 5 take a value and the others take nothing, which matches the functions
// in linkage.cpp, so their order and types must change together.
struct GaugeHeader {
    u32 version{};
    const char* name{};
    ElementBase** elements{};
    HeaderRoutine routine_1{};
    HeaderRoutineValue routine_2{};
    HeaderRoutine routine_3{};
    HeaderRoutine routine_4{};
    HeaderRoutineValue routine_5{};
    HeaderRoutine routine_6{};
    HeaderRoutine routine_7{};
    u32 zero_40{};
    u32 width{};
    u8 host_48[32]{};
    MouseArea* mouse{};
    GaugeCallback callback{};
    u8 host_88[168]{};
};

// host_table is untyped because its entries have different signatures; host_slot casts it to an
// array of pointers and then casts the chosen entry.
struct ImportTableRecord {
    u32 id_1{};
    void* host_table{};
    u32 id_2{};
    void* zero_12{};
};

// Sizes the table in LinkageRecord. A longer gauge list does not compile until this is raised, and
// raising it also changes the record's size.
constexpr u32 GAUGE_COUNT = 120;

struct LinkageRecord {
    u32 module_id{};
    void(GAUGE_CALL* module_init)();
    void(GAUGE_CALL* module_deinit)();
    u32 zero_12{}, zero_16{};
    u32 version{};
    // One pointer more than there are gauges, for the null that ends the list. Entries left out of
    // the initializer are null too.
    GaugeHeader* gauges[GAUGE_COUNT + 1];
};

#pragma pack(pop)

// The layouts the host reads.
static_assert(sizeof(HostVar) == 28 && offsetof(HostVar, value) == 12);
static_assert(sizeof(FailureEntry) == 12);
static_assert(sizeof(NeedleScalePoint) == 24 && offsetof(NeedleScalePoint, value) == 8 &&
              offsetof(NeedleScalePoint, host) == 16);
// Holds only where pointers are four bytes long, so a build with 8-byte pointers stops here.
static_assert(sizeof(ElementBase) == 60);
static_assert(offsetof(ElementBase, bitmap_id) == 4 && offsetof(ElementBase, x) == 8 &&
              offsetof(ElementBase, y) == 12 && offsetof(ElementBase, pivot_x) == 24 &&
              offsetof(ElementBase, pivot_y) == 28 && offsetof(ElementBase, gauge) == 32 &&
              offsetof(ElementBase, children) == 40 && offsetof(ElementBase, failures) == 44 &&
              offsetof(ElementBase, image_flags) == 48);
static_assert(sizeof(ElementStaticImage) == 96);
static_assert(sizeof(ElementIcon) == 140);
// The nested value is at 60 + 12 = 72, the start of the source plus the offset of value in
// HostVar.
static_assert(offsetof(ElementIcon, source) == 60 && offsetof(ElementIcon, source.value) == 72 &&
              offsetof(ElementIcon, switch_type) == 92 && offsetof(ElementIcon, range) == 100 &&
              offsetof(ElementIcon, offset) == 108 && offsetof(ElementIcon, frame_count) == 112 &&
              offsetof(ElementIcon, callback) == 132);
static_assert(sizeof(ElementNeedle) == 236);
static_assert(offsetof(ElementNeedle, source) == 60 && offsetof(ElementNeedle, scale) == 112 &&
              offsetof(ElementNeedle, scale_points) == 116 && offsetof(ElementNeedle, needle_word) == 120 &&
              offsetof(ElementNeedle, callback) == 224);
static_assert(sizeof(ElementString) == 324);
// source_2.value checks the same sum for the second source: 88 + 12 = 100.
static_assert(offsetof(ElementString, source_1) == 60 && offsetof(ElementString, source_2) == 88 &&
              offsetof(ElementString, source_2.value) == 100 && offsetof(ElementString, source_3) == 116 &&
              offsetof(ElementString, text) == 184 && offsetof(ElementString, box_width) == 192 &&
              offsetof(ElementString, box_height) == 196 && offsetof(ElementString, colour) == 208 &&
              offsetof(ElementString, colour_2) == 212 && offsetof(ElementString, font) == 248 &&
              offsetof(ElementString, weight) == 280 && offsetof(ElementString, charset) == 284 &&
              offsetof(ElementString, max_length) == 292 && offsetof(ElementString, callback) == 312);
static_assert(sizeof(ElementSlider) == 192);
static_assert(offsetof(ElementSlider, source_x) == 60 && offsetof(ElementSlider, scale_x) == 92 &&
              offsetof(ElementSlider, source_y) == 104 && offsetof(ElementSlider, source_y.value) == 116 &&
              offsetof(ElementSlider, scale_y) == 136 && offsetof(ElementSlider, callback_x) == 168 &&
              offsetof(ElementSlider, callback_y) == 172);
static_assert(sizeof(ElementMovingImage) == 268);
static_assert(offsetof(ElementMovingImage, source_x) == 60 && offsetof(ElementMovingImage, min_x) == 92 &&
              offsetof(ElementMovingImage, max_x) == 100 && offsetof(ElementMovingImage, source_y) == 112 &&
              offsetof(ElementMovingImage, source_y.value) == 124 && offsetof(ElementMovingImage, min_y) == 144 &&
              offsetof(ElementMovingImage, max_y) == 152 && offsetof(ElementMovingImage, callback_x) == 244 &&
              offsetof(ElementMovingImage, callback_y) == 248);
static_assert(sizeof(ElementSprite) == 352);
// The angle block ends at 172 + 8 = 180, where the two floats begin; the 128 host bytes after them
// run from 188 to the first callback at 316.
static_assert(offsetof(ElementSprite, source_x) == 60 && offsetof(ElementSprite, scale_x) == 92 &&
              offsetof(ElementSprite, source_y) == 100 && offsetof(ElementSprite, source_y.value) == 112 &&
              offsetof(ElementSprite, scale_y) == 132 && offsetof(ElementSprite, source_angle) == 140 &&
              offsetof(ElementSprite, scale_angle) == 172 && offsetof(ElementSprite, unit_1) == 180 &&
              offsetof(ElementSprite, unit_2) == 184 && offsetof(ElementSprite, callback_x) == 316 &&
              offsetof(ElementSprite, callback_y) == 320 && offsetof(ElementSprite, callback_angle) == 324);
static_assert(sizeof(MouseArea) == 44);
static_assert(offsetof(MouseArea, x) == 4 && offsetof(MouseArea, cursor) == 20 &&
              offsetof(MouseArea, help_id) == 24 && offsetof(MouseArea, flags) == 28 &&
              offsetof(MouseArea, event_id) == 32 && offsetof(MouseArea, target) == 36);
static_assert(sizeof(PixelPoint) == 8);
static_assert(sizeof(GaugeHeader) == 256);
// The 32 host bytes from 48 end at 80, where the mouse pointer must be.
static_assert(offsetof(GaugeHeader, name) == 4 && offsetof(GaugeHeader, elements) == 8 &&
              offsetof(GaugeHeader, routine_1) == 12 && offsetof(GaugeHeader, routine_7) == 36 && offsetof(GaugeHeader, width) == 44 &&
              offsetof(GaugeHeader, mouse) == 80 && offsetof(GaugeHeader, callback) == 84);
static_assert(sizeof(ImportTableRecord) == 16 && offsetof(ImportTableRecord, host_table) == 4 &&
              offsetof(ImportTableRecord, id_2) == 8);
// With 120 gauges the size is 24 + 4 * 121 = 508 bytes.
static_assert(offsetof(LinkageRecord, module_init) == 4 && offsetof(LinkageRecord, module_deinit) == 8 &&
              offsetof(LinkageRecord, version) == 20 && offsetof(LinkageRecord, gauges) == 24 &&
              sizeof(LinkageRecord) == 24 + 4 * (GAUGE_COUNT + 1));

// The operations of the host's table, by slot. The host's table is an array of pointers.
enum HostSlot : u32 {
    // These are indexes, not byte offsets: with 4-byte pointers, slot 24 is 96 bytes into the
    // table. host_slot cannot check the signature, so each slot must be paired with the function
    // type that belongs to it.
    SLOT_ELEMENT_LIST_OP_1 = 24,
    SLOT_ELEMENT_LIST_OP_2 = 25,
    SLOT_ELEMENT_LIST_OP_3 = 26,
    SLOT_ELEMENT_LIST_OP_4 = 27,
    SLOT_ELEMENT_LIST_OP_5 = 28,
    SLOT_ELEMENT_LIST_OP_6 = 29,
    // Slot 30 is skipped, so this number cannot be worked out by counting on from operation 6.
    SLOT_ELEMENT_LIST_OP_7 = 31,
    SLOT_TOGGLE_PANEL_WINDOW = 35,
    SLOT_SEND_KEY_EVENT = 36,
    // Called with HostLookupVar; the result comes back in the record, and the callers in host.h
    // ignore the returned word.
    SLOT_LOOKUP_HOST_VAR = 40,
    SLOT_CLOSE_PANEL_WINDOW = 45,
    SLOT_OPEN_PANEL_WINDOW = 46,
    HOST_SLOT_COUNT = 64,
};

using HostElementOp = u32(GAUGE_CALL*)(ElementBase* element);
using HostElementOpValue = u32(GAUGE_CALL*)(ElementBase* element, u32 value);
using HostPanelOp = u32(GAUGE_CALL*)(u32 panel);
using HostSendKeyEvent = u32(GAUGE_CALL*)(u32 event, u32 value);
using HostLookupVar = u32(GAUGE_CALL*)(HostVar* var);

}  // namespace cvt
