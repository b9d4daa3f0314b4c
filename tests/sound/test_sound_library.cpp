// Sound objects: making them with one or more buffers, playing, overlapping plays, lost
// buffers, status, volume, and giving everything back.
#include <algorithm>
#include <string>
#include <vector>

#include "sound_bench.h"

namespace {
using namespace sound_test;
using cvt::SoundObject;
using cvt::buffers_of;
using platform::Failure;
using platform::Status;

// Drives the sound library's operations directly, without the sound manager, on a simulated
// device. The fixture loads the module, writes one wave file and creates the device; a test then
// makes sound objects, plays, stops or loses their buffers, and compares the platform's call log,
// buffer contents and counts of live objects. Tests set the clock themselves, so whether the bell
// is still ringing follows from its half second of length. A failure queued with fail_next meets a
// later call of its kind and is then used up.
constexpr const char* BELL = "Sound\\bell.wav";   // 4000 bytes at 8000 a second: half a second
constexpr std::size_t BELL_BYTES = 4000;
// Same length and seed as the wave the fixture writes; the two must change together, or the
// content checks fail.
const Bytes BELL_SAMPLES = samples(BELL_BYTES, 3);

class SoundLibrary : public ::testing::Test {
protected:
    FreshPlatform fresh;
    TempFolder folder;
    host::Cockpit c;
    // Built from the cockpit, so it must stay declared after it. A missing probe symbol throws
    // here, before any test body runs.
    Library lib{c};
    // Stays alive through each test, which is why "nothing left" in these tests means one device
    // and not an empty count.
    IDirectSound* device = nullptr;

    SoundLibrary() {
        platform::set_working_folder(folder.path().string());
        write_file(under(folder.path(), BELL), pcm_wave(BELL_BYTES, 3));
        DirectSoundCreate(nullptr, &device, nullptr);
    }

    SoundObject* bell(LONG count = 1) { return lib.create_sound(device, BELL, count, nullptr); }
    // The platform's logs and buffer records go by this number and not by the pointer. The slot
    // must hold a buffer; tests check for null first where one may be missing.
    static int id_of(SoundObject* s, int slot) { return platform::buffer_id(buffers_of(s)[slot]); }
    // One entry per play in the order they started, so a buffer played twice appears twice.
    static std::vector<int> played_buffers() {
        std::vector<int> ids;
        for (const platform::Play& p : platform::plays()) ids.push_back(p.buffer);
        return ids;
    }
    // The calls on a buffer from the n-th on.
    static std::vector<std::string> calls_since(int buffer, std::size_t n) {
        std::vector<std::string> calls = platform::calls_on(buffer);
        // The clamp turns an n beyond the log into an empty list instead of an iterator past the
        // end. With 5 calls logged, n = 3 gives the last 2.
        return {calls.begin() + std::ptrdiff_t(std::min(n, calls.size())), calls.end()};
    }
};

using Calls = std::vector<std::string>;

// ---- making and destroying ---------------------------------------------------------------------

TEST_F(SoundLibrary, AOneBufferSoundHoldsTheWholeWaveAndGivesEverythingBack) {
    SoundObject* s = bell();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->buffer_count, 1);
    EXPECT_EQ(s->current_buffer, 0);
    EXPECT_EQ(s->wave_size, BELL_BYTES);
    EXPECT_EQ(Bytes(s->wave_data, s->wave_data + s->wave_size), BELL_SAMPLES);

    const platform::BufferInfo b = platform::buffer(id_of(s, 0));
    EXPECT_EQ(b.sound, BELL);
    EXPECT_EQ(b.bytes, BELL_SAMPLES);
    // 0x80 + 0x40 + 0x08 + 0x02: volume, pan, software and static.
    EXPECT_EQ(b.flags, 0xCAu) << "static, software, pan and volume";
    // The 16 bytes of a plain PCM format and the 2 bytes of cbSize after them.
    EXPECT_EQ(b.format.size(), 18u);
    EXPECT_EQ(platform::alive(), (platform::Alive{.devices = 1, .buffers = 1, .views = 1, .local_blocks = 1}))
        << "the object keeps its file's view; load_buffer unmapped its own";
    EXPECT_TRUE(platform::message_boxes().empty());

