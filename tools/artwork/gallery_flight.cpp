// The gallery's flight instruments, read as a pilot reads them: each row a state of the aircraft
// (heading, altitude, attitude, speed), each column an instrument that shows it, with the
// engines running.
#include <algorithm>
#include <cstdio>
#include <sstream>

#include "gallery.h"

namespace gallery {
namespace {
using cvt::f64;
using cvt::u32;

// Lays out the flight instruments as tables, one per group of related values. A fixed list gives
// each group its instruments as columns and its aircraft states as rows, each row with the host
// values that make it up. The section then builds a new cockpit for every row, at the last start
// preset and with the row's values, and renders the group's instruments from it. The contents
// entries and the HTML come out of the same loop, so links and headings stay in step.
struct Row {
    std::string title;
    std::vector<std::pair<u32, f64>> values;
};

// The anchor is used twice, as the heading's id and as the link in the contents, and so has to be
// unique on the page.
struct Group {
    std::string anchor, title;
    std::vector<std::string> gauges;
    std::vector<Row> rows;
};

// Pads with zeros as headings are spoken: 0 gives "000" and 90 gives "090".
std::string three_digits(int degrees) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%03d", degrees);
    return buf;
}

std::vector<Group> groups() {
    std::vector<Group> out;
    // The bug, the course and the bearings stand still while the aircraft turns under them.
    Group headings{"flight-headings", "Headings", {"Hsi", "Rmi", "Wiskey"}, {}};
    // Both heading values are set to the same figure, so instruments reading either one agree
    // within a row. The other values must match the fixed words of the title, which are not
    // derived from them.
    for (int h : {0, 90, 180, 270})
        headings.rows.push_back({"Heading " + three_digits(h) + "; bug 060, course 030, NAV 1 bearing 000, NAV 2 bearing 090",
                                 {{cvt::TOKEN_HEADING, h},
                                  {cvt::TOKEN_COMPASS_HEADING, h},
                                  {cvt::TOKEN_HEADING_BUG, 60},
                                  {cvt::TOKEN_NAV1_COURSE, 30},
                                  {cvt::TOKEN_NAV1_BEARING, 0},
                                  {cvt::TOKEN_NAV2_BEARING, 90}}});
    out.push_back(headings);

    Group altitudes{"flight-altitudes", "Altitudes", {"Altimeter"}, {}};
    for (int ft : {985, 5550, 18520}) {
        char feet[16];
        // From 1000 feet up the thousands are split off: 18520 gives "18,520 ft", and %03d keeps
        // the zeros a remainder such as 50 would lose. Below that the format uses only the first
        // number, so 985 gives "985 ft", and printf ignores the argument left over.
        std::snprintf(feet, sizeof feet, ft >= 1000 ? "%d,%03d ft" : "%d ft", ft >= 1000 ? ft / 1000 : ft, ft % 1000);
        altitudes.rows.push_back({std::string(feet) + "; 1013 hPa, 29.92 inHg",
                                  {{cvt::TOKEN_ALTITUDE, ft}, {cvt::TOKEN_BARO_HPA, 1013.25}, {cvt::TOKEN_BARO_INHG, 29.92}}});
    }
    out.push_back(altitudes);

    // The host's attitude values as they are set; the bank pointer follows the bank.
    Group attitudes{"flight-attitudes", "Pitch and bank", {"Adi", "Adisafe"}, {}};
    // Pitch and bank are first varied one at a time, in both directions, and then together in the
    // last entry.
    const struct {
        int pitch, bank;
    } attitude[] = {{0, 0}, {10, 0}, {-10, 0}, {25, 0}, {-25, 0}, {0, 30}, {0, -30}, {10, 30}};
    // to_string writes a minus but no plus, so the plus is added for values above zero: {10, 30}
    // reads "Pitch +10, bank +30", while zero has no sign.
    for (auto [pitch, bank] : attitude)
        attitudes.rows.push_back({"Pitch " + std::string(pitch > 0 ? "+" : "") + std::to_string(pitch) + ", bank " +
                                      (bank > 0 ? "+" : "") + std::to_string(bank) + " (degrees as the host gives them)",
                                  {{cvt::TOKEN_ATTITUDE_PITCH, pitch},
                                   {cvt::TOKEN_ATTITUDE_BANK, bank},
                                   {cvt::TOKEN_BANK_POINTER, bank}}});
    out.push_back(attitudes);

    Group speeds{"flight-speeds", "Speeds", {"Airspeed"}, {}};
    // The maximum is passed in 128ths of a knot, 350 * 128 = 44800, while the other two speeds are
    // plain knots. The last row, 420, lies above that maximum.
    for (int kt : {0, 80, 140, 200, 260, 350, 420})
        speeds.rows.push_back({std::to_string(kt) + " kt; selected speed 250, maximum 350",
                               {{cvt::TOKEN_IAS, kt}, {cvt::TOKEN_AP_AIRSPEED_SELECT, 250}, {cvt::TOKEN_MAX_SPEED, 350 * 128}}});
    out.push_back(speeds);
    return out;
}

}  // namespace

Section flight_section(const Setup& setup) {
    Section section{{"flight", "Flight instruments", {}}, ""};
    std::ostringstream body;
    body << "<h2 id=\"flight\">Flight instruments</h2>\n<p>With the engines running (start preset " << setup.presets
         << "), by day, each row a state of the aircraft.</p>\n";
    // Counts rows through all the groups and is never set back, so file names in the shared folder
    // stay distinct: the headings take 1 to 4, the altitudes 5 to 7, and the first attitude
    // picture is Adi-8.
    int n = 0;
    for (const Group& g : groups()) {
        section.contents.children.push_back({g.anchor, g.title, {}});
        body << "<h3 id=\"" << g.anchor << "\">" << escaped(g.title) << "</h3>\n<table><tr><th></th>";
        for (const std::string& gauge : g.gauges) body << "<th>" << escaped(gauge) << "</th>";
        body << "</tr>\n";
        for (const Row& r : g.rows) {
            State s;
            // Sky and lights keep their defaults, day and off, as the section's opening sentence
            // says.
            s.folder = "flight", s.title = r.title, s.preset = setup.presets, s.values = r.values;
            // A new cockpit for each row keeps values set for one row from carrying over into the
            // next.
            std::unique_ptr<host::Cockpit> c = cockpit_at(setup, s);
            body << "<tr><td>" << escaped(r.title) << "</td>";
            ++n;
            for (const std::string& gauge : g.gauges) {
                body << "<td>";
                // The cell is written even when the gauge shows nothing, so the later columns stay
                // under their headings.
                if (shows_something(*c, gauge))
                    body << picture(setup, host::render_gauge(*c, gauge, *setup.bitmaps), "flight",
                                    gauge + "-" + std::to_string(n));
                body << "</td>";
            }
            body << "</tr>\n";
        }
        body << "</table>\n";
    }
    section.body = body.str();
    return section;
}

}  // namespace gallery
