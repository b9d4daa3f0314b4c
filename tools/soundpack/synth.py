#!/usr/bin/env python3
"""The cockpit's sound pack: clicks, chimes, bells, horns and warning tones synthesised here,
callouts and announcements spoken by festival's HTS voice (the automatic callouts, the ground crew
and the cabin crew) and by flite's rms voice (the first officer). Every file is a plain
RIFF/WAVE, PCM mono, 22050 Hz, 16-bit, with a 16-byte "fmt " chunk and a "data" chunk and nothing
else.

    synth.py OUTDIR        write the 46 files under OUTDIR
    synth.py --list        print their paths relative to OUTDIR

The output depends on nothing but this file, festival with its voice and flite: no clock, no random
seed.
"""
import concurrent.futures
import math
import os
import re
import struct
import subprocess
import sys
import tempfile
from array import array

RATE = 22050

# ---- building blocks: lists of samples in [-1, 1] --------------------------------------------


def silence(seconds):
    return [0.0] * int(seconds * RATE)


class Noise:
    """White noise from a fixed linear congruential generator, so every run writes the same bytes."""

    def __init__(self, seed):
        self.state = seed

    def __call__(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def ring(freq, seconds, decay, partials=((1.0, 1.0),), attack=0.002):
    """A struck or plucked tone: partials (frequency ratio, level) dying away with time constant
    `decay` seconds after a short attack."""
    out = []
    for n in range(int(seconds * RATE)):
        t = n / RATE
        env = min(1.0, t / attack) * math.exp(-t / decay)
        out.append(env * sum(level * math.sin(2 * math.pi * freq * ratio * t) for ratio, level in partials))
    return out


def burst(seconds, decay, seed, colour=0.0):
    """A noise burst; colour > 0 smooths it towards a dull knock (one-pole low-pass)."""
    noise, out, held = Noise(seed), [], 0.0
    for n in range(int(seconds * RATE)):
        held = colour * held + (1 - colour) * noise()
        out.append(held * math.exp(-n / RATE / decay))
    return out


def horn(freq, seconds, harmonics, attack=0.01, release=0.02, vibrato=0.0):
    """A sustained tone with odd or all harmonics (level 1/k), soft at both ends."""
    out, phase = [], 0.0
    total = int(seconds * RATE)
    for n in range(total):
        t = n / RATE
        f = freq * (1 + vibrato * math.sin(2 * math.pi * 6 * t))
        phase += 2 * math.pi * f / RATE
        env = min(1.0, t / attack, (total - n) / RATE / release)
        out.append(env * sum(math.sin(k * phase) / k for k in harmonics))
    return out


def sweep(start, end, seconds, harmonics=(1,)):
    """A tone gliding from `start` to `end` Hz, faded in and out."""
    out, phase = [], 0.0
    total = int(seconds * RATE)
    for n in range(total):
        f = start + (end - start) * n / total
        phase += 2 * math.pi * f / RATE
        env = min(1.0, n / (0.02 * RATE), (total - n) / (0.03 * RATE))
        out.append(env * sum(math.sin(k * phase) / k for k in harmonics))
    return out


def mix(*placed):
    """Sums (start seconds, samples) pairs into one track."""
    length = max(int(at * RATE) + len(s) for at, s in placed)
    out = [0.0] * length
    for at, samples in placed:
        offset = int(at * RATE)
        for i, v in enumerate(samples):
            out[offset + i] += v
    return out


def then(*parts):
    return [v for part in parts for v in part]


def scaled(samples, level):
    return [v * level for v in samples]


# ---- the synthesised sounds ------------------------------------------------------------------

BELL = ((1.0, 1.0), (2.76, 0.45), (5.40, 0.25), (8.93, 0.1))   # partials of a small bell


def toggle_snap():
    # A lever toggle: the bright snap of the spring, then the knock of the bat against its stop.
    return mix((0.0, burst(0.012, 0.002, 11)),
               (0.0, ring(2600, 0.02, 0.004)),
               (0.014, scaled(ring(900, 0.04, 0.008), 0.8)),
               (0.014, scaled(burst(0.03, 0.006, 12, colour=0.7), 0.9)))


def button_click():
    # A push button or knob detent: one small, high tick.
    return mix((0.0, scaled(burst(0.006, 0.0012, 21), 0.7)),
               (0.0, ring(4200, 0.025, 0.003)))


def altitude_alert():
    # The altitude alert: a soft three-note chord that swells and fades.
    chord = [523.25, 659.25, 783.99]
    total = int(1.3 * RATE)
    out = []
    for n in range(total):
        t = n / RATE
        env = min(1.0, t / 0.08) * math.exp(-t / 0.45)
        out.append(env * sum(math.sin(2 * math.pi * f * t) + 0.3 * math.sin(4 * math.pi * f * t) for f in chord))
    return out


def radio_altimeter_test():
    # The radio altimeter self-test: two quick rising chirps.
    chirp = sweep(700, 1800, 0.16, harmonics=(1, 3))
    return then(chirp, silence(0.08), chirp)


def stick_shaker():
    # The stall warning: the rattle of the stick shaker, 16 knocks a second.
    knock = mix((0.0, scaled(burst(0.05, 0.012, 31, colour=0.8), 1.2)),
                (0.0, ring(140, 0.06, 0.02)))
    return mix(*[(i / 16, knock) for i in range(24)])


def seat_belt_chime():
    # The cabin sign chime: one clear ding.
    return ring(1046.5, 1.2, 0.35, BELL)


def fire_bell():
    # The fire bell: a hammer striking the gong twelve times a second.
    strike = ring(1150, 0.25, 0.06, BELL, attack=0.001)
    return mix(*[(i / 12, strike) for i in range(24)])


def crew_call_chime():
    # The crew call: a high and a low chime.
    return mix((0.0, ring(1318.5, 1.0, 0.3, BELL)),
               (0.42, ring(1046.5, 1.2, 0.35, BELL)))


def apu_start():
    # The APU spooling up: a rising whine over the rumble of the air intake.
    total = int(3.5 * RATE)
    noise, held = Noise(41), 0.0
    whine_phase = hum_phase = 0.0
    out = []
    for n in range(total):
        t = n / RATE
        spool = 1 - math.exp(-t / 1.0)
        whine_phase += 2 * math.pi * (250 + 2750 * spool) / RATE
        hum_phase += 2 * math.pi * (60 + 140 * spool) / RATE
        held = 0.97 * held + 0.03 * noise()
        env = min(1.0, t / 0.3, (total - n) / (0.4 * RATE))
        out.append(env * (0.35 * spool * math.sin(whine_phase) + 0.4 * math.sin(hum_phase) + 3.0 * held))
    return out


def parking_brake_ratchet():
    # The parking brake handle: the pawl over the ratchet teeth, then the handle home.
    clicks = [(0.03 * i - 0.0012 * i * i, scaled(burst(0.012, 0.002, 50 + i), 0.6)) for i in range(9)]
    return mix(*clicks, (0.24, scaled(burst(0.08, 0.02, 60, colour=0.85), 2.5)), (0.24, ring(180, 0.1, 0.03)))


def speed_brake_lever():
    # The speed brake lever: a short slide out of its detent and a solid clunk.
    slide = [v * math.sin(math.pi * i / (0.18 * RATE)) for i, v in enumerate(burst(0.18, 1.0, 70, colour=0.6))]
    return mix((0.0, scaled(slide, 0.5)),
               (0.17, scaled(burst(0.1, 0.025, 71, colour=0.9), 3.0)),
               (0.17, ring(110, 0.15, 0.04)))


def cabin_pressure_horn():
    # The cabin altitude warning: an intermittent horn.
    beep = horn(550, 0.25, harmonics=(1, 3, 5, 7))
    return then(*[then(beep, silence(0.15)) for _ in range(3)], beep)


def ground_crew_horn():
    # The ground-crew call horn in the nose wheel well: one long two-tone blare.
    return mix((0.0, horn(320, 1.2, harmonics=(1, 2, 3, 4, 5), attack=0.03, release=0.08, vibrato=0.004)),
               (0.0, scaled(horn(480, 1.2, harmonics=(1, 2, 3), attack=0.03, release=0.08), 0.6)))


# ---- spoken sounds ---------------------------------------------------------------------------


class Voice:
    """A festival voice with its pace: `rate` scales the speed of the HTS voice (below 1 slower);
    `pause` is the silence between sentences."""

    def __init__(self, select, rate=None, pause=0.3):
        self.select, self.rate, self.pause = select, rate, pause

    def festival_setup(self):
        forms = [f"({self.select})"]
        if self.rate is not None:
            forms.append(f'(set! hts_engine_params (append hts_engine_params (list (list "-r" {self.rate}))))')
        return forms

    def say(self, sentence):
        return festival(self, sentence)


class FliteVoice:
    """One of flite's voices: `stretch` scales its durations (above 1 slower); `pause` is the
    silence between sentences."""

    def __init__(self, name, stretch=1.0, pause=0.3):
        self.name, self.stretch, self.pause = name, stretch, pause

    def say(self, sentence):
        return flite(self, sentence)


HTS = "voice_cmu_us_slt_arctic_hts"   # festvox-us-slt-hts
# The radio altimeter's and the GPWS's voice: quick and clipped, so that a callout is over before
# the next one is due.
AUTOMATIC = Voice(HTS, rate=1.1)
# The cabin crew read their announcements at an unhurried pace, with a breath between sentences.
CABIN_CREW = Voice(HTS, rate=0.85, pause=0.6)
GROUND_CREW = Voice(HTS, pause=0.25)
# The first officer is a man's voice beside the captain, set apart from the automatic callouts.
FIRST_OFFICER = FliteVoice("rms", stretch=1.1)   # flite


SPEECH_EDGE = 0.005   # seconds kept before the first and after the last audible sample
QUIET = 30.0          # dB below the speech's RMS: quieter than this is silence


def rms(samples):
    return math.sqrt(sum(v * v for v in samples) / max(1, len(samples)))


def on_the_word(samples):
    """Speech cut to start and end on the word: festival pads both ends with silence and breath.
    The second cut measures the speech without the padding."""
    keep = int(SPEECH_EDGE * RATE)
    for _ in range(2):
        floor = rms(samples) * 10 ** (-QUIET / 20)
        loud = [i for i, v in enumerate(samples) if abs(v) >= floor] if floor > 0 else []
        if not loud:
            return samples
        samples = samples[max(0, loud[0] - keep):loud[-1] + keep + 1]
    return samples


def sentences(text):
    return [part for part in re.split(r"(?<=[.!?])\s+", text.strip()) if part]


def synthesised(engine, voice_name, text, command, rate, stdin=None, missing=""):
    """The samples at `rate` of the wave that `command(folder, target)` writes to `target` for the
    text: the speaker's command line, given a folder of its own to work in."""
    with tempfile.TemporaryDirectory(prefix="cvt-voice-") as folder:
        target = os.path.join(folder, "speech.wav")
        try:
            subprocess.run(command(folder, target), input=stdin, check=True, capture_output=True)
        except FileNotFoundError:
            sys.exit(f"soundpack: {engine} is missing ({missing})")
        except subprocess.CalledProcessError as failed:
            sys.exit(f"soundpack: {engine} could not speak {text!r} with {voice_name}: "
                     f"{failed.stderr.decode(errors='replace').strip()}")
        with open(target, "rb") as f:
            wav = f.read()
    try:
        return pcm16_samples(wav, rate)
    except ValueError as e:
        sys.exit(f"soundpack: {engine}'s wave for {text!r} with {voice_name} {e}")


def festival(voice, text):
    """festival's samples for one sentence, at RATE, on the word."""
    def command(folder, target):
        forms = [arg for form in voice.festival_setup() for arg in ("-eval", form)]
        return ["text2wave", "-F", str(RATE), "-o", target] + forms
    missing = "Debian packages festival and festvox-us-slt-hts; scripts/setup.sh build installs them"
    return on_the_word(synthesised("festival", voice.select, text, command, RATE, stdin=text.encode(), missing=missing))


FLITE_RATE = 16000


def flite(voice, text):
    """flite's samples for one sentence, taken from its 16 kHz to RATE, on the word."""
    def command(folder, target):
        # The words go in as a file, never as an argument flite could take for an option.
        words = os.path.join(folder, "words.txt")
        with open(words, "w") as f:
            f.write(text)
        return ["flite", "-voice", voice.name, "--setf", f"duration_stretch={voice.stretch}", "-f", words,
                "-o", target]
    missing = "Debian package flite; scripts/setup.sh build installs it"
    samples = synthesised("flite", voice.name, text, command, FLITE_RATE, missing=missing)
    return on_the_word(resampled(samples, FLITE_RATE, RATE))


TAPS = 16   # on each side of the windowed sinc


def resampled(samples, rate, to):
    """Band-limited resampling between whole rates by a Hann-windowed sinc, cut off a little below
    the lower Nyquist frequency."""
    cut = 0.92 * min(1.0, to / rate)
    phases = {}
    padded = [0.0] * TAPS + samples + [0.0] * (TAPS + 1)
    out = []
    for n in range(len(samples) * to // rate):
        whole, part = divmod(n * rate, to)
        taps = phases.get(part)
        if taps is None:
            taps = []
            for k in range(-TAPS + 1, TAPS + 1):
                x = part / to - k
                window = 0.5 + 0.5 * math.cos(math.pi * x / TAPS)
                taps.append(cut * window * (math.sin(math.pi * cut * x) / (math.pi * cut * x) if x else 1.0))
            phases[part] = taps
        out.append(sum(a * b for a, b in zip(padded[whole + 1:whole + 1 + 2 * TAPS], taps)))
    return out


def speak(voice, text):
    """The text spoken sentence by sentence, with the voice's pause between sentences."""
    parts = [voice.say(sentence) for sentence in sentences(text)]
    gap = silence(voice.pause)
    return then(*[then(gap, part) if i else part for i, part in enumerate(parts)])


def pcm16_samples(wav, rate=RATE):
    """The samples of a mono 16-bit PCM WAV at `rate`. A "data" length that runs past the end is cut
    to the bytes that are there."""
    if wav[:4] != b"RIFF" or wav[8:12] != b"WAVE":
        raise ValueError("is no RIFF/WAVE")
    at, fmt = 12, None
    while at + 8 <= len(wav):
        chunk, length = wav[at:at + 4], struct.unpack_from("<I", wav, at + 4)[0]
        body = wav[at + 8:at + 8 + length]
        if chunk == b"fmt ":
            fmt = struct.unpack_from("<HHIIHH", body)
        elif chunk == b"data":
            if fmt is None or fmt[0] != 1 or fmt[1] != 1 or fmt[2] != rate or fmt[5] != 16:
                raise ValueError(f"is not 16-bit PCM mono at {rate} Hz: {fmt}")
            body = body[:len(body) // 2 * 2]
            pcm = array("h", body)
            if sys.byteorder == "big":
                pcm.byteswap()
            return [v / 32768 for v in pcm]
        at += 8 + length + (length & 1)
    raise ValueError("has no data chunk")


def spoken(voice, text):
    return lambda: speak(voice, text)


def pull_up():
    # Two whoops and the command, spoken as loud as the whoops sound.
    whoop = sweep(380, 1150, 0.38, harmonics=(1, 2, 3))
    words = speak(AUTOMATIC, "pull up")
    return then(whoop, silence(0.06), whoop, silence(0.08), scaled(words, rms(whoop) / rms(words)))


# ---- the pack: path under OUTDIR, and what makes it --------------------------------------------

AUTO, FO = AUTOMATIC, FIRST_OFFICER
SOUNDS = [
    ("cvTal_kippclick.wav", toggle_snap),
    ("cvTal_a2500.wav", spoken(AUTO, "twenty five hundred")),
    ("cvTal_a1000.wav", spoken(AUTO, "one thousand")),
    ("cvTal_a500.wav", spoken(AUTO, "five hundred")),
    ("cvTal_a400.wav", spoken(AUTO, "four hundred")),
    ("cvTal_a300.wav", spoken(AUTO, "three hundred")),
    ("cvTal_a200.wav", spoken(AUTO, "two hundred")),
    ("cvTal_a100.wav", spoken(AUTO, "one hundred")),
    ("cvTal_a50.wav", spoken(AUTO, "fifty")),
    ("cvTal_a40.wav", spoken(AUTO, "forty")),
    ("cvTal_a30.wav", spoken(AUTO, "thirty")),
    ("cvTal_a20.wav", spoken(AUTO, "twenty")),
    ("cvTal_a10.wav", spoken(AUTO, "ten")),
    ("cvTal_altalert.wav", altitude_alert),
    ("cvTal_click.wav", button_click),
    ("cvTal_radalt.wav", radio_altimeter_test),
    ("cvTal_stall.wav", stick_shaker),
    ("cvTal_signs.wav", seat_belt_chime),
    ("cvTal_fire.wav", fire_bell),
    ("cvTal_stewcall.wav", crew_call_chime),
    ("cvTal_apu.wav", apu_start),
    ("cvTal_gpws.wav", pull_up),
    ("cvTal_pbrake.wav", parking_brake_ratchet),
    ("cvTal_sbrake.wav", speed_brake_lever),
    ("cvTal_cabwarn.wav", cabin_pressure_horn),
    ("Ground/cvTal_extpwr.wav", spoken(GROUND_CREW, "Cockpit, ground. Ground power is connected.")),
    ("Ground/cvTal_extpwrdis.wav", spoken(GROUND_CREW, "Cockpit, ground. Ground power is disconnected.")),
    ("Ground/cvTal_gndwarn.wav", ground_crew_horn),
    ("FlightAttend/cvTal_cctaxi.wav", spoken(CABIN_CREW,
        "Ladies and gentlemen, we are now taxiing to the runway. Please make sure your seat belt is "
        "fastened, your seat back is upright and your tray table is stowed.")),
    ("FlightAttend/cvTal_ccsaftey.wav", spoken(CABIN_CREW,
        "Ladies and gentlemen, please give us your attention for the safety briefing. "
        "To fasten your seat belt, insert the metal tip into the buckle and pull the strap tight. "
        "There are emergency exits at the front and at the rear of the cabin. "
        "Should the cabin lose pressure, oxygen masks will drop from above your seat: "
        "pull one towards you and put it over your nose and mouth. "
        "Your life vest is under your seat. Thank you.")),
    ("FlightAttend/cvTal_ccclimb.wav", spoken(CABIN_CREW,
        "Ladies and gentlemen, we are climbing to our cruising altitude. "
        "While you are seated, please keep your seat belt fastened. Our cabin service will begin shortly.")),
    ("FlightAttend/cvTal_ccdescent.wav", spoken(CABIN_CREW,
        "Ladies and gentlemen, we have begun our descent. Please return to your seat, "
        "fasten your seat belt and bring your seat back upright.")),
    ("FlightAttend/cvTal_ccfinal.wav", spoken(CABIN_CREW, "Cabin crew, please take your seats for landing.")),
    ("FlightAttend/cvTal_ccrollout.wav", spoken(CABIN_CREW,
        "Ladies and gentlemen, welcome to your destination. Please stay seated with your seat belt "
        "fastened until the aircraft has come to a complete stop and the seat belt sign is off.")),
    ("FlightAttend/cvTal_ccwelcome.wav", spoken(CABIN_CREW,
        "Good day, ladies and gentlemen, and welcome aboard. Please stow your hand luggage "
        "in the overhead lockers or under the seat in front of you, and take your seat.")),
    ("FirstOfficer/cvTal_gearu.wav", spoken(FO, "gear up")),
    ("FirstOfficer/cvTal_geard.wav", spoken(FO, "gear down")),
    ("FirstOfficer/cvTal_flaps00.wav", spoken(FO, "flaps up")),
    ("FirstOfficer/cvTal_flaps06.wav", spoken(FO, "flaps six")),
    ("FirstOfficer/cvTal_flaps11.wav", spoken(FO, "flaps eleven")),
    ("FirstOfficer/cvTal_flaps18.wav", spoken(FO, "flaps eighteen")),
    ("FirstOfficer/cvTal_flaps25.wav", spoken(FO, "flaps twenty five")),
    ("FirstOfficer/cvTal_flaps42.wav", spoken(FO, "flaps forty two")),
    ("FirstOfficer/cvTal_80kts.wav", spoken(FO, "eighty knots")),
    ("FirstOfficer/cvTal_v1.wav", spoken(FO, "vee one")),
    ("FirstOfficer/cvTal_rotate.wav", spoken(FO, "rotate")),
]


FADE = 0.002   # seconds of fade at each end, so that no sound clicks where it starts, ends or loops

# Loudness, as RMS over the whole file in dB of full scale: every sound of the pack is brought to
# LEVEL, the aural warnings to WARNING_LEVEL above it so that they cut through a callout or an
# announcement; no sound's peak goes above CEILING.
LEVEL = -20.0
WARNING_LEVEL = -14.0
CEILING = -1.0
WARNINGS = {"cvTal_stall.wav", "cvTal_fire.wav", "cvTal_gpws.wav", "cvTal_cabwarn.wav",
            "Ground/cvTal_gndwarn.wav"}


def faded(samples):
    """Linear fades from and to exactly zero at both ends."""
    out = list(samples)
    n = min(int(FADE * RATE), len(out) // 2)
    for i in range(n):
        out[i] *= i / n
        out[-1 - i] *= i / n
    return out


def gain_for(samples, level):
    """The gain that brings the samples' RMS to `level` dBFS, less where the peak would pass
    CEILING."""
    top = max((abs(v) for v in samples), default=0.0)
    if top == 0.0:
        return 1.0
    return min(10 ** (level / 20) / rms(samples), 10 ** (CEILING / 20) / top)


def pcm16_wav(values, rate=RATE):
    """A RIFF/WAVE holding exactly a 16-byte PCM "fmt " chunk and the data: mono 16-bit `values`
    at `rate`."""
    pcm = array("h", values)
    if sys.byteorder == "big":
        pcm.byteswap()
    data = pcm.tobytes()
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate * 2, 2, 16)
    return (b"RIFF" + struct.pack("<I", 4 + 8 + len(fmt) + 8 + len(data)) + b"WAVE"
            + b"fmt " + struct.pack("<I", len(fmt)) + fmt
            + b"data" + struct.pack("<I", len(data)) + data)


def wav_bytes(samples, level=LEVEL):
    """The pack's WAV of the samples, faded in and out and brought to its loudness."""
    samples = faded(samples)
    gain = gain_for(samples, level) * 32767
    return pcm16_wav(int(round(v * gain)) for v in samples)


def write_pack(outdir):
    # festival and flite run in processes of their own, so the sounds are made side by side (CVT_JOBS
    # at a time when it is set).
    jobs = int(os.environ.get("CVT_JOBS") or os.cpu_count() or 4)
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        made = list(pool.map(lambda entry: entry[1](), SOUNDS))
    for (path, _), samples in zip(SOUNDS, made):
        target = os.path.join(outdir, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target + ".part", "wb") as f:
            f.write(wav_bytes(samples, WARNING_LEVEL if path in WARNINGS else LEVEL))
        os.replace(target + ".part", target)


def main(argv):
    if len(argv) == 2 and argv[1] == "--list":
        print("\n".join(path for path, _ in SOUNDS))
    elif len(argv) == 2 and not argv[1].startswith("-"):
        write_pack(argv[1])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
