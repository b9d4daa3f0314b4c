// The sound manager: loading the 46 cockpit sounds at install, playing the raised requests after
// each update, stopping at the first sound that fails, and giving everything back at kill.
#include <optional>
#include <string>
#include <vector>

#include "frame/ids.h"
#include "sound_bench.h"
#include "sound_files.h"

namespace {
using namespace sound_test;
using namespace cvt;
using platform::Failure;


// Installs the "Msnd" gauge on a simulated platform and checks what the platform recorded: files
// opened, messages shown, buffers played and objects still alive. The fixture writes one wave file
// per sound, each with its own sample pattern, so a played buffer can be traced to its sound by
// its bytes. A typical test installs, raises flags, updates, then reads the plays and the flags.
// Failures are queued with fail_next before the call that is to meet them. The cockpit is made on
// first use, which lets a test change files or queue failures first.
constexpr std::size_t SOUND_BYTES = 800;   // a tenth of a second at 8000 bytes a second

// Covers from up to but not including to, so paths(0, missing) lists just the sounds before the
// missing one and is empty for 0.
std::vector<std::string> paths(int from, int to) {
    std::vector<std::string> p;
    for (int i = from; i < to; ++i) p.push_back(SOUNDS[i].path);
    return p;
}

class SoundManager : public ::testing::Test {
protected:
    // Members are destroyed in reverse order: the cockpit first, then the folder, and last this
    // one, whose reset must not run while the module is still loaded.
    FreshPlatform fresh;
    TempFolder folder;
    std::optional<host::Cockpit> cockpit;

    SoundManager() {
        platform::set_working_folder(folder.path().string());
        // The index doubles as the sample pattern's seed, which later proves that flag i played
        // the data of file i.
        for (int i = 0; i < int(SOUND_COUNT); ++i) write_file(file(i), pcm_wave(SOUND_BYTES, std::uint8_t(i)));
    }

    std::filesystem::path file(int i) const { return under(folder.path(), SOUNDS[i].path); }

