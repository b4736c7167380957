#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# Usage: tools/deps.sh build|test|package|windows|fuzz|bench
set -euo pipefail

# Every build makes the built-in copy of the time zone database from tzdata's
# files with python3; the tests also compare the Windows zone table with
# CLDR's (unicode-cldr-core), and the spans, shifts and starts with TC39
# Temporal's polyfill, which Node.js runs (nodejs, npm).
case "${1:-build}" in
  build) packages=(cmake ninja-build g++ python3 tzdata) ;;
  test) packages=(cmake ninja-build g++ python3 tzdata libgtest-dev libgmock-dev faketime python3-babel locales unicode-cldr-core nodejs npm) ;;
  package) packages=(cmake ninja-build g++ python3 tzdata dpkg-dev file lintian) ;;
  windows) packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 libgtest-dev wixl msitools) ;;
  fuzz) packages=(cmake ninja-build python3 tzdata clang-14 libclang-rt-14-dev) ;;
  # bench/: hyperfine; BusyBox's date, moreutils' ts and gawk to compare with.
  bench) packages=(cmake ninja-build g++ python3 tzdata hyperfine busybox moreutils gawk) ;;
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

# The differential test's reference, TC39 Temporal's polyfill, from the npm
# registry into tests/cli/temporal/node_modules, as the committed lock file
# names it: again only when the lock file has changed since.
install_reference() {
  [ "$1" = test ] || return 0
  local dir
  dir="$(cd "$(dirname "$0")/../tests/cli/temporal" && pwd)"
  cmp -s "$dir/package-lock.json" "$dir/node_modules/.installed-lock" 2>/dev/null && return 0
  (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$dir/package-lock.json" "$dir/node_modules/.installed-lock"
}

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

missing=()
for p in "${packages[@]}"; do
  # A Node.js from another source than Debian carries npm in its own package.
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
install_reference "${1:-build}"
