#!/usr/bin/env bash
# The fuzz step of the test command: the same inputs on every run and every
# machine. Builds the targets with Clang under AddressSanitizer and
# UndefinedBehaviorSanitizer into build/fuzz, each as check_<target> with the
# deterministic main of check_main.cpp, then runs each: its committed corpus
# (fuzz/corpus/<target>, past findings among them) replayed, then a fixed
# number of mutations of it from a fixed seed. A failure is a regression that
# the printed command reproduces. The random, timed campaigns that grow the
# corpus are fuzz/run.sh's (fuzz/README.md).
# Usage: fuzz/check.sh [TARGET...]   (default every target)
set -euo pipefail
cd "$(dirname "$0")/.."
seed=20261214

# Mutations of a target: a few seconds each on one core; the translation-file
# target writes and reads whole files for every input.
runs_of() {
  case "$1" in
    tr) echo 10000 ;;
    names) echo 20000 ;;
    *) echo 200000 ;;
  esac
}

. fuzz/setup.sh "$@"
# The build's own lines only when it fails: then they say why.
ninja -C "$build" "${targets[@]/#/check_}" >"$build/ninja.log" 2>&1 ||
  { cat "$build/ninja.log"; echo "fuzz: the targets did not build"; exit 1; }
mkdir -p "$build/check"

# Each target's exit status goes to a file of its own, so that the results
# never depend on which ended jobs the shell still remembers by their ids.
run_one() {
  local t=$1 status=0
  "$build/bin/check_$t" "$(runs_of "$t")" "$seed" "$build/check/$t-finding" "fuzz/corpus/$t" \
    >"$build/check/$t.log" 2>&1 || status=$?
  echo "$status" >"$build/check/$t.status"
}

failed=0 passed=0
jobs=${JOBS:-$(nproc)}
rm -f "$build"/check/*.status
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 0.2; done
  run_one "$t" &
done
wait
for t in "${targets[@]}"; do
  log=$build/check/$t.log
  if [ "$(cat "$build/check/$t.status" 2>/dev/null)" = 0 ]; then
    passed=$((passed + 1))
    echo "fuzz $t: ok, $(tail -n 1 "$log")"
  else
    failed=$((failed + 1))
    echo "fuzz $t: FOUND"
    tail -n 40 "$log"
    echo "reproduce: fuzz/check.sh $t   (log $log)"
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