    // Later calls return the same cockpit until fresh_cockpit drops it.
    host::Cockpit& c() {
        if (!cockpit) cockpit.emplace();
        return *cockpit;
    }
    // A freshly loaded module on an empty platform; the sound files stay.
    host::Cockpit& fresh_cockpit() {
        // The old module must go before the reset, so that it does not give back its objects to a
        // platform already emptied. The working folder is then set again, as in the constructor.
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
    // Looks up the probe's symbols anew on each call, so it stays right after fresh_cockpit has
    // replaced the module. The object still belongs to the module and must not be used after a
    // kill.
    SoundObject* slot(int i) { return Library(c()).sound_bank()[i]; }
};

TEST_F(SoundManager, InstallLoadsEverySoundInOrderOnTheMainWindowWithoutAWord) {
    install();
    EXPECT_TRUE(platform::message_boxes().empty());
    EXPECT_EQ(platform::devices_made(), 1);
    EXPECT_EQ(platform::cooperative_window(), platform::main_window());
    EXPECT_EQ(platform::cooperative_level(), DSSCL_NORMAL);
    std::vector<std::string> opened;   // each file once for the sound's data, once for its buffer
    // Each path goes in twice in a row, 92 entries in all, so the check also demands that one
    // sound is finished before the next is begun.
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
        // The position of the play is its sound's index, since the check above fixed the order.
        // The subtraction needs plays() to return the same container on each call.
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
        // Two boxes in this order: the library's general one from create_sound, then the manager's
        // own for this sound.
        EXPECT_EQ(platform::message_texts(),
                  (std::vector<std::string>{"DirectSound Object Not Found", SOUNDS[missing].message}));
        for (const platform::MessageBoxCall& m : platform::message_boxes()) {
            EXPECT_EQ(m.caption, "DEBUG");
            EXPECT_EQ(m.type, MB_ICONEXCLAMATION | MB_OK);
            EXPECT_EQ(m.owner, nullptr);
        }
        // One buffer for each sound before the missing one; in the first round that is none, and
        // nothing plays.
        EXPECT_EQ(platform::alive().buffers, missing);

        raise_all();
        c().update();
        EXPECT_EQ(platform::played_sounds(), paths(0, missing)) << "it and the sounds after it never play";
        EXPECT_TRUE(all_flags_down()) << "requests for empty slots are cleared all the same";
        // Put back before the next round, or loading would stop again at this earlier sound.
        std::filesystem::rename(away, file(missing));
    }
    EXPECT_TRUE(platform::misuse().empty());
}

TEST_F(SoundManager, AnAllocationThatFailsShowsTheSoundsOwnMessageAlone) {
    // The second argument lets that many allocations succeed first. With one allocation a sound,
    // the sounds before SOUND_APU load and its own allocation fails.
    platform::fail_next(Failure::local_alloc, SOUND_APU);
    install();
    EXPECT_EQ(platform::message_texts(), (std::vector<std::string>{"DirectSound: cvTal_apu.wav failed"}));
    EXPECT_EQ(platform::alive().views, int(SOUND_APU)) << "the failed sound's view is unmapped";
    EXPECT_EQ(slot(SOUND_APU), nullptr);
    EXPECT_NE(slot(SOUND_APU - 1), nullptr);
}

TEST_F(SoundManager, ASoundWhoseBufferFailedStaysSilentAndLoadingGoesOn) {
    // The sound object is still made, only without a buffer, so the manager sees no failure and
    // goes on.
    platform::fail_next(Failure::create_buffer, SOUND_A300);
    install();
    EXPECT_TRUE(platform::message_boxes().empty());
    for (int i = 0; i < int(SOUND_COUNT); ++i) EXPECT_NE(slot(i), nullptr) << "sound " << i;
    c().sound_flag(SOUND_A300) = 1;
    // A second flag shows that the silent sound does not hold up the ones after it.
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
    // Still the one message from the install, so the kill added none.
    EXPECT_EQ(platform::message_boxes().size(), 1u);
    EXPECT_TRUE(platform::misuse().empty()) << "nothing was done with what the failed call left behind";
}

TEST_F(SoundManager, WhenTheCooperativeLevelFailsNothingLoadsAndTheDeviceGoesAtKill) {
    platform::fail_next(Failure::cooperative_level);
    install();
    EXPECT_EQ(platform::message_texts(), (std::vector<std::string>{"DirectSound: SetCooperativeLevel failed"}));
    EXPECT_TRUE(platform::files_opened().empty());
    // The device had been created before the level was refused, and it stays alive until the kill
    // releases it.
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
    // The flag is a value and not a counter, so the second raise changes nothing.
    c().sound_flag(SOUND_CLICK) = 1;
    c().sound_flag(SOUND_CLICK) = 1;
    c().update();
    EXPECT_EQ(platform::played_sounds(), (std::vector<std::string>{SOUNDS[SOUND_CLICK].path}));
}

TEST_F(SoundManager, AWarningRaisedOnEveryUpdateRepeatsOnlyAfterItsSoundEnded) {
    // Must come before install, which reads the files; it replaces the fixture's shorter wave.
    write_file(file(SOUND_GPWS), pcm_wave(4000));   // half a second
    install();
    std::vector<double> started;
    // Ticks run from 0.0 to 1.2 seconds. The play at 0.0 has ended by 0.5 and the next by 1.0, so
    // ticks 0, 5 and 10 start the sound and the requests between them are dropped.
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
    // A negative flag is neither played nor cleared, while 2 counts like 1: one play, then 0.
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
    // By then the click of a tenth of a second would be over, so a leftover sound could not be
    // skipped merely for still playing.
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
    // Had the second install not released the first one's objects, there would be 2 devices and 92
    // buffers.
    EXPECT_EQ(platform::alive(), (platform::Alive{.devices = 1, .buffers = 46, .views = 46, .local_blocks = 46}));
    c().kill("Msnd");
    EXPECT_EQ(platform::alive(), (platform::Alive{}));
    EXPECT_TRUE(platform::misuse().empty());
}

TEST_F(SoundManager, WaveResourcesOfTheInstallingModuleComeBeforeFiles) {
    // Seed 99 differs from the file's own seed, so the bytes tell which source was used.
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
