#!/usr/bin/env bash
# Runs the Windows build under Wine with Wine's own DirectSound: dist/windows/wine_check.exe loads
# dist/Gauges/cvTalvero.gau through its exports, installs every gauge, runs updates, flips the
# battery switch and sees the click's buffer play, then kills every gauge; the cockpit demo runs
# in the Windows cockpit.exe as well. The Wine prefix and its home live in build/ and are reused.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
fail() { echo "wine-run: $*" >&2; exit 1; }

command -v wine >/dev/null || fail "wine is missing (scripts/setup.sh test installs wine and wine32:i386)"
for f in dist/Gauges/cvTalvero.gau dist/windows/wine_check.exe dist/windows/cockpit.exe; do
  [ -f "$f" ] || fail "$f is missing: run ./build.sh --no-run"
done
[ -f dist/Sound/Skarvel_Talvero/cvTal_kippclick.wav ] || fail "the sound pack is missing: run ./build.sh --no-run"

# The module and the hosts load on a bare Windows: system DLLs only.
for bin in dist/Gauges/cvTalvero.gau dist/windows/wine_check.exe dist/windows/cockpit.exe; do
  for dll in $(i686-w64-mingw32-objdump -p "$bin" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z'); do
    case $dll in
      kernel32.dll | user32.dll | dsound.dll | msvcrt.dll) ;;
      *) fail "$bin needs $dll, which is no system DLL" ;;
    esac
  done
done

export HOME=$root/build/wine-home WINEPREFIX=$root/build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$HOME"
# No sound hardware here: ALSA's null device gives DirectSound a device that plays into nothing.
echo 'pcm.!default { type null }' > "$HOME/.asoundrc"

started=$SECONDS
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "wine-run: making the Wine prefix $WINEPREFIX"
  timeout 300 wineboot --init >"$root/build/wineboot.log" 2>&1 ||
    { cat "$root/build/wineboot.log" >&2; rm -rf "$WINEPREFIX"; fail "wineboot could not make the Wine prefix"; }
fi

status=0
(cd dist && timeout 120 wine windows/wine_check.exe 'Gauges\cvTalvero.gau') || status=$?
if [ $status -eq 0 ]; then
  log=$root/build/wine-demo.log
  (cd dist && timeout 120 wine windows/cockpit.exe --module 'Gauges\cvTalvero.gau' "$(winepath -w "$root/tools/cockpit/demo.cockpit")") \
    >"$log" 2>&1 || { status=$?; cat "$log"; echo "wine-run: the cockpit demo failed in the Windows host (exit $status)" >&2; }
fi
timeout 60 wineserver -w || true
case $status in
  0) echo "wine-run: passed in $((SECONDS - started)) s" ;;
  124) fail "a Wine run did not finish within 120 s" ;;
  *) fail "the Windows build failed under Wine (exit $status)" ;;
esac
