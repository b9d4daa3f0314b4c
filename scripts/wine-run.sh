#!/usr/bin/env bash
# Runs the Windows build under Wine with Wine's own DirectSound: dist/windows/wine_check.exe loads
# dist/Gauges/cvTalvero.gau through its exports, installs every gauge, runs updates, flips the
# battery switch and sees the click's buffer play, then kills every gauge; the cockpit demo runs
# in the Windows cockpit.exe as well. Then the scripted flight of the cabin announcements
# (tools/cockpit/flight.cockpit) runs in both cockpits, Linux's and Windows', which must start the
# same sounds at the same times, among them each of the crew's announcements once, in flight order;
# and so must a take-off roll and an approach (tools/cockpit/callouts.cockpit), which hear every
# take-off and radio-height callout once, in order.
# Last the whole cockpit: all the module's gauges placed from cold and dark, then each start preset
# and the engine start (tools/cockpit/whole), traced update by update in both cockpits (the bits of
# what every element shows, its texts, key events, panel windows, sounds), and the traces must be
# the same.
# The Wine prefix and its home live in build/ and are reused.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
fail() { echo "wine-run: $*" >&2; exit 1; }

command -v wine >/dev/null || fail "wine is missing (scripts/setup.sh test installs wine and wine32:i386)"
for f in dist/Gauges/cvTalvero.gau dist/windows/wine_check.exe dist/windows/cockpit.exe build/linux/cockpit; do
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

# The flight's announcements in flight order, named as in SOUND_CC*: welcome, taxi (by hand),
# safety, climb, descent, final approach, after landing.
flight=tools/cockpit/flight.cockpit
announcements="welcome taxi safety climb descent final rollout "
# "sound SOUND_NAME at T s" of a cockpit's output; Linux's adds the sound's path.
# A sound is named, or numbered by its buffer where the buffers no longer stand in sound order.
sound_lines() { sed -n 's/^  \(sound \([A-Z0-9_]*\|buffer [0-9]*\) at [0-9.]* s\).*/\1/p' "$1"; }
lower() { tr 'A-Z' 'a-z' <<<"$1"; }
build/linux/cockpit --folder dist "$flight" >build/flight-linux.log 2>&1 ||
  { cat build/flight-linux.log; fail "the flight failed in the Linux cockpit"; }
# The take-off roll and the approach: the first officer's and the radio-height callouts, each once.
callouts=tools/cockpit/callouts.cockpit
callouts_in_order="80kts v1 rotate a2500 a1000 a500 a400 a300 a200 a100 a50 a40 a30 a20 a10 "
build/linux/cockpit --folder dist "$callouts" >build/callouts-linux.log 2>&1 ||
  { cat build/callouts-linux.log; fail "the callouts failed in the Linux cockpit"; }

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
if [ $status -eq 0 ]; then
  (cd dist && timeout 120 wine windows/cockpit.exe --module 'Gauges\cvTalvero.gau' "$(winepath -w "$root/$flight")") \
    >build/flight-wine.log 2>&1 || { status=$?; cat build/flight-wine.log; echo "wine-run: the flight failed in the Windows host (exit $status)" >&2; }
fi
if [ $status -eq 0 ]; then
  (cd dist && timeout 120 wine windows/cockpit.exe --module 'Gauges\cvTalvero.gau' "$(winepath -w "$root/$callouts")") \
    >build/callouts-wine.log 2>&1 || { status=$?; cat build/callouts-wine.log; echo "wine-run: the callouts failed in the Windows host (exit $status)" >&2; }
fi
timeout 60 wineserver -w || true
case $status in
  0) ;;
  124) fail "a Wine run did not finish within 120 s" ;;
  *) fail "the Windows build failed under Wine (exit $status)" ;;
esac

