#!/usr/bin/env python3
"""The sample panel.cfg: every gauge of the module's table placed once, at its default width, on
the window of the cockpit it belongs to, with the ident each window needs for the gauges'
window calls.

    make_panel.py GAUGE_LIST OUT     write the file (GAUGE_LIST: src/frame/gauge_list.h)
"""
import re
import sys

# Window title, ident, shown at load, gauges in order. Windows that the gauges open and close
# carry the ident the gauges name: 20/27 and 21/28 the captain's and first officer's panel
# backdrops unlit/lit, 500 to 507 the panels of the navigation buttons.
WINDOWS = [
    ("Sound", 10000, True, ["Msnd", "Cvsnd"]),
    ("Start Screen", 10001, True, ["Intro"]),
    ("Captain's Panel Unlit", 20, True, []),
    ("Captain's Panel Lit", 27, False, []),
    ("Captain's Panel", 500, True, [
        "Pselect", "Caradar", "Cainstlg", "Checktg", "Masterwarn", "Apcon", "Aplight", "Fdir", "Apcourse",
        "Apalt", "Apmode", "Cat2apsys", "Apset", "Airspeed", "Adi", "Altimeter", "Rmi", "Hsi", "Vsitcas",
        "Dhgpws", "Radalt", "Stall", "Pullup", "Markers", "Clock", "Oat", "Adisafe", "Wiskey", "Flapind",
        "Engn1", "Engtgt", "Eng1n2", "Eng2n2", "Eng1ins", "Eng2ins", "Fuelrl", "Fuelc", "Coltsw", "Ffsys",
        "Firesw", "Cafire", "Gear", "Gearind"]),
    ("First Officer's Panel Unlit", 21, False, []),
    ("First Officer's Panel Lit", 28, False, []),
    ("First Officer's Panel", 501, False, ["Fopselect", "Foinstlg", "Fofire", "Fowarn", "Fobrake", "Fouti", "Foflt"]),
    ("Overhead Panel", 502, False, [
        "Ovhtoggle", "Masterbat", "Acpwr", "Ctr", "Acdc", "Acdcsw", "Acload", "Gendrive", "Lightsp", "Lightspp",
        "Ovhmain", "Stewcall", "Emerlight", "Bleedair", "Grdpsi", "Tempcon", "Tempset", "Ductc", "Cabc", "Apu",
        "Apulg", "Apuins", "Engstart", "Windshield", "Pitot", "Icepsi", "Antiice", "Airfoil", "Aimain", "Aitest",
        "Aitestfsx", "Diffpress", "Cabvs", "Cabalt", "Ramair", "Spdrive", "Mancon", "Fuelshut", "Fuelreq"]),
    ("Pedestal", 503, False, [
        "Pedtg", "Vhf1nav", "Vhf2nav", "Nav1rad", "Comm", "Avimaster", "Adf", "Transponder", "Micsel", "Selcall",
        "Trim", "Cutoff"]),
    ("Throttle Quadrant", 504, False, [
        "Thrtg", "Thleft", "Thright", "Ttc", "Ldmain", "Liftdump", "Sbrake", "Sbrakelg", "Stabind", "Gustlock",
        "Flightrec"]),
    ("Pushback", 505, False, ["Pushback"]),
    ("Utility Panel", 506, False, ["Hydp"]),
    ("GPS", 507, False, []),
]
VIRTUAL_COCKPIT = ["Vcthleft", "Vcthright", "Vcbrake"]

ROW_WIDTH = 1024
ROW_HEIGHT = 220


def widths(gauge_list):
    return {name: int(width) for name, width in re.findall(r"X\((\w+), (\d+)\)", open(gauge_list).read())}


def layout(names, width_of):
    x = y = 0
    lines = []
    for i, name in enumerate(names):
        w = width_of[name]
        if x and x + w > ROW_WIDTH:
            x, y = 0, y + ROW_HEIGHT
        lines.append(f"gauge{i:02d}=cvTalvero!{name}, {x},{y},{w}")
        x += w
    return lines, (y + ROW_HEIGHT if names else 1)


def panel(width_of):
    placed = [g for _, _, _, gauges in WINDOWS for g in gauges] + VIRTUAL_COCKPIT
    missing = sorted(set(width_of) - set(placed))
    twice = sorted({g for g in placed if placed.count(g) > 1})
    if missing or twice or set(placed) - set(width_of):
        sys.exit(f"make_panel: missing {missing}, twice {twice}, unknown {sorted(set(placed) - set(width_of))}")
    out = ["// Sample panel.cfg for the cvTalvero gauges: every gauge of the module placed once.",
           "// Window sizes, positions and backdrops are yours to choose; keep the idents.",
           "", "[Window Titles]"]
    out += [f"Window{i:02d}={title}" for i, (title, _, _, _) in enumerate(WINDOWS)]
    sizes = {title: (ROW_WIDTH, layout(gauges, width_of)[1]) for title, _, _, gauges in WINDOWS}
    for i, (title, ident, shown, gauges) in enumerate(WINDOWS):
        lines, height = layout(gauges, width_of)
        size = (ROW_WIDTH, height)
        notes = []
        if title == "Sound":
            size = (1, 1)
            notes = ["nomenu=1", "// always shown: the sound manager plays, and the cabin announcements count,",
                     "// only while their gauges are updated"]
        elif title == "Start Screen":
            size = (width_of["Intro"], 1024)
        elif title.endswith(" Unlit") or title.endswith(" Lit"):
            size = sizes.get(title.rsplit(" ", 1)[0], (ROW_WIDTH, 1320))
            notes = ["// the panel's backdrop, behind its gauges: file=your picture of it " +
                     ("lit" if title.endswith(" Lit") else "unlit")]
        elif not gauges:
            notes = ["// the simulator's own GPS goes here"]
        sizes[title] = size
        out += ["", f"[Window{i:02d}]", f"size_mm={size[0]},{size[1]}", "window_size_ratio=1.0",
                f"visible={1 if shown else 0}", f"ident={ident}"] + notes + lines
    lines, _ = layout(VIRTUAL_COCKPIT, width_of)
    out += ["", "[Vcockpit01]", "size_mm=1024,1024", "pixel_size=1024,1024", "texture=$VC_Quadrant",
            "background_color=0,0,0"] + lines
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    text = panel(widths(sys.argv[1]))
    with open(sys.argv[2], "w", newline="\r\n") as f:
        f.write(text)
