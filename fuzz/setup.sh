# Sourced by check.sh and run.sh (from the project's root) with the targets
# the caller names: configures the Clang build of the fuzz targets in
# build/fuzz and sets `targets` to those named, or to every fuzz/*_fuzz.cpp.
build=build/fuzz
cxx=${FUZZ_CXX:-$(command -v clang++ || command -v clang++-14)}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" \
  -DBREZZET_FUZZ=ON -DBREZZET_TESTS=OFF >/dev/null

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for f in fuzz/*_fuzz.cpp; do targets+=("$(basename "$f" _fuzz.cpp)"); done
fi
