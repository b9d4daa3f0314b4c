#!/usr/bin/env bash
# Installs what the build (setup.sh build) or the tests (setup.sh test) need on Debian, and
# nothing that is already there.
set -euo pipefail
want=(cmake make g++ g++-multilib g++-mingw-w64-i686 binutils-mingw-w64-i686 libgtest-dev:i386
      libbenchmark-dev:i386 libcli11-dev libcairo2-dev:i386 fonts-dejavu-core
      fonts-dejavu-extra festival festvox-us-slt-hts flite python3)
if [ "${1:-build}" = test ]; then
  want+=(wine wine32:i386 clang libclang-rt-14-dev pocketsphinx pocketsphinx-en-us espeak-ng)
fi
missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "missing packages; run as root:" >&2
  echo "  dpkg --add-architecture i386 && apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "installing: ${missing[*]}"
dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
