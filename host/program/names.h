// Host variables, key events, panel windows and sounds by the names frame/ids.h gives them: the
// cockpit program reads them in scripts and prints them in every line it writes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "frame/types.h"

namespace program {

struct Named {
    std::string_view name;
    cvt::u32 number;
};

std::span<const Named> token_names();
std::span<const Named> event_names();
std::span<const Named> panel_names();
std::span<const Named> sound_names();   // by sound index

std::optional<cvt::u32> number_named(std::span<const Named> names, std::string_view name);
// The name of a number, or the number itself where ids.h gives it none.
std::string name_of(std::span<const Named> names, cvt::u32 number);

}  // namespace program
