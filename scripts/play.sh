#!/usr/bin/env bash
# Sets everything up, builds Thalvane and starts the game. Arguments are
# passed to the game (see thalvane --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target thalvane -j"$(nproc)"
exec build/src/app/thalvane "$@"
