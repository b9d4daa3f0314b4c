// Building WAV images for the sound tests: a RIFF header and chunks, lengths filled in unless a
// case asks for a hostile one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace sound_test {

using Bytes = std::vector<std::uint8_t>;

inline void put_u16(Bytes& b, std::uint32_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
inline void put_u32(Bytes& b, std::uint32_t v) {
    put_u16(b, v & 0xFFFF);
    put_u16(b, v >> 16);
}

// The 16 bytes of a PCM format record (18 with cbSize).
inline Bytes pcm_format(std::uint32_t rate = 8000, std::uint16_t channels = 1, std::uint16_t bits = 8,
                        bool with_cb_size = false) {
    Bytes f;
    const std::uint16_t align = std::uint16_t(channels * bits / 8);
    put_u16(f, 1);
    put_u16(f, channels);
    put_u32(f, rate);
    put_u32(f, rate * align);
    put_u16(f, align);
    put_u16(f, bits);
    if (with_cb_size) put_u16(f, 0);
    return f;
}

// Samples that tell where they came from: byte i is (i * 7 + seed).
inline Bytes samples(std::size_t n, std::uint8_t seed = 1) {
    Bytes s(n);
    for (std::size_t i = 0; i < n; ++i) s[i] = std::uint8_t(i * 7 + seed);
    return s;
}

class Wave {
public:
    // A chunk with its real length; an odd length gets its pad byte.
    Wave& chunk(const std::string& id, const Bytes& data) {
        chunk(id, std::uint32_t(data.size()), data);
        if (data.size() & 1) body_.push_back(0);
        return *this;
    }
    // A chunk that claims `length` but holds `data`, with no pad byte.
    Wave& chunk(const std::string& id, std::uint32_t length, const Bytes& data) {
        body_.insert(body_.end(), id.begin(), id.end());
        put_u32(body_, length);
        body_.insert(body_.end(), data.begin(), data.end());
        return *this;
    }
    Wave& raw(const Bytes& bytes) {
        body_.insert(body_.end(), bytes.begin(), bytes.end());
        return *this;
    }
    Wave& riff_length(std::uint32_t length) {
        riff_length_ = length;
        has_riff_length_ = true;
        return *this;
    }
    Bytes bytes() const {
        Bytes b{'R', 'I', 'F', 'F'};
        put_u32(b, has_riff_length_ ? riff_length_ : std::uint32_t(4 + body_.size()));
        b.insert(b.end(), {'W', 'A', 'V', 'E'});
        b.insert(b.end(), body_.begin(), body_.end());
        return b;
    }
    operator Bytes() const { return bytes(); }

private:
    Bytes body_;
    std::uint32_t riff_length_ = 0;
    bool has_riff_length_ = false;
};

// A plain PCM sound of `n` sample bytes at 8000 bytes a second (n / 8000 seconds).
inline Bytes pcm_wave(std::size_t n, std::uint8_t seed = 1) {
    return Wave().chunk("fmt ", pcm_format()).chunk("data", samples(n, seed));
}

inline void write_file(const std::filesystem::path& path, const Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A Windows relative path ("Sound\\...") under a folder.
inline std::filesystem::path under(const std::filesystem::path& folder, std::string windows_path) {
    for (char& c : windows_path)
        if (c == '\\') c = '/';
    return folder / windows_path;
}

}  // namespace sound_test
