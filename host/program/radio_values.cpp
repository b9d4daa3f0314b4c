/*
 * Turns a radio value written as text into the bits stored for its token. The token picks a
 * parser, and each parser checks the whole word before it packs anything and throws BadLine
 * otherwise, so a partly read value never gets out. Frequencies and codes take four bits per
 * digit, while the flag word is stored as a plain number.
 */
#include "radio_values.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "frame/ids.h"
#include "script.h"

namespace program {
using namespace cvt;

namespace {
// An empty string passes, so callers test for emptiness themselves. Without the cast a negative
// char would be undefined behaviour in isdigit.
bool digits(const std::string& s) {
    for (char ch : s)
        if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
    return true;
}

// "113.45" as its whole part and its decimals, both digits only; nothing when it is no decimal.
bool decimal(const std::string& word, std::string& whole, std::string& fraction) {
    const std::size_t point = word.find('.');
    whole = word.substr(0, point);
    fraction = point == std::string::npos ? "" : word.substr(point + 1);
    // "113" passes with an empty fraction, but a point needs digits on both sides: "113." and
    // ".45" are refused.
    return !whole.empty() && digits(whole) && digits(fraction) && (point == std::string::npos || !fraction.empty());
}

u32 digit(char ch) { return u32(ch - '0'); }

// The leading 1 of the megahertz is not stored: 113.45 is 0x1345. A COM frequency on a 25 kHz
// channel keeps two decimals, so 118.025 is stored as 118.02.
u32 megahertz(const std::string& word) {
    std::string whole, fraction;
    const bool read = decimal(word, whole, fraction);
    if (read && whole.size() == 6 && fraction.empty()) {   // in kHz: 113450
        fraction = whole.substr(3);
        whole.resize(3);
    }
    if (!read || whole.size() != 3 || whole[0] != '1' || fraction.size() > 3 ||
        (fraction.size() == 3 && fraction[2] != '0' && fraction[2] != '5'))
        throw BadLine("expected a frequency as the radio reads it, from 100.00 to 199.99 MHz (113.45, 118.025) or in kHz "
                      "(113450), not \"" + word + "\"");
    // Pads or cuts to two decimals: "113.5" is packed as 0x1350.
    fraction.resize(2, '0');
    return digit(whole[1]) << 12 | digit(whole[2]) << 8 | digit(fraction[0]) << 4 | digit(fraction[1]);
}

// Hundreds, tens and units in TOKEN_ADF_FREQ; thousands and tenths in TOKEN_ADF_FREQ_EXT.
std::vector<StoredBits> adf_kilohertz(const std::string& word) {
    std::string whole, fraction;
    if (!decimal(word, whole, fraction) || whole.size() > 4 || fraction.size() > 1)
        throw BadLine("expected a frequency in kHz as the ADF reads it, from 0 to 9999.9 (350, 1234.5), not \"" + word + "\"");
    // Leading zeros fix the index of each digit. 350 becomes 0350 and gives 0x350 and 0x000;
    // 1234.5 gives 0x234 and 0x105.
    whole.insert(0, 4 - whole.size(), '0');
    fraction.resize(1, '0');
    return {{TOKEN_ADF_FREQ, digit(whole[1]) << 8 | digit(whole[2]) << 4 | digit(whole[3])},
            {TOKEN_ADF_FREQ_EXT, digit(whole[0]) << 8 | digit(fraction[0])}};
}

u32 squawk(const std::string& word) {
    bool octal = !word.empty() && word.size() <= 4 && digits(word);
    for (char ch : word) octal = octal && ch <= '7';
    if (!octal) throw BadLine("expected a squawk code, four digits from 0 to 7 (7700, 1200), not \"" + word + "\"");
    u32 bits = 0;
    for (char ch : word) bits = bits << 4 | digit(ch);
    return bits;
}

u32 flag_word(const std::string& word) {
    const bool hex = word.starts_with("0x") || word.starts_with("0X");
    const std::string number = hex ? word.substr(2) : word;
    // Checking each character first matters because strtoull would also take a sign or leading
    // space and turn "-1" into a huge number.
    bool ok = !number.empty() && number.size() <= 10;
    for (char ch : number) ok = ok && (hex ? std::isxdigit(static_cast<unsigned char>(ch)) : std::isdigit(static_cast<unsigned char>(ch)));
    errno = 0;
    const unsigned long long v = ok ? std::strtoull(number.c_str(), nullptr, hex ? 16 : 10) : 0;
    if (!ok || errno == ERANGE || v > 0xFFFFFFFFull)
        throw BadLine("expected the flag word, a whole number from 0 to 4294967295 or 0x0 to 0xFFFFFFFF "
                      "(64 or 0x40: glide slope received; 128 or 0x80: localizer), not \"" + word + "\"");
    return u32(v);
}
}  // namespace

std::vector<StoredBits> bits_as_read(u32 token, const std::string& word) {
    switch (token) {
        case TOKEN_ADF_FREQ:
        // Either token stores both variables, since the digits are split across them.
        case TOKEN_ADF_FREQ_EXT: return adf_kilohertz(word);
        case TOKEN_XPDR_CODE: return {{token, squawk(word)}};
        case TOKEN_NAV1_FLAGS: return {{token, flag_word(word)}};
        default: return {{token, megahertz(word)}};
    }
}

}  // namespace program
