// Automatic cabin announcements: each one is requested once, in the update after its counter of
// updates reached its number, and again only after its own reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cockpit.h"
#include "flight.h"
#include "frame/ids.h"
#include "platform.h"
#include "requests.h"
#include "../sound/sound_files.h"

namespace {
using namespace cvt;
using cabin_test::record;
using cabin_test::take_requests;

using Setup = void (*)(host::Cockpit&);

// Announcements on, the cabin announcements gauge alone on the panel.
struct Cabin {
    host::Cockpit c;
    Cabin() {
        c.place("Cvsnd");
        c.word("auto_announcements_enabled") = 1;
    }
    // The announcements requested over the next updates: (update from 1, sound).
    std::vector<std::pair<int, u32>> fly(int updates) {
        // Requests are taken after every update, so each is listed once, in the update that raised
        // it; left raised, it would be listed again in the next one. The update numbers start
        // again at 1 with each call while the gauge's counters carry on, which is why a resumed
        // count is expected at 51 below.
        std::vector<std::pair<int, u32>> heard;
        for (int i = 1; i <= updates; ++i) {
            c.update();
            for (u32 s : take_requests(c)) heard.push_back({i, s});
        }
        return heard;
    }
};

struct Announcement {
    const char* name;
    u32 sound;
    // How many updates the condition must hold. The request comes one update later: 400 for the
    // welcome means it is heard in update 401.
    int number;
    Setup holds;   // its counting condition
    Setup pause;   // the condition stops holding, the reset does not hold (near misses of 0.0)
    Setup reset;
};

// Calling holds again must put back everything that pause or reset changed, because the tests
// switch between them on one cabin; the after-landing entry therefore sets both the ground and the
// flaps value. No entry may complete another announcement's count, since the tests compare the
// whole list of requests.
const Announcement announcements[] = {
    {"welcome", SOUND_CCWELCOME, 400,
     [](host::Cockpit& c) { c.set(TOKEN_ON_GROUND, 1); c.word("cabin_door_unlocked") = 1; c.word("sign_seatbelt_switch") = 1; },
     [](host::Cockpit& c) { c.word("sign_seatbelt_switch") = 0; },
     [](host::Cockpit& c) { c.word("cabin_door_unlocked") = 0; }},
    {"safety", SOUND_CCSAFETY, 200,
     [](host::Cockpit& c) { c.set(TOKEN_ON_GROUND, 1); c.word("cabin_door_unlocked") = 0; c.set(TOKEN_FLAPS, 2000); },
     [](host::Cockpit& c) { c.set(TOKEN_FLAPS, 5000); },
     [](host::Cockpit& c) { c.word("cabin_door_unlocked") = 1; }},
    {"climb", SOUND_CCCLIMB, 300,
     [](host::Cockpit& c) { c.set(TOKEN_ALTITUDE, 6000); c.set(TOKEN_VERTICAL_SPEED, 1500); },
     [](host::Cockpit& c) { c.set(TOKEN_VERTICAL_SPEED, 0.5); },   // a level-off, not quite level
     [](host::Cockpit& c) { c.set(TOKEN_VERTICAL_SPEED, 0.0); }},
    {"descent", SOUND_CCDESCENT, 250,
     [](host::Cockpit& c) { c.set(TOKEN_ALTITUDE, 7500); c.set(TOKEN_VERTICAL_SPEED, -1500); c.word("sign_seatbelt_switch") = 1; },
     [](host::Cockpit& c) { c.set(TOKEN_VERTICAL_SPEED, -0.5); },
     [](host::Cockpit& c) { c.set(TOKEN_VERTICAL_SPEED, 0.0); }},
    {"final approach", SOUND_CCFINAL, 100,
     [](host::Cockpit& c) { c.set(TOKEN_VERTICAL_SPEED, -700); c.set(TOKEN_GEAR_NOSE, 16383); },
     [](host::Cockpit& c) { c.set(TOKEN_GEAR_NOSE, 1.0); },   // not quite up
     [](host::Cockpit& c) { c.set(TOKEN_GEAR_NOSE, 0.0); }},
    {"after landing", SOUND_CCROLLOUT, 600,
     [](host::Cockpit& c) { c.set(TOKEN_ON_GROUND, 1); c.set(TOKEN_FLAPS, 16383); },
     [](host::Cockpit& c) { c.set(TOKEN_ON_GROUND, 0); c.set(TOKEN_FLAPS, 0.5); },   // not quite up
     [](host::Cockpit& c) { c.set(TOKEN_FLAPS, 0.0); }},
};

using Heard = std::vector<std::pair<int, u32>>;

TEST(Cvsnd, EachAnnouncementIsRequestedOnceInTheUpdateAfterItsCounterReachesItsNumber) {
    for (const Announcement& a : announcements) {
        SCOPED_TRACE(a.name);
        Cabin cabin;
        a.holds(cabin.c);
        EXPECT_EQ(cabin.fly(3 * a.number), (Heard{{a.number + 1, a.sound}}));
    }
}

TEST(Cvsnd, ACounterKeepsItsCountWhileItsConditionLapsesAndGoesOnFromThere) {
    for (const Announcement& a : announcements) {
        SCOPED_TRACE(a.name);
        Cabin cabin;
        a.holds(cabin.c);
        // Stops 50 short of the number. The 1000 paused updates exceed every number in the table,
        // so a counter that ran on would be heard. For the climb, 250 updates count before the
        // pause and 50 after it, which makes 300, and the 51st makes the request.
        EXPECT_EQ(cabin.fly(a.number - 50), Heard{});
        a.pause(cabin.c);
        EXPECT_EQ(cabin.fly(1000), Heard{});
        a.holds(cabin.c);
        EXPECT_EQ(cabin.fly(a.number), (Heard{{51, a.sound}}));
    }
}

TEST(Cvsnd, OnlyItsResetRearmsAnAnnouncementForOneMoreRequest) {
    for (const Announcement& a : announcements) {
        SCOPED_TRACE(a.name);
        Cabin cabin;
        a.holds(cabin.c);
        EXPECT_EQ(cabin.fly(a.number + 1).size(), 1u);
        EXPECT_EQ(cabin.fly(2 * a.number), Heard{}) << "the counter grows past its number";
        // One update without the condition stops the count but does not clear it, so counting
        // resumes above the number and stays silent.
        a.pause(cabin.c);
        cabin.fly(1);
        a.holds(cabin.c);
        EXPECT_EQ(cabin.fly(2 * a.number), Heard{}) << "a lapse is no reset";
        a.reset(cabin.c);
        // The gauge has to see the reset in an update of its own before the condition holds again.
        // The count then starts from 0, so the full number of updates is due once more.
        EXPECT_EQ(cabin.fly(1), Heard{});
        a.holds(cabin.c);
        EXPECT_EQ(cabin.fly(2 * a.number), (Heard{{a.number + 1, a.sound}}));
    }
}

TEST(Cvsnd, SwitchedOffAtItsNumberAnAnnouncementIsHeldBackUntilSwitchedOnAgain) {
    for (const Announcement& a : announcements) {
        SCOPED_TRACE(a.name);
        Cabin cabin;
        a.holds(cabin.c);
        // The switch goes off between the update that reaches the number and the one that would
        // make the request. The count stands still while off, so after switching on it is still
        // exactly at its number and the first update makes the request.
        EXPECT_EQ(cabin.fly(a.number), Heard{});   // the counter stands at its number
        cabin.c.word("auto_announcements_enabled") = 0;
        EXPECT_EQ(cabin.fly(500), Heard{});
        cabin.c.word("auto_announcements_enabled") = 1;
        EXPECT_EQ(cabin.fly(a.number), (Heard{{1, a.sound}}));
    }
}

TEST(Cvsnd, ResetsStillApplyWhileTheAnnouncementsAreSwitchedOff) {
    for (const Announcement& a : announcements) {
        SCOPED_TRACE(a.name);
        Cabin cabin;
        a.holds(cabin.c);
        // Counts to 10 short of the number, so a reset ignored while switched off would show as a
        // request in update 11 after switching on. Expecting the number plus 1 proves that the
        // reset was applied and that the updates flown while off added nothing.
        cabin.fly(a.number - 10);
        cabin.c.word("auto_announcements_enabled") = 0;
        a.reset(cabin.c);
        cabin.fly(1);
        a.holds(cabin.c);
        EXPECT_EQ(cabin.fly(3 * a.number), Heard{}) << "no counting while off";
        cabin.c.word("auto_announcements_enabled") = 1;
        EXPECT_EQ(cabin.fly(2 * a.number), (Heard{{a.number + 1, a.sound}})) << "counted again from 0";
    }
}

struct Limit {
    const char* name;
    int updates;
    Setup at_limit;
};

TEST(Cvsnd, ConditionsAtTheirExactLimitsDoNotCount) {
    // In each case one condition is at its limit or unmet and the rest of that announcement's
    // conditions hold, so a request points at that one comparison. The limits are exclusive: 5300
    // ft does not count for the climb, and 7000 and 8000 ft are both outside the descent band. The
    // ground value must truncate to exactly 1, so 0.99, 2 and NaN all fail.
    const Limit limits[] = {
        {"safety, flaps up", 400,
         [](host::Cockpit& c) { c.set(TOKEN_ON_GROUND, 1); c.set(TOKEN_FLAPS, 0.0); }},
        {"safety, flaps 4200", 400,
         [](host::Cockpit& c) { c.set(TOKEN_ON_GROUND, 1); c.set(TOKEN_FLAPS, 4200); }},
        {"safety, on ground 0.99", 400,
         [](host::Cockpit& c) { c.set(TOKEN_ON_GROUND, 0.99); c.set(TOKEN_FLAPS, 2000); }},
        {"safety, on ground 2", 400,
         [](host::Cockpit& c) { c.set(TOKEN_ON_GROUND, 2); c.set(TOKEN_FLAPS, 2000); }},
        {"safety, on ground NaN", 400,
         [](host::Cockpit& c) { c.set(TOKEN_ON_GROUND, std::nan("")); c.set(TOKEN_FLAPS, 2000); }},
        {"climb at 5300 ft", 600,
         [](host::Cockpit& c) { c.set(TOKEN_ALTITUDE, 5300); c.set(TOKEN_VERTICAL_SPEED, 1500); }},
        {"climb at vertical speed 300", 600,
         [](host::Cockpit& c) { c.set(TOKEN_ALTITUDE, 6000); c.set(TOKEN_VERTICAL_SPEED, 300); }},
        {"descent at 8000 ft", 500,
         [](host::Cockpit& c) { c.set(TOKEN_ALTITUDE, 8000); c.set(TOKEN_VERTICAL_SPEED, -1500); c.word("sign_seatbelt_switch") = 1; }},
        {"descent at 7000 ft", 500,
         [](host::Cockpit& c) { c.set(TOKEN_ALTITUDE, 7000); c.set(TOKEN_VERTICAL_SPEED, -1500); c.word("sign_seatbelt_switch") = 1; }},
        {"descent at vertical speed -300", 500,
         [](host::Cockpit& c) { c.set(TOKEN_ALTITUDE, 7500); c.set(TOKEN_VERTICAL_SPEED, -300); c.word("sign_seatbelt_switch") = 1; }},
        {"descent, seat belts off", 500,
         [](host::Cockpit& c) { c.set(TOKEN_ALTITUDE, 7500); c.set(TOKEN_VERTICAL_SPEED, -1500); }},
        {"final, nose gear 13000", 200,
         [](host::Cockpit& c) { c.set(TOKEN_VERTICAL_SPEED, -700); c.set(TOKEN_GEAR_NOSE, 13000); }},
        {"final at vertical speed -200", 200,
         [](host::Cockpit& c) { c.set(TOKEN_VERTICAL_SPEED, -200); c.set(TOKEN_GEAR_NOSE, 16383); }},
        {"after landing, flaps 13000", 1200,
         [](host::Cockpit& c) { c.set(TOKEN_ON_GROUND, 1); c.set(TOKEN_FLAPS, 13000); }},
        {"welcome, seat belts off", 800,
         [](host::Cockpit& c) { c.set(TOKEN_ON_GROUND, 1); c.word("cabin_door_unlocked") = 1; }},
    };
    for (const Limit& k : limits) {
        SCOPED_TRACE(k.name);
        Cabin cabin;
        k.at_limit(cabin.c);
        EXPECT_EQ(cabin.fly(k.updates), Heard{});
    }
}

TEST(Cvsnd, DescentOutsideItsBandNeitherCountsNorResets) {
    Cabin cabin;
    host::Cockpit& c = cabin.c;
    c.word("sign_seatbelt_switch") = 1;
    c.set(TOKEN_VERTICAL_SPEED, -1500);
    c.set(TOKEN_ALTITUDE, 7500);
    EXPECT_EQ(cabin.fly(200), Heard{});
    // Either side of the band, with the vertical speed left at -1500 so that the level-flight
    // reset cannot act. These 1000 updates add nothing: 200 before and 50 after make 250, and the
    // 51st makes the request.
    for (f64 outside : {8500.0, 6500.0}) {
        c.set(TOKEN_ALTITUDE, outside);
        EXPECT_EQ(cabin.fly(500), Heard{}) << outside << " ft";
    }
    c.set(TOKEN_ALTITUDE, 7500);
    EXPECT_EQ(cabin.fly(100), (Heard{{51, SOUND_CCDESCENT}})) << "the count goes on from 200";
}

TEST(Cvsnd, OnGroundCountsWheneverItsValueTruncatesToOne) {
    for (f64 on_ground : {1.0, 1.5, 1.999}) {
        Cabin cabin;
        cabin.c.set(TOKEN_ON_GROUND, on_ground);
        cabin.c.set(TOKEN_FLAPS, 2000);
        EXPECT_EQ(cabin.fly(201), (Heard{{201, SOUND_CCSAFETY}})) << on_ground;
    }
}

TEST(Cvsnd, DrawsNothingAndAsksTheHostOnlyForFrameZeroOfItsOnePicture) {
    Cabin cabin;
    host::Cockpit& c = cabin.c;
    EXPECT_EQ(c.gauge("Cvsnd")->callback, nullptr);
    EXPECT_EQ(c.area_count("Cvsnd"), 0);
    // A wrong length must stop the test here, because record() casts a chain entry to the wanted
    // type without a check and the depths read below have to exist. Depth 0 is the background, 1
    // the icon and 2 to 7 the strings.
    ASSERT_EQ(c.chain_length("Cvsnd"), 8);
    const auto& trigger = record<ElementIcon>(c, "Cvsnd", 1);
    EXPECT_EQ(trigger.frame_count, 1u);
    EXPECT_EQ(trigger.switch_type, 0u);
    EXPECT_EQ(trigger.base.bitmap_id, c.element("Cvsnd", 0)->bitmap_id) << "the background's black picture";
    for (u32 on : {1u, 0u}) {
        c.word("auto_announcements_enabled") = on;
        c.update();
        EXPECT_EQ(c.shown("Cvsnd", 1), 0) << on;
        for (int depth = 2; depth <= 7; ++depth) EXPECT_EQ(c.text("Cvsnd", depth), "  ") << depth;
    }
    const auto& timer = record<ElementString>(c, "Cvsnd", 2);
    EXPECT_EQ(timer.source_1.token, u32{TOKEN_STRING_DRIVER});
    EXPECT_EQ(timer.max_length, 3u);
    EXPECT_STREQ(timer.font, "ARIAL");
}

TEST(Cvsnd, WelcomeWaitsForTheCabinDoorSwitchOnTheAutopilotPanel) {
    Cabin cabin;
    host::Cockpit& c = cabin.c;
    c.place("Apcon");
    const int cabin_door = 0;
    c.set(TOKEN_ON_GROUND, 1);
    c.word("sign_seatbelt_switch") = 1;
    // The flaps are left at 0, so the safety announcement, which counts on the ground with the
    // door locked, stays silent too.
    EXPECT_EQ(cabin.fly(500), Heard{}) << "door locked";
    c.click("Apcon", cabin_door);
    // Left raised, the click's sound would be listed by fly in its first update beside the
    // announcement.
    take_requests(c);   // the switch's click
    EXPECT_EQ(cabin.fly(500), (Heard{{401, SOUND_CCWELCOME}}));
    c.click("Apcon", cabin_door);
    take_requests(c);
    // This one update with the door locked clears the count. Without it the counter would still be
    // past 400 and the next run would be silent.
    EXPECT_EQ(cabin.fly(1), Heard{});
    c.click("Apcon", cabin_door);
    take_requests(c);
    EXPECT_EQ(cabin.fly(500), (Heard{{401, SOUND_CCWELCOME}})) << "locking the door for an update rearmed it";
}

// ---- a whole flight ----------------------------------------------------------------------------

TEST(Cvsnd, AFlightHearsEachAnnouncementOnceAtItsPhase) {
    host::Cockpit c;
    cabin_test::Flight flight(c, take_requests);
    cabin_test::fly_scripted_flight(flight);
    EXPECT_EQ(flight.heard(), cabin_test::scripted_flight_announcements());
}

// ---- the same flight heard through the sound manager ------------------------------------------

// The sound files under the host's working folder, each a second of silence (8 kHz, 8-bit mono).

std::string sound_path(u32 sound) { return sound_test::SOUNDS[sound].path; }

std::vector<std::uint8_t> one_second_of_silence() {
    const std::uint32_t rate = 8000, data_bytes = rate;
    std::vector<std::uint8_t> wav;
    auto text = [&](const char* t) { wav.insert(wav.end(), t, t + 4); };
    auto u32le = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(std::uint8_t(v >> (8 * i))); };
    auto u16le = [&](std::uint16_t v) { wav.push_back(std::uint8_t(v)); wav.push_back(std::uint8_t(v >> 8)); };
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk, 8 for
    // the data header and 8000 samples make 8036.
    text("RIFF"); u32le(36 + data_bytes); text("WAVE");
    text("fmt "); u32le(16); u16le(1); u16le(1); u32le(rate); u32le(rate); u16le(1); u16le(8);
    text("data"); u32le(data_bytes);
    // Eight-bit PCM is unsigned, so silence is the middle value 0x80; zero would be the lowest
    // level.
    wav.insert(wav.end(), data_bytes, 0x80);
    return wav;
}

