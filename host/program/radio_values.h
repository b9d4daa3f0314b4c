// The radios' frequencies and code and the NAV 1 flag word as a pilot reads them. The host keeps
// these as an unsigned integer in the low four bytes of the value, the frequencies and the code
// as BCD digits, and the gauges read those bytes, never the double.
#pragma once

#include <string>
#include <vector>

#include "frame/types.h"

namespace program {

struct StoredBits {
    cvt::u32 token;
    cvt::u32 bits;
};

// What the host stores for a value of a token it keeps as bits (host::is_bits_token), given as
// read: a NAV or COM frequency in MHz (113.45, 118.025) or kHz (113450), the ADF's in kHz (1234.5,
// kept in two variables, both stored), the squawk code's four digits (7700), the flag word as a
// number (64 or 0x40). Throws BadLine for a value the radio cannot show.
std::vector<StoredBits> bits_as_read(cvt::u32 token, const std::string& word);

}  // namespace program
