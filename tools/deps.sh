#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# Usage: tools/deps.sh build|test|package|windows|fuzz|bench
set -euo pipefail

# Every build makes the built-in copy of the time zone database from tzdata's
# files with python3; the tests also compare the Windows zone table with
# CLDR's (unicode-cldr-core), the CLDR calendar data with the npm packages it
# is made from, and spans, shifts and starts with TC39 Temporal's polyfill;
# Node.js (nodejs, npm) runs the polyfill and writes the dates of the CLDR
# differential test with its Intl. The test command puts Debian's own mawk and
# dash first on PATH as awk and sh (a gawk-only script must fail there as on a
# fresh machine). The Windows tests read the programs'
# version resources and manifests back with pefile (python3-pefile).
case "${1:-build}" in
  build) packages=(cmake ninja-build g++ python3 tzdata) ;;
  test) packages=(cmake ninja-build g++ python3 tzdata mawk dash libgtest-dev libgmock-dev faketime python3-babel locales unicode-cldr-core nodejs npm dateutils) ;;
  package) packages=(cmake ninja-build g++ python3 tzdata dpkg-dev file lintian) ;;
  windows) packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 libgtest-dev wixl msitools python3-pefile) ;;
  fuzz) packages=(cmake ninja-build python3 tzdata clang-14 libclang-rt-14-dev) ;;
  # bench/: hyperfine, valgrind for instruction counts; BusyBox's date, moreutils' ts, gawk and dateutils' dconv to compare with.
  bench) packages=(cmake ninja-build g++ python3 tzdata hyperfine valgrind busybox moreutils gawk dateutils) ;;
  *) echo "usage: $0 build|test|package|windows|fuzz|bench" >&2; exit 2 ;;
esac

# The locale tests read German and Russian through the C library; a machine
# without those locales skips them, so the test set generates them.
make_locales() {
  [ "$1" = test ] || return 0
  for name in de_DE ru_RU; do
    locale -a 2>/dev/null | grep -qix "$name\.utf-\?8" && continue
    $sudo localedef -i "$name" -f UTF-8 "$name.UTF-8" || echo "deps: could not make $name.UTF-8" >&2
  done
}

# The npm packages of a folder with a committed package-lock.json, into its
# node_modules, exactly as the lock file names them; again only when the lock
# file has changed since the last install.
npm_modules() {
  local dir
  dir="$(cd "$(dirname "$0")/.." && pwd)/$1"
  cmp -s "$dir/package-lock.json" "$dir/node_modules/.installed-lock" 2>/dev/null && return 0
  (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error >/dev/null) ||
    { echo "deps: npm ci in $dir failed" >&2; return 1; }
  cp "$dir/package-lock.json" "$dir/node_modules/.installed-lock"
}

# CLDR's data that tools/gen_cldr_dates.py reads, and the polyfill of the
# Temporal differential test.
test_modules() {
  [ "$1" = test ] || return 0
  npm_modules tools/cldr
  npm_modules tests/cli/temporal
}

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

missing=()
for p in "${packages[@]}"; do
  # A Node.js from another source than Debian carries npm in its own package,
  # which Debian's npm conflicts with: a working npm command is enough.
  [ "$p" = npm ] && command -v npm >/dev/null && continue
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if ! command -v apt-get >/dev/null; then
    echo "missing packages: ${missing[*]} (install them, then run again)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
make_locales "${1:-build}"
test_modules "${1:-build}"
