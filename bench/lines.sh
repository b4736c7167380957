#!/usr/bin/env bash
# Throughput of -lines: one million log lines (62 MB) from a file, stamped into
# a pipe that cat empties into /dev/null, side by side with the same file
# through two cats, moreutils' ts and a gawk one-liner (each installed from
# Debian when missing), and -frac:.%06d, whose stamp changes at every read.
# Prints the best and the median times and their ratios.
#
# Usage: bench/lines.sh [--wine] [BREZZET]
#   BREZZET  the program (default: build/release/bin/brezzet, the static release
#            build, made with the release preset when missing)
#   --wine   also measures the Windows build (build/windows/bin/brezzet.exe)
#            under Wine, the file stamped into a file, against cmd's
#            `type FILE > out` under the same Wine
# Environment: ROUNDS (default 5) hyperfine rounds of RUNS (default 10) runs of
# each fast command, SLOW_RUNS (default 3) runs of ts and gawk (and of the
# Wine commands), OUT (default build/lines_bench) the folder for the file and
# hyperfine's JSON.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/setup.sh

wine=0
if [ "${1:-}" = "--wine" ]; then
    wine=1
    shift
fi
brezzet=${1:-build/release/bin/brezzet}
rounds=${ROUNDS:-5}
runs=${RUNS:-10}
slow_runs=${SLOW_RUNS:-3}
out=${OUT:-build/lines_bench}
out=$(bench_folder "$out")

tools/deps.sh bench
brezzet=$(bench_program "$brezzet")

# One million lines of 62 bytes: "2024-01-15 INFO worker-3 processed request
# 9f3a21c0 in 412 ms", with the worker, request and time varying.
log=$out/log.txt
if [ ! -s "$log" ] || [ "$(wc -l <"$log")" -ne 1000000 ]; then
    python3 - "$log" <<'PY'
import random, sys
rng = random.Random(62)
with open(sys.argv[1], "w") as f:
    for _ in range(1000000):
        f.write("2024-01-15 INFO worker-%d processed request %08x in %d ms\n"
                % (rng.randrange(10), rng.getrandbits(32), rng.randrange(100, 1000)))
PY
fi
echo "input: $(wc -l <"$log") lines, $(wc -c <"$log") bytes; load: $(cut -d' ' -f1-3 /proc/loadavg)"

# The fast commands in ROUNDS hyperfine rounds, each in a new random order,
# so that a busy moment of the machine falls on all of them alike; then ts and
# gawk, with fewer runs (each takes seconds).
names=(cat brezzet brezzet_frac)
commands=("cat $log | cat > /dev/null"
    "$brezzet -lines < $log | cat > /dev/null"
    "$brezzet -frac:.%06d -lines < $log | cat > /dev/null")
for ((r = 1; r <= rounds; r++)); do
    args=()
    for i in $(shuf -e "${!names[@]}"); do
        args+=(-n "${names[$i]}" "${commands[$i]}")
    done
    hyperfine --warmup 2 --runs "$runs" --export-json "$out/fast$r.json" "${args[@]}" \
        >"$out/fast$r.txt" 2>&1
done
hyperfine --warmup 1 --runs "$slow_runs" --export-json "$out/slow.json" \
    -n ts "ts '%Y%m%d-%H%M%S' < $log | cat > /dev/null" \
    -n gawk "gawk '{ print strftime(\"%Y%m%d-%H%M%S\"), \$0 }' < $log | cat > /dev/null" \
    >"$out/slow.txt" 2>&1

if [ "$wine" = 1 ]; then
    exe=build/windows/bin/brezzet.exe
    if [ ! -f "$exe" ]; then
        cmake --preset windows >/dev/null
        cmake --build --preset windows --target brezzet >/dev/null
    fi
    export WINEPREFIX=${WINEPREFIX:-$PWD/build/windows/wineprefix} WINEDEBUG=-all
    mkdir -p "$WINEPREFIX"
    cp "$exe" "$out/brezzet.exe"
    wineserver -p 2>/dev/null || true # one server for every run (it may run already)
    wine cmd /c exit >/dev/null 2>&1 || true
    wine_log=$(winepath -w "$log")
    wine_out=$(winepath -w "$out/out.txt")
    wine_exe=$(winepath -w "$out/brezzet.exe")
    hyperfine --warmup 1 --runs "$slow_runs" --export-json "$out/wine.json" \
        -n wine_type "wine cmd /c \"type $wine_log > $wine_out\"" \
        -n wine_brezzet "wine cmd /c \"$wine_exe -lines < $wine_log > $wine_out\"" \
        -n wine_empty "wine cmd /c exit" >"$out/wine.txt" 2>&1
    if [ "$(wc -l <"$out/out.txt")" -ne 1000000 ]; then
        echo "the Windows run wrote $(wc -l <"$out/out.txt") lines" >&2
        exit 1
    fi
fi

python3 - "$out" "$rounds" "$wine" <<'PY'
import json, statistics, sys
out, rounds, wine = sys.argv[1], int(sys.argv[2]), sys.argv[3] == "1"
times, medians = {}, {}
files = ["fast%d" % r for r in range(1, rounds + 1)] + ["slow"] + (["wine"] if wine else [])
for name in files:
    for r in json.load(open("%s/%s.json" % (out, name)))["results"]:
        times.setdefault(r["command"], []).extend(r["times"])
        medians.setdefault(r["command"], []).append(statistics.median(r["times"]))
best = {k: min(v) for k, v in times.items()}
median = {k: statistics.median(v) for k, v in medians.items()}
print("seconds       best run   median of the rounds' medians   runs")
for k in best:
    print("  %-14s %8.3f %8.3f %5d" % (k, best[k], median[k], len(times[k])))
b, m = best["brezzet"], median["brezzet"]
print()
print("ratios of the best runs (of the medians in brackets)")
print("brezzet / cat|cat          %6.2f  [%.2f]  (target <= 2)"
      % (b / best["cat"], m / median["cat"]))
print("ts / brezzet               %6.1f  [%.1f]  (target >= 100)"
      % (best["ts"] / b, median["ts"] / m))
print("gawk / brezzet             %6.1f  [%.1f]  (target >= 20)"
      % (best["gawk"] / b, median["gawk"] / m))
print("-frac:.%%06d / default      %6.2f  [%.2f]  (target <= 1.5)"
      % (best["brezzet_frac"] / b, median["brezzet_frac"] / m))
print("lines a second: brezzet %.0f, ts %.0f, gawk %.0f"
      % (1e6 / b, 1e6 / best["ts"], 1e6 / best["gawk"]))
if wine:
    e = best["wine_empty"]
    print("under Wine: brezzet / type  %6.2f  (less Wine's start, cmd /c exit: %.2f)"
          % (best["wine_brezzet"] / best["wine_type"],
             (best["wine_brezzet"] - e) / max(best["wine_type"] - e, 1e-9)))
PY
