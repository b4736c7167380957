#!/usr/bin/env bash
# Builds the fuzz targets with Clang into build/fuzz and runs each for a time.
# Usage: fuzz/run.sh [SECONDS] [TARGET...]   (default 60 s, every target)
# Targets run side by side, as many at once as there are cores (JOBS=n to
# change). Each grows its corpus in build/fuzz/corpus/<target>, seeded from
# fuzz/corpus/<target>; crashes land in build/fuzz/artifacts/. Exits non-zero
# when a target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true

. fuzz/setup.sh "$@"
# The build's own lines only when it fails: then they say why.
ninja -C "$build" "${targets[@]/#/fuzz_}" >"$build/ninja.log" 2>&1 ||
  { cat "$build/ninja.log"; echo "fuzz: the targets did not build"; exit 1; }

mkdir -p "$build/artifacts" "$build/logs"
jobs=${JOBS:-$(nproc)}
# Each target's exit status goes to a file of its own, so that the results
# never depend on which ended jobs the shell still remembers by their ids.
run_one() {
  local t=$1 status=0
  mkdir -p "$build/corpus/$t" "fuzz/corpus/$t"
  "$build/bin/fuzz_$t" "$build/corpus/$t" "fuzz/corpus/$t" -max_total_time="$seconds" \
    -max_len=4096 -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$t-" >"$build/logs/$t.log" 2>&1 || status=$?
  echo "$status" >"$build/logs/$t.status"
}

failed=0 passed=0
rm -f "$build"/logs/*.status
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  run_one "$t" &
done
wait
for t in "${targets[@]}"; do
  if [ "$(cat "$build/logs/$t.status" 2>/dev/null)" = 0 ]; then
    status=ok passed=$((passed + 1))
  else
    status=FOUND failed=$((failed + 1))
  fi
  execs=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$t.log" | grep -ao '[0-9]*$' || true)
  cov=$(grep -ao 'cov: [0-9]*' "$build/logs/$t.log" | tail -1 || true)
  echo "fuzz $t: $status, ${execs:-?} runs, ${cov:-cov: ?} (log $build/logs/$t.log)"
  [ "$status" = ok ] || grep -av '^#\|NEW_FUNC\|INITED\|^INFO' "$build/logs/$t.log" | tail -n 40
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
