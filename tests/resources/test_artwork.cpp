// The artwork pipeline: every bitmap a record names gets a picture the Windows resource compiler
// takes, the numbering faults of the records are refused, and what shows nothing is black.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "cockpit.h"
#include "draw.h"
#include "legends.h"
#include "frame/gauge.h"
#include "render.h"
#include "resources/pictures.h"
#include "walk.h"

namespace {
using namespace cvt;
namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector and no error, so callers have to check the
// size or the contents.
std::vector<u8> read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads a little-endian number of up to four bytes, highest byte first: 36 04 00 00 gives 0x436,
// or 1078. There is no bounds check, so the caller must know that at + bytes lies within b.
u32 le(const std::vector<u8>& b, std::size_t at, int bytes) {
    u32 v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

// The bitmaps an element takes, by the host's rules for its kind.
std::vector<s32> bitmaps_named(const ElementBase& e) {
    // The frames of an icon are numbered on from its bitmap_id: id 300 with 3 frames takes 300,
    // 301 and 302. Moving images and sprites take a pair of ids. The cast to ElementIcon holds
    // only under its own kind.
    switch (e.kind) {
    case ELEMENT_STRING: return {};
    case ELEMENT_ICON: {
        std::vector<s32> ids;
        for (u32 k = 0; k < reinterpret_cast<const ElementIcon&>(e).frame_count; ++k) ids.push_back(e.bitmap_id + s32(k));
        return ids;
    }
    case ELEMENT_MOVING_IMAGE:
    case ELEMENT_SPRITE: return {e.bitmap_id, e.bitmap_id + 1};
    default: return {e.bitmap_id};
    }
}

// Plans and writes the pictures of the real module afresh for each test, so the tests can compare
// three things: the records in the module, the plan made from them and the files on disk.
class ArtworkOfTheBuiltModule : public ::testing::Test {
protected:
    // A plan with violations stops here, before anything is written, and the test body is then
    // skipped. The folder is emptied first so that leftover files cannot pass for newly written
    // ones.
    void SetUp() override {
        plan = artwork::plan_pictures(module->linkage());
        ASSERT_EQ(plan.violations, std::vector<std::string>{});
        fs::remove_all(out);
        written = artwork::write_artwork(plan, out);
    }
    void TearDown() override { fs::remove_all(out); }

    // An unknown id throws, which fails the test, since there is no picture to refer to. The
    // reference points into plan and is good only while plan is unchanged.
    const artwork::Picture& picture(s32 id) const {
        for (const artwork::Picture& p : plan.pictures)
            if (p.id == id) return p;
        throw std::runtime_error("no picture " + std::to_string(id));
    }
    // A written picture as the host reads it: black is clear.
    host::Image image(s32 id) const { return host::decode_bmp(read_file(out / "bmp" / (std::to_string(id) + ".bmp"))); }
    // The decoder turns black into a clear pixel of value 0, so a picture is wholly black when all
    // its decoded pixels are 0.
    bool wholly_black(s32 id) const {
        host::Image im = image(id);
        return std::all_of(im.argb.begin(), im.argb.end(), [](u32 px) { return px == 0; });
    }
    // Depth 0 is the root, and each further step follows the single child. Nothing checks for the
    // end of the chain, so the depth must exist in that gauge.
    ElementBase* element(const char* gauge, int depth) const {
        ElementBase* e = module->gauge(gauge)->elements[0];
        while (depth-- > 0) e = e->children[0];
        return e;
    }

    // element() hands out pointers into the module's records, so the module is held for the whole
    // life of the test.
    std::unique_ptr<host::Module> module = std::make_unique<host::Module>(host::module_path());
    // The process id keeps test processes running at the same time out of each other's folders.
    fs::path out = fs::temp_directory_path() / ("cvt-artwork-" + std::to_string(::getpid()));
    artwork::Plan plan;
    artwork::Written written;
};

TEST_F(ArtworkOfTheBuiltModule, EveryBitmapARecordNamesIsAPictureBoundInGerman) {
    // A set, because several elements may share a picture; the size is compared with the number of
    // planned pictures at the end.
    std::set<s32> named;
    // The gauge list ends with a null pointer, and a chain ends at the element that has no
    // children.
    for (GaugeHeader** g = module->linkage().gauges; *g; ++g)
        for (ElementBase* e = (*g)->elements[0]; e; e = e->children ? e->children[0] : nullptr)
            for (s32 id : bitmaps_named(*e)) named.insert(id);

    std::string rc;
    {
        std::vector<u8> bytes = read_file(out / "cvTalvero.rc");
        rc.assign(bytes.begin(), bytes.end());
    }
    // A LANGUAGE statement in a resource script applies to the resources after it, so each BITMAP
    // line has to come later in the file than this one.
    std::size_t language = rc.find("LANGUAGE 0x07, 0x01\n");
    ASSERT_NE(language, std::string::npos);

    std::map<u32, int> by_bits;
    for (s32 id : named) {
        SCOPED_TRACE("bitmap " + std::to_string(id));
        std::string line = std::to_string(id) + " BITMAP \"bmp/" + std::to_string(id) + ".bmp\"\n";
        // The newline in front pins the match to the start of a line, so an entry with anything
        // before its id does not count.
        std::size_t at = rc.find("\n" + line);
        ASSERT_NE(at, std::string::npos);
        EXPECT_GT(at, language);

        std::vector<u8> bmp = read_file(out / "bmp" / (std::to_string(id) + ".bmp"));
        // 54 bytes are the 14-byte file header and the 40-byte info header. Without them the reads
        // below would run past the end.
        ASSERT_GE(bmp.size(), 54u);
        const artwork::Picture& p = picture(id);
        // A palette has one 4-byte entry for each value a pixel can take: 16 at 4 bits and 256 at
        // 8 bits. True colour has none.
        u32 bits = u32(p.bits), colours = bits == 24 ? 0 : 1u << bits;
        // Rows are padded to whole 4-byte words. At 4 bits, a width of 61 needs 244 bits, and (244
        // + 31) / 32 = 8 words, so a stride of 32 bytes.
        u32 stride = ((u32(p.width) * bits + 31) / 32) * 4;
        EXPECT_EQ(bmp[0], 'B');
        EXPECT_EQ(bmp[1], 'M');
        EXPECT_EQ(le(bmp, 2, 4), bmp.size());
        EXPECT_EQ(le(bmp, 10, 4), 54u + 4 * colours);     // pixels follow the palette
        EXPECT_EQ(le(bmp, 14, 4), 40u);                   // BITMAPINFOHEADER
        EXPECT_EQ(le(bmp, 18, 4), u32(p.width));
        EXPECT_EQ(le(bmp, 22, 4), u32(p.height));         // positive: bottom-up
        EXPECT_EQ(le(bmp, 26, 2), 1u);
        EXPECT_EQ(le(bmp, 28, 2), bits);
        EXPECT_EQ(le(bmp, 30, 4), 0u);                    // BI_RGB
        EXPECT_EQ(le(bmp, 46, 4), colours);
        EXPECT_EQ(bmp.size(), 54u + 4 * colours + stride * u32(p.height));
        if (colours) {
            EXPECT_EQ(le(bmp, 54, 4), 0u);   // index 0 is black
        }
        ++by_bits[bits];
    }
    // Palette pictures but for the start screen in true colour and one of sixteen colours.
    EXPECT_EQ(by_bits[24], 1);
    EXPECT_EQ(by_bits[4], 1);
    EXPECT_EQ(picture(pictures_of("Intro")).bits, 24);
    // Nothing beyond what the records name.
    EXPECT_EQ(plan.pictures.size(), named.size());
    EXPECT_EQ(written.pictures, int(named.size()));
}

// Ties each background to its gauge: it is as wide as the gauge, tall enough to reach the top of
// each element, and black exactly when nothing is shown over it.
TEST_F(ArtworkOfTheBuiltModule, BackgroundsSpanTheGaugeAndAreBlackWhereNothingIsDrawnOverThem) {
    for (GaugeHeader** g = module->linkage().gauges; *g; ++g) {
        SCOPED_TRACE((*g)->name);
        ElementBase* root = (*g)->elements[0];
        const artwork::Picture& p = picture(root->bitmap_id);
        EXPECT_EQ(p.width, int((*g)->width));
        bool pictures_over_it = false;
        // Starts below the root, since the question is what lies over the background.
        for (ElementBase* e = root->children ? root->children[0] : nullptr; e; e = e->children ? e->children[0] : nullptr) {
            EXPECT_LE(e->y, p.height);
            // Strings have no bitmap, and an element naming the background's own bitmap is an
            // invisible trigger, so neither counts as a picture over it.
            pictures_over_it = pictures_over_it || (e->kind != ELEMENT_STRING && e->bitmap_id != root->bitmap_id);
        }
        // The start screen is a picture with nothing over it.
        bool start_screen = root->bitmap_id == pictures_of("Intro");
        // Tested both ways: a black background under controls fails, and so does a drawn one with
        // nothing over it. Only the start screen is excepted.
        EXPECT_EQ(wholly_black(root->bitmap_id), !pictures_over_it && !start_screen);
    }
}

TEST_F(ArtworkOfTheBuiltModule, BatteryPanelLampIsBlackWhenOffWhileItsSwitchShowsBothWays) {
    const ElementBase* essen_bus = element("Masterbat", 1);
    const ElementBase* battery_switch = element("Masterbat", 7);
    // The depths are fixed numbers, so this stops the test if the chain order changes and depth 7
    // is no longer the switch.
    ASSERT_EQ(battery_switch->bitmap_id, pictures::TOGGLE_SWITCH);
    // Frame 0 is the picture at bitmap_id and frame 1 the next id. A lamp may vanish at frame 0,
    // but a switch must be visible in both positions, and the two must differ.
    EXPECT_TRUE(wholly_black(essen_bus->bitmap_id));
    EXPECT_FALSE(wholly_black(essen_bus->bitmap_id + 1));
    EXPECT_FALSE(wholly_black(pictures::TOGGLE_SWITCH));
    EXPECT_FALSE(wholly_black(pictures::TOGGLE_SWITCH + 1));
    EXPECT_NE(image(pictures::TOGGLE_SWITCH).argb, image(pictures::TOGGLE_SWITCH + 1).argb);
}

// A needle with a scale table is turned from a picture lying to the right of its pivot, so a
// picture drawn in another direction would point wrongly at each reading.
TEST_F(ArtworkOfTheBuiltModule, EveryNeedlePictureWithAScaleTablePointsEastFromItsPivotToItsLength) {
    std::set<s32> seen;
    for (GaugeHeader** g = module->linkage().gauges; *g; ++g)
        for (ElementBase* e = (*g)->elements[0]; e; e = e->children ? e->children[0] : nullptr) {
            // The order of the tests matters: the kind is checked before the cast, and the id is
            // marked as seen only once a needle with a scale has been found. A shared picture is
            // thus measured once, with the pivot of the first such needle.
            if (e->kind != ELEMENT_NEEDLE || !reinterpret_cast<ElementNeedle*>(e)->scale || !seen.insert(e->bitmap_id).second)
                continue;
            SCOPED_TRACE(std::string((*g)->name) + " bitmap " + std::to_string(e->bitmap_id));
            // Its tip: the ink farthest from the pivot.
            host::Image im = image(e->bitmap_id);
            double far = 0, dx = 0, dy = 0;
            for (int y = 0; y < im.height; ++y)
                for (int x = 0; x < im.width; ++x) {
                    // Half a pixel is added so that distances run from the pivot to pixel centres.
                    double ux = x + 0.5 - e->pivot_x, uy = y + 0.5 - e->pivot_y;
                    if (im.at(x, y) && std::hypot(ux, uy) > far) far = std::hypot(ux, uy), dx = ux, dy = uy;
                }
            // The tip must lie to the right, within a tenth of its length of the horizontal, and
            // as far out as pivot_x. With pivot_x 40, a tip 39 out may stray less than 3.9 up or
            // down.
            EXPECT_GT(dx, 0);
            EXPECT_LT(std::abs(dy), 0.1 * far);
            EXPECT_NEAR(far, e->pivot_x, 1.5);
        }
    // Without this the test would pass if the loop found no needle to measure.
    EXPECT_FALSE(seen.empty());
}

// ---- hand-made records --------------------------------------------------------------------

// A gauge of our own making: a root and the elements added after it, in chain order.
class TestGauge {
public:
    // Builds the least a gauge needs: a mouse list with no clickable area and a null-ended element
    // list holding one background, bitmap 200. Tests with more gauges give the others another
    // background id.
    TestGauge(const char* name, u32 width) {
        header.name = name;
        header.width = width;
        const u32 kinds[3] = {MOUSE_AREA_PARENT, MOUSE_AREA_END_PARENT, MOUSE_AREA_END};
        for (int i = 0; i < 3; ++i) {
            areas[i].kind = kinds[i];
            areas[i].cursor = CURSOR_NONE;
        }
        header.mouse = areas;
        header.elements = root;
        root[0] = &add(ELEMENT_STATIC_IMAGE, 200);
    }
    // Appends an element as the only child of the one before, so the first one added after the
    // root is at depth 1, as the messages count it. The reference stays good as more are added,
    // since each record has its own allocation. The frames argument matters only for icons.
    ElementBase& add(u32 kind, s32 id, u32 frames = 2, u32 flags = IMAGE_FLAG_1 | IMAGE_FLAG_2) {
        // The record starts zeroed and is then filled through the common base, so whatever the
        // caller does not set, such as the scale of a needle, stays null or 0.
        records.push_back(std::make_unique<ElementSprite>());   // the largest record
        auto* e = reinterpret_cast<ElementBase*>(records.back().get());
        e->kind = kind;
        e->bitmap_id = id;
        e->gauge = &header;
        e->image_flags = flags;
        if (kind == ELEMENT_ICON) {
            auto* icon = reinterpret_cast<ElementIcon*>(e);
            icon->frame_count = frames;
            icon->switch_type = 1;   // as on nearly every icon
        }
        if (last) {
            // The child list is e followed by a null. The previous element keeps a pointer into
            // it, which is why lists is a deque: adding at its end never moves the arrays already
            // there, as a vector would when it grows.
            lists.push_back({e, nullptr});
            last->children = lists.back().data();
        }
        last = e;
        return *e;
    }
    ElementBase& lamp(s32 id) { return add(ELEMENT_ICON, id, 2, IMAGE_FLAG_1 | IMAGE_FLAG_2 | IMAGE_BRIGHT); }

    // Points at the areas and root members of this same object, so a gauge has to stay where it
    // was built. The tests therefore pass gauges by reference or pointer.
    GaugeHeader header{};

private:
    std::vector<std::unique_ptr<ElementSprite>> records;
    std::deque<std::array<ElementBase*, 2>> lists;
    ElementBase* last = nullptr;
    ElementBase* root[2] = {};
    MouseArea areas[3] = {};   // parent, end-parent, end: no clickable area
};

// Plans the gauges in the order given. The headers are borrowed, so the gauges must outlive the
// call.
artwork::Plan plan_of(std::vector<TestGauge*> gauges) {
    std::vector<GaugeHeader*> headers;
    for (TestGauge* g : gauges) headers.push_back(&g->header);
    return artwork::plan_pictures(headers);
}

// One way to break the numbering: build adds the faulty elements to two otherwise sound gauges,
// and message is the full text expected. A plain function pointer is enough because the lambdas
// capture nothing.
struct NumberingFault {
    const char* what;
    void (*build)(TestGauge& a, TestGauge& b);
    const char* message;
};

// Together the rows fix the rules: ids from 10 to 65535 in steps of ten unless they are frames of
// another icon, 1 to 11 frames to an icon, no bitmap for a string, and one kind and frame count
// for each id.
const NumberingFault numbering_faults[] = {
    {"an id off the tens", [](TestGauge& a, TestGauge&) { a.add(ELEMENT_NEEDLE, 305); },
     "a needle of Left (depth 1) names bitmap 305, not a multiple of 10 nor frames of another icon"},
    {"an icon starting past another icon's frames",
     [](TestGauge& a, TestGauge&) {
         // This icon owns 300 to 302. The next one would need 302 and 303, and since 303 lies
         // outside, it is not made up of frames of the first.
         a.add(ELEMENT_ICON, 300, 3);
         a.add(ELEMENT_ICON, 302, 2);
     },
     "a 2-frame icon of Left (depth 2) names bitmap 302, not a multiple of 10 nor frames of another icon"},
    {"frames running into the next picture",
     [](TestGauge& a, TestGauge& b) {
         // Eleven frames are allowed, but they run from 300 to 310, so the last one falls on the
         // id of the needle on the other gauge. Overlaps are looked for across gauges.
         a.add(ELEMENT_ICON, 300, 11);
         b.add(ELEMENT_NEEDLE, 310);
     },
     "bitmaps of an 11-frame icon of Left (depth 1) from 300 overlap a needle of Right (depth 1) from 310"},
    {"a window taken by the next picture",
     [](TestGauge& a, TestGauge&) {
         // A moving image takes 300 and 301. Only frames of an icon may be shared from the middle,
         // so 301 is refused even to an icon of one frame.
         a.add(ELEMENT_MOVING_IMAGE, 300);
         a.add(ELEMENT_ICON, 301, 1);
     },
     "a 1-frame icon of Left (depth 2) names bitmap 301, not a multiple of 10 nor frames of another icon"},
    {"one id, two frame counts",
     [](TestGauge& a, TestGauge& b) {
         // Both records start at the same id, so the fault is reported as a disagreement over one
         // picture and not as an overlap.
         a.add(ELEMENT_ICON, 300, 2);
         b.add(ELEMENT_ICON, 300, 3);
     },
     "bitmap 300 is a 2-frame icon of Left (depth 1) and a 3-frame icon of Right (depth 1)"},
    {"one id, two kinds",
     [](TestGauge& a, TestGauge& b) {
         a.add(ELEMENT_SPRITE, 300);
         b.add(ELEMENT_MOVING_IMAGE, 300);
     },
     "bitmap 300 is a sprite of Left (depth 1) and a moving image of Right (depth 1)"},
    {"a string naming a bitmap", [](TestGauge& a, TestGauge&) { a.add(ELEMENT_STRING, 300); },
     "Left (depth 1): a string names bitmap 300, not -1"},
    {"an icon of twelve frames", [](TestGauge& a, TestGauge&) { a.add(ELEMENT_ICON, 300, 12); },
     "Left (depth 1): an icon of 12 frames (1 to 11)"},
    {"no bitmap at all", [](TestGauge& a, TestGauge&) { a.add(ELEMENT_SLIDER, 0); },
     "a slider of Left (depth 1) names bitmap 0, outside 10 to 65535"},
    {"a needle reading a scale, its picture standing up from its pivot",
     [](TestGauge& a, TestGauge&) {
         // Static, because the needle keeps a pointer to the points and is planned after this
         // lambda has returned.
         static NeedleScalePoint points[] = {{.x = 20, .y = 50, .value = 0}, {.x = 80, .y = 50, .value = 1}};
         auto& needle = reinterpret_cast<ElementNeedle&>(a.add(ELEMENT_NEEDLE, 300));
         // A pivot 3 from the left and 30 down belongs to a picture that rises above its pivot.
         // One that points east would need a pivot_x as long as the needle.
         needle.base.pivot_x = 3;
         needle.base.pivot_y = 30;
         needle.scale = points;
         needle.scale_points = 2;
     },
     "a needle of Left (depth 1) reads a scale table, but its pivot (3, 30) does not point its picture east"},
};

TEST(ArtworkNumbering, RecordsBreakingTheRulesAreRefusedNamingGaugeAndElement) {
    for (const NumberingFault& f : numbering_faults) {
        SCOPED_TRACE(f.what);
        TestGauge left("Left", 100), right("Right", 100);
        // Both gauges start with background 200. Moving this one to 400 keeps the two backgrounds
        // apart, so the fault under test is the only thing to report.
        right.header.elements[0]->bitmap_id = 400;
        f.build(left, right);
        artwork::Plan plan = plan_of({&left, &right});
        // The whole list is compared, so a fault reported twice, or one that sets off a second
        // message, fails as well.
        EXPECT_EQ(plan.violations, std::vector<std::string>{f.message});
    }
}

// The counterpart of the fault table: sharing that looks like a clash but has to pass, both within
// a gauge and between two.
TEST(ArtworkNumbering, SharedPicturesFramesOfAnotherIconAndATriggerOnItsBackgroundAreAccepted) {
    TestGauge left("Left", 100), right("Right", 100);
    right.header.elements[0]->bitmap_id = 400;
    right.add(ELEMENT_ICON, 400, 1);   // an invisible trigger showing the background's picture
    left.add(ELEMENT_ICON, pictures::TOGGLE_SWITCH, 2);
    left.add(ELEMENT_MOVING_IMAGE, 300);
    left.add(ELEMENT_ICON, 310, 3);
    // The icon at 310 owns 310 to 312, so these two frames, 311 and 312, lie wholly inside it and
    // add no pictures.
    left.add(ELEMENT_ICON, 311, 2);   // frames 1 and 2 of 310
    right.add(ELEMENT_ICON, pictures::TOGGLE_SWITCH, 2);
    right.add(ELEMENT_MOVING_IMAGE, 300);
    artwork::Plan plan = plan_of({&left, &right});
    EXPECT_EQ(plan.violations, std::vector<std::string>{});
    std::vector<s32> ids;
    for (const artwork::Picture& p : plan.pictures) ids.push_back(p.id);
    // Each id is planned once however many records share it. 301 comes from the moving image at
    // 300, and 400 is both a background and a trigger.
    EXPECT_EQ(ids, (std::vector<s32>{pictures::TOGGLE_SWITCH, pictures::TOGGLE_SWITCH + 1, 200, 300, 301, 310, 311,
                                     312, 400}));
}

// Draws the picture and checks that the black flag in the plan agrees with the pixels, then
// returns what was drawn. An id that is not in the plan is recorded as a failure and returns
// false, so the caller goes on with its remaining cases.
bool black_in(const artwork::Plan& plan, s32 id) {
    for (const artwork::Picture& p : plan.pictures)
        if (p.id == id) {
            artwork::Canvas c = artwork::draw(p);
            bool black = std::all_of(c.pixels.begin(), c.pixels.end(), [](u8 i) { return i == 0; });
            EXPECT_EQ(black, p.black) << "bitmap " << id;
            return black;
        }
    ADD_FAILURE() << "no picture " << id;
    return false;
}

TEST(ArtworkBlack, LampsAreDarkAtTheirOffFrameAndGaugesWithNothingOnThemAreBlack) {
    // A lit panel, one layer and its lit copy: a lamp, a switch, the amber lamp lit at frame 0
    // and a legend always lit; a hot spot with nothing on it; an invisible gauge whose trigger
    // icon shows its background and whose text shows blanks.
    TestGauge panel("Panel", 120), hot_spot("Hotspot", 60), invisible("Invisible", 20);
    // Different ids for the three backgrounds, as each has its own expected result: 200 is drawn,
    // 400 and 500 are black.
    hot_spot.header.elements[0]->bitmap_id = 400;
    invisible.header.elements[0]->bitmap_id = 500;
    invisible.add(ELEMENT_ICON, 500, 1);
    invisible.add(ELEMENT_STRING, -1);
    const u32 plain = IMAGE_FLAG_1 | IMAGE_FLAG_2, bright = plain | IMAGE_BRIGHT;
    // Adds the same six icons twice, first as the unlit layer and then as the lit copy. The plan
    // has to judge a picture from both uses together.
    for (bool lit : {false, true}) {
        panel.add(ELEMENT_ICON, 300, 2, bright);
        // Bright in the lit copy alone marks a control that is lit from outside, so both its
        // frames are drawn. The lamp at 300 is bright in both layers: it glows by itself and must
        // vanish at frame 0.
        panel.add(ELEMENT_ICON, 310, 2, lit ? bright : plain);
        panel.add(ELEMENT_ICON, pictures::AMBER_LAMP, 2, bright);
        panel.add(ELEMENT_ICON, 320, 1, bright);
        // With switch_type 0 in place of the usual 1, none of the three frames is an off state, so
        // 330 itself has to be drawn too.
        reinterpret_cast<ElementIcon&>(panel.add(ELEMENT_ICON, 330, 3, bright)).switch_type = 0;
        panel.add(ELEMENT_ICON, pictures::BLANK, 1, plain);
    }
    artwork::Plan plan = plan_of({&panel, &hot_spot, &invisible});
    ASSERT_EQ(plan.violations, std::vector<std::string>{});

    struct Case {
        s32 id;
        bool black;
    } cases[] = {
        {300, true},                            // lamp off
        {301, false},                           // lamp lit
        {310, false},                           // switch, bright only in the lit copy
        {311, false},
        {pictures::AMBER_LAMP, false},          // lit at frame 0
        {pictures::AMBER_LAMP + 1, true},
        {320, false},                           // a legend always lit has no off frame
        {330, false},                           // three lamps that show none when off
        {331, false},
        {332, false},
        {pictures::BLANK, true},                // drawn for its callback alone
        {200, false},                           // a panel background
        {400, true},                            // a hot spot's background
        {500, true},                            // the invisible gauge's
    };
    for (const Case& c : cases) EXPECT_EQ(black_in(plan, c.id), c.black) << "bitmap " << c.id;
}

// The overlay stands for the light on a dial: frame 0 must add nothing to the face, and the other
// two frames must cover it from edge to edge.
TEST(ArtworkBlack, FaceOverlayIsDarkWithTheLightOffAndCoversTheWholeFace) {
    TestGauge dial("Dial", 150);
    for (bool lit : {false, true}) {
        // Like the switch in the test above, the overlay is bright only in the lit copy, yet its
        // frame 0 must be black where that of the switch is drawn.
        dial.add(ELEMENT_ICON, 300, 3, lit ? IMAGE_FLAG_1 | IMAGE_FLAG_2 | IMAGE_BRIGHT : IMAGE_FLAG_1 | IMAGE_FLAG_2);
        ElementBase& needle = dial.add(ELEMENT_NEEDLE, 310);
        // The needle turns about (75, 90) and reaches 40, so its lowest point is at 130. The test
        // expects the face to be at least that tall.
        needle.x = 75;
        needle.y = 90;
        needle.pivot_x = 3;
        needle.pivot_y = 40;
    }
    artwork::Plan plan = plan_of({&dial});
    ASSERT_EQ(plan.violations, std::vector<std::string>{});
    EXPECT_TRUE(black_in(plan, 300));    // instrument lights off
    EXPECT_FALSE(black_in(plan, 301));   // dim
    EXPECT_FALSE(black_in(plan, 302));   // bright
    EXPECT_FALSE(black_in(plan, 310));
    const artwork::Picture& face = plan.pictures[0];
    // The checks below take the first planned picture to be the face; this stops the test if it is
    // another one.
    ASSERT_EQ(face.id, 200);
    EXPECT_EQ(face.width, 150);
    EXPECT_GE(face.height, 90 + 40);     // the needle turns inside the face
    for (const artwork::Picture& p : plan.pictures)
        if (p.id >= 300 && p.id <= 302) {
            // An overlay smaller than the face would leave a strip of the dial unlit.
            EXPECT_EQ(p.width, face.width);
            EXPECT_EQ(p.height, face.height);
        }
}

// The words of the pictures are written by hand, picture by picture: each row must name a picture
// the records take, with a word for every frame it has, and each placard must stand on a panel
// that is drawn, inside it, clear of the controls and lamps over it, and be readable there.
TEST(ArtworkControls, AGangOfTogglesMovesEveryLeverAcrossItsWidth) {
    // The overhead's one switch for three lamps: 60 by 50, three levers a third apart.
    artwork::Picture p;
    // The picture is filled in by hand instead of being planned, so all that this drawing depends
    // on is set here.
    p.look = artwork::Look::frame;
    p.control = artwork::Control::gang;
    p.frames = 2;
    p.width = 60;
    p.height = 50;
    p.words = {"down", "up"};
    artwork::Canvas down = artwork::draw(p);
    // The first drawing used the frame p starts with; only the frame number changes for the
    // second, so each differing pixel comes from the levers moving.
    p.frame = 1;
    artwork::Canvas up = artwork::draw(p);
    for (int lever = 0; lever < 3; ++lever) {
        int moved = 0;
        // Compares the top 12 rows in the middle 12 columns of each third: 4 to 15, 24 to 35 and
        // 44 to 55. A drawing that moved just one lever would leave the other two counts at 0.
        for (int y = 0; y < 12; ++y)
            for (int x = lever * 20 + 4; x < lever * 20 + 16; ++x)
                moved += down.pixels[std::size_t(y) * 60 + x] != up.pixels[std::size_t(y) * 60 + x];
        EXPECT_GT(moved, 10) << "lever " << lever << " reaches up";
    }
}

TEST(ArtworkWords, RowsFitThePicturesTheyNameAndPlacardsStandClearOnTheirPanels) {
    host::Module m(host::module_path());
    artwork::Plan plan = artwork::plan_pictures(m.linkage());
    std::map<s32, const artwork::Picture*> by_id;
    for (const artwork::Picture& p : plan.pictures) by_id[p.id] = &p;
    // Boxes that only touch do not overlap: one ending at x 20 and one starting at x 20 are clear
    // of each other.
    auto overlap = [](const artwork::Box& a, const artwork::Box& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    // Kept across all sheets, so two sheets naming the same picture are caught as well as two rows
    // within one.
    std::set<s32> seen;
    for (const artwork::Sheet* sheet : artwork::sheets()) {
        for (const artwork::Art& a : sheet->arts) {
            SCOPED_TRACE("picture " + std::to_string(a.id));
            EXPECT_TRUE(seen.insert(a.id).second) << "two rows for one picture";
            auto it = by_id.find(a.id);
            ASSERT_NE(it, by_id.end()) << "no element names it";
            const artwork::Picture& p = *it->second;
            // Words are parted by bars, so the count is one more than the bars: down|up has 2,
            // enough for a two-frame switch.
            std::size_t words = std::count(a.words.begin(), a.words.end(), '|') + 1;
            // What the words are counted against depends on the control: frames for those that
            // change picture, buttons for a row of legends. Kinds that fall to the default have no
            // count to meet.
            switch (a.control) {
            case artwork::Control::toggle:
            case artwork::Control::gang:
            case artwork::Control::guard:
            case artwork::Control::knob:
            case artwork::Control::lamp:
            case artwork::Control::button:
            case artwork::Control::dot:
            case artwork::Control::window:
            case artwork::Control::flag:
            case artwork::Control::lever:
            case artwork::Control::handle:
                EXPECT_EQ(p.look, artwork::Look::frame);
                EXPECT_EQ(words, std::size_t(p.frames)) << "a word for each frame";
                break;
            case artwork::Control::legends: EXPECT_EQ(words, p.parts.size()) << "a word for each button"; break;
            case artwork::Control::drum:
                // A drum is drawn either as separate frames or as another look. Only the frames
                // need a number each, so other drums are not counted.
                if (p.look == artwork::Look::frame) {
                    EXPECT_EQ(words, std::size_t(p.frames)) << "a number for each frame";
                }
                break;
            default: break;
            }
        }
        for (const artwork::Placard& pl : sheet->placards) {
            SCOPED_TRACE("placard \"" + std::string(pl.words) + "\" on " + std::to_string(pl.id));
            auto it = by_id.find(pl.id);
            ASSERT_NE(it, by_id.end());
            const artwork::Picture& p = *it->second;
            // Stops the whole test, since the checks on covers, lamps and pixels below make sense
            // only for a background.
            ASSERT_EQ(p.look, artwork::Look::background);
            EXPECT_FALSE(p.black) << "a panel that shows nothing carries no words";
            // This has to hold before the pixels are compared: a box reaching outside the panel
            // would index the wrong row or run past the canvas.
            ASSERT_TRUE(pl.box.x >= 0 && pl.box.y >= 0 && pl.box.x + pl.box.width <= p.width &&
                        pl.box.y + pl.box.height <= p.height)
                << "inside the " << p.width << " by " << p.height << " panel";
            // covers holds the boxes of the pictures lying over this background; words under one
            // of them would be hidden.
            for (const artwork::Box& c : p.covers)
                EXPECT_FALSE(overlap(pl.box, c)) << "under the picture at " << c.x << "," << c.y;
            for (const artwork::Socket& s : p.sockets) EXPECT_FALSE(overlap(pl.box, s.box)) << "on a lamp";
            // Draws the panel as planned and again with its placards removed, everything else
            // being equal, so a pixel that differs was made by a placard.
            artwork::Canvas drawn = artwork::draw(p), bare = [&] {
                artwork::Picture without = p;
                without.placards.clear();
                return artwork::draw(without);
            }();
            int changed = 0;
            for (int y = pl.box.y; y < pl.box.y + pl.box.height; ++y)
                for (int x = pl.box.x; x < pl.box.x + pl.box.width; ++x)
                    changed += drawn.pixels[std::size_t(y) * p.width + x] != bare.pixels[std::size_t(y) * p.width + x];
            // Counts only inside this placard's box. Words in the colour of the panel, or missing
            // altogether, would change nothing and fail here.
            EXPECT_GT(changed, 6) << "the words are drawn";
        }
    }
}

}  // namespace
