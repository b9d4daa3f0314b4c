#!/usr/bin/env python3
"""Listens to the sound pack's speech with pocketsphinx and its stock US English model, as a
listener who knows nothing of the cockpit would, and checks that enough of the words come back.

    listen.py PACKDIR [--verbose]

Each spoken file is taken to 16 kHz, padded with half a second of silence at both ends and
recognised. The radio altimeter's and the first officer's calls together, the ground crew's and the
cabin crew's each pass when the recogniser hears at least FLOOR of their words, in order. To show
that the floor tells a clear voice from a poor one, the same words spoken by espeak-ng's formant
voices must fall short of it.
"""
import concurrent.futures
import os
import subprocess
import sys
import tempfile

# The pack's own WAV reader, writer, resampler and rate, from its generator; no bytecode is left beside it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "soundpack"))
from synth import RATE, pcm16_samples, pcm16_wav, resampled  # noqa: E402

FLOOR = 0.65
HEARD_RATE = 16000
PAD = 0.5   # seconds of silence before and after each file

CALLOUTS = "callouts"         # the radio altimeter's callouts
FIRST_OFFICER = "first officer"
GROUND_CREW = "ground crew"
CABIN = "cabin"

# What each file says, written out apart from the generator.
SPEECH = [
    (CALLOUTS, "cvTal_a2500.wav", "twenty five hundred"),
    (CALLOUTS, "cvTal_a1000.wav", "one thousand"),
    (CALLOUTS, "cvTal_a500.wav", "five hundred"),
    (CALLOUTS, "cvTal_a400.wav", "four hundred"),
    (CALLOUTS, "cvTal_a300.wav", "three hundred"),
    (CALLOUTS, "cvTal_a200.wav", "two hundred"),
    (CALLOUTS, "cvTal_a100.wav", "one hundred"),
    (CALLOUTS, "cvTal_a50.wav", "fifty"),
    (CALLOUTS, "cvTal_a40.wav", "forty"),
    (CALLOUTS, "cvTal_a30.wav", "thirty"),
    (CALLOUTS, "cvTal_a20.wav", "twenty"),
    (CALLOUTS, "cvTal_a10.wav", "ten"),
    (FIRST_OFFICER, "FirstOfficer/cvTal_gearu.wav", "gear up"),
    (FIRST_OFFICER, "FirstOfficer/cvTal_geard.wav", "gear down"),
    (FIRST_OFFICER, "FirstOfficer/cvTal_flaps00.wav", "flaps up"),
    (FIRST_OFFICER, "FirstOfficer/cvTal_flaps06.wav", "flaps six"),
    (FIRST_OFFICER, "FirstOfficer/cvTal_flaps11.wav", "flaps eleven"),
    (FIRST_OFFICER, "FirstOfficer/cvTal_flaps18.wav", "flaps eighteen"),
    (FIRST_OFFICER, "FirstOfficer/cvTal_flaps25.wav", "flaps twenty five"),
    (FIRST_OFFICER, "FirstOfficer/cvTal_flaps42.wav", "flaps forty two"),
    (FIRST_OFFICER, "FirstOfficer/cvTal_80kts.wav", "eighty knots"),
    (FIRST_OFFICER, "FirstOfficer/cvTal_v1.wav", "vee one"),
    (FIRST_OFFICER, "FirstOfficer/cvTal_rotate.wav", "rotate"),
    (GROUND_CREW, "Ground/cvTal_extpwr.wav", "cockpit ground ground power is connected"),
    (GROUND_CREW, "Ground/cvTal_extpwrdis.wav", "cockpit ground ground power is disconnected"),
    (CABIN, "FlightAttend/cvTal_cctaxi.wav",
     "ladies and gentlemen we are now taxiing to the runway please make sure your seat belt is "
     "fastened your seat back is upright and your tray table is stowed"),
    (CABIN, "FlightAttend/cvTal_ccsaftey.wav",
     "ladies and gentlemen please give us your attention for the safety briefing to fasten your "
     "seat belt insert the metal tip into the buckle and pull the strap tight there are emergency "
     "exits at the front and at the rear of the cabin should the cabin lose pressure oxygen masks "
     "will drop from above your seat pull one towards you and put it over your nose and mouth "
     "your life vest is under your seat thank you"),
    (CABIN, "FlightAttend/cvTal_ccclimb.wav",
     "ladies and gentlemen we are climbing to our cruising altitude while you are seated please "
     "keep your seat belt fastened our cabin service will begin shortly"),
    (CABIN, "FlightAttend/cvTal_ccdescent.wav",
     "ladies and gentlemen we have begun our descent please return to your seat fasten your seat "
     "belt and bring your seat back upright"),
    (CABIN, "FlightAttend/cvTal_ccfinal.wav", "cabin crew please take your seats for landing"),
    (CABIN, "FlightAttend/cvTal_ccrollout.wav",
     "ladies and gentlemen welcome to your destination please stay seated with your seat belt "
     "fastened until the aircraft has come to a complete stop and the seat belt sign is off"),
    (CABIN, "FlightAttend/cvTal_ccwelcome.wav",
     "good day ladies and gentlemen and welcome aboard please stow your hand luggage in the "
     "overhead lockers or under the seat in front of you and take your seat"),
]
GROUPS = [CALLOUTS, FIRST_OFFICER, GROUND_CREW, CABIN]
# What must reach the floor: the short calls of a flight together, the ground crew, the cabin.
FLOORED = [("callouts and first officer", [CALLOUTS, FIRST_OFFICER]), (GROUND_CREW, [GROUND_CREW]),
           (CABIN, [CABIN])]

