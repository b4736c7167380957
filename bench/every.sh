#!/usr/bin/env bash
# A daily run of 734,138 lines, 1990-01-01 to 4000-01-01 (-every:1d -to:, the
# date alone), beside dateutils' `dseq 1990-01-01 1d 4000-01-01`: in UTC, in a
# database zone and in the local zone (TZ=UTC, its rules read from the file),
# each into a pipe that cat empties into /dev/null. Checks that brezzet's UTC run
# and dseq agree on every byte, then prints the best and the median times,
# the ratios and the peak memory of each run.
#
# Usage: bench/every.sh [BREZZET]
#   BREZZET  the program (default: build/release/bin/brezzet, made with the
#            release preset when missing)
# Environment: ROUNDS (default 3) hyperfine rounds of RUNS (default 20) runs,
# OUT (default build/every_bench) the folder for hyperfine's JSON.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/setup.sh

brezzet=${1:-build/release/bin/brezzet}
rounds=${ROUNDS:-3}
runs=${RUNS:-20}
out=${OUT:-build/every_bench}
out=$(bench_folder "$out")

tools/deps.sh bench
brezzet=$(bench_program "$brezzet")

run=(-date:%04d-%02d-%02d -decor: -time: -at:1990-01-01 -every:1d -to:4000-01-01)
TZ=UTC "$brezzet" -utc "${run[@]}" >"$out/brezzet.out"
dateutils.dseq 1990-01-01 1d 4000-01-01 >"$out/dseq.out"
if ! cmp -s "$out/brezzet.out" "$out/dseq.out"; then
    echo "brezzet and dseq differ:" >&2
    cmp "$out/brezzet.out" "$out/dseq.out" >&2 || true
    exit 1
fi
echo "$(wc -l <"$out/dseq.out") lines; load: $(cut -d' ' -f1-3 /proc/loadavg)"

names=(dseq utc berlin local)
commands=("dateutils.dseq 1990-01-01 1d 4000-01-01 | cat > /dev/null"
    "$brezzet -utc ${run[*]} | cat > /dev/null"
    "$brezzet -tz:Europe/Berlin ${run[*]} | cat > /dev/null"
    "TZ=UTC $brezzet ${run[*]} | cat > /dev/null")
for ((r = 1; r <= rounds; r++)); do
    args=()
    for i in $(shuf -e "${!names[@]}"); do
        args+=(-n "${names[$i]}" "${commands[$i]}")
    done
    hyperfine --warmup 2 --runs "$runs" --export-json "$out/round$r.json" "${args[@]}" \
        >"$out/round$r.txt" 2>&1
done

python3 - "$out" "$rounds" <<'PY'
import json, statistics, sys
out, rounds = sys.argv[1], int(sys.argv[2])
times, medians = {}, {}
for r in range(1, rounds + 1):
    for result in json.load(open("%s/round%d.json" % (out, r)))["results"]:
        times.setdefault(result["command"], []).extend(result["times"])
        medians.setdefault(result["command"], []).append(statistics.median(result["times"]))
best = {k: min(v) for k, v in times.items()}
median = {k: statistics.median(v) for k, v in medians.items()}
print("seconds       best run   median of the rounds' medians   runs")
for k in best:
    print("  %-10s %8.3f %8.3f %5d" % (k, best[k], median[k], len(times[k])))
print()
print("ratios of the best runs (of the medians in brackets), dseq / brezzet (goal >= 2)")
for k in ["utc", "berlin", "local"]:
    print("  %-8s %6.2f  [%.2f]" % (k, best["dseq"] / best[k], median["dseq"] / median[k]))
PY
for z in -utc -tz:Europe/Berlin; do
    /usr/bin/time -f "peak memory $z: %M KiB" "$brezzet" "$z" "${run[@]}" >/dev/null
done
/usr/bin/time -f "peak memory -count:10: %M KiB" "$brezzet" -utc -at:1990-01-01 -every:1d \
    -count:10 >/dev/null
