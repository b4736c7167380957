#!/usr/bin/env bash
# Instruction counts (callgrind, TZ=UTC, the program's whole run) of reading
# relative texts with -at:, each beside the default stamp's: the count and
# the ratio to it. The program runs from a folder of its own: the stamp
# searches its folder for translation files, and the count grows with the
# files there (build/release/bin holds the tests too).
#
# Usage: bench/relative_count.sh [BREZZET]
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
brezzet=$folder/brezzet

ir() {
    TZ=UTC valgrind --tool=callgrind --callgrind-out-file=/dev/null "$brezzet" "$@" 2>&1 >/dev/null |
        sed -n 's/.*Collected : //p'
}

base=$(ir)
printf '%-40s %9s\n' "(default stamp)" "$base"
while IFS= read -r line; do
    eval "set -- $line"
    n=$(ir "$@")
    printf '%-40s %9s %s\n' "$line" "$n" "$(awk -v a="$n" -v b="$base" 'BEGIN { printf "%.2f", a / b }')"
done <<'RUNS'
-at:now
-at:yesterday
"-at:3 days ago"
"-at:in 2 hours"
"-at:next friday"
"-at:last month"
-at:+3d
"-at:5m ago"
"-at:yesterday 14:30"
-lang:de-DE
-lang:de-DE -at:gestern
-lang:de-DE "-at:vor 3 Tagen"
-lang:de-DE "-at:nächsten Freitag"
-lang:fr-FR "-at:il y a 3 jours"
-lang:cs-CZ "-at:před 3 dny"
-lang:zh-CN "-at:3 天前"
-at:someday
-at:2024-01-12T10:30:05
RUNS
