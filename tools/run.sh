#!/usr/bin/env bash
# Builds the release programs (installing what the machine lacks) and runs
# brezzet with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh build
cmake --preset release -DBREZZET_TESTS=OFF >/dev/null
cmake --build --preset release >/dev/null
exec build/release/bin/brezzet "$@"