// A working folder of its own holding the 46 sound files, removed at the end.
struct SoundFolder {
    std::filesystem::path root;
    SoundFolder() {
        // The object's own address is part of the name, so two folders alive in one process
        // differ.
        root = std::filesystem::temp_directory_path() /
               ("cvt-cabin-sounds-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        const std::vector<std::uint8_t> wav = one_second_of_silence();
        for (u32 s = 0; s < SOUND_COUNT; ++s) {
            std::string relative = sound_path(s);
            // The table's paths use backslashes, which are ordinary name characters outside
            // Windows; with slashes the parent folders come out the same on either kind of system.
            std::replace(relative.begin(), relative.end(), '\\', '/');
            std::filesystem::path file = root / relative;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(wav.data()), wav.size());
        }
        host::platform::reset();
        host::platform::set_working_folder(root.string());
    }
    // The tests declare the folder before the cockpit, so the cockpit is destroyed first and is
    // gone before the platform is reset and the files are removed.
    ~SoundFolder() {
        host::platform::reset();
        std::filesystem::remove_all(root);
    }
};

// What the sound manager started since the last call, by sound.
struct Speaker {
    std::map<std::string, u32> by_path;
    std::size_t seen = 0;
    Speaker() {
        for (u32 s = 0; s < SOUND_COUNT; ++s) by_path[sound_path(s)] = s;
    }
    // The platform's list keeps growing, so seen marks how far it has been reported and only the
    // new tail is returned. A path missing from the table makes at() throw instead of adding an
    // entry. The cockpit is not used; the parameter is there to fit Flight's listener.
    cabin_test::Sounds operator()(host::Cockpit&) {
        const std::vector<std::string> played = host::platform::played_sounds();
        cabin_test::Sounds started;
        for (; seen < played.size(); ++seen) started.push_back(by_path.at(played[seen]));
        return started;
    }
};

