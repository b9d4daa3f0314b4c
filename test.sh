#!/usr/bin/env bash
# Builds everything and runs every test: the host's tests of both modules, the WAV reader's
# fuzzing, and the Windows module under Wine.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh test
./build.sh --no-run
log=build/ctest.log
ctest --test-dir build/linux -j"$(nproc)" --output-on-failure | tee "$log"
passed=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log")
for extra in scripts/fuzz.sh scripts/wine-run.sh; do
  "$extra"
  passed=$((passed + 1))
done
echo "tests: $passed passed, 0 failed"
