// The words and numbers round the dials, as drawn on the panels: the ones a sheet gives all
// stand on the dial, no two of a dial's numbers touch, however closely the scale points crowd,
// and nothing else of the gauge hides one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "cockpit.h"
#include "draw.h"
#include "render.h"
#include "walk.h"

namespace {
using namespace cvt;

TEST(ArtworkDials, EveryWordASheetGivesIsDrawnAndNoTwoNumbersOfADialTouch) {
    host::Module m(host::module_path());
    artwork::Plan plan = artwork::plan_pictures(m.linkage());
    int dials = 0;
    for (const artwork::Picture& p : plan.pictures) {
        if (p.look != artwork::Look::background || p.black) continue;
        for (std::size_t j = 0; j < p.dials.size(); ++j) {
            const artwork::Dial& dial = p.dials[j];
            if (dial.marks.empty()) continue;
            SCOPED_TRACE(p.gauge + " dial " + std::to_string(j));
            ++dials;
            std::vector<artwork::DialWord> words = artwork::dial_words(dial);
            if (!dial.labels.empty()) {
                std::vector<std::string> given, drawn;
                for (const artwork::Label& l : dial.labels)
                    if (!l.text.empty()) given.push_back(l.text);
                for (const artwork::DialWord& w : words) drawn.push_back(w.text);
                std::sort(given.begin(), given.end());
                std::sort(drawn.begin(), drawn.end());
                EXPECT_EQ(drawn, given) << "every word the sheet gives";
            } else if (dial.radius >= 16) {
                EXPECT_FALSE(words.empty()) << "a dial of any size shows some of its numbers";
            }
            for (std::size_t a = 0; a < words.size(); ++a)
                for (std::size_t b = a + 1; b < words.size(); ++b) {
                    const artwork::DialWord &u = words[a], &v = words[b];
                    bool apart = u.x1 + 2 <= v.x0 || v.x1 + 2 <= u.x0 || u.y1 + 2 <= v.y0 || v.y1 + 2 <= u.y0;
                    EXPECT_TRUE(apart) << "\"" << u.text << "\" and \"" << v.text << "\"";
                }

            // Drawn, each word's ink lies in its box, and every box holds ink.
            // Drawn, each word's ink lies in its box, and every box holds ink: against the dial
            // with the sheet's words blank (without a sheet a dial has no blank form).
            if (dial.labels.empty()) continue;
            artwork::Picture silent = p;
            silent.placards.clear();
            for (artwork::Label& l : silent.dials[j].labels) l.text.clear();
            artwork::Picture full = p;
            full.placards.clear();
            artwork::Canvas with = artwork::draw(full), without = artwork::draw(silent);
            std::vector<int> inked(words.size(), 0);
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x) {
                    std::size_t i = std::size_t(y) * p.width + x;
                    if (with.pixels[i] == without.pixels[i]) continue;
                    bool held = false;
                    for (std::size_t k = 0; k < words.size(); ++k)
                        if (x + 1 >= words[k].x0 - 1 && x <= words[k].x1 + 1 && y + 1 >= words[k].y0 - 1 && y <= words[k].y1 + 1) {
                            held = true;
                            ++inked[k];
                        }
                    EXPECT_TRUE(held) << "ink at " << x << "," << y << " outside every word";
                }
            for (std::size_t k = 0; k < words.size(); ++k) EXPECT_GT(inked[k], 2) << "\"" << words[k].text << "\" inked";
        }
    }
    EXPECT_GT(dials, 0);
}

}  // namespace

namespace {

// The APU's two dials turn needles of one picture: speed below in percent, temperature above in
// hundreds of degrees. Each reads its own words.
TEST(ArtworkDials, NeedlesOfOnePictureReadingTwoScalesEachTakeTheirOwnWords) {
    host::Module m(host::module_path());
    artwork::Plan plan = artwork::plan_pictures(m.linkage());
    const artwork::Picture* panel = nullptr;
    for (const artwork::Picture& p : plan.pictures)
        if (p.gauge == "Apuins" && p.look == artwork::Look::background) panel = &p;
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->dials.size(), 2u);
    auto texts = [](const artwork::Dial& d) {
        std::vector<std::string> out;
        for (const artwork::DialWord& w : artwork::dial_words(d)) out.push_back(w.text);
        std::sort(out.begin(), out.end());
        return out;
    };
    const artwork::Dial& speed = panel->dials[0].y > panel->dials[1].y ? panel->dials[0] : panel->dials[1];
    const artwork::Dial& temperature = &speed == &panel->dials[0] ? panel->dials[1] : panel->dials[0];
    EXPECT_EQ(texts(speed), (std::vector<std::string>{"0", "100", "120", "20", "40", "60", "80"}));
    EXPECT_EQ(texts(temperature), (std::vector<std::string>{"0", "10", "12", "15", "2", "4", "6", "8"}));
}

