#!/usr/bin/env bash
# Writes the cockpit's sound pack, the 46 WAV files under Sound\Skarvel_Talvero, into OUTDIR:
#   scripts/soundpack.sh OUTDIR
# Nothing is written when every file is there and was made by this version of the generator, of
# festival and its voice, and of flite.
set -euo pipefail
out=${1:?usage: scripts/soundpack.sh OUTDIR}
root=$(cd "$(dirname "$0")/.." && pwd)
synth=$root/tools/soundpack/synth.py
# The stamp stays in the build folder, out of the pack that is shipped.
stamp_file=$root/build/soundpack.stamp

command -v python3 >/dev/null || { echo "soundpack: python3 is missing (scripts/setup.sh build installs it)" >&2; exit 1; }
voices=(festival festvox-us-slt-hts flite)
versions=$(dpkg-query -W "${voices[@]}" 2>/dev/null) && command -v text2wave flite >/dev/null ||
  { echo "soundpack: festival, its voice or flite is missing: the callouts and announcements are spoken by them (Debian packages ${voices[*]}; scripts/setup.sh build installs them)" >&2; exit 1; }

stamp=$({ cat "$0" "$synth"; echo "$versions"; } | sha256sum | cut -d' ' -f1)
complete() {
  [ "$(cat "$stamp_file" 2>/dev/null)" = "$stamp" ] || return 1
  while read -r path; do [ -s "$out/$path" ] || return 1; done < <(python3 "$synth" --list)
}
complete && exit 0

echo "soundpack: writing $out"
mkdir -p "$out"
rm -f "$stamp_file" "$out/.soundpack"
python3 "$synth" "$out"
mkdir -p "$(dirname "$stamp_file")"
echo "$stamp" > "$stamp_file"
