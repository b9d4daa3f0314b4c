/*
 * Builds four constant tables that pair each identifier with its number by expanding the CVT_ list
 * macros, and searches them in both directions from the front. The spans point into static
 * storage, so callers may keep them. Where two names share a number, name_of gives the first.
 */
#include "names.h"

#include "frame/ids.h"

namespace program {
namespace {
#define CVT_NAMED(name, number) {#name, number},
constexpr Named tokens[] = {CVT_TOKENS(CVT_NAMED)};
constexpr Named events[] = {CVT_EVENTS(CVT_NAMED)};
constexpr Named panels[] = {CVT_PANELS(CVT_NAMED)};
constexpr Named sounds[] = {CVT_SOUNDS(CVT_NAMED)};
#undef CVT_NAMED
}  // namespace

std::span<const Named> token_names() { return tokens; }
std::span<const Named> event_names() { return events; }
std::span<const Named> panel_names() { return panels; }
std::span<const Named> sound_names() { return sounds; }

std::optional<cvt::u32> number_named(std::span<const Named> names, std::string_view name) {
    for (const Named& n : names)
        if (n.name == name) return n.number;
    return std::nullopt;
}

std::string name_of(std::span<const Named> names, cvt::u32 number) {
    for (const Named& n : names)
        if (n.number == number) return std::string(n.name);
    return std::to_string(number);
}

}  // namespace program