// A word that something of its gauge would cover steps aside where a step clears it, keeps its
// place in the corner of a round window's box, and where nothing clears it stands where it would,
// named as hidden.
TEST(ArtworkDials, AWordStepsClearOfWhatCoversTheFaceOrIsNamedHidden) {
    const artwork::Dial bare{60, 60, 40, {{60, 20, 0}, {100, 60, 50}, {60, 100, 100}},
                             {{0, "0"}, {50, "50"}, {100, "100"}}, {}, false, {}};
    auto word = [](const std::vector<artwork::DialWord>& words, const std::string& text) {
        auto it = std::find_if(words.begin(), words.end(), [&](const artwork::DialWord& w) { return w.text == text; });
        return it == words.end() ? artwork::DialWord{} : *it;
    };
    const artwork::DialWord at = word(artwork::dial_words(bare), "50");
    ASSERT_FALSE(at.text.empty());
    const int x = int(std::floor(at.x0)), y = int(std::floor(at.y0));
    const struct {
        const char* what;
        artwork::Cover cover;
        bool moves, hidden;
    } cases[] = {
        {"a drum over a corner of its place", {{x, y, 4, 3}}, true, false},
        {"a round window whose box's corner it stands in", {{x - 1, y - 1, 80, 80}, true}, false, false},
        {"a window over the whole face", {{0, 0, 120, 120}}, false, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        artwork::Dial d = bare;
        d.covers = {k.cover};
        std::vector<artwork::DialWord> words = artwork::dial_words(d);
        ASSERT_EQ(words.size(), 3u) << "every word stands on the dial";
        const artwork::DialWord w = word(words, "50");
        EXPECT_EQ(w.hidden, k.hidden);
        EXPECT_EQ(w.x0 != at.x0 || w.y0 != at.y0, k.moves);
        const artwork::Box& b = k.cover.box;
        if (k.moves) {
            EXPECT_TRUE(w.x1 < b.x || w.x0 > b.x + b.width || w.y1 < b.y || w.y0 > b.y + b.height) << "clear of it";
            EXPECT_LT(std::hypot((w.x0 + w.x1) / 2 - (at.x0 + at.x1) / 2, (w.y0 + w.y1) / 2 - (at.y0 + at.y1) / 2), 7) << "beside its tick";
        }
        for (const char* other : {"0", "100"}) EXPECT_EQ(word(words, other).hidden, k.hidden) << other;
    }
}

}  // namespace

namespace {
namespace fs = std::filesystem;

const fs::path& art() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("cvt-dial-words-" + std::to_string(::getpid()));
        host::Module m(host::module_path());
        artwork::write_artwork(artwork::plan_pictures(m.linkage()), d);
        std::atexit([] { fs::remove_all(fs::temp_directory_path() / ("cvt-dial-words-" + std::to_string(::getpid()))); });
        return d;
    }();
    return dir;
}

