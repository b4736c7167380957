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
# Every run starts from the same state: a server that an earlier run of this
# prefix left behind (one cut short, or its programs' own) is ended first.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
# This run's server, kept in the foreground of a background job so that its
# process id is known and it is ended by that id, whatever else runs.
wineserver -f -p &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
# The programs must not start before the server listens: it works in its own
# folder, where its socket appears.
tries=0
until [ -S "/proc/$server/cwd/socket" ]; do
  kill -0 "$server" 2>/dev/null || { echo "test-windows: the Wine server did not start" >&2; exit 1; }
  tries=$((tries + 1))
  [ "$tries" -le 100 ] || { echo "test-windows: the Wine server has no socket" >&2; exit 1; }
  sleep 0.1
done
tools/wine-run.sh cmd /c exit </dev/null >/dev/null 2>&1 || true

ctest --preset windows -j "$(nproc)" "$@"

# The MSI of these programs, in a fresh Wine prefix of its own.
tools/msi-test.sh