    lib.destroy_sound(s);
    // Destroying null is allowed and must change nothing.
    lib.destroy_sound(nullptr);
    EXPECT_EQ(platform::alive(), (platform::Alive{.devices = 1}));
    EXPECT_TRUE(platform::misuse().empty());
}

TEST_F(SoundLibrary, BufferCountsBelowOneMakeOneBufferAndFurtherOnesAreDuplicates) {
    // Pairs of the count asked for and the count made: -5 and 0 are both raised to 1.
    const std::pair<LONG, LONG> counts[] = {{-5, 1}, {0, 1}, {1, 1}, {2, 2}, {4, 4}};
    for (auto [asked, made] : counts) {
        SCOPED_TRACE("count " + std::to_string(asked));
        SoundObject* s = bell(asked);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->buffer_count, made);
        // Slot 0 is the source of the copies, so the check begins at 1 and does not run at all for
        // a sound with one buffer.
        for (int slot = 1; slot < made; ++slot) {
            const platform::BufferInfo b = platform::buffer(id_of(s, slot));
            EXPECT_EQ(b.duplicate_of, id_of(s, 0));
            EXPECT_EQ(b.bytes, BELL_SAMPLES);
        }
        lib.destroy_sound(s);
    }
    EXPECT_EQ(platform::alive(), (platform::Alive{.devices = 1}));
}

TEST_F(SoundLibrary, ACountTooLargeToAllocateFailsWithNothingLeft) {
    // 0x3FFFFFFB and 0x40000000 buffers would wrap a 32-bit size to 0 and 20 bytes.
    for (LONG count : {LONG(0x3FFFFFFB), LONG(0x40000000), LONG(0x7FFFFFFF), LONG(20'000'000)}) {
        SCOPED_TRACE("count " + std::to_string(count));
        // Reckoned at 20 bytes plus 4 for each buffer, 0x3FFFFFFB gives exactly 2 to the 32nd,
        // which wraps to 0. The count of 20,000,000 gives 80,000,020 and wraps nothing, so it has
        // to fail on its size alone.
        EXPECT_EQ(bell(count), nullptr);
        EXPECT_EQ(platform::alive(), (platform::Alive{.devices = 1}));
    }
    EXPECT_TRUE(platform::message_boxes().empty()) << "an allocation failure says nothing";
}

TEST_F(SoundLibrary, AWaveFoundNeitherAsResourceNorFileSaysSoOnce) {
    // A format without a data chunk: the file opens but yields no wave, and must end in the same
    // message as a file that is absent.
    write_file(under(folder.path(), "Sound\\broken.wav"), Wave().chunk("fmt ", pcm_format()));
    for (const char* name : {"Sound\\missing.wav", "Sound\\broken.wav"}) {
        SCOPED_TRACE(name);
        // Empties the log for each name, so that exactly one box is counted although both the
        // resource and the file were tried.
        platform::clear_log();
        EXPECT_EQ(lib.create_sound(device, name, 1, nullptr), nullptr);
        ASSERT_EQ(platform::message_boxes().size(), 1u);
        const platform::MessageBoxCall& m = platform::message_boxes()[0];
        EXPECT_EQ(m.text, "DirectSound Object Not Found");
        EXPECT_EQ(m.caption, "DEBUG");
        EXPECT_EQ(m.type, MB_ICONEXCLAMATION | MB_OK);
        EXPECT_EQ(m.owner, nullptr);
        EXPECT_EQ(platform::alive(), (platform::Alive{.devices = 1}));
    }
}

TEST_F(SoundLibrary, AFailedAllocationUnmapsTheViewAndSaysNothing) {
    // The wave is already mapped when the object is allocated, so this failure has a view to give
    // back.
    platform::fail_next(Failure::local_alloc);
    EXPECT_EQ(bell(), nullptr);
    EXPECT_TRUE(platform::message_boxes().empty());
    EXPECT_EQ(platform::alive(), (platform::Alive{.devices = 1}));
}