// Where a gauge's elements can draw over its panel, as the host draws them, each pixel with what
// draws there: an icon's pixels in any of its frames, a still picture's, a drum's whole window, a
// card's window and as far round its pivot as the card's ink reaches (all of the window when the
// card also moves), a text's box. Needles and sliders sweep over the face and are left out, and so
// is the face's backlight, which lights the words themselves.
std::vector<std::string> drawn_over(const GaugeHeader& g, const std::map<s32, const artwork::Picture*>& by_id,
                                    host::Bitmaps& bitmaps, int width, int height) {
    std::vector<std::string> over(std::size_t(width) * height);
    auto mark = [&](int x, int y, const std::string& what) {
        if (x >= 0 && y >= 0 && x < width && y < height) over[std::size_t(y) * width + x] = what;
    };
    auto picture = [&](const host::Image& im, int x0, int y0, const std::string& what) {
        for (int y = 0; y < im.height; ++y)
            for (int x = 0; x < im.width; ++x)
                if (im.at(x, y)) mark(x0 + x, y0 + y, what);
    };
    int depth = 0;
    for (const ElementBase* e = g.elements[0]->children ? g.elements[0]->children[0] : nullptr; e;
         e = e->children ? e->children[0] : nullptr) {
        const std::string what = "the element at depth " + std::to_string(++depth) + " (" + std::to_string(e->x) + "," +
                                 std::to_string(e->y) + ")";
        auto p = by_id.find(e->bitmap_id);
        if (p != by_id.end() && p->second->look == artwork::Look::face) continue;
        switch (e->kind) {
        case ELEMENT_STATIC_IMAGE: picture(bitmaps[e->bitmap_id], e->x, e->y, what); break;
        case ELEMENT_ICON:
            for (u32 k = 0; k < reinterpret_cast<const ElementIcon&>(*e).frame_count; ++k)
                picture(bitmaps[e->bitmap_id + s32(k)], e->x, e->y, what);
            break;
        case ELEMENT_MOVING_IMAGE:
        case ELEMENT_SPRITE: {
            const host::Image& window = bitmaps[e->bitmap_id + 1];
            double reach = 1e9;
            if (e->kind == ELEMENT_SPRITE) {
                const auto& s = reinterpret_cast<const ElementSprite&>(*e);
                const host::Image& card = bitmaps[e->bitmap_id];
                if (s.scale_x == 0 && s.scale_y == 0) {
                    reach = 0;
                    for (int y = 0; y < card.height; ++y)
                        for (int x = 0; x < card.width; ++x)
                            if (card.at(x, y)) reach = std::max(reach, std::hypot(x + 0.5 - e->pivot_x, y + 0.5 - e->pivot_y));
                }
            }
            for (int y = 0; y < window.height; ++y)
                for (int x = 0; x < window.width; ++x)
                    if (window.at(x, y) || std::hypot(x + 0.5 - window.width / 2.0, y + 0.5 - window.height / 2.0) <= reach)
                        mark(e->x + x, e->y + y, what);
            break;
        }
        case ELEMENT_STRING: {
            const auto& s = reinterpret_cast<const ElementString&>(*e);
            for (int y = e->y; y < e->y + int(s.box_height); ++y)
                for (int x = e->x; x < e->x + int(s.box_width); ++x) mark(x, y, what);
            break;
        }
        default: break;
        }
    }
    return over;
}

// Every numeral and word round every dial shows whole: no picture, drum, card, text or control
// face of its gauge lies over it, in either layer.
TEST(ArtworkDials, NoWordOfADialLiesUnderAnythingElseOfItsGauge) {
    host::Module m(host::module_path());
    artwork::Plan plan = artwork::plan_pictures(m.linkage());
    std::map<s32, const artwork::Picture*> by_id;
    for (const artwork::Picture& p : plan.pictures) by_id[p.id] = &p;
    host::Bitmaps bitmaps(art() / "bmp");
    int words = 0;
    for (GaugeHeader** g = m.linkage().gauges; *g; ++g) {
        auto it = by_id.find((*g)->elements[0]->bitmap_id);
        if (it == by_id.end() || it->second->black || it->second->dials.empty()) continue;
        const artwork::Picture& panel = *it->second;
        SCOPED_TRACE((*g)->name);
        std::vector<std::string> over = drawn_over(**g, by_id, bitmaps, panel.width, panel.height);
        // The panel's own engraved words and painted control faces, where they change the panel.
        artwork::Picture bare = panel;
        bare.placards.clear();
        artwork::Canvas with = artwork::draw(panel), without = artwork::draw(bare);
        for (std::size_t i = 0; i < over.size(); ++i)
            if (with.pixels[i] != without.pixels[i]) over[i] = "a placard";
        for (const artwork::Dial& dial : panel.dials)
            for (const artwork::DialWord& w : artwork::dial_words(dial)) {
                ++words;
                int hidden = 0;
                std::string by;
                for (int y = std::max(0, int(std::floor(w.y0))); y < std::min(panel.height, int(std::ceil(w.y1))); ++y)
                    for (int x = std::max(0, int(std::floor(w.x0))); x < std::min(panel.width, int(std::ceil(w.x1))); ++x)
                        if (const std::string& what = over[std::size_t(y) * panel.width + x]; !what.empty()) ++hidden, by = what;
                EXPECT_EQ(hidden, 0) << "\"" << w.text << "\" at " << w.x0 << "," << w.y0 << " under " << by;
            }
    }
    EXPECT_GT(words, 0);
}

}  // namespace
