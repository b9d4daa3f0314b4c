#!/usr/bin/env bash
# Builds everything and runs every test: the host's tests of both modules, the same tests on a
# build under AddressSanitizer and UndefinedBehaviorSanitizer, the WAV reader's fuzzing, the
# Windows module under Wine, a speech recogniser listening to the sound pack, and a second build
# of the module and the sound pack in another folder that must give the same bytes.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh test
./build.sh --no-run
jobs=$(( $(nproc) < 6 ? $(nproc) : 6 ))   # the machine is shared

log=build/ctest.log
ctest --test-dir build/linux -j"$jobs" --output-on-failure | tee "$log"
passed=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log")

echo "sanitizer build: build/asan"
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCVT_SANITIZE=ON \
  -DCVT_MODULE_DIR="$PWD/build/asan/modules" >/dev/null
cmake --build build/asan -j"$jobs" --target cvt_tests >/dev/null
ctest --test-dir build/asan -j"$jobs" --output-on-failure | tee "$log"
passed=$((passed + $(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log")))

for extra in scripts/fuzz.sh scripts/wine-run.sh scripts/listen.sh scripts/reproducible.sh; do
  "$extra"
  passed=$((passed + 1))
done
echo "tests: $passed passed, 0 failed"
