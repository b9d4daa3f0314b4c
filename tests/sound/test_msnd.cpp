// The sound manager: loading the 46 cockpit sounds at install, playing the raised requests after
// each update, stopping at the first sound that fails, and giving everything back at kill.
#include <optional>
#include <string>
#include <vector>

#include "frame/ids.h"
#include "sound_bench.h"

namespace {
using namespace sound_test;
using namespace cvt;
using platform::Failure;

struct SoundFile {
    const char* path;
    const char* message;
};

// The sound table as the host's working folder holds it, with the message each sound gives.
const SoundFile SOUNDS[SOUND_COUNT] = {
    {"Sound\\Skarvel_Talvero\\cvTal_kippclick.wav", "DirectSound: cvTal_kippclick.wav failed"},  // SOUND_KIPPCLICK
    {"Sound\\Skarvel_Talvero\\cvTal_a2500.wav", "DirectSound: cvTal_a2500.wav failed"},  // SOUND_A2500
    {"Sound\\Skarvel_Talvero\\cvTal_a1000.wav", "DirectSound: cvTal_a1000.wav failed"},  // SOUND_A1000
    {"Sound\\Skarvel_Talvero\\cvTal_a500.wav", "DirectSound: cvTal_a500.wav failed"},  // SOUND_A500
    {"Sound\\Skarvel_Talvero\\cvTal_a400.wav", "DirectSound: cvTal_a400.wav failed"},  // SOUND_A400
    {"Sound\\Skarvel_Talvero\\cvTal_a300.wav", "DirectSound: cvTal_a300.wav failed"},  // SOUND_A300
    {"Sound\\Skarvel_Talvero\\cvTal_a200.wav", "DirectSound: cvTal_a200.wav failed"},  // SOUND_A200
    {"Sound\\Skarvel_Talvero\\cvTal_a100.wav", "DirectSound: cvTal_a100.wav failed"},  // SOUND_A100
    {"Sound\\Skarvel_Talvero\\cvTal_a50.wav", "DirectSound: cvTal_a50.wav failed"},  // SOUND_A50
    {"Sound\\Skarvel_Talvero\\cvTal_a40.wav", "DirectSound: cvTal_a40.wav failed"},  // SOUND_A40
    {"Sound\\Skarvel_Talvero\\cvTal_a30.wav", "DirectSound: cvTal_a30.wav failed"},  // SOUND_A30
    {"Sound\\Skarvel_Talvero\\cvTal_a20.wav", "DirectSound: cvTal_a20.wav failed"},  // SOUND_A20
    {"Sound\\Skarvel_Talvero\\cvTal_a10.wav", "DirectSound: cvTal_a10.wav failed"},  // SOUND_A10
    {"Sound\\Skarvel_Talvero\\cvTal_altalert.wav", "DirectSound: cvTal_altalert.wav failed"},  // SOUND_ALTALERT
    {"Sound\\Skarvel_Talvero\\cvTal_click.wav", "DirectSound: cvTal_click failed"},  // SOUND_CLICK
    {"Sound\\Skarvel_Talvero\\cvTal_radalt.wav", "DirectSound: cvTal_Radalt failed"},  // SOUND_RADALT
    {"Sound\\Skarvel_Talvero\\cvTal_stall.wav", "DirectSound: cvTal_Stall failed"},  // SOUND_STALL
    {"Sound\\Skarvel_Talvero\\cvTal_signs.wav", "DirectSound: cvTal_signs.wav failed"},  // SOUND_SIGNS
    {"Sound\\Skarvel_Talvero\\cvTal_fire.wav", "DirectSound: cvTal_fire.wav failed"},  // SOUND_FIRE
    {"Sound\\Skarvel_Talvero\\cvTal_stewcall.wav", "DirectSound: cvTal_stewcall failed"},  // SOUND_STEWCALL
    {"Sound\\Skarvel_Talvero\\cvTal_apu.wav", "DirectSound: cvTal_apu.wav failed"},  // SOUND_APU
    {"Sound\\Skarvel_Talvero\\cvTal_gpws.wav", "DirectSound: cvTal_gpws.wav failed"},  // SOUND_GPWS
    {"Sound\\Skarvel_Talvero\\cvTal_pbrake.wav", "DirectSound: cvTal_pbrake.wav failed"},  // SOUND_PBRAKE
    {"Sound\\Skarvel_Talvero\\cvTal_sbrake.wav", "DirectSound: cvTal_sbrake.wav failed"},  // SOUND_SBRAKE
    {"Sound\\Skarvel_Talvero\\cvTal_cabwarn.wav", "DirectSound: cvTal_cabwarn.wav failed"},  // SOUND_CABWARN
    {"Sound\\Skarvel_Talvero\\Ground\\cvTal_extpwr.wav", "DirectSound: cvTal_extpwr.wav failed"},  // SOUND_EXTPWR
    {"Sound\\Skarvel_Talvero\\Ground\\cvTal_extpwrdis.wav", "DirectSound: cvTal_extpwrdis.wav failed"},  // SOUND_EXTPWRDIS
    {"Sound\\Skarvel_Talvero\\Ground\\cvTal_gndwarn.wav", "DirectSound: cvTal_gndwarn.wav failed"},  // SOUND_GNDWARN
    {"Sound\\Skarvel_Talvero\\FlightAttend\\cvTal_cctaxi.wav", "DirectSound: cvTal_cctaxi failed"},  // SOUND_CCTAXI
    {"Sound\\Skarvel_Talvero\\FlightAttend\\cvTal_ccsaftey.wav", "DirectSound: cvTal_ccsaftey failed"},  // SOUND_CCSAFETY
    {"Sound\\Skarvel_Talvero\\FlightAttend\\cvTal_ccclimb.wav", "DirectSound: cvTal_ccclimb failed"},  // SOUND_CCCLIMB
    {"Sound\\Skarvel_Talvero\\FlightAttend\\cvTal_ccdescent.wav", "DirectSound: cvTal_ccdescent failed"},  // SOUND_CCDESCENT
    {"Sound\\Skarvel_Talvero\\FlightAttend\\cvTal_ccfinal.wav", "DirectSound: cvTal_ccfinal failed"},  // SOUND_CCFINAL
    {"Sound\\Skarvel_Talvero\\FlightAttend\\cvTal_ccrollout.wav", "DirectSound: cvTal_ccrollout failed"},  // SOUND_CCROLLOUT
    {"Sound\\Skarvel_Talvero\\FlightAttend\\cvTal_ccwelcome.wav", "DirectSound: cvTal_ccwelcome failed"},  // SOUND_CCWELCOME
    {"Sound\\Skarvel_Talvero\\FirstOfficer\\cvTal_gearu.wav", "DirectSound: cvTal_gearu.wav failed"},  // SOUND_GEARU
    {"Sound\\Skarvel_Talvero\\FirstOfficer\\cvTal_geard.wav", "DirectSound: cvTal_geard.wav failed"},  // SOUND_GEARD
    {"Sound\\Skarvel_Talvero\\FirstOfficer\\cvTal_flaps00.wav", "DirectSound: cvTal_flaps00 failed"},  // SOUND_FLAPS00
    {"Sound\\Skarvel_Talvero\\FirstOfficer\\cvTal_flaps06.wav", "DirectSound: cvTal_flaps06 failed"},  // SOUND_FLAPS06
    {"Sound\\Skarvel_Talvero\\FirstOfficer\\cvTal_flaps11.wav", "DirectSound: cvTal_flaps11 failed"},  // SOUND_FLAPS11
    {"Sound\\Skarvel_Talvero\\FirstOfficer\\cvTal_flaps18.wav", "DirectSound: cvTal_flaps18 failed"},  // SOUND_FLAPS18
    {"Sound\\Skarvel_Talvero\\FirstOfficer\\cvTal_flaps25.wav", "DirectSound: cvTal_flaps25 failed"},  // SOUND_FLAPS25
    {"Sound\\Skarvel_Talvero\\FirstOfficer\\cvTal_flaps42.wav", "DirectSound: cvTal_flaps42 failed"},  // SOUND_FLAPS42
    {"Sound\\Skarvel_Talvero\\FirstOfficer\\cvTal_80kts.wav", "DirectSound: cvTal_80kts failed"},  // SOUND_80KTS
    {"Sound\\Skarvel_Talvero\\FirstOfficer\\cvTal_v1.wav", "DirectSound: cvTal_v1 failed"},  // SOUND_V1
    {"Sound\\Skarvel_Talvero\\FirstOfficer\\cvTal_rotate.wav", "DirectSound: cvTal_rotate failed"},  // SOUND_ROTATE
};

constexpr std::size_t SOUND_BYTES = 800;   // a tenth of a second at 8000 bytes a second

std::vector<std::string> paths(int from, int to) {
    std::vector<std::string> p;
    for (int i = from; i < to; ++i) p.push_back(SOUNDS[i].path);
    return p;
}

class SoundManager : public ::testing::Test {
protected:
    FreshPlatform fresh;
    TempFolder folder;
    std::optional<host::Cockpit> cockpit;

