// The sound pack the build writes into dist: every one of the 46 cockpit sounds is there, a plain
// PCM mono wave that the module's own reader takes, and Msnd loads the whole pack at install.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "frame/ids.h"
#include "sound_bench.h"
#include "sound_files.h"

namespace {
using namespace sound_test;
using namespace cvt;
namespace fs = std::filesystem;

// Root for pack_relative(i): the tests below read their files under it, and the last test compares
// them with the buffers the module loaded.
const fs::path PACK = fs::path(CVT_DIST_DIR) / "Sound" / "Skarvel_Talvero";


// A file that cannot be opened reads as empty bytes, with no exception, so callers check the size
// before they index into the result.
Bytes read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Little-endian: 22 56 00 00 (hex) gives 0x5622 = 22050. The top byte is cast to unsigned before
// its shift, since 0x80 or more shifted by 24 does not fit a signed int. There is no bounds check.
std::uint32_t u32_at(const Bytes& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}
// The result is unsigned; sample readers cast it to int16_t, so FF FF becomes -1 and not 65535.
std::uint16_t u16_at(const Bytes& b, std::size_t at) { return std::uint16_t(b[at] | b[at + 1] << 8); }
// Compares exactly four bytes, so "fmt " needs its trailing space.
bool id_at(const Bytes& b, std::size_t at, const char* id) { return std::memcmp(&b[at], id, 4) == 0; }

// 12 + (8 + 16) + 8 = 44. Samples start here only while the layout checked in the first test
// holds.
constexpr std::size_t HEADER = 44;   // RIFF header, a 16-byte "fmt " chunk, the "data" header
constexpr double BYTES_PER_SECOND = 22050 * 2;

// 4454 bytes give 4410 / 44100 = 0.1 s. The subtraction is unsigned: an empty file wraps to a huge
// length and so fails an upper limit.
double seconds_of(const Bytes& wave) { return (wave.size() - HEADER) / BYTES_PER_SECOND; }

// Samples as the host would play them: loud enough to be heard (peaks above -18 dB of full scale).
bool audible(const Bytes& wave) {
    // One sample past the threshold is enough: 4096 / 32768 is 1/8, about -18 dB. The at + 1 test
    // keeps an odd last byte from being read as half a sample.
    for (std::size_t at = HEADER; at + 1 < wave.size(); at += 2)
        if (std::abs(std::int16_t(u16_at(wave, at))) > 4096) return true;
    return false;
}

TEST(SoundPack, EverySoundIsAPlainPcmMonoWaveWithNothingButFmtAndData) {
    for (u32 i = 0; i < SOUND_COUNT; ++i) {
        SCOPED_TRACE(pack_relative(i));
        const fs::path path = PACK / pack_relative(i);
        ASSERT_TRUE(fs::is_regular_file(path)) << "missing: " << path;
        const Bytes w = read_file(path);
        // Guards the fixed offsets read below, the last of which ends at byte 43.
        ASSERT_GT(w.size(), HEADER);
        EXPECT_TRUE(id_at(w, 0, "RIFF") && id_at(w, 8, "WAVE"));
        // The RIFF length leaves out its own id and length field: a file of 4454 bytes declares
        // 4446.
        EXPECT_EQ(u32_at(w, 4), w.size() - 8) << "RIFF length";
        EXPECT_TRUE(id_at(w, 12, "fmt "));
        EXPECT_EQ(u32_at(w, 16), 16u);
        EXPECT_EQ(u16_at(w, 20), 1) << "PCM";
        EXPECT_EQ(u16_at(w, 22), 1) << "mono";
        EXPECT_EQ(u32_at(w, 24), 22050u);
        EXPECT_EQ(u32_at(w, 28), 44100u) << "bytes a second";
        EXPECT_EQ(u16_at(w, 32), 2) << "block";
        EXPECT_EQ(u16_at(w, 34), 16) << "bits";
        EXPECT_TRUE(id_at(w, 36, "data"));
        // With "data" at 36, this length reaching the end of the file shows that no other chunk
        // follows the samples.
        EXPECT_EQ(u32_at(w, 40), w.size() - HEADER) << "data length, not a streaming placeholder";
        EXPECT_TRUE(audible(w));
    }
}

TEST(SoundPack, TheModulesReaderFindsEachSoundsFormatAndAllItsSamples) {
    FreshPlatform fresh;
    host::Cockpit c;
    // Holds a reference to the cockpit's module, so it must not outlive c.
    Library lib{c};
    for (u32 i = 0; i < SOUND_COUNT; ++i) {
        SCOPED_TRACE(pack_relative(i));
        const Bytes w = read_file(PACK / pack_relative(i));
        ASSERT_GT(w.size(), HEADER);
        WaveFormat format{};
        const BYTE* data = nullptr;
        DWORD length = 0;
        ASSERT_TRUE(lib.parse_wave(w.data(), DWORD(w.size()), &format, &data, &length));
        EXPECT_EQ(format.record.wFormatTag, WAVE_FORMAT_PCM);
        EXPECT_EQ(format.record.nChannels, 1);
        EXPECT_EQ(format.record.nSamplesPerSec * format.record.nBlockAlign, format.record.nAvgBytesPerSec);
        // The reader hands back a pointer into the caller's bytes, not a copy, so w has to live as
        // long as data is used.
        EXPECT_EQ(data, w.data() + HEADER);
        EXPECT_EQ(length, w.size() - HEADER);
    }
}

TEST(SoundPack, NoTwoSoundsSoundTheSame) {
    std::map<std::string, std::string> seen;
    for (int i = 0; i < int(SOUND_COUNT); ++i) {
        const std::string file = pack_relative(i);
        const Bytes w = read_file(PACK / file);
        // Keyed by the whole content: emplace refuses a second equal key and returns the earlier
        // entry, which lets the message name both files.
        auto [at, fresh] = seen.emplace(std::string(w.begin(), w.end()), file);
        EXPECT_TRUE(fresh) << file << " is a copy of " << at->second;
    }
}

TEST(SoundPack, ClicksEndWithinATenthOfASecondSoQuickFlipsEachClick) {
    // A sound has one buffer: a request while it still plays is dropped.
    for (u32 click : {SOUND_KIPPCLICK, SOUND_CLICK}) {
        SCOPED_TRACE(pack_relative(click));
        EXPECT_LT(seconds_of(read_file(PACK / pack_relative(click))), 0.1);
    }
}

std::vector<int> samples_of(const Bytes& wave) {
    std::vector<int> out;
    for (std::size_t at = HEADER; at + 1 < wave.size(); at += 2) out.push_back(std::int16_t(u16_at(wave, at)));
    return out;
}

TEST(SoundPack, EverySoundStartsAndEndsAtZeroSoNothingClicksWhereItStartsOrLoops) {
    for (u32 i = 0; i < SOUND_COUNT; ++i) {
        SCOPED_TRACE(pack_relative(i));
        const std::vector<int> s = samples_of(read_file(PACK / pack_relative(i)));
        // Keeps the two samples checked at each end apart and the index from the end from wrapping
        // below zero.
        ASSERT_GT(s.size(), 8u);
        for (std::size_t k = 0; k < 2; ++k) {
            // 400 of 32768 is about 1.2 % of full scale, a step of roughly -38 dB.
            EXPECT_LE(std::abs(s[k]), 400) << "sample " << k;
            EXPECT_LE(std::abs(s[s.size() - 1 - k]), 400) << "sample " << k << " from the end";
        }
    }
}

TEST(SoundPack, SpokenSoundsStartAndEndOnTheWord) {
    std::vector<u32> spoken = {SOUND_GPWS, SOUND_EXTPWR, SOUND_EXTPWRDIS};
    // Both ranges rely on the order of the sound ids: an id inserted between the ends joins the
    // spoken sounds.
    for (u32 i = SOUND_A2500; i <= SOUND_A10; ++i) spoken.push_back(i);
    for (u32 i = SOUND_CCTAXI; i <= SOUND_ROTATE; ++i) spoken.push_back(i);
    constexpr int QUIET = 104;                       // -50 dB of full scale, 30 dB below the speech
    // Counted in samples, by integer division: 661500 / 1000 = 661.
    constexpr std::size_t MOST = 22050 * 30 / 1000;  // 30 ms
    for (u32 i : spoken) {
        SCOPED_TRACE(pack_relative(i));
        const std::vector<int> s = samples_of(read_file(PACK / pack_relative(i)));
        std::size_t lead = 0, trail = 0;
        while (lead < s.size() && std::abs(s[lead]) < QUIET) ++lead;
        while (trail < s.size() && std::abs(s[s.size() - 1 - trail]) < QUIET) ++trail;
        EXPECT_LE(lead, MOST) << "silence before the word";
        EXPECT_LE(trail, MOST) << "silence after the word";
    }
}

// RMS over the whole file, in dB of full scale.
double rms_db(const std::vector<int>& s) {
    // A double, because two squares near full scale already overflow a 32-bit int.
    double power = 0;
    for (int v : s) power += double(v) * v;
    // The factor is 10, not 20, as power is already squared: a steady 4096 gives about -18 dB.
    // All-zero samples give minus infinity.
    return 10 * std::log10(power / double(s.size()) / (32768.0 * 32768.0));
}

// Leaves out SOUND_GPWS, which is spoken too but is held to the level of the warnings.
std::vector<u32> speech_sounds() {
    std::vector<u32> out = {SOUND_EXTPWR, SOUND_EXTPWRDIS};
    for (u32 i = SOUND_A2500; i <= SOUND_A10; ++i) out.push_back(i);
    for (u32 i = SOUND_CCTAXI; i <= SOUND_ROTATE; ++i) out.push_back(i);
    return out;
}

const std::vector<u32> WARNINGS = {SOUND_STALL, SOUND_FIRE, SOUND_GPWS, SOUND_CABWARN, SOUND_GNDWARN};

TEST(SoundPack, EverySpokenSoundIsWithinSixDecibelsOfTheOthers) {
    // Starting values at the far ends, so that the first file measured replaces both.
    double quietest = 0, loudest = -200;
    std::string quiet_file, loud_file;
    for (u32 i : speech_sounds()) {
        const double level = rms_db(samples_of(read_file(PACK / pack_relative(i))));
        if (level < quietest) quietest = level, quiet_file = pack_relative(i);
        if (level > loudest) loudest = level, loud_file = pack_relative(i);
    }
    EXPECT_LE(loudest - quietest, 6.0) << quiet_file << " at " << quietest << " dB, " << loud_file
                                       << " at " << loudest << " dB";
}

TEST(SoundPack, WarningsStandAboveTheSpeechButNotFarAbove) {
    // Heard over a callout or an announcement, yet not so loud that the speech gets lost beside them.
    double loudest_speech = -200, speech_sum = 0;
    // The lower limit is taken from the loudest spoken file, the upper from the mean of the
    // decibel values. With a mean of -22 and a loudest of -20, a warning must lie between -17 and
    // -12 dB.
    const std::vector<u32> speech = speech_sounds();
    for (u32 i : speech) {
        const double level = rms_db(samples_of(read_file(PACK / pack_relative(i))));
        loudest_speech = std::max(loudest_speech, level);
        speech_sum += level;
    }
    const double speech_mean = speech_sum / double(speech.size());
    for (u32 i : WARNINGS) {
        SCOPED_TRACE(pack_relative(i));
        const double level = rms_db(samples_of(read_file(PACK / pack_relative(i))));
        EXPECT_GE(level - loudest_speech, 3.0) << "above the loudest spoken file";
        EXPECT_LE(level - speech_mean, 10.0) << "above the speech";
    }
}

TEST(SoundPack, NoSoundReachesFullScale) {
    for (u32 i = 0; i < SOUND_COUNT; ++i) {
        SCOPED_TRACE(pack_relative(i));
        const std::vector<int> s = samples_of(read_file(PACK / pack_relative(i)));
        int peak = 0;
        // Samples are held as int, so -32768 has the absolute value 32768 and fails as well.
        for (int v : s) peak = std::max(peak, std::abs(v));
        EXPECT_LT(peak, 32767) << "clipped";
    }
}

TEST(SoundPack, MsndLoadsTheWholePackWithoutAMessageAndPlaysAClick) {
    FreshPlatform fresh;
    // Set before the gauge is placed, because the module opens its sounds by paths relative to the
    // working folder.
    platform::set_working_folder(CVT_DIST_DIR);
    host::Cockpit c;
    c.place("Msnd");
    EXPECT_TRUE(platform::message_texts().empty());
    // Must hold before buffers are fetched by index in the loop.
    ASSERT_EQ(platform::buffers_made(), int(SOUND_COUNT));
    for (u32 i = 0; i < SOUND_COUNT; ++i) {
        SCOPED_TRACE(pack_relative(i));
        // Buffer i is compared with sound i, so the pack has to be loaded in the order of the ids.
        const platform::BufferInfo b = platform::buffer(i);
        const Bytes w = read_file(PACK / pack_relative(i));
        EXPECT_EQ(b.bytes, Bytes(w.begin() + HEADER, w.end())) << "the buffer holds the whole sound";
    }

    c.place("Masterbat");
    c.click("Masterbat", 0);   // BATTERY
    c.update();
    // Compares the whole list, so a sound played during loading, or a second click, would fail
    // too.
    EXPECT_EQ(platform::played_sounds(), std::vector<std::string>{"Sound\\Skarvel_Talvero\\cvTal_kippclick.wav"});
}

}  // namespace
