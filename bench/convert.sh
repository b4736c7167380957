#!/usr/bin/env bash
# Throughput of -convert: one million log lines (76 MB, an ISO 8601 date-time
# in UTC at the start of each line, about 30 s apart) converted to -iso in
# Europe/Berlin, from a file into a pipe that cat empties into /dev/null, side
# by side with dateutils' `dconv -S`, a gawk one-liner with mktime/strftime,
# `date -f` on the bare dates, -lines on the same file and `cat | cat`. Checks
# that brezzet and dconv agree on every byte, then prints the best and the
# median times and their ratios.
#
# Usage: bench/convert.sh [BREZZET]
#   BREZZET  the program (default: build/release/bin/brezzet, the static release
#            build, made with the release preset when missing)
# Environment: ROUNDS (default 3) hyperfine rounds of RUNS (default 10) runs of
# each fast command, SLOW_RUNS (default 3) runs of dconv, gawk and date, OUT
# (default build/convert_bench) the folder for the files and hyperfine's JSON.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/setup.sh

brezzet=${1:-build/release/bin/brezzet}
rounds=${ROUNDS:-3}
runs=${RUNS:-10}
slow_runs=${SLOW_RUNS:-3}
out=${OUT:-build/convert_bench}
out=$(bench_folder "$out")

tools/deps.sh bench
brezzet=$(bench_program "$brezzet")

# The log and its bare dates for date -f (bench_convert_log).
log=$out/log.txt
dates=$out/dates.txt
bench_convert_log "$log" "$dates"
echo "input: $(wc -l <"$log") lines, $(wc -c <"$log") bytes; load: $(cut -d' ' -f1-3 /proc/loadavg)"

# The outputs agree: brezzet's and dconv's conversions byte for byte.
convert=(-iso -convert -tz:Europe/Berlin)
dconv_args=(-S -i '%Y-%m-%dT%H:%M:%SZ' -f '%Y-%m-%dT%H:%M:%S%Z' --from-zone UTC -z Europe/Berlin)
"$brezzet" "${convert[@]}" <"$log" >"$out/brezzet.out"
dateutils.dconv "${dconv_args[@]}" <"$log" >"$out/dconv.out"
if ! cmp -s "$out/brezzet.out" "$out/dconv.out"; then
    echo "brezzet and dconv differ:" >&2
    cmp "$out/brezzet.out" "$out/dconv.out" >&2 || true
    exit 1
fi

# The fast commands in ROUNDS hyperfine rounds, each in a new random order,
# so that a busy moment of the machine falls on all of them alike; then the
# peers, with fewer runs (each takes seconds).
names=(cat lines convert)
commands=("cat $log | cat > /dev/null"
    "$brezzet -lines < $log | cat > /dev/null"
    "$brezzet ${convert[*]} < $log | cat > /dev/null")
for ((r = 1; r <= rounds; r++)); do
    args=()
    for i in $(shuf -e "${!names[@]}"); do
        args+=(-n "${names[$i]}" "${commands[$i]}")
    done
    hyperfine --warmup 2 --runs "$runs" --export-json "$out/fast$r.json" "${args[@]}" \
        >"$out/fast$r.txt" 2>&1
done
gawk_program='{ t = mktime(substr($0, 1, 4) " " substr($0, 6, 2) " " substr($0, 9, 2) " " substr($0, 12, 2) " " substr($0, 15, 2) " " substr($0, 18, 2), 1); print strftime("%Y-%m-%dT%H:%M:%S%z", t) substr($0, 21) }'
hyperfine --warmup 1 --runs "$slow_runs" --export-json "$out/slow.json" \
    -n dconv "dateutils.dconv ${dconv_args[*]@Q} < $log | cat > /dev/null" \
    -n gawk "TZ=Europe/Berlin gawk ${gawk_program@Q} < $log | cat > /dev/null" \
    -n date "TZ=Europe/Berlin date -f $dates +%Y-%m-%dT%H:%M:%S%:z | cat > /dev/null" \
    >"$out/slow.txt" 2>&1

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
print("seconds       best run   median of the rounds' medians   runs")
for k in best:
    print("  %-10s %8.3f %8.3f %5d" % (k, best[k], median[k], len(times[k])))
b, m = best["convert"], median["convert"]
print()
print("ratios of the best runs (of the medians in brackets)")
print("dconv -S / -convert        %6.1f  [%.1f]  (goal >= 8)"
      % (best["dconv"] / b, median["dconv"] / m))
print("gawk / -convert            %6.1f  [%.1f]  (goal >= 30)"
      % (best["gawk"] / b, median["gawk"] / m))
print("date -f / -convert         %6.1f  [%.1f]" % (best["date"] / b, median["date"] / m))
print("-convert / -lines          %6.2f  [%.2f]  (goal <= 2.5)"
      % (b / best["lines"], m / median["lines"]))
print("-convert / cat|cat         %6.2f  [%.2f]" % (b / best["cat"], m / median["cat"]))
print("ns a line: -convert %.0f, -lines %.0f, cat|cat %.0f"
      % (b * 1e3, best["lines"] * 1e3, best["cat"] * 1e3))
PY
