#!/bin/sh
# Builds the Windows programs and tests with mingw-w64 (preset "windows") and
# runs the tests under Wine, then builds the MSI and installs, upgrades and
# removes it with Wine's msiexec (tools/msi-test.sh). Exits non-zero when a
# step or a test fails. Extra arguments go to ctest (for example -R cli).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# The cross compilers, Wine, GoogleTest's sources, the MSI tools and pefile
# come from Debian: tools/deps.sh installs the ones missing.
tools/deps.sh windows

cmake --preset windows
cmake --build --preset windows

# One Wine server for the whole run: without it every test program would
# start its own and wait for it to end. The first program creates the prefix.
WINEPREFIX=$root/build/windows/wineprefix
WINEDEBUG=-all
export WINEPREFIX WINEDEBUG
mkdir -p "$WINEPREFIX"
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
tools/wine-run.sh cmd /c exit </dev/null >/dev/null 2>&1 || true

ctest --preset windows -j "$(nproc)" "$@"

# The MSI of these programs, in a fresh Wine prefix of its own.
tools/msi-test.sh
