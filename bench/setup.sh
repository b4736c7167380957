# Sourced by the whole-process benchmark scripts (from the project's root).
# bench_folder FOLDER: makes FOLDER and prints its absolute path.
# bench_program PROGRAM: prints PROGRAM's absolute path, building the static
# release program first when PROGRAM is missing.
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