# The same words from espeak-ng, the voices the pack once had.
ESPEAK = {CALLOUTS: ("en-gb+m3", 165), FIRST_OFFICER: ("en-gb+m3", 165),
          GROUND_CREW: ("en-us+m7", 155), CABIN: ("en-gb+f3", 160)}


def fail(message):
    sys.exit(f"listen: {message}")


def samples_of(wav, where):
    """The samples of a mono 16-bit PCM WAV at RATE."""
    try:
        return pcm16_samples(wav)
    except ValueError as e:
        fail(f"{where} {e}")


def wav16(samples):
    return pcm16_wav((max(-32768, min(32767, int(round(v * 32767)))) for v in samples), HEARD_RATE)


def heard(samples, rate):
    """The words pocketsphinx hears in the samples."""
    pad = [0.0] * int(PAD * HEARD_RATE)
    with tempfile.TemporaryDirectory(prefix="cvt-listen-") as folder:
        path = os.path.join(folder, "heard.wav")
        with open(path, "wb") as f:
            f.write(wav16(pad + resampled(samples, rate, HEARD_RATE) + pad))
        run = subprocess.run(["pocketsphinx_continuous", "-infile", path, "-logfn", os.devnull],
                             capture_output=True, text=True)
    if run.returncode != 0:
        fail(f"pocketsphinx_continuous failed: {run.stderr.strip()}")
    return run.stdout.split()


def split_compounds(said, heard_words):
    """The recogniser writes some pairs as one word ("seatbelt"): such a word counts as the pair."""
    pairs = {a + b: [a, b] for a, b in zip(said, said[1:])}
    return [part for word in heard_words for part in pairs.get(word, [word])]


def words_in_order(said, heard_words):
    """How many of the words said the recogniser heard, in their order (longest common
    subsequence)."""
    heard_words = split_compounds(said, heard_words)
    row = [0] * (len(heard_words) + 1)
    for word in said:
        previous_diagonal = 0
        for j, other in enumerate(heard_words):
            keep = row[j + 1]
            row[j + 1] = previous_diagonal + 1 if word == other else max(row[j + 1], row[j])
            previous_diagonal = keep
    return row[-1]


def from_pack(pack, path):
    with open(os.path.join(pack, path), "rb") as f:
        return samples_of(f.read(), path), RATE


def from_espeak(group, text):
    name, speed = ESPEAK[group]
    try:
        wav = subprocess.run(["espeak-ng", "-v", name, "-s", str(speed), "--stdout", text],
                             check=True, capture_output=True).stdout
    except FileNotFoundError:
        fail("espeak-ng is missing (scripts/setup.sh test installs it)")
    # espeak-ng streams a header whose data length runs past the end: the samples are what follows it.
    return samples_of(wav, f"espeak-ng's {name} voice"), RATE


def score(entry, pack):
    group, path, text = entry
    said = text.split()
    samples, rate = from_pack(pack, path) if pack else from_espeak(group, text)
    got = heard(samples, rate)
    return group, path, said, got, words_in_order(said, got)


def tally(pack, jobs, verbose, label):
    totals = {group: [0, 0] for group in GROUPS}
    with concurrent.futures.ProcessPoolExecutor(max_workers=jobs) as pool:
        for group, path, said, got, hits in pool.map(score, SPEECH, [pack] * len(SPEECH)):
            totals[group][0] += hits
            totals[group][1] += len(said)
            if verbose:
                print(f"  {label:9} {path:34} {hits}/{len(said)}  heard: {' '.join(got)}")
    return totals


def main(argv):
    if len(argv) < 2 or argv[1].startswith("-"):
        sys.exit(__doc__)
    pack, verbose = argv[1], "--verbose" in argv[2:]
    jobs = int(os.environ.get("CVT_JOBS") or min(6, os.cpu_count() or 4))
    if subprocess.run(["sh", "-c", "command -v pocketsphinx_continuous"], capture_output=True).returncode:
        fail("pocketsphinx is missing (Debian packages pocketsphinx and pocketsphinx-en-us; "
             "scripts/setup.sh test installs them)")
    ours = tally(pack, jobs, verbose, "pack")
    worse = tally(None, jobs, verbose, "espeak-ng")
    for group in GROUPS:
        (hits, total), (poor, _) = ours[group], worse[group]
        print(f"listen: {group}: {hits} of {total} words heard ({100 * hits / total:.0f} %); "
              f"espeak-ng {poor} ({100 * poor / total:.0f} %)")
    failed = []
    for name, groups in FLOORED:
        hits = sum(ours[g][0] for g in groups)
        poor = sum(worse[g][0] for g in groups)
        total = sum(ours[g][1] for g in groups)
        if len(groups) > 1:
            print(f"listen: {name}: {hits} of {total} words heard ({100 * hits / total:.0f} %); "
                  f"espeak-ng {poor} ({100 * poor / total:.0f} %)")
        if hits < FLOOR * total:
            failed.append(f"{name}: only {hits} of {total} words heard")
        if poor >= FLOOR * total:
            failed.append(f"{name}: espeak-ng's {poor} of {total} words reach the floor too, so it "
                          "tells nothing")
    if failed:
        fail("; ".join(failed))
    print(f"listen: {', '.join(name for name, _ in FLOORED)}: each heard at {100 * FLOOR:.0f} % "
          "of its words or more")


if __name__ == "__main__":
    main(sys.argv)