TEST_F(SoundLibrary, ASoundWhoseFirstBufferFailedIsKeptButNeverSounds) {
    // With create_buffer no buffer ever exists; with lock one exists but can't be filled. Both
    // must end in a null slot inside an object that is kept, since its wave was found.
    for (Failure f : {Failure::create_buffer, Failure::lock}) {
        platform::fail_next(f);
        SoundObject* s = bell();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(buffers_of(s)[0], nullptr);
        EXPECT_EQ(platform::alive().buffers, 0) << "a buffer that could not be filled is released";
        EXPECT_FALSE(lib.play_sound(s, 0));
        EXPECT_EQ(lib.get_sound_status(s), 0u);
        EXPECT_FALSE(lib.sound_is_playing(s));
        // The status is 0 without a buffer, and a sound whose playing bit is clear counts as
        // stopped.
        EXPECT_TRUE(lib.sound_is_stopped(s));
        EXPECT_FALSE(lib.sound_is_looping(s));
        EXPECT_EQ(lib.get_sound_volume(s), 10000);
        // Empty slots are passed over, so stopping still succeeds; only a null sound makes it
        // return false.
        EXPECT_TRUE(lib.stop_sound(s));
        lib.destroy_sound(s);
    }
    EXPECT_TRUE(platform::plays().empty());
    EXPECT_TRUE(platform::message_boxes().empty());
    EXPECT_EQ(platform::alive(), (platform::Alive{.devices = 1}));
}

TEST_F(SoundLibrary, AMissingFirstBufferIsNeverDuplicated) {
    platform::fail_next(Failure::create_buffer);
    SoundObject* s = bell(3);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(buffers_of(s)[0], nullptr);
    for (int slot : {1, 2}) {
        ASSERT_NE(buffers_of(s)[slot], nullptr);
        // -1 means the buffer is no duplicate. With slot 0 empty there is nothing to duplicate, so
        // slots 1 and 2 each load the wave themselves.
        EXPECT_EQ(platform::buffer(id_of(s, slot)).duplicate_of, -1) << "loaded afresh";
    }
    EXPECT_TRUE(platform::misuse().empty());
    lib.destroy_sound(s);
}

TEST_F(SoundLibrary, ADuplicateThatFailsIsLoadedAfreshAndWhenThatFailsTooNothingIsLeft) {
    platform::fail_next(Failure::duplicate);
    SoundObject* s = bell(2);
    ASSERT_NE(s, nullptr);
    const platform::BufferInfo fresh_one = platform::buffer(id_of(s, 1));
    EXPECT_EQ(fresh_one.duplicate_of, -1);
    EXPECT_EQ(fresh_one.bytes, BELL_SAMPLES);
    lib.destroy_sound(s);

    platform::fail_next(Failure::duplicate);
    platform::fail_next(Failure::create_buffer, 1);   // the first buffer is made, the fresh load is not
    // Unlike a first buffer that fails, a further buffer that can be neither duplicated nor loaded
    // gives up the whole object, including the first buffer already made.
    EXPECT_EQ(bell(2), nullptr);
    EXPECT_EQ(platform::alive(), (platform::Alive{.devices = 1}));
    EXPECT_TRUE(platform::message_boxes().empty());
}

TEST_F(SoundLibrary, AFormatChunkEndingTheFileReachesTheDeviceAsAWholeRecord) {
    // The view ends right before an unreadable page: the device must get a record of our own.
    const Bytes pcm = pcm_format();
    // The format chunk comes last so that its 16 bytes end the file. Reading a full 18-byte record
    // straight from the view would run past its end.
    write_file(under(folder.path(), "Sound\\tail.wav"), Wave().chunk("data", samples(800)).chunk("fmt ", pcm));
    SoundObject* s = lib.create_sound(device, "Sound\\tail.wav", 1, nullptr);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(buffers_of(s)[0], nullptr);
    Bytes whole = pcm;
    whole.insert(whole.end(), {0, 0});
    EXPECT_EQ(platform::buffer(id_of(s, 0)).format, whole) << "16 bytes of the file and a zero cbSize";
    lib.destroy_sound(s);

    // An extensible record whose cbSize claims 22 bytes that the file does not hold.
    Bytes extensible = pcm_format(8000, 2, 16, true);
    // The low byte comes first, so 0xFE, 0xFF is the tag 0xFFFE of an extensible format; index 16
    // below is the low byte of cbSize.
    extensible[0] = 0xFE;
    extensible[1] = 0xFF;
    extensible[16] = 22;
    write_file(under(folder.path(), "Sound\\ext.wav"), Wave().chunk("data", samples(800)).chunk("fmt ", extensible));
    s = lib.create_sound(device, "Sound\\ext.wav", 1, nullptr);
    ASSERT_NE(s, nullptr);
    // The wave itself was found, so the object is kept with an empty slot, just as when the device
    // refuses a buffer.
    EXPECT_EQ(buffers_of(s)[0], nullptr) << "a record without its extension is no format the device takes";
    lib.destroy_sound(s);
    EXPECT_EQ(platform::alive(), (platform::Alive{.devices = 1}));
    EXPECT_TRUE(platform::misuse().empty());
}

