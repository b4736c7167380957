#!/usr/bin/env bash
# Builds the release preset, makes the Debian packages with CPack, unpacks
# them into a scratch root and runs the installed programs from there.
# Exits non-zero when a step fails or an output is not what it must be.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh package
jobs=$(nproc)

cmake --preset release -DBREZZET_TESTS=OFF >/dev/null
cmake --build --preset release -j "$jobs" >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cpack --config build/release/CPackConfig.cmake -G DEB -B "$scratch/out" >/dev/null

fail() { echo "package-test: $*" >&2; exit 1; }

deb=$(ls "$scratch"/out/brezzet_*.deb 2>/dev/null | head -n 1)
devdeb=$(ls "$scratch"/out/brezzet-dev_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no brezzet_*.deb was made"
[ -n "$devdeb" ] || fail "no brezzet-dev_*.deb was made"

field() { dpkg-deb -f "$1" "$2"; }
[ "$(field "$deb" Package)" = brezzet ] || fail "package name is not brezzet"
[ "$(field "$deb" Section)" = utils ] || fail "section is not utils"
[ -n "$(field "$deb" Maintainer)" ] || fail "no maintainer field"

root="$scratch/root"
dpkg -x "$deb" "$root"
dpkg -x "$devdeb" "$root"
# Dynamically linked programs must name the C library among their
# dependencies; fully static ones (the release build's) need none.
if readelf -l "$root/usr/bin/brezzet" | grep -q 'program interpreter'; then
    field "$deb" Depends | grep -q libc6 || fail "Depends does not name libc6: $(field "$deb" Depends)"
fi
for f in usr/bin/brezzet usr/bin/greeting usr/share/man/man1/brezzet.1.gz \
    usr/share/man/man1/greeting.1.gz usr/include/brezzet/format.h \
    usr/lib/cmake/brezzet/brezzetConfig.cmake usr/share/doc/brezzet/copyright \
    usr/share/doc/brezzet-dev/copyright usr/share/doc/brezzet/changelog.gz; do
    [ -e "$root/$f" ] || fail "$f is not in the packages"
done
grep -q '^License: Expat$' "$root/usr/share/doc/brezzet/copyright" ||
    fail "the copyright file does not name the license"

# Debian's package checker: no errors in either package (warnings are shown).
command -v lintian >/dev/null || fail "lintian is not installed"
lintian_out=$(lintian --no-tag-display-limit "$deb" "$devdeb" 2>/dev/null || true)
[ -z "$lintian_out" ] || echo "$lintian_out" >&2
if echo "$lintian_out" | grep -q '^E: '; then fail "lintian reports errors"; fi

# A stamp of the default shape: eight date digits, a hyphen, six time digits,
# no line end.
stamp=$("$root/usr/bin/brezzet"; echo x)
stamp=${stamp%x}
[[ "$stamp" =~ ^[0-9]{8}-[0-9]{6}$ ]] || fail "brezzet printed '$stamp'"
stamp=$("$root/usr/bin/brezzet" -default2)
[[ "$stamp" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}--[0-9]{2}:[0-9]{2}:[0-9]{2}$ ]] ||
    fail "brezzet -default2 printed '$stamp'"

expected=$(printf 'Hello.\r\nThis was compiled through norquellix!\r\n' | od -An -c)
actual=$("$root/usr/bin/greeting" | od -An -c)
[ "$actual" = "$expected" ] || fail "greeting printed:$actual"

# The installed man pages format without warnings (where groff is at hand).
if command -v groff >/dev/null; then
    for page in brezzet greeting; do
        warnings=$(zcat "$root/usr/share/man/man1/$page.1.gz" | groff -man -Tutf8 -ww -z 2>&1)
        [ -z "$warnings" ] || fail "man page $page.1: $warnings"
    done
fi

echo "package-test: $(basename "$deb") and $(basename "$devdeb") install and run"
