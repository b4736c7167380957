#!/usr/bin/env bash
# Throughput of -filter: the -convert benchmark's million log lines (76 MB,
# bench/convert.sh's generator, one line every 20 to 40 s from 2024-03-01 on),
# an hour's window (2024-03-05T08:00:00Z to 09:00:00Z) kept by -filter, by
# -convert under the same window, and by dateutils' `dgrep`, beside -convert
# of the whole log; and the last hour of a sorted log of 3 million lines over
# 23 days (about 200 MB), by -filter -sorted (a bisection of the file) and by
# a full -filter scan. Checks that the outputs agree (brezzet's and dgrep's
# hour, -sorted's and the scan's last hour), then prints the best and the
# median times and their ratios.
#
# Usage: bench/filter.sh [BREZZET]
#   BREZZET  the program (default: build/release/bin/brezzet, the static release
#            build, made with the release preset when missing)
# Environment: ROUNDS (default 3) hyperfine rounds of RUNS (default 10) runs of
# each command, SLOW_RUNS (default 3) runs of dgrep, OUT (default
# build/filter_bench) the folder for the files and hyperfine's JSON.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/setup.sh

brezzet=${1:-build/release/bin/brezzet}
rounds=${ROUNDS:-3}
runs=${RUNS:-10}
slow_runs=${SLOW_RUNS:-3}
out=${OUT:-build/filter_bench}
out=$(bench_folder "$out")

tools/deps.sh bench
brezzet=$(bench_program "$brezzet")

# The -convert benchmark's log (bench_convert_log); and the large sorted log:
# 3 million lines of about 67 bytes, 0 to 1.3 s apart.
log=$out/log.txt
big=$out/sorted.txt
bench_convert_log "$log"
if [ ! -s "$big" ] || [ "$(wc -l <"$big")" -ne 3000000 ]; then
    python3 - "$big" <<'PY'
import datetime, random, sys
rng = random.Random(23)
t = datetime.datetime(2024, 3, 1, tzinfo=datetime.timezone.utc)
step = 23 * 86400 / 3000000
with open(sys.argv[1], "w") as log:
    for i in range(3000000):
        t += datetime.timedelta(microseconds=rng.randrange(0, int(2 * step * 1e6)))
        stamp = t.strftime("%Y-%m-%dT%H:%M:%S.%f")[:-3] + "Z"
        log.write("%s INFO  api-%02d GET /v1/items/%08x %3d\n"
                  % (stamp, rng.randrange(10), rng.getrandbits(32), rng.randrange(200, 505)))
PY
fi
last=$(tail -n 1 "$big" | cut -c1-19)
hour_ago=$(date -u -d "${last/T/ } UTC 1 hour ago" +%Y-%m-%dT%H:%M:%S)Z
echo "input: $(wc -l <"$log") lines, $(wc -c <"$log") bytes; sorted: $(wc -l <"$big") lines," \
    "$(wc -c <"$big") bytes, last hour from $hour_ago; load: $(cut -d' ' -f1-3 /proc/loadavg)"

# The outputs agree.
window=(-filter -after:2024-03-05T08:00:00Z -before:2024-03-05T09:00:00Z)
dgrep_args=(-i '%Y-%m-%dT%H:%M:%SZ' '>=2024-03-05T08:00:00 && <2024-03-05T09:00:00')
"$brezzet" "${window[@]}" <"$log" >"$out/filter.out"
dateutils.dgrep "${dgrep_args[@]}" <"$log" >"$out/dgrep.out"
if ! cmp -s "$out/filter.out" "$out/dgrep.out"; then
    echo "brezzet and dgrep differ:" >&2
    cmp "$out/filter.out" "$out/dgrep.out" >&2 || true
    exit 1
fi
"$brezzet" -filter -sorted "-after:$hour_ago" <"$big" >"$out/sorted.out"
"$brezzet" -filter "-after:$hour_ago" <"$big" >"$out/scan.out"
if ! cmp -s "$out/sorted.out" "$out/scan.out" || [ ! -s "$out/scan.out" ]; then
    echo "-sorted and the full scan differ" >&2
    exit 1
fi
echo "kept: the hour $(wc -l <"$out/filter.out") lines, the last hour $(wc -l <"$out/scan.out") lines"

names=(convert filter convert-window sorted scan)
commands=("$brezzet -iso -convert -tz:Europe/Berlin < $log | cat > /dev/null"
    "$brezzet ${window[*]} < $log | cat > /dev/null"
    "$brezzet -iso -convert -tz:Europe/Berlin ${window[*]:1} < $log | cat > /dev/null"
    "$brezzet -filter -sorted -after:$hour_ago < $big | cat > /dev/null"
    "$brezzet -filter -after:$hour_ago < $big | cat > /dev/null")
for ((r = 1; r <= rounds; r++)); do
    args=()
    for i in $(shuf -e "${!names[@]}"); do
        args+=(-n "${names[$i]}" "${commands[$i]}")
    done
    hyperfine -N --warmup 1 --runs "$runs" --export-json "$out/fast$r.json" "${args[@]}" \
        >"$out/fast$r.txt" 2>&1 ||
        hyperfine --warmup 1 --runs "$runs" --export-json "$out/fast$r.json" "${args[@]}" \
            >"$out/fast$r.txt" 2>&1
done
hyperfine --warmup 1 --runs "$slow_runs" --export-json "$out/slow.json" \
    -n dgrep "dateutils.dgrep ${dgrep_args[*]@Q} < $log | cat > /dev/null" >"$out/slow.txt" 2>&1

python3 - "$out" "$rounds" <<'PY'
import json, statistics, sys
out, rounds = sys.argv[1], int(sys.argv[2])
times, medians = {}, {}
for name in ["fast%d" % r for r in range(1, rounds + 1)] + ["slow"]:
    for r in json.load(open("%s/%s.json" % (out, name)))["results"]:
        times.setdefault(r["command"], []).extend(r["times"])
        medians.setdefault(r["command"], []).append(statistics.median(r["times"]))
best = {k: min(v) for k, v in times.items()}
median = {k: statistics.median(v) for k, v in medians.items()}
print("seconds          best run   median of the rounds' medians   runs")
for k in best:
    print("  %-14s %8.4f %8.4f %5d" % (k, best[k], median[k], len(times[k])))
print()
print("ratios of the best runs (of the medians in brackets)")
f, m = best["filter"], median["filter"]
print("-filter / -convert              %6.2f  [%.2f]  (goal <= 1)"
      % (f / best["convert"], m / median["convert"]))
print("dgrep / -filter                 %6.1f  [%.1f]  (goal >= 3)"
      % (best["dgrep"] / f, median["dgrep"] / m))
print("-convert in the window / -convert %4.2f  [%.2f]"
      % (best["convert-window"] / best["convert"], median["convert-window"] / median["convert"]))
print("-sorted / full scan, last hour  %6.3f  [%.3f]  (goal <= 0.05)"
      % (best["sorted"] / best["scan"], median["sorted"] / median["scan"]))
print("ns a line: -filter %.0f, -convert %.0f, full scan of the sorted log %.0f"
      % (f * 1e3, best["convert"] * 1e3, best["scan"] * 1e9 / 3e6))
PY
