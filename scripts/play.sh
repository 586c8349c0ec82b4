#!/usr/bin/env bash
# Builds the game if needed and starts it from the folder that holds its data.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/bootstrap.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec ./build/default/velmora "$@"
