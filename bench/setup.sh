# Sourced by the whole-process benchmark scripts (from the project's root).
# bench_folder FOLDER: makes FOLDER and prints its absolute path.
# bench_program PROGRAM: prints PROGRAM's absolute path, building the static
# release program first when PROGRAM is missing.
# bench_convert_log LOG [DATES]: the -convert benchmark's log of one million
# lines of 76 bytes ("2024-01-15T10:30:05Z INFO  worker-03 processed request
# 9f3a21c0 in   412 ms", from 2024-03-01 on, so the clocks change twice in
# Berlin, 20 to 40 seconds apart), and the bare dates for date -f, made when
# missing.
bench_folder() {
    mkdir -p "$1"
    (cd "$1" && pwd)
}

bench_program() {
    if [ ! -x "$1" ]; then
        cmake --preset release >/dev/null
        cmake --build --preset release --target brezzet >/dev/null
    fi
    echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
}

bench_convert_log() {
    [ -s "$1" ] && [ "$(wc -l <"$1")" -eq 1000000 ] && { [ -z "${2:-}" ] || [ -s "$2" ]; } &&
        return 0
    python3 - "$1" "${2:-/dev/null}" <<'PY'
import datetime, random, sys
rng = random.Random(76)
t = datetime.datetime(2024, 3, 1, tzinfo=datetime.timezone.utc)
with open(sys.argv[1], "w") as log, open(sys.argv[2], "w") as dates:
    for _ in range(1000000):
        t += datetime.timedelta(seconds=rng.randrange(20, 41))
        stamp = t.strftime("%Y-%m-%dT%H:%M:%SZ")
        log.write("%s INFO  worker-%02d processed request %08x in %5d ms\n"
                  % (stamp, rng.randrange(10), rng.getrandbits(32), rng.randrange(100, 1000)))
        dates.write(stamp + "\n")
PY
}
