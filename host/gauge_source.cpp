/*
 * Finds a gauge's source one folder below a given root, then lifts the first sentence out of the
 * comment block at its top. The path from source_of can go straight into what_it_is; an empty path
 * opens no file and so gives an empty string.
 */
#include "gauge_source.h"

#include <algorithm>
#include <fstream>

#include "text.h"

namespace host {
namespace fs = std::filesystem;
namespace {

bool capitals(const std::string& word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char ch) { return std::isupper(static_cast<unsigned char>(ch)); });
}

}  // namespace

fs::path source_of(const fs::path& sources, const std::string& gauge) {
    std::error_code ec;
    if (sources.empty() || !fs::is_directory(sources, ec)) return {};
    for (const auto& dir : fs::directory_iterator(sources, ec))
        if (dir.is_directory() && fs::exists(dir.path() / (lower(gauge) + ".cpp"))) return dir.path() / (lower(gauge) + ".cpp");
    return {};
}

// A full stop between words in capitals is an abbreviation in the panel's words (STAB. TRIM),
// not the sentence's end.
std::string what_it_is(const fs::path& source) {
    std::ifstream in(source);
    std::string line, text;
    while (std::getline(in, line) && line.starts_with("//")) {
        std::size_t from = line.find_first_not_of("/ ");
        // A bare // line ends the block, so text after it never joins the sentence.
        if (from == std::string::npos) break;
        if (!text.empty()) text += ' ';
        text.append(line, from);
    }
    for (std::size_t dot = text.find('.'); dot != std::string::npos; dot = text.find('.', dot + 1)) {
        bool last = dot + 1 == text.size() || text[dot + 1] == ' ';
        std::size_t word = text.find_last_of(' ', dot);
        word = word == std::string::npos ? 0 : word + 1;
        std::size_t next = std::min(text.size(), dot + 2), next_end = std::min(text.size(), text.find(' ', next));
        // In "STAB. TRIM wheel." the first stop lies between STAB and TRIM and is passed over; the
        // last has nothing after it, capitals("") is false, and the text is cut there.
        bool abbreviation = capitals(text.substr(word, dot - word)) && capitals(text.substr(next, next_end - next));
        if (last && !abbreviation) return text.substr(0, dot + 1);
    }
    return text;
}

}  // namespace host
