#!/usr/bin/env bash
# Builds everything and runs every test (installing what the machine lacks):
# the Linux debug build's unit and black-box tests, then the optimised build
# that users get. Set BREZZET_SKIP_WINDOWS=1 to leave out the Windows build.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh test
jobs=$(nproc)

# Every script below runs with a fresh Debian's own tools first on PATH, so
# that one needing more than they offer fails here as it would on a new
# machine, whatever else this one has: awk is mawk there (no {n} intervals,
# no gensub or strftime) and sh is dash. A script that needs gawk names it.
debian_tools=$PWD/build/debian-tools
mkdir -p "$debian_tools"
ln -sf "$(command -v mawk)" "$debian_tools/awk"
ln -sf "$(command -v dash)" "$debian_tools/sh"
export PATH=$debian_tools:$PATH

cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"

cmake --preset release -DBREZZET_TESTS=ON >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

# The Debian package: built, unpacked into a scratch root, its programs run.
tools/package-test.sh

# The Windows programs, cross-built with mingw-w64 and tested under Wine.
if [ "${BREZZET_SKIP_WINDOWS:-0}" != 1 ]; then
  tools/test-windows.sh
fi

# The debug build again under AddressSanitizer and UndefinedBehaviorSanitizer.
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

# Each fuzz target's corpus replayed and a fixed number of mutations from a
# fixed seed: the same inputs on every run (fuzz/README.md has the random,
# timed campaigns, run by hand).
tools/deps.sh fuzz
fuzz/check.sh