TEST_F(SoundLibrary, FillingCopiesBothRegionsOfTheLock) {
    // A split after 1001 of the 4000 bytes leaves 2999 for the second region. The splits at 1 and
    // 3999 leave a single byte on one side, where a wrong offset or length would show.
    for (std::uint32_t first : {0u, 1u, 1001u, 3999u}) {
        SCOPED_TRACE("first region " + std::to_string(first));
        platform::split_locks(first);
        SoundObject* s = bell();
        EXPECT_EQ(platform::buffer(id_of(s, 0)).bytes, BELL_SAMPLES);
        lib.destroy_sound(s);
    }
    platform::split_locks(0);
    IDirectSoundBuffer* b = lib.load_buffer(device, BELL);
    const BYTE wave[4] = {1, 2, 3, 4};
    EXPECT_FALSE(lib.fill_buffer(nullptr, wave, 4));
    EXPECT_FALSE(lib.fill_buffer(b, nullptr, 4));
    EXPECT_FALSE(lib.fill_buffer(b, wave, 0));
    // Meets the next fill only; the same call right after it succeeds.
    platform::fail_next(Failure::lock);
    EXPECT_FALSE(lib.fill_buffer(b, wave, 4));
    EXPECT_TRUE(lib.fill_buffer(b, wave, 4));
    // Index 3 is the last of the four bytes written, so the whole of the short wave arrived.
    EXPECT_EQ(platform::buffer(platform::buffer_id(b)).bytes.at(3), 4);
    EXPECT_TRUE(platform::misuse().empty());
}

// ---- playing -----------------------------------------------------------------------------------

TEST_F(SoundLibrary, AOneBufferSoundAskedToPlayWhileItPlaysGoesOnUndisturbed) {
    SoundObject* s = bell();
    const int b = id_of(s, 0);
    // Loading has already logged calls on this buffer; counting them here leaves only those made
    // by playing.
    const std::size_t before = platform::calls_on(b).size();
    c.set_clock(10.0);
    EXPECT_TRUE(lib.play_sound(s, 0));
    // A quarter of a second into a half-second bell, so the one buffer is still busy and there is
    // no other to turn to.
    c.set_clock(10.25);
    EXPECT_FALSE(lib.play_sound(s, 0));
    EXPECT_EQ(calls_since(b, before), (Calls{"Play 0"})) << "neither stopped, restarted nor queued";
    EXPECT_EQ(platform::status(b), Status::playing);

    c.set_clock(10.5);   // half a second later the bell has rung out
    EXPECT_EQ(platform::status(b), Status::stopped);
    EXPECT_TRUE(lib.play_sound(s, 0));
    ASSERT_EQ(platform::plays().size(), 2u);
    EXPECT_EQ(platform::plays()[1].at, 10.5);
    EXPECT_FALSE(platform::plays()[1].was_playing);
}

