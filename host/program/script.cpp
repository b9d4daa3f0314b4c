/*
 * Loads a script as lines and gives the tools to take a line apart and check its words. A file
 * that cannot be used is reported on standard error and yields nothing, while a bad line throws
 * BadLine with what was expected, leaving its place in the script for the caller to add. Words
 * that were quoted are marked as such, so that a quoted name is not mistaken for a keyword.
 */
#include "script.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace program {
namespace fs = std::filesystem;

long whole_number(const std::string& word, long lowest, long highest, const char* what) {
    const std::string expected = "expected " + std::string(what) + ", a whole number from " + std::to_string(lowest) + " to " +
                                 std::to_string(highest) + ", not \"" + word + "\"";
    // strtol would skip leading white space and take a plus sign; both are refused here. A lone
    // "-" passes this test but fails below, because nothing is converted and end stays on it.
    if (word.empty() || !(std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-')) throw BadLine(expected);
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(word.c_str(), &end, 10);
    if (errno == ERANGE || *end != '\0' || v < lowest || v > highest) throw BadLine(expected);
    return v;
}

double number(const std::string& word, const char* what) {
    const std::string expected = "expected " + std::string(what) + ", a number, not \"" + word + "\"";
    // A quoted word can begin with a space, which strtod would skip silently.
    if (word.empty() || std::isspace(static_cast<unsigned char>(word[0]))) throw BadLine(expected);
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(word.c_str(), &end);
    // The whole word must be used up, so "12x" fails, as does "1e999", which overflows.
    if (*end != '\0' || errno == ERANGE) throw BadLine(expected);
    return v;
}

// Call this before indexing the words, because operator[] does not check its index.
void Line::expect(std::size_t least, std::size_t most, const char* usage) const {
    if (words.size() < least || words.size() > most) throw BadLine(std::string("expected \"") + usage + "\"");
}

// Fills words and quoted in step: set "a b" 5 gives three words, of which only the second is
// marked. A blank line gives none, and "" gives one empty word. A quote inside a bare word is an
// ordinary character.
Line split(const std::string& text) {
    Line line;
    auto space = [&](std::size_t i) { return std::isspace(static_cast<unsigned char>(text[i])) != 0; };
    for (std::size_t i = 0; i < text.size();) {
        if (space(i)) {
            ++i;
            continue;
        }
        std::size_t end;
        if (text[i] == '"') {
            end = text.find('"', i + 1);
            if (end == std::string::npos) throw BadLine("expected a closing \" after " + text.substr(i));
            line.words.push_back(text.substr(i + 1, end - i - 1));
            line.quoted.push_back(true);
            ++end;
            // A closing quote must end the word, so "a"b is refused rather than read as two words.
            if (end < text.size() && !space(end)) throw BadLine("expected a space after " + text.substr(i, end - i));
        } else {
            end = i;
            while (end < text.size() && !space(end)) ++end;
            line.words.push_back(text.substr(i, end - i));
            line.quoted.push_back(false);
        }
        i = end;
    }
    return line;
}

namespace {
// How the bytes are encoded where the program cannot read them, or nothing when they are text.
std::optional<std::string> unreadable(const std::string& bytes) {
    // The byte-order marks are tested first because UTF-16 text need not contain a zero byte.
    if (bytes.starts_with("\xFF\xFE")) return "UTF-16 text (little-endian)";
    if (bytes.starts_with("\xFE\xFF")) return "UTF-16 text (big-endian)";
    if (bytes.find('\0') == std::string::npos) return std::nullopt;
    // Without a byte-order mark, UTF-16 shows as ASCII with a zero byte beside each letter.
    if (bytes.size() >= 2 && bytes[1] == '\0' && bytes[0] != '\0') return "UTF-16 text (little-endian, no byte-order mark)";
    if (bytes.size() >= 2 && bytes[0] == '\0' && bytes[1] != '\0') return "UTF-16 text (big-endian, no byte-order mark)";
    return "no text: it holds zero bytes";
}
}  // namespace

std::optional<Script> read_script(const std::string& path) {
    std::error_code ec;
    // With an error code given, these checks do not throw when the file system fails.
    if (!fs::is_regular_file(path, ec)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), fs::exists(path, ec) ? "not a file" : "no such file");
        return std::nullopt;
    }
    // Binary mode keeps the bytes as they are. A carriage return before a newline stays in the
    // line, and split drops it as white space.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
        return std::nullopt;
    }
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (std::optional<std::string> what = unreadable(bytes)) {
        std::fprintf(stderr, "%s: %s; save the script as UTF-8 or plain ASCII text\n", path.c_str(), what->c_str());
        return std::nullopt;
    }
    // The byte-order mark some editors write at the start of UTF-8 text.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    Script s{path, {}};
    // Blank lines are kept, so index + 1 is the line's number in the file. A newline at the very
    // end adds no extra line: "a\nb\n" gives two.
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        s.lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return s;
}

}  // namespace program
