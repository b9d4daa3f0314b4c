#!/usr/bin/env bash
# Builds both modules, the host, the artwork, the gallery (dist/gallery/index.html) and the sound
# pack, then runs the cockpit demo.
#   ./build.sh            build everything and run the demo
#   ./build.sh --no-run   build only
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh build
jobs=${CVT_JOBS:-$(nproc)}   # CVT_JOBS=N builds with N jobs

# A build folder made by another checkout (a copied or moved project) points at that checkout's
# sources: start it afresh here.
for dir in build/linux build/win build/asan; do
  cache=$dir/CMakeCache.txt
  [ -f "$cache" ] || continue
  home=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
  [ "$home" = "$PWD" ] || { echo "build: $dir was made for $home; building it afresh"; rm -rf "$dir"; }
done

cmake -S . -B build/linux -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/linux -j"$jobs"

art=""
if [ -x build/linux/tools/artwork/cvt_artwork ]; then
  build/linux/tools/artwork/cvt_artwork build/art
  art="-DCVT_ART_DIR=$PWD/build/art"
fi
cmake -S . -B build/win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release $art >/dev/null
cmake --build build/win -j"$jobs"

if [ -x scripts/soundpack.sh ]; then scripts/soundpack.sh dist/Sound/Skarvel_Talvero; fi
# The sample panel, laid out from the gauges' sizes, and the pilots' panel backdrops beside it.
build/linux/tools/reference/cvt_gauges --sizes > build/gauge_sizes.txt
python3 tools/panel/make_panel.py build/gauge_sizes.txt dist/panel.cfg
build/linux/tools/artwork/cvt_backdrop dist/panel.cfg dist

# The gallery: every gauge drawn by the host at a few states of the cockpit,
# and every window of the sample panel.
if [ -n "$art" ] && [ -x build/linux/tools/artwork/cvt_gallery ]; then
  rm -rf dist/gallery
  build/linux/tools/artwork/cvt_gallery --sources src --panel dist/panel.cfg build/art dist/gallery
fi

echo "modules: dist/Gauges/cvTalvero.gau dist/linux/cvTalvero.so"
[ "${1:-}" = --no-run ] && exit 0
build/linux/cockpit --folder dist tools/cockpit/demo.cockpit