TEST_F(SoundLibrary, ATwoBufferSoundPlayedThreeTimesCutsOffTheOldestAndStartsItAgain) {
    SoundObject* s = bell(2);
    const int first = id_of(s, 0), second = id_of(s, 1);
    const std::size_t before = platform::calls_on(first).size();
    // At 0.0 slot 0 is idle and plays. At 0.1 it is busy, so slot 1 plays. At 0.2 slot 1 is busy
    // too, the turn comes round to slot 0, and that one is stopped, rewound and played again.
    for (double t : {0.0, 0.1, 0.2}) {
        c.set_clock(t);
        EXPECT_TRUE(lib.play_sound(s, 0));
    }
    EXPECT_EQ(played_buffers(), (std::vector<int>{first, second, first}));
    EXPECT_EQ(calls_since(first, before), (Calls{"Play 0", "Stop", "SetCurrentPosition 0", "Play 0"}));
    EXPECT_FALSE(platform::plays()[2].was_playing) << "stopped before it started again";
    EXPECT_EQ(s->current_buffer, 0);
    EXPECT_EQ(platform::status(second), Status::playing);

    // An idle current buffer is used as it is; the turn moves on only when the current one is
    // still playing.
    c.set_clock(5.0);   // both rang out: current_buffer stays where it is
    EXPECT_TRUE(lib.play_sound(s, 0));
    EXPECT_EQ(platform::plays().back().buffer, first);
}

TEST_F(SoundLibrary, OnlyAOneBufferSoundMayLoop) {
    SoundObject* pair = bell(2);
    // Refused before anything starts: with several buffers the call returns false and no play is
    // logged.
    EXPECT_FALSE(lib.play_sound(pair, DSBPLAY_LOOPING));
    EXPECT_TRUE(platform::plays().empty());

    SoundObject* single = bell();
    EXPECT_TRUE(lib.play_sound(single, DSBPLAY_LOOPING));
    // Far beyond the bell's half second, so only looping can explain that it still plays.
    c.set_clock(100.0);
    EXPECT_TRUE(lib.sound_is_looping(single));
    EXPECT_TRUE(lib.sound_is_playing(single)) << "a loop goes on until stopped";
    EXPECT_EQ(lib.get_sound_status(single), DSBSTATUS_PLAYING | DSBSTATUS_LOOPING);
    EXPECT_TRUE(lib.stop_sound(single));
    EXPECT_TRUE(lib.sound_is_stopped(single));
    EXPECT_FALSE(lib.play_sound(nullptr, 0));
}

TEST_F(SoundLibrary, StopSoundStopsAndRewindsEveryBuffer) {
    SoundObject* s = bell(2);
    lib.play_sound(s, 0);
    // The second call finds slot 0 busy and starts slot 1, so both buffers are running when the
    // stop comes.
    lib.play_sound(s, 0);
    platform::clear_log();
    EXPECT_TRUE(lib.stop_sound(s));
    for (int slot : {0, 1}) {
        EXPECT_EQ(platform::status(id_of(s, slot)), Status::stopped);
        EXPECT_EQ(platform::calls_on(id_of(s, slot)), (Calls{"Stop", "SetCurrentPosition 0"}));
    }
    EXPECT_FALSE(lib.stop_sound(nullptr));
}

// ---- lost buffers ------------------------------------------------------------------------------

TEST_F(SoundLibrary, ALostBufferIsRestoredAndRefilledBeforeItPlays) {
    SoundObject* s = bell();
    const int b = id_of(s, 0);
    platform::lose_buffers();
    EXPECT_EQ(lib.get_sound_status(s), DSBSTATUS_BUFFERLOST);
    const std::size_t before = platform::calls_on(b).size();
    EXPECT_TRUE(lib.play_sound(s, 0));
    // The order matters: a lost buffer has to be restored before it can be locked, and restoring
    // does not bring its samples back, so it must be filled again before it plays.
    EXPECT_EQ(calls_since(b, before), (Calls{"Restore", "Lock 4000", "Unlock", "Play 0"}));
    EXPECT_EQ(platform::buffer(b).bytes, BELL_SAMPLES) << "refilled from the wave the object keeps";
}

