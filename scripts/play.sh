#!/usr/bin/env bash
# Builds the game (not the tests and benchmarks) if needed and starts it from the folder that
# holds its data.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/bootstrap.sh
cmake --preset default >/dev/null
cmake --build --preset default --target velmora
exec ./build/default/velmora "$@"