TEST(CvsndWithSoundManager, AFlightHearsEachAnnouncementPlayedOnceInOrderAtItsPhase) {
    SoundFolder folder;
    host::Cockpit c;
    c.place("Msnd");   // updated before the cabin gauges: it plays their requests one update later
    ASSERT_TRUE(host::platform::message_texts().empty()) << "every sound loaded";
    cabin_test::Flight flight(c, Speaker{});
    cabin_test::fly_scripted_flight(flight);
    std::vector<cabin_test::Heard> expected = cabin_test::scripted_flight_announcements();
    // The manager runs ahead of the gauge that raises the request, so the welcome raised in update
    // 401 is played in 402.
    for (cabin_test::Heard& h : expected) ++h.update;
    EXPECT_EQ(flight.heard(), expected);
    EXPECT_TRUE(host::platform::misuse().empty());
}

TEST(CvsndWithSoundManager, AWelcomeStartedByHandIsNotHeardAgainWhenItsCounterComesDueWhileItPlays) {
    SoundFolder folder;
    host::Cockpit c;
    const int welcome_button = 6;
    c.place("Cvsnd");
    c.place("Selcall");
    // Placed after the announcements gauge, unlike in the flight above, so an automatic request
    // reaches the manager in the update that raises it.
    c.place("Msnd");
    c.word("auto_announcements_enabled") = 1;
    c.word("sign_seatbelt_switch") = 1;
    c.word("cabin_door_unlocked") = 1;
    c.set(TOKEN_ON_GROUND, 1);
    Speaker speaker;
    cabin_test::Flight boarding(c, std::ref(speaker));
    boarding.phase("boarding");
    // Stops 5 short of the welcome's 400. Started in update 396, a second of sound lasts 18
    // updates at the flight's rate, to about 414, so the request raised in 401 arrives while it
    // still plays.
    boarding.fly(395);
    c.click("Selcall", welcome_button);   // a second of welcome, still playing at update 401
    boarding.fly(100);
    EXPECT_EQ(boarding.heard(), (std::vector<cabin_test::Heard>{{"boarding", 396, SOUND_CCWELCOME}}));
    EXPECT_EQ(c.sound_flag(SOUND_CCWELCOME), 0) << "the automatic request was taken and dropped";
}

}  // namespace
