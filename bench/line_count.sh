#!/usr/bin/env bash
# Instruction counts (callgrind, TZ=UTC) of the default stamp's whole run, of
# a line of -lines and of a line of -iso -convert (each the difference of
# 20,000 lines and none), the program run from a folder of its own: the
# stamp searches its folder for translation files, and the count grows with
# the files there (build/release/bin holds the tests too).
#
# Usage: bench/line_count.sh [BREZZET]
#   BREZZET  the program (default: build/release/bin/brezzet, made with the
#            release preset when missing)
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/setup.sh

brezzet=${1:-build/release/bin/brezzet}
tools/deps.sh bench >/dev/null
brezzet=$(bench_program "$brezzet")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$brezzet" "$folder/brezzet"
b=$folder/brezzet
python3 - "$folder" <<'PY'
import sys
d = sys.argv[1]
with open(d + "/lines.txt", "w") as f:
    for i in range(20000):
        f.write("GET /index.html 200 %d bytes\n" % i)
with open(d + "/log.txt", "w") as f:
    for i in range(20000):
        f.write("2024-01-15T10:%02d:%02d.%03dZ INFO worker %d started\n"
                % (i // 60 % 60, i % 60, i % 1000, i))
open(d + "/empty.txt", "w").close()
PY
ir() { TZ=UTC valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null | sed -n 's/.*Collected : //p'; }
start=$(ir "$b")
l0=$(ir "$b" -lines <"$folder/empty.txt") l1=$(ir "$b" -lines <"$folder/lines.txt")
c0=$(ir "$b" -iso -convert <"$folder/empty.txt") c1=$(ir "$b" -iso -convert <"$folder/log.txt")
r0=$(ir "$b" -convert -relative:%1:s <"$folder/empty.txt")
r1=$(ir "$b" -convert -relative:%1:s <"$folder/log.txt")
echo "default stamp:                 $start instructions"
echo "-lines, a line:                $(((l1 - l0) / 20000)) instructions"
echo "-iso -convert, a line:         $(((c1 - c0) / 20000)) instructions"
echo "-convert -relative:%1:s, a line: $(((r1 - r0) / 20000)) instructions"
