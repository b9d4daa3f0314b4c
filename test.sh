#!/usr/bin/env bash
# Builds everything and runs every test: the host's tests of both modules, the WAV reader's
# fuzzing, and the Windows module under Wine.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh test
./build.sh --no-run
ctest --test-dir build/linux -j"$(nproc)" --output-on-failure
for extra in scripts/fuzz.sh scripts/wine-run.sh; do
  if [ -x "$extra" ]; then "$extra"; fi
done