TEST_F(SoundLibrary, ALostBufferThatCannotBeRestoredFailsThatPlayOnly) {
    SoundObject* s = bell();
    platform::lose_buffers();
    platform::fail_next(Failure::restore);
    EXPECT_FALSE(lib.play_sound(s, 0));
    // Works because the failed attempt left the buffer lost and the object intact, with its wave
    // still at hand.
    EXPECT_TRUE(lib.play_sound(s, 0)) << "the next play tries again";
    EXPECT_EQ(platform::buffer(id_of(s, 0)).bytes, BELL_SAMPLES);

    // Stopped first, so that the false below can't come from the bell still ringing.
    lib.stop_sound(s);
    platform::lose_buffers();
    platform::fail_next(Failure::lock);
    EXPECT_FALSE(lib.play_sound(s, 0)) << "restored but not refilled: no play";
    // The one play is the successful retry above; neither failed attempt reached the device.
    EXPECT_EQ(platform::plays().size(), 1u);
}

TEST_F(SoundLibrary, TheNextBufferOfATwoBufferSoundIsRestoredWhenLost) {
    SoundObject* s = bell(2);
    lib.play_sound(s, 0);
    // Slot 0 is ringing, so the next play turns to slot 1. The check for a lost buffer must
    // therefore be made on the buffer chosen and not only on the first one.
    platform::lose_buffer(id_of(s, 1));
    EXPECT_TRUE(lib.play_sound(s, 0));
    EXPECT_EQ(played_buffers(), (std::vector<int>{id_of(s, 0), id_of(s, 1)}));
    EXPECT_EQ(platform::buffer(id_of(s, 1)).bytes, BELL_SAMPLES);
}

TEST_F(SoundLibrary, AFailedStatusQueryCountsAsNoStatus) {
    SoundObject* s = bell();
    lib.play_sound(s, 0);
    // All ones would read as playing, looping and lost at once, so the value must be dropped when
    // the query fails.
    platform::fail_next(Failure::get_status);   // the platform writes all ones into the status
    EXPECT_EQ(lib.get_sound_status(s), 0u);
    platform::fail_next(Failure::get_status);
    EXPECT_TRUE(lib.play_sound(s, 0)) << "taken for idle: played, not restored";
    // The buffer was in fact still ringing. With a status of 0 the library neither refuses the
    // play nor restores the buffer, so Play is the last call logged.
    EXPECT_TRUE(platform::plays().back().was_playing);
    EXPECT_EQ(platform::calls_on(id_of(s, 0)).back(), "Play 0");
}

// ---- volume ------------------------------------------------------------------------------------

TEST_F(SoundLibrary, VolumeOutsideMinus10000To0IsIgnored) {
    SoundObject* s = bell(2);
    // Both ends of the range are included: 0 and -10000 are applied, 1 and -10001 are not.
    const std::pair<LONG, bool> cases[] = {{1, false}, {-10001, false}, {0, true}, {-10000, true}, {-2500, true}};
    for (auto [volume, applied] : cases) {
        SCOPED_TRACE("volume " + std::to_string(volume));
        // A known starting volume, so that an ignored value shows as -700 left unchanged. The log
        // is cleared after it, so its own call is not counted.
        lib.set_sound_volume(s, -700);
        platform::clear_log();
        lib.set_sound_volume(s, volume);
        EXPECT_EQ(platform::buffer_calls().size(), applied ? 1u : 0u);
        EXPECT_EQ(lib.get_sound_volume(s), applied ? volume : -700);
        EXPECT_EQ(platform::buffer(id_of(s, 1)).volume, 0) << "the first buffer only";
    }
}

TEST_F(SoundLibrary, WithNoVolumeToTellTheVolumeIs10000) {
    // 10000 lies outside the range of real volumes, so a caller can tell it from any volume a
    // buffer reports.
    EXPECT_EQ(lib.get_sound_volume(nullptr), 10000);
    lib.set_sound_volume(nullptr, -100);
    SoundObject* s = bell();
    platform::fail_next(Failure::get_volume);
    EXPECT_EQ(lib.get_sound_volume(s), 10000);
    // The queued failure is used up, and a new buffer's volume is 0.
    EXPECT_EQ(lib.get_sound_volume(s), 0);
}

