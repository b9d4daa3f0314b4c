// Reading the cockpit program's scripts: the files, their lines and the words of a line, each word
// read whole and checked.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace program {

// A script line that cannot be run: what was expected.
struct BadLine : std::runtime_error {
    using std::runtime_error::runtime_error;
};

long whole_number(const std::string& word, long lowest, long highest, const char* what);
double number(const std::string& word, const char* what);

struct Line {
    std::vector<std::string> words;
    std::vector<bool> quoted;   // written in double quotes: never a keyword
    std::size_t size() const { return words.size(); }
    const std::string& operator[](std::size_t i) const { return words[i]; }
    bool is(std::size_t i, const char* keyword) const { return i < words.size() && !quoted[i] && words[i] == keyword; }
    // The verb's words: at least `least`, at most `most`, verb included.
    void expect(std::size_t least, std::size_t most, const char* usage) const;
};

// Words apart by white space; "a name in quotes" is one word.
Line split(const std::string& text);

struct Script {
    std::string name;
    std::vector<std::string> lines;
};

// The script's lines, or nothing when it cannot be read as text (said on standard error).
std::optional<Script> read_script(const std::string& path);

}  // namespace program