# The whole cockpit, one fresh cockpit per run: Linux's trace, then Windows'.
whole=tools/cockpit/whole
# A trace as both cockpits print it: no module path, no sound file names, no carriage returns.
lines() { grep -c "$1" "$2" || true; }
trace_of() { sed -e '/^loaded /d' -e 's/^\(  sound \([A-Z0-9_]*\|buffer [0-9]*\) at [0-9.]* s\).*/\1/' -e 's/\r$//' "$1"; }
whole_runs="preset-1 preset-2 preset-3 engine-start"
whole_report=""
if [ $status -eq 0 ]; then
  for run in $whole_runs; do
    build/linux/cockpit --trace --bits "$whole/$run.cockpit" >"build/whole-$run-linux.log" 2>&1 ||
      { cat "build/whole-$run-linux.log"; fail "the whole cockpit's $run failed in the Linux cockpit"; }
    (cd dist && timeout 120 wine windows/cockpit.exe --trace --bits --module 'Gauges\cvTalvero.gau' \
      "$(winepath -w "$root/$whole/$run.cockpit")") \
      >"build/whole-$run-wine.log" 2>&1 ||
      { status=$?; cat "build/whole-$run-wine.log"; echo "wine-run: the whole cockpit's $run failed in the Windows host (exit $status)" >&2; break; }
    if ! diff <(trace_of "build/whole-$run-linux.log") <(trace_of "build/whole-$run-wine.log") >"build/whole-$run.diff"; then
      head -20 "build/whole-$run.diff" | sed 's/^</  linux:/; s/^>/  wine: /' >&2
      fail "the whole cockpit's $run showed other things under Wine than in the Linux cockpit (build/whole-$run-*.log)"
    fi
    t=build/whole-$run-linux.log
    whole_report+="  $run: $(lines '^update ' "$t") updates that changed something, $(lines '^  [A-Z][A-Za-z0-9]* [0-9]* ' "$t") element changes, $(lines '^  key event' "$t") key events, $(lines '^  panel ' "$t") panel calls, $(lines '^  sound ' "$t") sounds alike"$'\n'
  done
fi
timeout 60 wineserver -w || true
case $status in
  0) ;;
  124) fail "a Wine run of the whole cockpit did not finish within 120 s" ;;
  *) fail "the whole cockpit failed under Wine (exit $status)" ;;
esac

linux_sounds=$(sound_lines build/flight-linux.log)
wine_sounds=$(sound_lines build/flight-wine.log)
if [ "$linux_sounds" != "$wine_sounds" ]; then
  diff <(echo "$linux_sounds") <(echo "$wine_sounds") | sed 's/^</  linux:/; s/^>/  wine: /' >&2 || true
  fail "the flight started other sounds under Wine than in the Linux cockpit (build/flight-*.log)"
fi
heard="" heard_at=""
while read -r _ name _ at _; do
  case $name in SOUND_CC*) ;; *) continue ;; esac
  heard+="$(lower "${name#SOUND_CC}") "
  heard_at+="${heard_at:+, }$(lower "${name#SOUND_CC}") $at s"
done <<<"$linux_sounds"
[ "$heard" = "$announcements" ] ||
  fail "the flight heard the announcements '${heard:-none}' where it should hear '$announcements' in that order"
echo "wine-run: the flight started the same $(grep -c . <<<"$wine_sounds") sounds under Wine as in the Linux cockpit: $heard_at"
[ "$(sound_lines build/callouts-linux.log)" = "$(sound_lines build/callouts-wine.log)" ] ||
  fail "the callouts started other sounds under Wine than in the Linux cockpit (build/callouts-*.log)"
heard=""
while read -r _ name _; do
  case $name in SOUND_80KTS | SOUND_V1 | SOUND_ROTATE | SOUND_A[0-9]*) heard+="$(lower "${name#SOUND_}") " ;; esac
done < <(sound_lines build/callouts-linux.log)
[ "$heard" = "$callouts_in_order" ] ||
  fail "the take-off and approach heard the callouts '${heard:-none}' where they should hear '$callouts_in_order'"
echo "wine-run: the take-off and the approach heard every callout once, in order, alike under Wine"
gauges=$(sed -n 's/^loaded .*: \([0-9]*\) gauges$/\1/p' build/whole-preset-1-linux.log)
echo "wine-run: the whole cockpit, all $gauges gauges, traced alike under Wine and in the Linux cockpit, update by update:"
printf '%s' "$whole_report"
echo "wine-run: passed in $((SECONDS - started)) s"
