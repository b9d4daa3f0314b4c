// Small text helpers the host and its tools share.
#pragma once

#include <cctype>
#include <string>

namespace host {

inline std::string lower(std::string s) {
    for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

}  // namespace host
