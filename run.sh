#!/usr/bin/env bash
# Builds the game and runs it with the given arguments; -help lists them.
set -euo pipefail
root=$(dirname "$0")

"$root/Tools/build.sh" release HalvorethGame
exec "$root/Build/release/Halvoreth" "$@"
