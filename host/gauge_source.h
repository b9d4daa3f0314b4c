// A gauge's source file as the tools read it: only the line it opens with, which says what the
// gauge is in the cockpit.
#pragma once

#include <filesystem>
#include <string>

namespace host {

// src/<subsystem>/<gauge>.cpp under `sources`, or an empty path when there is none.
std::filesystem::path source_of(const std::filesystem::path& sources, const std::string& gauge);

// The first sentence of the comment a source opens with; empty without one.
std::string what_it_is(const std::filesystem::path& source);

}  // namespace host
