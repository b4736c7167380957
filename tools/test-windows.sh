#!/bin/sh
# Builds the Windows programs and tests with mingw-w64 (preset "windows") and
# runs the tests under Wine, then builds the MSI and installs, upgrades and
# removes it with Wine's msiexec (tools/msi-test.sh). Exits non-zero when a
# step or a test fails. Extra arguments go to ctest (for example -R cli).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# The cross compilers and Wine come from Debian; install them when missing.
if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1 ||
    ! command -v x86_64-w64-mingw32-windres >/dev/null 2>&1 ||
    ! command -v wine >/dev/null 2>&1 || [ ! -d /usr/src/googletest ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "test-windows: needs the Debian packages g++-mingw-w64-x86-64-posix," \
            "binutils-mingw-w64-x86-64, wine, wine64 and libgtest-dev" >&2
        exit 1
    fi
    echo "test-windows: installing mingw-w64 and Wine"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
        mingw-w64-x86-64-dev wine wine64 libgtest-dev >/dev/null
fi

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
