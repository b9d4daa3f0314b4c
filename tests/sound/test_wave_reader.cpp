// Reading WAV images: the RIFF walk, its bounds and hostile lengths, and finding a wave as a
// resource or a file. Every image lies right before an unreadable page: a read past it faults.
#include <algorithm>
#include <cstring>

#include "sound_bench.h"

namespace {
using namespace sound_test;
using cvt::WaveFormat;

// Feeds hand-built WAV images to the library's wave reader and checks what comes back, first for
// images in memory and then for waves found as a file or a resource. The memory tests mostly go
// through parse(), which puts the image against an unreadable page and fills the results with junk
// beforehand, so both a read too far and a result left unset show up. The fixture's members are
// built in the order written: the platform is fresh before the cockpit exists, and the library is
// made last because it refers to the cockpit. The file tests use relative paths, which work
// because the constructor makes the temporary folder the working folder.
class WaveReader : public ::testing::Test {
protected:
    FreshPlatform fresh;
    TempFolder folder;
    host::Cockpit c;
    Library lib{c};

    WaveReader() { platform::set_working_folder(folder.path().string()); }
};

// Keeps the image's address beside the results, because `data` points into the guarded copy and
// means nothing against the bytes the test built.
struct Parsed {
    BOOL ok;
    WaveFormat format;
    const BYTE* data;
    DWORD length;
    const BYTE* image;
    // A null pointer becomes -1, which no real offset can be.
    std::ptrdiff_t data_offset() const { return data ? data - image : -1; }
};

Parsed parse(const Library& lib, const Bytes& image) {
    Parsed p{};
    p.image = platform::guarded_copy(image);
    // The format, pointer and length start as recognisable junk. A zero or null seen afterwards
    // was therefore written by the reader, which the tests on zero filling and on failed parses
    // depend on.
    std::memset(&p.format, 0xAB, sizeof p.format);
    p.data = reinterpret_cast<const BYTE*>(1);
    p.length = 0xDEAD;
    p.ok = lib.parse_wave(p.image, DWORD(image.size()), &p.format, &p.data, &p.length);
    return p;
}

// Works on its own copy, so one whole image can be cut at several places. The chunk lengths inside
// stay as they were, which is what makes the result a truncated file.
Bytes cut(Bytes b, std::size_t n) {
    b.resize(n);
    return b;
}

// Puts the tag in bytes 0 and 1 and cbSize in bytes 16 and 17, then fills up to `total` with bytes
// that follow their position: the first extra byte, at 18, is 0x62. A byte copied from the wrong
// place then differs from its neighbours.
Bytes format_bytes(std::uint16_t tag, std::uint16_t cb_size, std::size_t total) {
    Bytes f = pcm_format(8000, 2, 16);
    f[0] = std::uint8_t(tag);
    f[1] = std::uint8_t(tag >> 8);
    put_u16(f, cb_size);
    while (f.size() < total) f.push_back(std::uint8_t(0x50 + f.size()));
    f.resize(total);
    return f;
}

struct ParseCase {
    const char* what;
    Bytes image;
    bool ok;
    // Failing rows carry -1 here, but the loop leaves them before this is compared.
    std::ptrdiff_t data_offset;   // where the data chunk's bytes begin, when it passes
    DWORD length;
};

TEST_F(WaveReader, WalksTheChunksWithinTheRiffLengthAndTheImage) {
    const Bytes fmt = pcm_format();
    const Bytes s = samples(100);
    const Bytes plain = pcm_wave(100);   // fmt at 12, data header at 36, samples at 44
    // Offsets add up from the 12-byte RIFF header and 8 bytes per chunk header. A 14-byte fmt
    // chunk ends at 34, so the samples start at 42; a 3-byte LIST with its pad byte ends at 24,
    // fmt at 48, and the samples start at 56. The RIFF length 4 + 24 ends at byte 36, just where
    // the data header begins, and 143 is one byte short of the whole image. In 32 bits, 0xFFFFFFF8
    // plus the 8-byte header is a step of 0, and 0xFFFFFFE0 plus 8 steps back 24, from the JUNK
    // chunk at 36 to the fmt chunk at 12 again.
    const ParseCase cases[] = {
        {"a plain PCM wave", plain, true, 44, 100},
        {"a 12-byte fmt chunk fails", Wave().chunk("fmt ", cut(fmt, 12)).chunk("data", s), false, -1, 0},
        {"a 13-byte fmt chunk fails", Wave().chunk("fmt ", cut(fmt, 13)).chunk("data", s), false, -1, 0},
        {"a 14-byte fmt chunk passes", Wave().chunk("fmt ", cut(fmt, 14)).chunk("data", s), true, 42, 100},
        {"an odd chunk is followed by its pad byte",
         Wave().chunk("LIST", Bytes{1, 2, 3}).chunk("fmt ", fmt).chunk("data", s), true, 56, 100},
        {"data before fmt: both are found", Wave().chunk("data", s).chunk("fmt ", fmt), true, 20, 100},
        {"data before fmt: nothing after the fmt chunk is read",
         Wave().chunk("data", s).chunk("fmt ", fmt).chunk("JUNK", 1000, Bytes{}), true, 20, 100},
        {"the first data chunk wins", Wave().chunk("fmt ", fmt).chunk("data", s).chunk("data", samples(8)), true, 44,
         100},
        {"a RIFF length that ends before the data chunk fails although the bytes are there",
         Wave().chunk("fmt ", fmt).chunk("data", s).riff_length(4 + 24), false, -1, 0},
        {"a RIFF length beyond the image with both chunks inside passes",
         Wave().chunk("fmt ", fmt).chunk("data", s).riff_length(100000), true, 44, 100},
        {"a RIFF length beyond the image fails when the walk reaches the image's end",
         Wave().chunk("fmt ", fmt).chunk("LIST", Bytes{1, 2}).riff_length(100000), false, -1, 0},
        {"no data chunk at all fails", Wave().chunk("fmt ", fmt), false, -1, 0},
        {"no fmt chunk at all fails", Wave().chunk("data", s), false, -1, 0},
        {"an image of 11 bytes fails", cut(plain, 11), false, -1, 0},
        {"an empty image fails", Bytes{}, false, -1, 0},
        {"not RIFF fails", [&] { Bytes b = plain; b[0] = 'X'; return b; }(), false, -1, 0},
        {"RIFF but not WAVE fails", [&] { Bytes b = plain; b[11] = 'X'; return b; }(), false, -1, 0},
        {"the header alone fails", cut(plain, 12), false, -1, 0},
        {"a chunk header cut off by the image's end fails", cut(plain, 40), false, -1, 0},
        {"a data chunk running past the image fails", cut(plain, 143), false, -1, 0},
        {"a fmt chunk running past the image fails",
         Wave().chunk("data", s).chunk("fmt ", 16, cut(fmt, 10)), false, -1, 0},
        {"a length that would hold the walk in place fails",
         Wave().chunk("JUNK", 0xFFFFFFF8u, Bytes{}).chunk("fmt ", fmt).chunk("data", s), false, -1, 0},
        {"a length that would wrap the walk backwards fails",
         Wave().chunk("fmt ", fmt).chunk("JUNK", 0xFFFFFFE0u, Bytes{}).chunk("data", s), false, -1, 0},
        {"an odd data chunk ending the image without its pad byte passes",
         Wave().chunk("fmt ", fmt).chunk("data", 101, samples(101)), true, 44, 101},
        {"a fmt chunk of 16 bytes ending the image passes", Wave().chunk("data", s).chunk("fmt ", fmt), true, 20,
         100},
    };
    for (const ParseCase& k : cases) {
        SCOPED_TRACE(k.what);
        const Parsed p = parse(lib, k.image);
        // Compares with TRUE itself, so another nonzero value would not pass.
        EXPECT_EQ(p.ok, k.ok ? TRUE : FALSE);
        if (!k.ok) continue;
        EXPECT_EQ(p.data_offset(), k.data_offset);
        EXPECT_EQ(p.length, k.length);
    }
}

TEST_F(WaveReader, CopiesTheFormatIntoAWholeZeroFilledRecord) {
    const Parsed plain = parse(lib, pcm_wave(10));
    ASSERT_TRUE(plain.ok);
    EXPECT_EQ(plain.format.record.wFormatTag, WAVE_FORMAT_PCM);
    EXPECT_EQ(plain.format.record.nSamplesPerSec, 8000u);
    EXPECT_EQ(plain.format.record.nAvgBytesPerSec, 8000u);
    EXPECT_EQ(plain.format.record.wBitsPerSample, 8);
    EXPECT_EQ(plain.format.record.cbSize, 0) << "a 16-byte chunk has no cbSize: zero";

    // The fmt chunk goes last so that its 14 bytes touch the unreadable page: copying a full 16
    // would fault instead of quietly picking up the next chunk.
    const Parsed short_one = parse(lib, Wave().chunk("data", samples(4)).chunk("fmt ", cut(pcm_format(), 14)));
    ASSERT_TRUE(short_one.ok);
    EXPECT_EQ(short_one.format.record.nBlockAlign, 1);
    EXPECT_EQ(short_one.format.record.wBitsPerSample, 0) << "past the 14 bytes the record is zero";
    EXPECT_EQ(short_one.format.record.cbSize, 0);
}

TEST_F(WaveReader, TrustsNoExtraFormatBytesTheChunkDoesNotHold) {
    struct Case {
        const char* what;
        std::uint16_t tag, cb_size;
        std::size_t chunk_bytes;
        // The cbSize expected in the record, which can be less than the one the file claims.
        std::uint16_t kept;
    };
    // Extra bytes start at 18, so a chunk holds its size less 18: 40 gives 22, 28 gives 10 and 18
    // gives none. The 300-byte chunk holds 282, more than the 200 it claims, so there only the
    // size of the record's own extra space is the limit.
    const Case cases[] = {
        {"an extensible record with all its 22 extra bytes keeps them", 0xFFFE, 22, 40, 22},
        {"an extensible record claiming 22 in an 18-byte chunk keeps none", 0xFFFE, 22, 18, 0},
        {"a record claiming 22 with 10 held keeps 10", 0xFFFE, 22, 28, 10},
        {"a record claiming more than we copy keeps what we copy", 0x0002, 200, 300,
         std::uint16_t(cvt::WAVE_FORMAT_EXTRA_BYTES)},
        {"PCM ignores cbSize and keeps it as the file has it", WAVE_FORMAT_PCM, 5, 18, 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const Bytes fmt = format_bytes(k.tag, k.cb_size, k.chunk_bytes);
        const Parsed p = parse(lib, Wave().chunk("data", samples(4)).chunk("fmt ", fmt));
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(p.format.record.wFormatTag, k.tag);
        EXPECT_EQ(p.format.record.cbSize, k.kept);
        // A chunk longer than the record is copied only as far as the record goes, so the
        // comparison stops there too.
        const std::size_t copied = std::min(k.chunk_bytes, sizeof(WaveFormat));
        // Stops at 16 because the next two bytes are cbSize, which the reader may have lowered and
        // which is checked on its own above.
        EXPECT_EQ(std::memcmp(&p.format, fmt.data(), 16), 0);
        if (copied > 18) {
            EXPECT_EQ(std::memcmp(p.format.extra, fmt.data() + 18, copied - 18), 0);
        }
    }
}

TEST_F(WaveReader, FillsOnlyTheOutsAskedFor) {
    // Eight bytes hold the RIFF id and length but not WAVE, so the parse fails before any chunk is
    // reached, and the outs must have been cleared by then.
    const Parsed not_riff = parse(lib, cut(pcm_wave(10), 8));
    EXPECT_FALSE(not_riff.ok);
    EXPECT_EQ(not_riff.data, nullptr) << "every out asked for starts empty";
    EXPECT_EQ(not_riff.length, 0u);
    EXPECT_EQ(not_riff.format.record.nSamplesPerSec, 0u);

    // Has no fmt chunk, so it passes only while no format is asked for; the same kind of image
    // fails in the table above, where parse() asks for everything.
    const Bytes data_only = Wave().chunk("data", samples(6));
    const BYTE* image = platform::guarded_copy(data_only);
    const BYTE* data = nullptr;
    DWORD length = 0;
    EXPECT_TRUE(lib.parse_wave(image, DWORD(data_only.size()), nullptr, &data, &length)) << "no format asked for";
    EXPECT_EQ(data, image + 20);
    EXPECT_EQ(length, 6u);
    // Either of the two data outs is enough to make the data chunk wanted.
    EXPECT_TRUE(lib.parse_wave(image, DWORD(data_only.size()), nullptr, nullptr, &length)) << "the length alone";

    // The mirror case: with both data outs null, the missing data chunk is no failure.
    const Bytes fmt_only = Wave().chunk("fmt ", pcm_format());
    WaveFormat format;
    EXPECT_TRUE(lib.parse_wave(platform::guarded_copy(fmt_only), DWORD(fmt_only.size()), &format, nullptr, nullptr));
    EXPECT_EQ(format.record.nSamplesPerSec, 8000u);

    // The walk stops at the last wanted chunk: a broken chunk after it is never read.
    const Bytes tail = Wave().chunk("fmt ", pcm_format()).chunk("data", samples(4)).chunk("JUNK", 1000, Bytes{});
    EXPECT_TRUE(parse(lib, tail).ok);
}

// ---- finding the wave ----------------------------------------------------------------------------

TEST_F(WaveReader, AFileIsMappedOnceAndItsViewHandedToTheCaller) {
    write_file(under(folder.path(), "Sound\\a.wav"), pcm_wave(50, 9));
    WaveFormat format;
    const BYTE* data = nullptr;
    DWORD length = 0;
    LPVOID view = nullptr;
    ASSERT_TRUE(lib.get_wave_file(nullptr, "Sound\\a.wav", &format, &data, &length, &view));
    EXPECT_EQ(length, 50u);
    // Has to be compared before the view is unmapped below, as `data` points into it.
    EXPECT_EQ(Bytes(data, data + length), samples(50, 9));
    EXPECT_EQ(data, static_cast<const BYTE*>(view) + 44);
    // Naming only the view leaves the other counts at their defaults, so a handle still open would
    // make the two differ.
    EXPECT_EQ(platform::alive(), (platform::Alive{.views = 1})) << "file and mapping handles closed, view kept";
    EXPECT_TRUE(UnmapViewOfFile(view));
    expect_nothing_left("after the caller unmapped the view");
}

TEST_F(WaveReader, AFileThatCannotBeReadLeavesNothingOpen) {
    write_file(under(folder.path(), "good.wav"), pcm_wave(50));
    // The whole file is 94 bytes. Cut to 60, its data header still claims 50 bytes while 16 are
    // left.
    write_file(under(folder.path(), "cut.wav"), cut(pcm_wave(50), 60));
    write_file(under(folder.path(), "empty.wav"), Bytes{});
    struct Case {
        const char* what;
        const char* path;
        // Says whether `failure` is to be used, since the rows without one still hold a value
        // there.
        bool fail_a_call;
        platform::Failure failure;
    };
    const Case cases[] = {
        {"a missing file", "missing.wav", false, {}},
        {"an empty file", "empty.wav", false, {}},
        {"a cut-off file", "cut.wav", false, {}},
        {"a folder", "Sound", false, {}},
        {"CreateFileA failing", "good.wav", true, platform::Failure::create_file},
        {"CreateFileMappingA failing", "good.wav", true, platform::Failure::file_mapping},
        {"MapViewOfFile failing", "good.wav", true, platform::Failure::map_view},
    };
    // Without this the "Sound" row would be one more missing file instead of a folder.
    std::filesystem::create_directories(folder.path() / "Sound");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Armed just before the call it is meant for. These rows use the intact good.wav, so the
        // armed failure is the only reason for the call to fail.
        if (k.fail_a_call) platform::fail_next(k.failure);
        WaveFormat format;
        const BYTE* data;
        DWORD length;
        // Starts as a non-null junk value, so the null below shows that the call cleared it and a
        // caller has nothing to unmap.
        LPVOID view = reinterpret_cast<LPVOID>(1);
        EXPECT_FALSE(lib.get_wave_file(nullptr, k.path, &format, &data, &length, &view));
        EXPECT_EQ(view, nullptr);
        expect_nothing_left(k.what);
    }
    // Looked at once after the loop, so it covers all the rows together.
    EXPECT_TRUE(platform::misuse().empty());
}

TEST_F(WaveReader, AResourceIsFoundInTheModuleItNames) {
    // The resource is registered under this module's handle; the same name looked up with a null
    // module must not find it.
    const std::uint32_t module = c.module().handle_word();
    platform::add_wave_resource(module, "Sound\\click.wav", pcm_wave(30, 4));
    WaveFormat format;
    const BYTE* data = nullptr;
    DWORD length = 0;
    ASSERT_TRUE(lib.get_wave_resource(as_module(module), "Sound\\click.wav", &format, &data, &length));
    EXPECT_EQ(Bytes(data, data + length), samples(30, 4));
    EXPECT_FALSE(lib.get_wave_resource(nullptr, "Sound\\click.wav", &format, &data, &length)) << "not the exe's";
    EXPECT_FALSE(lib.get_wave_resource(as_module(module), "Sound\\other.wav", &format, &data, &length));

    // The whole wave is 74 bytes. At 50 the data header is complete and claims 30 bytes, but only
    // 6 follow, so the reader has to go by the resource's size and not by the chunk's length.
    platform::add_wave_resource(module, "broken", cut(pcm_wave(30), 50));
    EXPECT_FALSE(lib.get_wave_resource(as_module(module), "broken", &format, &data, &length))
        << "bounded by the resource's size";
    // Covers the failed lookups too: a resource that isn't found must not make this call try a
    // file of that name.
    EXPECT_TRUE(platform::files_opened().empty());
}

}  // namespace