    SoundManager() {
        platform::set_working_folder(folder.path().string());
        for (int i = 0; i < int(SOUND_COUNT); ++i) write_file(file(i), pcm_wave(SOUND_BYTES, std::uint8_t(i)));
    }

    std::filesystem::path file(int i) const { return under(folder.path(), SOUNDS[i].path); }

    host::Cockpit& c() {
        if (!cockpit) cockpit.emplace();
        return *cockpit;
    }
    // A freshly loaded module on an empty platform; the sound files stay.
    host::Cockpit& fresh_cockpit() {
        cockpit.reset();
        platform::reset();
        platform::set_working_folder(folder.path().string());
        return c();
    }
    void install() { c().place("Msnd"); }
    void raise_all() {
        for (int i = 0; i < int(SOUND_COUNT); ++i) c().sound_flag(u32(i)) = 1;
    }
    bool all_flags_down() {
        for (int i = 0; i < int(SOUND_COUNT); ++i)
            if (c().sound_flag(u32(i)) != 0) return false;
        return true;
    }
    SoundObject* slot(int i) { return Library(c()).sound_bank()[i]; }
};

TEST_F(SoundManager, InstallLoadsEverySoundInOrderOnTheMainWindowWithoutAWord) {
    install();
    EXPECT_TRUE(platform::message_boxes().empty());
    EXPECT_EQ(platform::devices_made(), 1);
    EXPECT_EQ(platform::cooperative_window(), platform::main_window());
    EXPECT_EQ(platform::cooperative_level(), DSSCL_NORMAL);
    std::vector<std::string> opened;   // each file once for the sound's data, once for its buffer
    for (const std::string& p : paths(0, SOUND_COUNT)) opened.insert(opened.end(), {p, p});
    EXPECT_EQ(platform::files_opened(), opened);
    EXPECT_EQ(platform::alive(), (platform::Alive{.devices = 1, .buffers = 46, .views = 46, .local_blocks = 46}));
    for (int i = 0; i < int(SOUND_COUNT); ++i) EXPECT_EQ(slot(i)->buffer_count, 1) << "sound " << i;
}

TEST_F(SoundManager, EachRaisedFlagPlaysItsOwnSoundInIndexOrderAndIsCleared) {
    install();
    raise_all();
    c().update();
    EXPECT_EQ(platform::played_sounds(), paths(0, SOUND_COUNT));
    for (const platform::Play& p : platform::plays()) {
        EXPECT_EQ(p.flags, 0u) << "played once, never looping";
        const int i = int(&p - platform::plays().data());
        EXPECT_EQ(platform::buffer(p.buffer).bytes, samples(SOUND_BYTES, std::uint8_t(i))) << SOUNDS[i].path;
    }
    EXPECT_TRUE(all_flags_down());
}

TEST_F(SoundManager, LoadingStopsAtTheFirstMissingSoundWithItsMessage) {
    for (int missing = 0; missing < int(SOUND_COUNT); ++missing) {
        SCOPED_TRACE(SOUNDS[missing].path);
        const std::filesystem::path away = folder.path() / "away.wav";
        std::filesystem::rename(file(missing), away);
        fresh_cockpit();
        install();
        EXPECT_EQ(platform::message_texts(),
                  (std::vector<std::string>{"DirectSound Object Not Found", SOUNDS[missing].message}));
        for (const platform::MessageBoxCall& m : platform::message_boxes()) {
            EXPECT_EQ(m.caption, "DEBUG");
            EXPECT_EQ(m.type, MB_ICONEXCLAMATION | MB_OK);
            EXPECT_EQ(m.owner, nullptr);
        }
        EXPECT_EQ(platform::alive().buffers, missing);

        raise_all();
        c().update();
        EXPECT_EQ(platform::played_sounds(), paths(0, missing)) << "it and the sounds after it never play";
        EXPECT_TRUE(all_flags_down()) << "requests for empty slots are cleared all the same";
        std::filesystem::rename(away, file(missing));
    }
    EXPECT_TRUE(platform::misuse().empty());
}

TEST_F(SoundManager, AnAllocationThatFailsShowsTheSoundsOwnMessageAlone) {
    platform::fail_next(Failure::local_alloc, SOUND_APU);
    install();
    EXPECT_EQ(platform::message_texts(), (std::vector<std::string>{"DirectSound: cvTal_apu.wav failed"}));
    EXPECT_EQ(platform::alive().views, int(SOUND_APU)) << "the failed sound's view is unmapped";
    EXPECT_EQ(slot(SOUND_APU), nullptr);
    EXPECT_NE(slot(SOUND_APU - 1), nullptr);
}

TEST_F(SoundManager, ASoundWhoseBufferFailedStaysSilentAndLoadingGoesOn) {
    platform::fail_next(Failure::create_buffer, SOUND_A300);
    install();
    EXPECT_TRUE(platform::message_boxes().empty());
    for (int i = 0; i < int(SOUND_COUNT); ++i) EXPECT_NE(slot(i), nullptr) << "sound " << i;
    c().sound_flag(SOUND_A300) = 1;
    c().sound_flag(SOUND_A200) = 1;
    c().update();
    EXPECT_EQ(platform::played_sounds(), (std::vector<std::string>{SOUNDS[SOUND_A200].path}));
    EXPECT_TRUE(all_flags_down());
}

TEST_F(SoundManager, WithoutADeviceNothingLoadsAndEveryRequestIsClearedSilently) {
    platform::fail_next(Failure::device_create);
    install();
    EXPECT_EQ(platform::message_texts(), (std::vector<std::string>{"DirectSound: Object Create failed"}));
    EXPECT_EQ(*Library(c()).sound_device(), nullptr);
    EXPECT_TRUE(platform::files_opened().empty());
    raise_all();
    c().update();
    EXPECT_TRUE(platform::plays().empty());
    EXPECT_TRUE(all_flags_down());
    c().kill("Msnd");
    EXPECT_EQ(platform::message_boxes().size(), 1u);
    EXPECT_TRUE(platform::misuse().empty()) << "nothing was done with what the failed call left behind";
}

TEST_F(SoundManager, WhenTheCooperativeLevelFailsNothingLoadsAndTheDeviceGoesAtKill) {
    platform::fail_next(Failure::cooperative_level);
    install();
    EXPECT_EQ(platform::message_texts(), (std::vector<std::string>{"DirectSound: SetCooperativeLevel failed"}));
    EXPECT_TRUE(platform::files_opened().empty());
    EXPECT_EQ(platform::alive(), (platform::Alive{.devices = 1}));
    c().kill("Msnd");
    EXPECT_EQ(platform::alive(), (platform::Alive{}));
    EXPECT_TRUE(platform::misuse().empty());
}

TEST_F(SoundManager, WithoutTheMainWindowTheNullWindowIsPassedToTheDevice) {
    platform::fail_next(Failure::find_window);
    install();
    EXPECT_EQ(platform::cooperative_window(), nullptr);
    EXPECT_TRUE(platform::message_boxes().empty());
    EXPECT_EQ(platform::alive().buffers, 46);
}

TEST_F(SoundManager, AFlagRaisedTwiceBeforeThePostUpdatePlaysOnce) {
    install();
    c().sound_flag(SOUND_CLICK) = 1;
    c().sound_flag(SOUND_CLICK) = 1;
    c().update();
    EXPECT_EQ(platform::played_sounds(), (std::vector<std::string>{SOUNDS[SOUND_CLICK].path}));
}

TEST_F(SoundManager, AWarningRaisedOnEveryUpdateRepeatsOnlyAfterItsSoundEnded) {
    write_file(file(SOUND_GPWS), pcm_wave(4000));   // half a second
    install();
    std::vector<double> started;
    for (int tick = 0; tick <= 12; ++tick) {
        c().set_clock(tick / 10.0);
        c().sound_flag(SOUND_GPWS) = 1;
        c().update();
        EXPECT_EQ(c().sound_flag(SOUND_GPWS), 0) << "cleared whether or not it played";
    }
    for (const platform::Play& p : platform::plays()) started.push_back(p.at);
    EXPECT_EQ(started, (std::vector<double>{0.0, 0.5, 1.0}));
    EXPECT_FALSE(platform::plays()[1].was_playing);
}

TEST_F(SoundManager, OnlyAFlagAbove0Plays) {
    install();
    c().sound_flag(SOUND_FIRE) = -1;
    c().sound_flag(SOUND_STALL) = 0;
    c().sound_flag(SOUND_SIGNS) = 2;
    c().update();
    EXPECT_EQ(platform::played_sounds(), (std::vector<std::string>{SOUNDS[SOUND_SIGNS].path}));
    EXPECT_EQ(c().sound_flag(SOUND_FIRE), -1) << "left as it is";
    EXPECT_EQ(c().sound_flag(SOUND_SIGNS), 0);
}

TEST_F(SoundManager, KillGivesBackEverySoundAndTheDeviceAndRequestsWaitForTheNextInstall) {
    install();
    c().kill("Msnd");
    EXPECT_EQ(platform::alive(), (platform::Alive{}));
    EXPECT_EQ(*Library(c()).sound_device(), nullptr);
    for (int i = 0; i < int(SOUND_COUNT); ++i) EXPECT_EQ(slot(i), nullptr) << "sound " << i;

    c().sound_flag(SOUND_EXTPWR) = 1;
    c().update();
    EXPECT_EQ(c().sound_flag(SOUND_EXTPWR), 1) << "no sound manager: the request waits";
    install();
    c().update();
    EXPECT_EQ(platform::played_sounds(), (std::vector<std::string>{SOUNDS[SOUND_EXTPWR].path}));
    EXPECT_TRUE(platform::misuse().empty());
}

TEST_F(SoundManager, KillThenInstallWithTheDeviceFailingPlaysNothingAndTouchesNothingFreed) {
    install();
    c().sound_flag(SOUND_KIPPCLICK) = 1;
    c().update();
    c().kill("Msnd");
    platform::fail_next(Failure::device_create);
    install();
    c().set_clock(10);
    raise_all();
    c().update(3);
    EXPECT_EQ(platform::plays().size(), 1u) << "only the click before the kill";
    EXPECT_TRUE(all_flags_down());
    c().kill("Msnd");
    EXPECT_EQ(platform::alive(), (platform::Alive{}));
    EXPECT_TRUE(platform::misuse().empty());
}

TEST_F(SoundManager, InstallingAgainWithoutAKillLeavesNothingBehind) {
    install();
    install();
    EXPECT_EQ(platform::alive(), (platform::Alive{.devices = 1, .buffers = 46, .views = 46, .local_blocks = 46}));
    c().kill("Msnd");
    EXPECT_EQ(platform::alive(), (platform::Alive{}));
    EXPECT_TRUE(platform::misuse().empty());
}

TEST_F(SoundManager, WaveResourcesOfTheInstallingModuleComeBeforeFiles) {
    platform::add_wave_resource(c().module().handle_word(), SOUNDS[SOUND_A500].path, pcm_wave(SOUND_BYTES, 99));
    install();
    for (const std::string& p : platform::files_opened()) EXPECT_NE(p, SOUNDS[SOUND_A500].path);
    c().sound_flag(SOUND_A500) = 1;
    c().update();
    ASSERT_EQ(platform::plays().size(), 1u);
    EXPECT_EQ(platform::buffer(platform::plays()[0].buffer).bytes, samples(SOUND_BYTES, 99));
}

TEST_F(SoundManager, TheGaugeIsAnInvisibleBackgroundFirstInTheTable) {
    EXPECT_EQ(c().module().linkage().gauges[0], c().gauge("Msnd"));
    EXPECT_EQ(c().gauge("Msnd")->width, 20u);
    EXPECT_EQ(c().chain_length("Msnd"), 1);
    EXPECT_EQ(c().area_count("Msnd"), 0);
}

}  // namespace
