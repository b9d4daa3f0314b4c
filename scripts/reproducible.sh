#!/usr/bin/env bash
# Builds the Windows module and the sound pack a second time from a copy of the source in another
# folder and checks that they are byte for byte those of dist: the shipped files must not depend on
# where or when they were built.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
fail() { echo "reproducible: $*" >&2; exit 1; }
[ -f dist/Gauges/cvTalvero.gau ] || fail "dist/Gauges/cvTalvero.gau is missing: run ./build.sh --no-run"
pack=dist/Sound/Skarvel_Talvero
[ -d "$pack" ] || fail "$pack is missing: run ./build.sh --no-run"

other=$(mktemp -d "${TMPDIR:-/tmp}/cvt-elsewhere.XXXXXX")
trap 'rm -rf "$other"' EXIT
git ls-files -z | (cd "$root" && xargs -0 cp --parents -t "$other")
art=""
if [ -f build/art/cvTalvero.rc ]; then
  cp -r build/art "$other/art"
  art="-DCVT_ART_DIR=$other/art"
fi
cmake -S "$other" -B "$other/build" -DCMAKE_TOOLCHAIN_FILE="$other/cmake/mingw-i686.cmake" \
  -DCMAKE_BUILD_TYPE=Release $art >/dev/null
cmake --build "$other/build" -j"$(nproc)" --target cvTalvero >/dev/null
cmp dist/Gauges/cvTalvero.gau "$other/dist/Gauges/cvTalvero.gau" ||
  fail "the module built in $other differs from dist/Gauges/cvTalvero.gau"
for section in .debug .stab; do
  ! i686-w64-mingw32-objdump -h dist/Gauges/cvTalvero.gau | grep -q " $section" || fail "the module carries $section sections"
done
[ -z "$(i686-w64-mingw32-nm dist/Gauges/cvTalvero.gau 2>/dev/null)" ] || fail "the module carries symbols"
echo "reproducible: the module built in another folder is the same $(stat -c %s dist/Gauges/cvTalvero.gau) bytes"

python3 "$other/tools/soundpack/synth.py" "$other/pack"
diff -rq "$pack" "$other/pack" || fail "the sound pack built in $other/pack differs from $pack"
echo "reproducible: the sound pack built in another folder is the same $(find "$pack" -type f | wc -l) files"
