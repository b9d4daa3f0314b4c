#!/usr/bin/env python3
"""The sample panel.cfg: every gauge of the module placed on the window of the cockpit it belongs
to, laid out as that panel of the aircraft from the gauges' real sizes, each window sized and
placed on a 16:9 screen, with the idents the gauges' window calls name.

    make_panel.py SIZES OUT     write the file
                                (SIZES: "Name width height" a line, from cvt_gauges --sizes)
"""
import sys

# The screen the windows are laid out on: a window's size_mm units are its pixels there, so on a
# 1920 by 1080 screen every gauge is drawn at its pictures' own size.
SCREEN = (1920, 1080)
GAP = 8        # between gauges of a panel
MARGIN = 12    # round a panel's gauges


class Box:
    """Gauges side by side (across) or one above the other (down), each centred in its lane."""

    def __init__(self, across, items, gap=GAP, height=0, align="centre"):
        self.across, self.items, self.gap, self.min_height, self.align = across, items, gap, height, align

    def size(self, sizes):
        dims = [size_of(i, sizes) for i in self.items]
        along = sum(d[0 if self.across else 1] for d in dims) + self.gap * (len(dims) - 1)
        side = max(d[1 if self.across else 0] for d in dims)
        w, h = (along, side) if self.across else (side, along)
        return w, max(h, self.min_height)

    def place(self, x, y, w, h, sizes, out):
        at = x if self.across else y
        for item in self.items:
            iw, ih = size_of(item, sizes)
            if self.across:
                iy = y if self.align == "top" else y + (h - ih) // 2
                place(item, at, iy, iw, ih, sizes, out)
                at += iw + self.gap
            else:
                place(item, x + (w - iw) // 2, at, iw, ih, sizes, out)
                at += ih + self.gap


def across(*items, **kw):
    return Box(True, list(items), **kw)


def down(*items, **kw):
    return Box(False, list(items), **kw)


def size_of(item, sizes):
    return sizes[item] if isinstance(item, str) else item.size(sizes)


def place(item, x, y, w, h, sizes, out):
    if isinstance(item, str):
        out.append((item, x, y, sizes[item][0]))
    else:
        item.place(x, y, w, h, sizes, out)


# The glareshield row is as high on both pilots' panels, so that the two read as one main panel.
GLARESHIELD = 125

# The captain's panel: the glareshield with the window buttons, the lighting knobs, the master
# warning, the annunciators and the autopilot panels over the fire warning lamps; below it the
# autopilot push-buttons, the light switches, the decision height panel, the fire handles and
# the fuel gauges; then clock, the basic T of the flight instruments, the radio altimeter and
# warning lamps, the standby instruments, and the engine instruments over the gear.
CAPTAIN = down(
    across(down("Pselect", "Caradar", "Checktg"), "Cainstlg", "Masterwarn", "Cat2apsys", "Apcon",
           down(across("Apcourse", "Apalt", "Apmode"), "Cafire"), height=GLARESHIELD),
    across("Apset", down("Aplight", "Fdir"), "Lightsp", "Dhgpws", "Firesw", across("Fuelrl", "Fuelc"),
           down("Ffsys", "Coltsw")),
    across(down("Clock", "Oat"),
           down(across("Airspeed", "Adi", "Altimeter"), across("Rmi", "Hsi", "Vsitcas")),
           down("Radalt", across("Markers", "Stall"), "Pullup"),
           down("Adisafe", "Wiskey", "Flapind"),
           down(across("Engn1", "Engtgt"), across("Eng1n2", "Eng2n2", "Eng1ins", "Eng2ins"), across("Gear", "Gearind"))),
)

# The first officer's panel, right of the captain's: the hot spot back to the captain's panel,
# the lighting knobs and fire warning lamps on the glareshield; below them the hydraulic warning
# lamps, brake pressure and hydraulic system dials, and the light switches.
FIRST_OFFICER = down(
    across("Fofire", "Foinstlg", "Fopselect", height=GLARESHIELD),
    across("Fowarn", "Fobrake", "Fouti", "Foflt", "Lightspp"),
)

# The overhead, by its sub-panels from left to right: the electrical meters and their selectors,
# battery, AC power and generators, AC loads with the APU and engine start, bleed air with duct
# pressure and cabin temperature, air conditioning, ice protection, pressurisation; across the
# top the hot spot that closes it, the lights, cabin signs, emergency lights and fuel request.
OVERHEAD = down(
    across("Ovhtoggle", "Ovhmain", "Stewcall", "Emerlight", "Fuelreq", "Fuelshut"),
    across(down("Acdc", "Acdcsw", "Gendrive"),
           down("Masterbat", "Acpwr", "Ctr"),
           down("Acload", across("Apu", "Apulg", "Apuins"), "Engstart"),
           down("Bleedair", across("Grdpsi", "Cabc")),
           down("Tempcon", "Tempset", "Ductc"),
           down(across("Windshield", "Pitot"), across("Antiice", "Icepsi"), "Aimain", across("Airfoil", "Aitest")),
           down(across("Diffpress", "Cabvs"), "Cabalt", across("Ramair", "Mancon"), "Spdrive"),
           align="top"),
)

# The pedestal: the hot spot that closes it; the NAV 1, COM, ADF and audio heads with the
# avionics master, the NAV 2 and narrow NAV 1 heads, transponder, cabin services and flight
# recorder; the fuel control panel and the trim.
PEDESTAL = down(
    "Pedtg",
    across(down("Vhf1nav", "Comm", "Adf", "Micsel", "Avimaster"),
           down("Vhf2nav", "Nav1rad", "Transponder", "Selcall", "Flightrec"),
           down("Cutoff", "Trim"), align="top"),
)

# The throttle quadrant: the hot spot that closes it; both halves of the quadrant side by side,
# then the lift dumper and parking brake panels, the trim and speed brake dials with the speed
# brake lamp, the stabiliser indications and the gust lock.
THROTTLE = down(
    "Thrtg",
    across("Thleft", "Thright", down("Ldmain", "Liftdump", "Ttc"), down("Sbrake", "Sbrakelg"),
           down("Stabind", "Gustlock"), align="top"),
)

# The anti-ice test button: Aitest. At the simulator's normal rate (rate factor 1.0) its lamp
# stays lit for 4450 updates, about four minutes; its twin Aitestfsx counts in steps a hundred
# times finer and would stay lit for 555000 updates, over eight hours. Place one of them only.
LEFT_OUT = ["Aitestfsx"]

PANEL_FACE = "54,60,66"   # the grey of the panels that have no backdrop of their own

# Window title, ident, shown at load, layout, where on the screen ((x, y) as fractions of the free
# room: 0 left/top, 1 right/bottom), and its keys. Windows00 to 08 are the ones a pilot opens
# with Shift+1 to Shift+9.
WINDOWS = [
    ("Captain's Panel", 500, True, CAPTAIN, "captain", {"zorder": 1}),
    ("First Officer's Panel", 501, False, FIRST_OFFICER, "first officer", {"zorder": 1}),
    ("Overhead Panel", 502, False, OVERHEAD, (0.5, 0), {"zorder": 2, "background_color": PANEL_FACE}),
    ("Pedestal", 503, False, PEDESTAL, (0.5, 1), {"zorder": 3, "background_color": PANEL_FACE}),
    ("Throttle Quadrant", 504, False, THROTTLE, (0.5, 1), {"zorder": 4, "background_color": PANEL_FACE}),
    ("Pushback", 505, False, "Pushback", (1, 0.1), {"zorder": 5, "background_color": PANEL_FACE}),
    ("Utility Panel", 506, False, "Hydp", (1, 0.35), {"zorder": 5, "background_color": PANEL_FACE}),
    ("GPS", 507, False, None, (0, 0.05), {"zorder": 5, "background_color": "0,0,0"}),
    ("Start Screen", 10001, True, None, (0.5, 0.5), {"zorder": 6}),
    ("Captain's Panel Unlit", 20, True, None, "captain", {"zorder": 0, "nomenu": 1}),
    ("Captain's Panel Lit", 27, False, None, "captain", {"zorder": 0, "nomenu": 1}),
    ("First Officer's Panel Unlit", 21, True, None, "first officer", {"zorder": 0, "nomenu": 1}),
    ("First Officer's Panel Lit", 28, False, None, "first officer", {"zorder": 0, "nomenu": 1}),
    ("Sound", 10000, True, None, (0, 0), {"zorder": 0, "nomenu": 1}),
]
BACKDROPS = {20: "cvTal_captain.bmp", 27: "cvTal_captain_lit.bmp", 21: "cvTal_fo.bmp", 28: "cvTal_fo_lit.bmp"}
# The simulator's own GPS at the size it is drawn at.
GPS = ("fs9gps!gps_500", 456, 341)
VIRTUAL_COCKPIT = ["Vcthleft", "Vcthright", "Vcbrake"]


def read_sizes(path):
    sizes = {}
    for line in open(path):
        name, w, h = line.split()
        sizes[name] = (int(w), int(h))
    return sizes


def gauges_of(layout, sizes):
    out = []
    if layout is not None:
        w, h = size_of(layout, sizes)
        place(layout, MARGIN, MARGIN, w, h, sizes, out)
    return out


def window_size(layout, sizes):
    w, h = size_of(layout, sizes)
    return w + 2 * MARGIN, h + 2 * MARGIN


def fraction(v):
    return f"{v:.4f}".rstrip("0").rstrip(".") if v else "0"


def panel(sizes):
    layouts = {title: gauges_of(layout, sizes) for title, _, _, layout, _, _ in WINDOWS}
    layouts["Start Screen"] = [("Intro", 0, 0, sizes["Intro"][0])]
    layouts["Sound"] = [("Msnd", 0, 0, sizes["Msnd"][0]), ("Cvsnd", sizes["Msnd"][0], 0, sizes["Cvsnd"][0])]
    placed = [g[0] for gauges in layouts.values() for g in gauges] + VIRTUAL_COCKPIT + LEFT_OUT
    missing = sorted(set(sizes) - set(placed))
    twice = sorted({g for g in placed if placed.count(g) > 1})
    if missing or twice or set(placed) - set(sizes):
        sys.exit(f"make_panel: missing {missing}, twice {twice}, unknown {sorted(set(placed) - set(sizes))}")

    # Sizes in the window's units (= pixels on the 1920 by 1080 screen).
    size_mm = {}
    for title, _, _, layout, _, _ in WINDOWS:
        if layout is not None:
            size_mm[title] = window_size(layout, sizes)
    size_mm["Start Screen"] = sizes["Intro"]
    size_mm["Sound"] = (sizes["Msnd"][0] + sizes["Cvsnd"][0], max(sizes["Msnd"][1], sizes["Cvsnd"][1]))
    size_mm["GPS"] = GPS[1:]
    # The pilots' panels side by side along the bottom of the screen, as high as the higher.
    captain, fo = size_mm["Captain's Panel"], size_mm["First Officer's Panel"]
    height = max(captain[1], fo[1])
    if captain[0] + fo[0] > SCREEN[0] or height > SCREEN[1]:
        sys.exit(f"make_panel: the pilots' panels ({captain[0]} + {fo[0]} by {height}) are wider than the screen")
    size_mm["Captain's Panel"] = captain = (SCREEN[0] - fo[0], height)
    size_mm["First Officer's Panel"] = fo = (fo[0], height)
    pos = {"captain": (0, SCREEN[1] - height), "first officer": (SCREEN[0] - fo[0], SCREEN[1] - height)}

    out = ["// Sample panel.cfg for the cvTalvero gauges, laid out for a 16:9 screen: a window's size_mm",
           "// units are its pixels on a 1920 by 1080 screen. Keep the idents: the gauges open and close",
           "// the windows by them.",
           "", "[Window Titles]"]
    out += [f"Window{i:02d}={title}" for i, (title, *_) in enumerate(WINDOWS)]
    for i, (title, ident, shown, layout, where, keys) in enumerate(WINDOWS):
        w, h = size_mm[title[:-6] if title.endswith(" Unlit") else title[:-4] if title.endswith(" Lit") else title]
        if isinstance(where, str):
            x, y = pos[where]
        else:
            x, y = round((SCREEN[0] - w) * where[0]), round((SCREEN[1] - h) * where[1])
        out += ["", f"[Window{i:02d}]"]
        notes = []
        if ident in BACKDROPS:
            out.append(f"file={BACKDROPS[ident]}")
            notes.append("// the panel's backdrop " + ("under panel lights" if ident in (27, 28) else "by day") +
                         ", behind the gauges of its panel; the panel-light knob swaps the two")
        if title == "Sound":
            notes += ["// always shown: the sound manager plays, and the cabin announcements count,",
                      "// only while their gauges are updated"]
        if title == "Captain's Panel":
            notes.append("// the main panel; the first officer's panel lies beside it, on the right")
        if title == "Overhead Panel":
            notes += ["// Aitest, not its twin Aitestfsx: at the simulator's normal rate Aitest's test lamp stays lit",
                      "// about four minutes (4450 updates), Aitestfsx's over eight hours (555000 updates)"]
        if title == "GPS":
            notes.append("// the simulator's own GPS, by the name its own aircraft give it; the GPS button opens")
            notes.append("// and closes it")
        if title == "Start Screen":
            notes.append("// choose a preset, then close it with Shift+9")
        out += [f"size_mm={w},{h}", f"window_size={fraction(w / SCREEN[0])},{fraction(h / SCREEN[1])}",
                f"window_pos={fraction(x / SCREEN[0])},{fraction(y / SCREEN[1])}", "window_size_ratio=1.0",
                f"visible={1 if shown else 0}", f"ident={ident}"]
        out += [f"{k}={v}" for k, v in keys.items()] + notes
        if title == "GPS":
            out.append(f"gauge00={GPS[0]}, 0,0,{GPS[1]},{GPS[2]}")
        out += [f"gauge{n:02d}=cvTalvero!{g}, {gx},{gy},{gw}" for n, (g, gx, gy, gw) in enumerate(layouts.get(title, []))]
    vc = [(g, x, 0, sizes[g][0]) for g, x in zip(VIRTUAL_COCKPIT, accumulate(VIRTUAL_COCKPIT, sizes))]
    out += ["", "[Vcockpit01]", "size_mm=1024,1024", "pixel_size=1024,1024", "texture=$VC_Quadrant",
            "background_color=0,0,0"]
    out += [f"gauge{n:02d}=cvTalvero!{g}, {x},{y},{w}" for n, (g, x, y, w) in enumerate(vc)]
    return "\n".join(out) + "\n"


def accumulate(names, sizes):
    x = 0
    for n in names:
        yield x
        x += sizes[n][0]


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    text = panel(read_sizes(sys.argv[1]))
    with open(sys.argv[2], "w", newline="\r\n") as f:
        f.write(text)
