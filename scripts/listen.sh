#!/usr/bin/env bash
# Listens to the sound pack of dist with pocketsphinx: the callouts, the ground crew and the cabin
# announcements must be understood (tests/sound/listen.py tells how).
set -euo pipefail
cd "$(dirname "$0")/.."
pack=dist/Sound/Skarvel_Talvero
[ -d "$pack" ] || { echo "listen: $pack is missing: run ./build.sh --no-run" >&2; exit 1; }
exec python3 tests/sound/listen.py "$pack" "$@"
