#!/usr/bin/env bash
# Fuzzes the WAV reader for a bounded time: builds fuzz/fuzz_wave.cpp with clang's libFuzzer and
# AddressSanitizer, 32-bit like the module, against the reader's sources, and runs it on the
# committed corpus fuzz/corpus (new inputs go to build/fuzz/corpus). Fails on a finding.
#   scripts/fuzz.sh [seconds]     (default 60)
#   scripts/fuzz.sh --runs N      N inputs, however long they take, in build/fuzz-runs
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = --runs ]; then
  [[ "${2:-}" =~ ^[0-9]+$ ]] || { echo "fuzz: --runs needs a count" >&2; exit 2; }
  limit=(-runs="$2") what="$2 inputs" out=$root/build/fuzz-runs
else
  seconds=${1:-60}
  [[ "$seconds" =~ ^[0-9]+$ ]] || { echo "fuzz: the time is a whole number of seconds" >&2; exit 2; }
  limit=(-max_total_time="$seconds") what="${seconds} s" out=$root/build/fuzz
fi

command -v clang++ >/dev/null && dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q "install ok installed" ||
  { echo "fuzz: clang and libclang-rt-14-dev are missing (scripts/setup.sh test installs them)" >&2; exit 1; }

mkdir -p "$out/corpus"
clang++ -m32 -std=c++20 -g -O1 -fsanitize=fuzzer,address -I"$root/src" \
  "$root/fuzz/fuzz_wave.cpp" "$root/src/sound/wave_reader.cpp" "$root/src/sound/sound_library.cpp" \
  -o "$out/fuzz_wave"

# A hang of more than 10 s on one input counts as a finding.
status=0
"$out/fuzz_wave" "${limit[@]}" -timeout=10 -print_final_stats=1 -artifact_prefix="$out/" \
  "$out/corpus" "$root/fuzz/corpus" >"$out/fuzz.log" 2>&1 || status=$?
grep -a -E "^(stat::|==|SUMMARY|Done)" "$out/fuzz.log" || true
if [ "$status" -ne 0 ]; then
  echo "fuzz_wave: finding (exit $status); see $out/fuzz.log and the crash- file in $out" >&2
  exit 1
fi
echo "fuzz_wave: no finding in $what"
