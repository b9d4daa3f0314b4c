/*
 * Joins the subsystem sheets into one table and answers lookups by picture id with linear scans,
 * giving either the first matching art row or copies of the matching placards in sheet order.
 */
#include "legends.h"

#include "legends/sheets.h"

namespace artwork {
namespace {
constexpr const Sheet* all[] = {&shared_sheet,   &electrical_sheet, &lighting_sheet,   &cabin_sheet,
                                &air_sheet,      &ice_sheet,        &engines_sheet,    &fuel_sheet,
                                &quadrant_sheet, &radios_sheet,     &autoflight_sheet, &instruments_sheet,
                                &warnings_sheet, &ground_sheet};
}  // namespace

std::span<const Sheet* const> sheets() { return all; }

// The pointer leads into a static table, so it stays valid; null means the id has no row.
const Art* art_of(s32 id) {
    for (const Sheet* s : all)
        for (const Art& a : s->arts)
            if (a.id == id) return &a;
    return nullptr;
}

std::vector<Placard> placards_of(s32 background) {
    std::vector<Placard> out;
    for (const Sheet* s : all)
        for (const Placard& p : s->placards)
            if (p.id == background) out.push_back(p);
    return out;
}

}  // namespace artwork