TEST_F(SoundLibrary, PlayAtVolumeSetsTheVolumeThenPlays) {
    SoundObject* s = bell();
    platform::clear_log();
    EXPECT_TRUE(lib.play_sound_at_volume(s, 0, -300));
    EXPECT_EQ(platform::calls_on(id_of(s, 0)), (Calls{"SetVolume -300", "Play 0"}));
    EXPECT_FALSE(lib.play_sound_at_volume(s, 0, -200)) << "still playing: the play's result";
    // The new volume took hold although the play was refused, because it is set first and not
    // undone.
    EXPECT_EQ(lib.get_sound_volume(s), -200);
}

// ---- where the wave comes from -------------------------------------------------------------------

TEST_F(SoundLibrary, AResourceOfTheGivenModuleComesBeforeTheFile) {
    const std::uint32_t module = c.module().handle_word();
    // Seed 7 against the file's seed 3, so the buffer's bytes show which source won.
    platform::add_wave_resource(module, BELL, pcm_wave(BELL_BYTES, 7));
    SoundObject* s = lib.create_sound(device, BELL, 1, as_module(module));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(*lib.wave_resource_module(), as_module(module));
    EXPECT_EQ(platform::buffer(id_of(s, 0)).bytes, samples(BELL_BYTES, 7));
    // No file was mapped for a wave from a resource, so destroy_sound has no view to unmap.
    EXPECT_EQ(s->wave_view, nullptr);
    EXPECT_TRUE(platform::files_opened().empty());
    lib.destroy_sound(s);
    EXPECT_EQ(platform::alive(), (platform::Alive{.devices = 1}));
}

TEST_F(SoundLibrary, A3DBufferTakesItsResourceFromTheExecutable) {
    const std::uint32_t module = c.module().handle_word();
    platform::add_wave_resource(module, BELL, pcm_wave(BELL_BYTES, 7));
    // Module word 0 stands for the executable. The bell now exists three times, with seed 7 in the
    // module, 9 in the executable and 3 in the file.
    platform::add_wave_resource(0, BELL, pcm_wave(BELL_BYTES, 9));
    // Made only for its side effect: create_sound stores the module that later load_buffer calls
    // search, and destroying the sound does not clear it.
    lib.destroy_sound(lib.create_sound(device, BELL, 1, as_module(module)));

    const platform::BufferInfo flat = platform::buffer(platform::buffer_id(lib.load_buffer(device, BELL)));
    EXPECT_EQ(flat.bytes, samples(BELL_BYTES, 7)) << "from the module of the latest create_sound";
    const platform::BufferInfo spatial = platform::buffer(platform::buffer_id(lib.load_buffer_3d(device, BELL)));
    EXPECT_EQ(spatial.bytes, samples(BELL_BYTES, 9));
    // 0x4000 + 0x80 + 0x20 + 0x10 + 0x08 + 0x02. The pan bit 0x40 of the flat buffer is absent
    // here.
    EXPECT_EQ(spatial.flags, 0x40BAu) << "static, software, 3D, frequency, volume, sticky focus";
    EXPECT_EQ(lib.load_buffer(nullptr, BELL), nullptr);
}

TEST_F(SoundLibrary, ReloadRestoresAndRefillsABuffer) {
    IDirectSoundBuffer* b = lib.load_buffer(device, BELL);
    const int id = platform::buffer_id(b);
    platform::lose_buffer(id);
    // Finds the wave again by name, as a bare buffer has no sound object that keeps its samples.
    EXPECT_TRUE(lib.reload_buffer(b, BELL));
    EXPECT_EQ(platform::buffer(id).bytes, BELL_SAMPLES);
    EXPECT_EQ(platform::status(id), Status::stopped);

    platform::lose_buffer(id);
    // Three ways to fail follow: the buffer can't be restored, the wave can't be found, and there
    // is no buffer at all.
    platform::fail_next(Failure::restore);
    EXPECT_FALSE(lib.reload_buffer(b, BELL));
    EXPECT_FALSE(lib.reload_buffer(b, "Sound\\missing.wav"));
    EXPECT_FALSE(lib.reload_buffer(nullptr, BELL));
    // Holds after the failed reloads as well as the successful one, so the view is given back on
    // each of these paths.
    EXPECT_EQ(platform::alive().views, 0) << "each reload unmaps its view";
    EXPECT_TRUE(platform::misuse().empty());
}

}  // namespace
