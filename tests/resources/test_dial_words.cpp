// The words and numbers round the dials, as drawn on the panels: the ones a sheet gives all
// stand on the dial, and no two of a dial's numbers touch, however closely the scale points crowd.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cockpit.h"
#include "draw.h"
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

}  // namespace
